// The keypad: where each key's face sits on the key sheets, where its image sits on the
// window, and the orders in which the faces are rebuilt and composed.
#pragma once

#include <optional>
#include <span>

namespace nubra::keypad {

inline constexpr int kFaceWidth = 41;
// The standard skin's key sheets; other skins' sheets need only hold the cells.
inline constexpr int kSheetWidth = 231;
inline constexpr int kSheetHeight = 305;

struct FaceRect {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const FaceRect&) const = default;
};

// The face of a key on the sheets (CE and C move with the maker style); nullopt for codes
// without a face (22-26, 39 and anything unknown). Codes 8 and 38 show the C and CA faces.
std::optional<FaceRect> KeyFace(int code, int makerStyle);

// The key's image on the window: its face without the two bottom rows, placed by the SHARP
// cell plus the keypad's origin. The image stays put when the maker style changes.
inline constexpr int kOriginX = 20;
inline constexpr int kOriginY = 117;

struct ImageRect {
    int left;
    int top;
    int width;
    int height;
};

std::optional<ImageRect> KeyImageRect(int code);

// The 32 keypad images, by their operation codes.
std::span<const int> KeypadCodes();
// The order in which the released faces are copied into the keypad images.
std::span<const int> RebuildOrder();

// A pressed-sheet cell visited by the compositing of pressed keys.
struct CompoundCell {
    int code;
    bool otherMakerStyle;  // CE and C are composed at both styles' cells
};

std::span<const CompoundCell> CompoundOrder();

}  // namespace nubra::keypad
