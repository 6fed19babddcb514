#include "platform/sjis_codec.h"

#include <cstdint>

#include "platform/sjis_tables.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

namespace tables = sjis_tables;

// Bytes of a well-formed UTF-8 character at the start of text, 0 when none starts there.
std::size_t WellFormedUtf8Length(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto inRange = [&](std::size_t i, unsigned lo, unsigned hi) {
        return i < text.size() && byte(i) >= lo && byte(i) <= hi;
    };
    if (text.empty()) return 0;
    const unsigned b0 = byte(0);
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) return inRange(1, 0x80, 0xBF) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        // E0 excludes overlong forms, ED excludes the surrogates.
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Bytes one "?" stands for when conversion stops at the start of rest.
std::size_t SjisReplacedLength(std::string_view rest) {
    const bool pair = rest.size() >= 2 && IsLeadByte(rest[0]) && IsTrailByte(rest[1]);
    return pair ? 2 : 1;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the well-formed UTF-8 character of `length` bytes at the start of text.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    switch (length) {
        case 1: return byte(0);
        case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        default: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

// The code page 932 code of a code point: a byte below 0x100, else lead x 256 + trail;
// kNone when it has none.
std::uint16_t SjisCode(std::uint32_t cp) {
    if (cp > 0xFFFF) return tables::kNone;
    return tables::kCodes[tables::kCodeBlock[cp >> 8]][cp & 0xFF];
}

bool Dropped(std::uint32_t cp) {
    for (std::size_t i = 0; i < tables::kDroppedRangeCount; ++i) {
        if (cp >= tables::kDroppedCodePoints[i].first && cp <= tables::kDroppedCodePoints[i].last) return true;
    }
    return false;
}

void Replace(ConvertedText& result) {
    result.text += '?';
    ++result.replaced;
}

}  // namespace

ConvertedText SjisToUtf8(std::string_view sjis) {
    ConvertedText result;
    result.text.reserve(sjis.size() + sjis.size() / 2);
    std::size_t i = 0;
    while (i < sjis.size()) {
        const auto b = static_cast<unsigned char>(sjis[i]);
        if (const std::uint16_t cp = tables::kSingleByte[b]; cp != tables::kNone) {
            AppendUtf8(result.text, cp);
            ++i;
            continue;
        }
        const std::uint8_t row = tables::kPairRow[b];
        if (row != tables::kNoRow && i + 1 < sjis.size()) {
            if (const std::uint16_t cp = tables::kPairs[row][static_cast<unsigned char>(sjis[i + 1])]; cp != tables::kNone) {
                AppendUtf8(result.text, cp);
                i += 2;
                continue;
            }
        }
        Replace(result);
        i += SjisReplacedLength(sjis.substr(i));
    }
    return result;
}

ConvertedText Utf8ToSjis(std::string_view utf8) {
    ConvertedText result;
    result.text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::string_view rest = utf8.substr(i);
        const std::size_t length = WellFormedUtf8Length(rest);
        if (length == 0) {
            Replace(result);
            ++i;
            continue;
        }
        const std::uint32_t cp = DecodeUtf8(rest, length);
        i += length;
        if (const std::uint16_t code = SjisCode(cp); code != tables::kNone) {
            if (code >= 0x100) result.text += static_cast<char>(code >> 8);
            result.text += static_cast<char>(code & 0xFF);
        } else if (!Dropped(cp)) {
            Replace(result);
        }
    }
    return result;
}

}  // namespace nubra
