#include "shell/ui/keypad_names.h"

#include <array>
#include <utility>

#include "tape/operation_codes.h"

namespace nubra {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 32> kNames = {{
    {opcode::kPercent, "btPer"},       {opcode::kClearEntry, "btCE"},    {opcode::kMemoryClear, "btMC"},
    {opcode::kMemoryRecall, "btMR"},   {opcode::kMemoryPlus, "btMP"},    {opcode::kMemoryMinus, "btMM"},
    {opcode::kClear, "btC"},           {opcode::kRoot, "btRoot"},        {opcode::kTapeWindow, "btKenzan"},
    {opcode::kTaxIncluded, "btZeikomi"}, {opcode::kTaxExcluded, "btZeinuki"}, {opcode::kDeleteLast, "btBackS"},
    {opcode::kSignChange, "btPM"},     {opcode::kGrandTotal, "btGT"},    {opcode::kClearAll, "btCA"},
    {opcode::kPlus, "btPlus"},         {opcode::kMinus, "btMinus"},      {opcode::kTimes, "btKakeru"},
    {opcode::kDivide, "btWaru"},       {opcode::kPoint, "btCanma"},      {opcode::kDigit1, "bt1"},
    {opcode::kDigit1 + 1, "bt2"},      {opcode::kDigit1 + 2, "bt3"},     {opcode::kDigit1 + 3, "bt4"},
    {opcode::kDigit1 + 4, "bt5"},      {opcode::kDigit1 + 5, "bt6"},     {opcode::kDigit1 + 6, "bt7"},
    {opcode::kDigit1 + 7, "bt8"},      {opcode::kDigit9, "bt9"},         {opcode::kDigit0, "bt0"},
    {opcode::kDoubleZero, "bt00"},     {opcode::kEquals, "btEq"},
}};

}  // namespace

std::string_view KeypadImageName(int code) {
    for (const auto& [imageCode, name] : kNames)
        if (imageCode == code) return name;
    return {};
}

}  // namespace nubra
