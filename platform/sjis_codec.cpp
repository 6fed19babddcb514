#include "platform/sjis_codec.h"

#include <iconv.h>

#include <cerrno>

#include "platform/sjis_text.h"

namespace nubra {
namespace {

const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

// One iconv descriptor, opened once per thread and direction and closed with the thread.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (m_cd != kNoHandle) iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

IconvHandle& SjisToUtf8Handle() {
    thread_local IconvHandle handle("UTF-8", "CP932");
    return handle;
}

IconvHandle& Utf8ToSjisHandle() {
    thread_local IconvHandle handle("CP932", "UTF-8");
    return handle;
}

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

std::size_t Utf8ReplacedLength(std::string_view rest) {
    const std::size_t length = WellFormedUtf8Length(rest);
    return length == 0 ? 1 : length;
}

// Converts from the start of in until the first byte the descriptor refuses, appending to
// out; returns the bytes consumed. Without a descriptor (code page 932 missing from the C
// library) only ASCII passes, so the text still arrives with every other character replaced.
std::size_t ConvertRun(iconv_t cd, std::string_view in, std::string& out) {
    if (cd == kNoHandle) {
        std::size_t n = 0;
        while (n < in.size() && static_cast<unsigned char>(in[n]) < 0x80) ++n;
        out.append(in.substr(0, n));
        return n;
    }
    char* src = const_cast<char*>(in.data());  // iconv's signature; the input is not written
    std::size_t srcLeft = in.size();
    char chunk[1024];
    while (srcLeft > 0) {
        char* dst = chunk;
        std::size_t dstLeft = sizeof chunk;
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(chunk, static_cast<std::size_t>(dst - chunk));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - srcLeft;
}

ConvertedText Convert(iconv_t cd, std::string_view in,
                      std::size_t (*replacedLength)(std::string_view)) {
    ConvertedText result;
    result.text.reserve(in.size());
    while (!in.empty()) {
        if (cd != kNoHandle) iconv(cd, nullptr, nullptr, nullptr, nullptr);  // fresh state
        in.remove_prefix(ConvertRun(cd, in, result.text));
        if (in.empty()) break;
        result.text += '?';
        ++result.replaced;
        in.remove_prefix(replacedLength(in));
    }
    return result;
}

}  // namespace

ConvertedText SjisToUtf8(std::string_view sjis) {
    return Convert(SjisToUtf8Handle().Get(), sjis, SjisReplacedLength);
}

ConvertedText Utf8ToSjis(std::string_view utf8) {
    return Convert(Utf8ToSjisHandle().Get(), utf8, Utf8ReplacedLength);
}

}  // namespace nubra
