// Writes the code page 932 tables (sjis_tables.h) as a C++ source by asking the C library's
// conversion about every single byte, every byte pair and every Unicode code point. Run by
// the build; stops with a message when the conversion is missing or answers something the
// tables cannot hold.
//
//   sjis_table_generator OUTPUT.cpp
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint16_t kNone = 0xFFFF;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "sjis_table_generator: %s\n", message.c_str());
    std::exit(1);
}

class Conversion {
public:
    Conversion(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) Fail(std::string("no conversion from ") + from + " to " + to);
    }
    ~Conversion() { iconv_close(m_cd); }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // The output when the whole input converts, nothing when it does not.
    bool Whole(const std::string& in, std::string& out) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[16];
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
        if (rc == static_cast<std::size_t>(-1) || srcLeft != 0) return false;
        out.assign(buffer, static_cast<std::size_t>(dst - buffer));
        return true;
    }

private:
    iconv_t m_cd;
};

std::string Utf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The code point of a converted character, looked up in the UTF-8 forms of the basic plane;
// anything else (several characters, one above the plane) stops the generator.
class Utf8Index {
public:
    Utf8Index() {
        for (std::uint32_t cp = 0; cp < 0x10000; ++cp) {
            if (cp >= 0xD800 && cp <= 0xDFFF) continue;
            m_codePoint[Utf8(cp)] = static_cast<std::uint16_t>(cp);
        }
    }
    std::uint16_t Find(const std::string& utf8, const std::string& what) const {
        const auto found = m_codePoint.find(utf8);
        if (found == m_codePoint.end()) Fail(what + " converts to something other than one character of the basic plane");
        if (found->second == kNone) Fail(what + " converts to U+FFFF");
        return found->second;
    }

private:
    std::map<std::string, std::uint16_t> m_codePoint;
};

void WriteTable(FILE* out, const char* declaration, const std::vector<std::uint16_t>& values, bool rows) {
    std::fprintf(out, "%s = {\n", declaration);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (rows && i % 256 == 0) std::fprintf(out, "  {\n");
        if (i % 16 == 0) std::fprintf(out, "   ");
        std::fprintf(out, " 0x%04X,", values[i]);
        if (i % 16 == 15) std::fprintf(out, "\n");
        if (rows && i % 256 == 255) std::fprintf(out, "  },\n");
    }
    std::fprintf(out, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fail("usage: sjis_table_generator OUTPUT.cpp");
    Conversion decode("UTF-8", "CP932");
    Conversion encode("CP932", "UTF-8");
    const Utf8Index index;
    auto hex = [](unsigned value) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%02X", value);
        return std::string(text);
    };

    std::vector<std::uint16_t> single(256, kNone);
    std::vector<std::uint16_t> pairRow(256, 0xFF);
    std::vector<std::uint16_t> pairs;
    std::string utf8;
    for (unsigned b = 0; b < 256; ++b) {
        if (decode.Whole(std::string(1, static_cast<char>(b)), utf8)) single[b] = index.Find(utf8, "byte " + hex(b));
    }
    for (unsigned lead = 0; lead < 256; ++lead) {
        if (single[lead] != kNone) continue;
        std::vector<std::uint16_t> row(256, kNone);
        bool any = false;
        for (unsigned trail = 0; trail < 256; ++trail) {
            const std::string in{static_cast<char>(lead), static_cast<char>(trail)};
            if (!decode.Whole(in, utf8)) continue;
            row[trail] = index.Find(utf8, "bytes " + hex(lead) + " " + hex(trail));
            any = true;
        }
        if (!any) continue;
        if (pairs.size() / 256 >= 0xFF) Fail("too many lead bytes");
        pairRow[lead] = static_cast<std::uint16_t>(pairs.size() / 256);
        pairs.insert(pairs.end(), row.begin(), row.end());
    }

    std::vector<std::uint16_t> codes(256 * 256, kNone);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> dropped;
    std::string sjis;
    for (std::uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if (!encode.Whole(Utf8(cp), sjis)) continue;
        const auto byte = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(sjis[i])); };
        if (sjis.empty()) {
            if (!dropped.empty() && dropped.back().second + 1 == cp) {
                dropped.back().second = cp;
            } else {
                dropped.emplace_back(cp, cp);
            }
        } else if (cp > 0xFFFF) {
            Fail("code point " + hex(cp) + " above the basic plane has a code page 932 form");
        } else if (sjis.size() == 1) {
            codes[cp] = byte(0);
        } else if (sjis.size() == 2 && byte(0) >= 0x81) {
            codes[cp] = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
        } else {
            Fail("code point " + hex(cp) + " converts to an unexpected byte sequence");
        }
    }
    // Block 0 stays all kNone for the high bytes without any character.
    std::vector<std::uint16_t> codeBlock(256, 0);
    std::vector<std::uint16_t> blocks(256, kNone);
    for (unsigned high = 0; high < 256; ++high) {
        const auto begin = codes.begin() + high * 256;
        if (std::all_of(begin, begin + 256, [](std::uint16_t c) { return c == kNone; })) continue;
        if (blocks.size() / 256 > 0xFF) Fail("too many code blocks");
        codeBlock[high] = static_cast<std::uint16_t>(blocks.size() / 256);
        blocks.insert(blocks.end(), begin, begin + 256);
    }

    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) Fail(std::string("cannot write ") + argv[1]);
    std::fprintf(out, "// Written by sjis_table_generator from the C library's code page 932 conversion.\n");
    std::fprintf(out, "#include \"platform/sjis_tables.h\"\n\nnamespace nubra::sjis_tables {\n\n");
    WriteTable(out, "const std::uint16_t kSingleByte[256]", single, false);
    WriteTable(out, "const std::uint8_t kPairRow[256]", pairRow, false);
    WriteTable(out, "const std::uint16_t kPairs[][256]", pairs, true);
    WriteTable(out, "const std::uint8_t kCodeBlock[256]", codeBlock, false);
    WriteTable(out, "const std::uint16_t kCodes[][256]", blocks, true);
    std::fprintf(out, "const CodePointRange kDroppedCodePoints[] = {\n");
    for (const auto& [first, last] : dropped) std::fprintf(out, "    {0x%X, 0x%X},\n", first, last);
    if (dropped.empty()) std::fprintf(out, "    {1, 0},\n");  // an empty range keeps the array valid
    std::fprintf(out, "};\n\nconst std::size_t kDroppedRangeCount = %zu;\n\n", dropped.size());
    std::fprintf(out, "}  // namespace nubra::sjis_tables\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
