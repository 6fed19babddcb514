// The verification check: a calculation typed again is compared line by line with the
// previous one (the reference), and its equal lines are marked kKindMatched (" 同").
//
// Every read of a reference line is bounds-checked: an index outside the tape (1 at the very
// first key, -1 after C before any total) sees an empty line that matches nothing.
#pragma once

#include <string>
#include <string_view>

#include "tape/tape.h"

namespace nubra {

struct CheckState {
    bool enabled = true;  // the setting KenzanCheck; when off nothing is marked
    int refStart = -1;    // first line of the reference calculation, -1 when there is none
    int refLength = 0;    // its number of lines
    int refPointer = 1;   // the reference line the next recorded key is compared with
    int entryCount = 0;   // keys recorded since the last total (operator changes count back out)
    int plainCount =
        0;  // lines appended since the last total, not counting clears, settings, separators
    bool textMatched = false;  // the last compared text was equal
    bool codeMatched = false;  // the last compared code was equal
    int lastCode = 0;          // code of the last line appended by the line writer
};

// The check's part of recording one key: blanks and normalises the text, compares it with the
// reference line, counts the key and advances the reference. Returns the compared text,
// which is what the recorded line stores. comparisonCode is 0 for a total, 99 for the operand
// of M+ and M-, else the key's code; entryMade is the engine's flag of the same name.
std::string CheckRecordKey(CheckState& check, const Tape& tape, std::string_view text, int code,
                           int comparisonCode, bool entryMade);

// An operator key pressed right after another operator: it replaces the previous one.
bool IsOperatorChange(const CheckState& check, int code, bool entryMade);

// After a total: the finished calculation (back to its separator) becomes the reference.
void CheckSetReference(CheckState& check, const Tape& tape);
// entryCount and plainCount back to 0.
void CheckNewCalculation(CheckState& check);
// C and CA: a new calculation that is compared from the start of the reference again.
void CheckRestartCalculation(CheckState& check);
// No reference at all (after the tape is cleared).
void CheckReset(CheckState& check);
// refStart becomes the first line of start .. start + refLength - 1 that the check compares,
// or start when there is none.
void CheckAlignStart(CheckState& check, const Tape& tape, int start);
// From index downwards to the nearest separator, kKindMatched lines become kKindUnmarked.
void CheckClearMarks(Tape& tape, int index);
// The reference pointer to the next compared line, never as far as refLength lines ahead.
void CheckAdvance(CheckState& check, const Tape& tape);
// The reference pointer to the previous compared line, never below refStart or 0.
void CheckStepBack(CheckState& check, const Tape& tape);

}  // namespace nubra
