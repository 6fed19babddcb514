/*
 * The log is written before ClearTape runs, because it reads that same tape.
 */
#include "recalc/tape_clear.h"

namespace nubra {

bool ClearTapeToLog(CalculatorEngine& engine, OperationLog& log) {
    const bool logged = log.WriteLogFile(engine.GetTape(), engine.Config().makerStyle, false);
    engine.ClearTape();
    return logged;
}

}  // namespace nubra
