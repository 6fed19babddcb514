// Writes the exports of the fixture tape and of its log into a folder, for the checks that
// read them with other parsers: tape.csv, tape.html, log.csv, log.html.
#include <cstdio>
#include <fstream>
#include <string>

#include "decimal/selectors.h"
#include "tape/export_formats.h"
#include "tape/log_view_text.h"
#include "tests/tape/export_fixture.h"

namespace {

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nubra;
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_sample FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const Tape tape = test::ExportFixtureTape();
    const std::vector<ExportLine> tapeLines = TapeExportLines(tape, 1, tape.LastIndex(), kMakerSharp);
    // The log as the viewer shows it: an older note with a comma and quotes, then the tape.
    const std::string log = LogViewerText(test::Sjis(u8"メモ, \"見積\"\r\nOn"), tape, kMakerSharp);
    const std::vector<ExportLine> logLines = LogExportLines(log);
    const bool written = Write(folder + "tape.csv", ExportCsv(tapeLines)) &&
                         Write(folder + "tape.html", ExportHtml(tapeLines, "Tape & \"export\"")) &&
                         Write(folder + "log.csv", ExportCsv(logLines)) &&
                         Write(folder + "log.html", ExportHtml(logLines, "Log <export>"));
    return written ? 0 : 1;
}
