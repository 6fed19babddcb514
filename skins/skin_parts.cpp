#include "skins/skin_parts.h"

#include <array>

#include "display/skin_files.h"

namespace nubra {
namespace {

constexpr std::array<SkinPart, kSkinPartCount> kParts = {{
    {kSetPart, "SET_", "セット", &settings::kSkinSet},
    {kBackgroundPart, "PNL_", "背景", &settings::kSkinPanel},
    {kButtonsPart, "BTN_", "ボタン", &settings::kSkinButtons},
    {kPanelPart, "DGP_", "液晶パネル", &settings::kSkinDigitPanel},
    {kDigitsPart, "DGN_", "デジタル", &settings::kSkinDigits},
    {kMarksPart, "DGM_", "マーク", &settings::kSkinMarks},
}};

}  // namespace

std::span<const SkinPart> SkinParts() { return kParts; }

int PartOfFile(std::string_view fileName) {
    if (fileName == skin::kBackPanelFile) return kBackgroundPart;
    if (fileName == skin::kButtonUpFile || fileName == skin::kButtonDownFile) return kButtonsPart;
    if (fileName == skin::kDigitalPanelFile) return kPanelPart;
    if (fileName == skin::kDigitalNumberFile) return kDigitsPart;
    if (fileName == skin::kDigitalMarkFile) return kMarksPart;
    return -1;
}

int PartOfFolderName(std::string_view folderName) {
    for (const SkinPart& part : kParts)
        if (folderName.starts_with(part.prefix)) return part.index;
    return -1;
}

}  // namespace nubra
