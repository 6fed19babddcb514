/*
 * Turns text into roll-paper lines and sends them either to a printer or to a file.
 * PrintOrSaveText is the entry that asks the user; it splits the text once, then hands the same
 * lines to PaintRollPaper or SaveRollPaper. Line content stays in Shift-JIS until it is painted or
 * saved as UTF-8. File output passes through ReplaceFileWhole, which puts the new content in place
 * only once it is complete.
 */
#include "shell/ui/text_output.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <cmath>

#include "platform/qt_text.h"

namespace nubra {
namespace {

constexpr int kFontPoints = 9;
// The same constants are offered to the dialog and compared with the filter it returns, so the
// encoding choice depends on the texts matching exactly.
const QString kShiftJisFilter = u"テキストファイル(*.txt)"_qs;
const QString kUtf8Filter = u"テキストファイル UTF-8(*.txt)"_qs;

// The roll is laid out in millimetres; the printer counts in its own pixels.
struct Millimetres {
    // Printer pixels per millimetre, across and down, as whole numbers.
    int x;
    int y;
    QPoint At(int mmX, int mmY) const { return {mmX * x, mmY * y}; }
};

// At 600 dots per inch, 600 / 25.4 = 23.6 rounds to 24, so At(10, 20) gives the pixel (240, 480).
Millimetres MillimetresOf(const QPrinter& printer) {
    return {static_cast<int>(std::lround(printer.logicalDpiX() / 25.4)),
            static_cast<int>(std::lround(printer.logicalDpiY() / 25.4))};
}

void PaintPageNumber(QPainter& painter, const Millimetres& mm, int page, int ascent) {
    painter.drawText(mm.At(kRollPaperHeaderX, kRollPaperHeaderY) + QPoint(0, ascent), u"P."_qs + QString::number(page));
}

}  // namespace

// The page setup precedes painter.begin so that it already holds for the first page. Full-page
// mode puts the origin at the paper's corner rather than at the printable area's. An empty list
// still prints page 1 with its number and returns 1.
int PaintRollPaper(QPrinter& printer, const std::vector<std::string>& lines) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    QFont font(u"ＭＳ ゴシック"_qs, kFontPoints);
    font.setFixedPitch(true);
    painter.setFont(font);
    // Measured for the printer, as the ascent is added to printer pixels; screen metrics would be
    // far too small at print resolution.
    const int ascent = QFontMetrics(painter.font(), &printer).ascent();
    const Millimetres mm = MillimetresOf(printer);
    // One place per line, in the same order, so both lists are read with one index.
    const std::vector<RollPaperPlace> places = RollPaperPlaces(lines.size());
    int page = 1;
    PaintPageNumber(painter, mm, page, ascent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (places[i].page != page) {
            printer.newPage();
            page = places[i].page;
            PaintPageNumber(painter, mm, page, ascent);
        }
        painter.drawText(mm.At(places[i].x, places[i].y) + QPoint(0, ascent), SjisToQString(lines[i]));
    }
    painter.end();
    return page;
}

bool ReplaceFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    // The result of write needs no test here: QSaveFile remembers a write error, and commit then
    // fails and discards the temporary file.
    out.write(bytes);
    return out.commit();
}

// The suffix is added when the user types a name without one. On cancel, chosenFilter is left
// untouched.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& suffix, const QStringList& filters,
                    QString* chosenFilter) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

bool SaveRollPaper(const QString& path, const std::vector<std::string>& lines, bool utf8) {
    const std::string file = RollPaperFile(lines);
    // The file text is built in Shift-JIS either way; without utf8 its bytes go out unchanged.
    return ReplaceFileWhole(path, utf8 ? SjisToQString(file).toUtf8() : QByteArray::fromStdString(file));
}

void PrintOrSaveText(QWidget* parent, std::string_view text, TextOutput mode, LineTrim trim) {
    // Tested first so that no dialog opens for nothing.
    if (text.empty()) return;
    const std::vector<std::string> lines = RollPaperLines(text, trim);
    if (mode == TextOutput::Save) {
        QString filter;
        const QString path = AskSavePath(parent, u"名前を付けて保存"_qs, u"txt"_qs, {kShiftJisFilter, kUtf8Filter}, &filter);
        if (path.isEmpty()) return;
        if (!SaveRollPaper(path, lines, filter == kUtf8Filter)) {
            QMessageBox::warning(parent, u"Nubra"_qs, u"ファイルを保存できませんでした。"_qs);
        }
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    PaintRollPaper(printer, lines);
}

}  // namespace nubra
