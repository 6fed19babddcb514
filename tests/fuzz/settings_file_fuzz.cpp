// libFuzzer target: bytes as a Nubra.ini on disk. The file is opened and every key of the
// instance settings is read; then a few keys are written (texts with any bytes, line breaks
// included), the file is flushed and opened again. Reads must answer within each key's rule,
// a written value must come back as itself on one line, no written value may add a key or a
// section, and every line that was not written must still be there, in its order.
//
// Input layout: the file's bytes first (up to a backslash followed by any other byte; "\\"
// stands for one backslash), then the writes. A plain INI file is therefore a file with no
// writes, which is what the seed corpus holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/file_ops.h"
#include "platform/number_text.h"
#include "settings/settings_file.h"
#include "settings/settings_schema.h"

namespace {

using namespace nubra;

constexpr int kMaxWrites = 12;

void Require(bool holds, const char* what, std::string_view key = {}) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s [%.*s]\n", what, static_cast<int>(key.size()),
                 key.data());
    std::abort();
}

const std::string& IniPath() {
    static const std::string path = [] {
        // A memory file system where there is one: the atomic replacement syncs every write.
        std::string folder = FolderExists("/dev/shm") ? "/dev/shm" : "/tmp";
        folder += "/nubra-settings-fuzz-XXXXXX";
        Require(mkdtemp(folder.data()) != nullptr, "temporary folder");
        static std::string removed;
        removed = folder;
        std::atexit([] {
            std::remove((removed + "/Nubra.ini").c_str());
            rmdir(removed.c_str());
        });
        return folder + "/Nubra.ini";
    }();
    return path;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = Lower(c);
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The document's lines as its text holds them (CR LF, CR or LF ends a line).
std::vector<std::string> LinesOf(const IniDocument& document) {
    const std::string text = document.Serialize();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        Require(end != std::string::npos, "every serialised line ends in CR LF");
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The key a "Key=Value" line stands for, lower-cased; nullopt for headers, comments and other
// lines.
std::optional<std::string> KeyOfLine(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == ';') return std::nullopt;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return Lowered(Trimmed(text.substr(0, equals)));
}

// Each read answers with a value its key accepts.
void RequireReadsWithinRules(const SettingsFile& file) {
    for (const AnySetting& any : settings::kInstanceSettings) {
        if (const auto* setting = std::get_if<const IntSetting*>(&any)) {
            const IntSetting& s = **setting;
            const int value = file.Read(s);
            Require(ValidatedInt(s, value) == value || value == s.defaultValue,
                    "an integer read passes its rule", s.key);
            Require(file.Read(s, -7) == value || file.Read(s, -7) == -7 || !file.Has(s),
                    "the caller's default replaces only the default", s.key);
        } else if (const auto* text = std::get_if<const TextSetting*>(&any)) {
            const TextSetting& s = **text;
            const std::string value = file.Read(s);
            if (s.rule.maxBytes > 0) Require(value.size() <= s.rule.maxBytes, "text cut", s.key);
            if (s.rule.numberText) Require(IsNumberText(value), "number text", s.key);
        } else {
            file.Read(*std::get<const BoolSetting*>(any));
        }
    }
}

struct Written {
    AnySetting setting;
    std::string section;
    std::string key;
    std::variant<int, bool, std::string> value;
};

std::string StoredForm(const Written& w) {
    if (const int* i = std::get_if<int>(&w.value)) return std::to_string(*i);
    if (const bool* b = std::get_if<bool>(&w.value)) return *b ? "1" : "0";
    std::string text = std::get<std::string>(w.value);
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return std::string(Trimmed(text));
}

Written Write(SettingsFile& file, FuzzedDataProvider& in) {
    const auto& all = settings::kInstanceSettings;
    const AnySetting any = all[in.ConsumeIntegralInRange<std::size_t>(0, std::size(all) - 1)];
    return std::visit(
        [&](const auto* s) -> Written {
            Written w{any, std::string(s->section), std::string(s->key), 0};
            using Setting = std::remove_cvref_t<decltype(*s)>;
            if constexpr (std::is_same_v<Setting, IntSetting>) {
                const int value = in.ConsumeIntegral<int>();
                file.Write(*s, value);
                w.value = value;
            } else if constexpr (std::is_same_v<Setting, BoolSetting>) {
                const bool value = in.ConsumeBool();
                file.Write(*s, value);
                w.value = value;
            } else {
                std::string value = in.ConsumeRandomLengthString(80);
                file.Write(*s, value);
                w.value = std::move(value);
            }
            return w;
        },
        any);
}

void RequireWrittenValueReadBack(const SettingsFile& file, const Written& w) {
    const std::string stored = StoredForm(w);
    Require(file.Document().Value(w.section, w.key) == stored, "a written value reads back", w.key);
    std::visit(
        [&](const auto* s) {
            using Setting = std::remove_cvref_t<decltype(*s)>;
            if constexpr (std::is_same_v<Setting, IntSetting>) {
                Require(file.Read(*s) == ValidatedInt(*s, std::get<int>(w.value)),
                        "a written integer reads back", w.key);
            } else if constexpr (std::is_same_v<Setting, BoolSetting>) {
                Require(file.Read(*s) == std::get<bool>(w.value), "a written flag reads back", w.key);
            } else {
                Require(file.Read(*s) == ValidatedText(*s, stored), "a written text reads back", w.key);
            }
        },
        w.setting);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string content = in.ConsumeRandomLengthString(size);
    Require(WriteFileAtomically(IniPath(), content), "the input file is written");

    SettingsFile file(IniPath());
    RequireReadsWithinRules(file);
    const IniDocument original = file.Document();
    Require(IniDocument::Parse(original.Serialize()).Serialize() == original.Serialize(),
            "a document reads back as itself");

    // The last write of each key is the one that counts.
    std::map<std::pair<std::string, std::string>, Written> writes;
    std::map<std::string, bool> writtenKeys;  // lower-cased key names
    const int count = in.ConsumeIntegralInRange(0, kMaxWrites);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        Written w = Write(file, in);
        writtenKeys[Lowered(w.key)] = true;
        writes.insert_or_assign({Lowered(w.section), Lowered(w.key)}, std::move(w));
    }
    Require(file.Flush(), "flush");
    SettingsFile reopened(IniPath());
    RequireReadsWithinRules(reopened);
    for (const auto& [name, w] : writes) RequireWrittenValueReadBack(reopened, w);

    // Lines of written keys: each written key replaced its line or added exactly one.
    const std::vector<std::string> before = LinesOf(original);
    const std::vector<std::string> after = LinesOf(reopened.Document());
    std::map<std::string, int> expectedKeyLines;
    for (const std::string& line : before) {
        const auto key = KeyOfLine(line);
        if (key && writtenKeys.contains(*key)) ++expectedKeyLines[*key];
    }
    std::map<std::string, bool> addedSections;  // lower-cased names of sections new to the file
    for (const auto& [name, w] : writes) {
        if (!original.Value(w.section, w.key)) ++expectedKeyLines[name.second];
        if (!original.HasSection(w.section)) addedSections[name.first] = true;
    }
    std::map<std::string, int> keyLines;
    std::vector<std::string> otherBefore;
    std::vector<std::string> otherAfter;
    for (const std::string& line : before) {
        const auto key = KeyOfLine(line);
        if (!key || !writtenKeys.contains(*key)) otherBefore.push_back(line);
    }
    for (const std::string& line : after) {
        const auto key = KeyOfLine(line);
        if (key && writtenKeys.contains(*key)) {
            ++keyLines[*key];
        } else {
            otherAfter.push_back(line);
        }
    }
    Require(keyLines == expectedKeyLines, "one line per written key, none injected");

    // Every other line stays, in order; after them come only the new sections' headers and
    // the blank lines that set them apart.
    Require(otherAfter.size() >= otherBefore.size() &&
                std::equal(otherBefore.begin(), otherBefore.end(), otherAfter.begin()),
            "lines that were not written are kept");
    std::size_t headers = 0;
    for (std::size_t i = otherBefore.size(); i < otherAfter.size(); ++i) {
        const std::string_view line = Trimmed(otherAfter[i]);
        if (line.empty()) continue;
        Require(line.size() >= 2 && line.front() == '[' && line.back() == ']' &&
                    addedSections.contains(Lowered(line.substr(1, line.size() - 2))),
                "only new sections are added", line);
        ++headers;
    }
    Require(headers == addedSections.size(), "each new section added once");
    return 0;
}
