// The tape window's clear: the operation log gets the whole tape first, whatever the log
// setting says, so nothing the user entered is lost; then the tape starts again.
#pragma once

#include "engine/calculator_engine.h"
#include "tape/log_file.h"

namespace nubra {

// A calculation still open leaves a separator and the continuation marker on the new tape.
// False when the log file could not be written; the tape is cleared all the same.
bool ClearTapeToLog(CalculatorEngine& engine, OperationLog& log);

}  // namespace nubra
