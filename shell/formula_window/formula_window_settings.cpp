/*
 * Copies the window's nine values between the settings file and a plain struct, and moves the
 * panes' text to and from a file of its own. The two halves meet in keepText, which is stored as a
 * setting and which the caller passes on to decide whether the text file is used.
 */
#include "shell/formula_window/formula_window_settings.h"

#include "platform/file_ops.h"

namespace nubra {

FormulaWindowSettings ReadFormulaWindowSettings(const SettingsFile& settings) {
    FormulaWindowSettings values;
    values.fontSize = settings.Read(settings::kSushikiFontSize);
    values.answerColour = settings.Read(settings::kAnswerColour);
    values.grouping = settings.Read(settings::kGrouping);
    values.clientWidth = settings.Read(settings::kSushikiClientWidth);
    values.clientHeight = settings.Read(settings::kSushikiClientHeight);
    values.functionParenthesis = settings.Read(settings::kKansuKakko);
    values.integerDigits = settings.Read(settings::kIntegerDigits);
    values.fractionDigits = settings.Read(settings::kFractionDigits);
    values.keepText = settings.Read(settings::kSushikiKioku);
    return values;
}

void WriteFormulaWindowSettings(SettingsFile& settings, const FormulaWindowSettings& values, bool maximised) {
    settings.Write(settings::kSushikiFontSize, values.fontSize);
    settings.Write(settings::kAnswerColour, values.answerColour);
    settings.Write(settings::kGrouping, values.grouping);
    // A maximised window's size must not replace the stored normal size, or the window would later
    // open at full size without being maximised.
    if (!maximised) {
        settings.Write(settings::kSushikiClientWidth, values.clientWidth);
        settings.Write(settings::kSushikiClientHeight, values.clientHeight);
    }
    settings.Write(settings::kKansuKakko, values.functionParenthesis);
    settings.Write(settings::kIntegerDigits, values.integerDigits);
    settings.Write(settings::kFractionDigits, values.fractionDigits);
    settings.Write(settings::kSushikiKioku, values.keepText);
}

namespace {

// Far more than the panes ever write: a larger file is not ours and is not read at all.
constexpr std::int64_t kLargestReadableFile = 1024 * 1024;

}  // namespace

FormulaPanes LoadFormulaText(const DataPaths& paths, bool keepText) {
    // With the option off the disk is not touched, so a file still lying there is ignored.
    if (!keepText) return {};
    const std::string path = paths.Get(PathKind::FormulaTextFile);
    // The size is checked before reading, so an oversized file never reaches memory. A file of
    // exactly 1048576 bytes is still read.
    if (FileSizeOf(path) > kLargestReadableFile) return {};
    const std::optional<std::string> content = ReadWholeFile(path);
    // A failed read gives the same empty panes as a missing file.
    return content ? ReadFormulaTextFile(*content) : FormulaPanes{};
}

void StoreFormulaText(const DataPaths& paths, bool keepText, const FormulaPanes& panes) {
    const std::string path = paths.Get(PathKind::FormulaTextFile);
    if (keepText) {
        WriteFileAtomically(path, FormulaTextFileContent(panes));
    } else if (FileExists(path)) {
        // Text kept while the option was on must not stay on disk after it is turned off.
        DeleteDataFile(paths.Root(), path);
    }
}

}  // namespace nubra
