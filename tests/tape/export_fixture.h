// A tape with every kind of line an export must carry: amounts with separators, subtracted
// (red) amounts, a check mark, settings with Japanese and half-width katakana text, a
// recalculation header and its first run, a tax amount, memory clear, a date, a negative
// total, and a note holding quotes, commas and markup characters.
#pragma once

#include <string>
#include <string_view>

#include "platform/sjis_codec.h"
#include "tape/tape.h"

namespace nubra::test {

inline std::string Sjis(std::u8string_view utf8) {
    return Utf8ToSjis({reinterpret_cast<const char*>(utf8.data()), utf8.size()}).text;
}

inline Tape ExportFixtureTape() {
    Tape tape;  // index 0 is the separator the tape starts with
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("1234.5", opcode::kPlus, kKindPlain);
    tape.Append("200", opcode::kMinus, kKindPlain);
    tape.Append("50.00", opcode::kEquals, kKindMatched);
    tape.Append("1084.5", kCodeTotalToGrandTotal, kKindPlain);
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("DIGIT:12 >>", kCodeSetting, kKindSetting);
    tape.Append(Sjis(u8"検算機能:ON >>"), kCodeSetting, kKindSetting);
    tape.Append(Sjis(u8"ｸﾞﾗﾝﾄﾞﾄｰﾀﾙ:ON >>"), kCodeSetting, kKindSetting);
    tape.Append(Sjis(u8"-------再計算-------"), kCodeUnmarkedText, kKindRecalcInfo);
    tape.Append("1000", opcode::kPlus, kKindFirstRun);
    tape.Append("80", mark::kTaxAmountExcluded, kKindSetting);
    tape.Append("", opcode::kMemoryClear, kKindSetting);
    tape.Append("2024/03/05 07:08:09", kCodeDateTime, kKindDateTime);
    tape.Append("-12345", kCodeTotal, kKindPlain);
    tape.Append("say \"1,2\" <a&b>", kCodeUnmarkedText, kKindSetting);
    return tape;
}

}  // namespace nubra::test
