// Formula errors: the numbered codes, their messages and the error state of one calculation.
//
// An error is also carried in band: the working text is replaced by the text to show, with
// its first character overwritten by "E" (or by "E" alone when there is nothing to show).
// The canonical formula language has no capital letters, so a text beginning with "E" means
// failure to every later step; the presentation puts the saved character back.
#pragma once

#include <string_view>

#include "formula/formula_text.h"

namespace nubra {

// Internal codes; the message of each carries the number the user sees.
enum FormulaErrorCode : int {
    kFormulaOk = 0,
    kInputTooLong = 1,                // input longer than 5000 characters
    kUnclosedParenthesis = 101,       // normalisation: parentheses do not balance
    kNoFormula = 102,                 // normalisation: nothing left
    kNormalisedTooLong = 103,         // normalisation: 5000 characters or more
    kBadPoint = 201,                  // a point without digits, or a second point
    kPointZeroBeforeTooLong = 202,    // no room for the 0 of .5
    kPointZeroAfterTooLong = 203,     // no room for the 0 of 5.
    kPiTooLong = 301,                 // no room for pi(1)
    kRootWithoutArgument = 501,       // a root at the end
    kRootBeforeMinus = 502,           // a minus right after a root
    kRootBeforeOperator = 503,        // another operator right after a root
    kRootOpenTooLong = 504,           // no room for the root's opening parenthesis
    kRootNameOpenTooLong = 505,       // no room for the opening parenthesis of a name's number
    kRootNameCloseTooLong = 506,      // no room for its closing parenthesis
    kRootCloseTooLong = 507,          // no room for the root's closing parenthesis
    kExponentTokenTooLong = 601,      // exponent notation over 300 characters
    kExponentExpandsTooLong = 602,    // the expanded number would pass 5000 characters
    kExponentMarkerAtEdge = 621,      // e first or last
    kExponentNoMantissa = 622,        // no digits before e
    kExponentNoDigits = 623,          // no digits after e, or a point after them
    kExponentTooLarge = 631,          // exponent above 300
    kExponentValueTooLong = 632,      // the expanded number has too many integer digits
    kNumberTooLong = 701,             // a number of more than 300 characters
    kNotAFunction = 702,              // a letter run that names no function
    kFunctionWithoutArgument = 703,   // a name at the end
    kOperatorAfterName = 704,         // a name followed by an operator
    kCloseAfterName = 705,            // a name followed by )
    kOperatorRun = 706,               // two operators in a row
    kCloseAfterOperator = 707,        // an operator followed by )
    kLeadingOperator = 708,           // the formula begins with an operator
    kOperatorAfterOpen = 709,         // ( followed by an operator
    kEmptyParentheses = 710,          // ()
    kLetterRunTooLong = 711,          // twenty letters or more
    kNameNumberTooLong = 721,         // no room for the parentheses of sin30
    kNameSignedNumberTooLong = 722,   // no room for the parentheses of sin-30
    kEvaluatedTooLong = 801,          // a rebuilt formula beyond the working text (kEvaluationTextLimit)
    kOperandMissing = 811,            // an operator without two operands
    kExponentAbove100 = 812,          // a power above 100
    kZeroToZero = 813,                // 0^0
    kNegativeBasePower = 817,         // a negative base with an exponent that is not an integer
    kStackMismatch = 816,             // not exactly one value left, or a divisor too long
    kNegativeRoot = 821,              // sq of a negative number
    kArcsineDomain = 822,             // asin beyond -1..1
    kArccosineDomain = 823,           // acos beyond -1..1
    kLogOfNegative = 824,             // log or ln of a negative number
    kLogOfZero = 825,                 // log or ln of 0
    kValueTooLarge = 888,             // an intermediate value longer than the integer setting allows
    kDivisionByZero = 999,            // a division by zero anywhere in the formula
    kAnswerTooLong = 2001,            // the answer has more integer digits than the setting
    kEvaluationCancelled = 3001,      // stopped by the user (evaluation_cancel.h); never shown
};

// The message shown for a code ("" for a code without one).
std::string_view FormulaErrorMessage(int code);

struct FormulaErrorState {
    bool failed = false;
    int code = kFormulaOk;
    int position = 0;     // 1-based character position in the shown text; 0 = none
    char savedChar = 0;   // the shown text's first character before "E" replaced it
};

// Records the error and writes the failed text: `shown` with its first character replaced
// by "E", or "E" when there is nothing to show. `shown` may be a view of `destination`.
void ReportFormulaError(FormulaErrorState& state, FormulaText& destination, std::string_view shown,
                        int position, int code);
inline bool HasFormulaError(const FormulaErrorState& state) { return state.failed; }
inline bool IsFailedText(std::string_view text) { return !text.empty() && text[0] == 'E'; }

}  // namespace nubra
