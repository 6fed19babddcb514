#include "platform/text_parts.h"

#include "platform/sjis_text.h"

namespace nubra {
namespace {

// Byte index just past the third '/', or npos. '/' is never a trail byte, so a plain byte
// search is safe here.
std::size_t AfterThirdSlash(std::string_view address) {
    std::size_t at = 0;
    for (int slash = 0; slash < 3; ++slash) {
        at = address.find('/', at);
        if (at == std::string_view::npos) return at;
        ++at;
    }
    return at;
}

}  // namespace

std::string LastPathComponent(std::string_view path) {
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string_view::npos) return {};
    path = path.substr(0, end + 1);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string AddressHead(std::string_view address) {
    return std::string(address.substr(0, AfterThirdSlash(address)));
}

std::string AddressTail(std::string_view address) {
    const std::size_t at = AfterThirdSlash(address);
    return at == std::string_view::npos ? std::string() : std::string(address.substr(at));
}

std::optional<std::string> TextBetween(std::string_view text, std::string_view open,
                                       std::string_view close) {
    const std::size_t openPos = FindText(text, open);
    if (openPos == 0) return std::nullopt;
    const std::size_t from = openPos + open.size();
    const std::size_t closePos = FindText(text, close, from);
    if (closePos == 0) return std::nullopt;
    return std::string(text.substr(from - 1, closePos - from));
}

}  // namespace nubra
