// The report of `nubra-cli keys`: the engine's state after the keys, as text or JSON, in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "engine/calculator_engine.h"

namespace nubra::cli {

// The state after one key token, for --trace.
struct KeyStep {
    std::string key;  // the token as typed
    std::string display;
    int error = 0;
    std::vector<int> marks;
    std::string memory;
    std::string grandTotal;
};

// The result of one tape edit, for --edit.
struct EditReport {
    std::string argument;  // the --edit value as given (UTF-8)
    bool refused = false;  // "result": null
    int result = 0;
    std::string message;   // Shift-JIS
};

KeyStep CaptureStep(const std::string& key, const CalculatorEngine& engine);
std::vector<int> LitMarks(const CalculatorEngine& engine);

// The edits, one line each, come after the trace and before the state.
std::string TextReport(const CalculatorEngine& engine, const std::vector<KeyStep>& steps, bool trace,
                       const std::vector<EditReport>& edits = {});
// The tape after index 0 as the tape window exports it (UTF-8 CSV).
std::string CsvReport(const CalculatorEngine& engine);
std::string JsonReport(const CalculatorEngine& engine, const std::vector<KeyStep>& steps, bool trace,
                       const std::vector<EditReport>& edits, bool withEdits);

}  // namespace nubra::cli
