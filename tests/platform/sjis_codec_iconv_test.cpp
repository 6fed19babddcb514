// The table conversion against the C library's code page 932 conversion, character by
// character over everything either side can meet: every byte, every byte pair, every
// Unicode code point, every UTF-8 sequence of up to three bytes, and random mixtures. The
// reference wraps iconv with the same replacement rule (one "?" per refused character or
// byte), so text and "?" count must agree exactly.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/sjis_codec.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

class IconvReference {
public:
    IconvReference(const char* to, const char* from, std::size_t (*replacedLength)(std::string_view))
        : m_cd(iconv_open(to, from)), m_replacedLength(replacedLength) {}
    ~IconvReference() {
        if (Available()) iconv_close(m_cd);
    }
    IconvReference(const IconvReference&) = delete;
    IconvReference& operator=(const IconvReference&) = delete;

    bool Available() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    ConvertedText Convert(std::string_view in) {
        ConvertedText result;
        while (!in.empty()) {
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            in.remove_prefix(ConvertRun(in, result.text));
            if (in.empty()) break;
            result.text += '?';
            ++result.replaced;
            in.remove_prefix(m_replacedLength(in));
        }
        return result;
    }

private:
    // Converts until the first refused byte; returns the bytes consumed.
    std::size_t ConvertRun(std::string_view in, std::string& out) {
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char chunk[256];
        while (srcLeft > 0) {
            char* dst = chunk;
            std::size_t dstLeft = sizeof chunk;
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(chunk, static_cast<std::size_t>(dst - chunk));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - srcLeft;
    }

    iconv_t m_cd;
    std::size_t (*m_replacedLength)(std::string_view);
};

std::size_t SjisReplaced(std::string_view rest) {
    return rest.size() >= 2 && IsLeadByte(rest[0]) && IsTrailByte(rest[1]) ? 2 : 1;
}

// A well-formed character's length, else 1: shortest form, no surrogates, at most U+10FFFF.
std::size_t Utf8Replaced(std::string_view rest) {
    const auto b = [&](std::size_t i) { return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u; };
    const auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return b(i) >= lo && b(i) <= hi; };
    const unsigned b0 = b(0);
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 1;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const bool ok = cont(1, b0 == 0xE0 ? 0xA0 : 0x80, b0 == 0xED ? 0x9F : 0xBF) && cont(2);
        return ok ? 3 : 1;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const bool ok = cont(1, b0 == 0xF0 ? 0x90 : 0x80, b0 == 0xF4 ? 0x8F : 0xBF) && cont(2) && cont(3);
        return ok ? 4 : 1;
    }
    return 1;
}

std::string Utf8Of(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    } else if (cp < 0x10000) {
        s += {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
              static_cast<char>(0x80 | (cp & 0x3F))};
    } else {
        s += {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    }
    return s;
}

class SjisCodecAgainstIconv : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_fromSjis.Available() || !m_toSjis.Available()) GTEST_SKIP() << "the C library has no CP932 conversion";
    }

    void ExpectSameFromSjis(std::string_view sjis) { ExpectSame("Shift-JIS", sjis, m_fromSjis, SjisToUtf8); }
    void ExpectSameToSjis(std::string_view utf8) { ExpectSame("UTF-8", utf8, m_toSjis, Utf8ToSjis); }

private:
    static void ExpectSame(const char* what, std::string_view in, IconvReference& reference,
                           ConvertedText (*convert)(std::string_view)) {
        const ConvertedText expected = reference.Convert(in);
        const ConvertedText actual = convert(in);
        if (actual.text != expected.text || actual.replaced != expected.replaced) {
            ADD_FAILURE() << what << " " << Hex(in) << ": " << Hex(actual.text) << " (" << actual.replaced
                          << " replaced) instead of " << Hex(expected.text) << " (" << expected.replaced << ")";
        }
    }

    static std::string Hex(std::string_view bytes) {
        std::string text;
        char part[4];
        for (char c : bytes) {
            std::snprintf(part, sizeof part, "%02X ", static_cast<unsigned char>(c));
            text += part;
        }
        return text;
    }

    IconvReference m_fromSjis{"UTF-8", "CP932", SjisReplaced};
    IconvReference m_toSjis{"CP932", "UTF-8", Utf8Replaced};
};

TEST_F(SjisCodecAgainstIconv, EveryByteAndBytePair) {
    for (unsigned first = 0; first < 256; ++first) {
        const char a = static_cast<char>(first);
        ExpectSameFromSjis(std::string(1, a));
        for (unsigned second = 0; second < 256; ++second) ExpectSameFromSjis(std::string{a, static_cast<char>(second)});
        // A lead byte cut off by the end of the text, and one before a character it cannot pair with.
        ExpectSameFromSjis(std::string{'A', a});
        ExpectSameFromSjis(std::string{a, '\x0A', 'B'});
    }
}

TEST_F(SjisCodecAgainstIconv, EveryCodePoint) {
    for (std::uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        ExpectSameToSjis(Utf8Of(cp));
    }
}

TEST_F(SjisCodecAgainstIconv, EveryUtf8SequenceUpToThreeBytes) {
    for (unsigned first = 0; first < 256; ++first) {
        const char a = static_cast<char>(first);
        ExpectSameToSjis(std::string(1, a));
        for (unsigned second = 0; second < 256; ++second) {
            const char b = static_cast<char>(second);
            ExpectSameToSjis(std::string{a, b});
            // Third bytes matter only after a start of a three- or four-byte form.
            if (first < 0xE0 || first > 0xF4) continue;
            for (unsigned third = 0; third < 256; ++third) ExpectSameToSjis(std::string{a, b, static_cast<char>(third)});
        }
    }
}

TEST_F(SjisCodecAgainstIconv, RandomMixtures) {
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> anyByte(0, 255);
    // Half of the bytes from the ranges where characters and their edges live.
    const unsigned char kInteresting[] = {0x00, 0x40, 0x5C, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x9F, 0xA0, 0xA1, 0xDF,
                                          0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xFC, 0xFD, 0xFF, 0xBF, 0xC2, 0x8F, 0x90};
    std::uniform_int_distribution<std::size_t> interesting(0, sizeof kInteresting - 1);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int n = length(rng);
        for (int i = 0; i < n; ++i) {
            text += static_cast<char>(anyByte(rng) % 2 == 0 ? kInteresting[interesting(rng)] : anyByte(rng));
        }
        ExpectSameFromSjis(text);
        ExpectSameToSjis(text);
    }
}

}  // namespace
}  // namespace nubra
