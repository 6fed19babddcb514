// A small writer of JSON text: objects, arrays, strings, numbers and booleans, with commas
// and escapes handled in one place. Strings must already be UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubra::cli {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::string_view value);
    JsonWriter& Number(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    const std::string& Text() const { return m_text; }

private:
    void BeforeValue();
    std::string m_text;
    std::vector<bool> m_hasItems;  // one entry per open object/array
    bool m_afterKey = false;
};

std::string JsonEscape(std::string_view utf8);

}  // namespace nubra::cli
