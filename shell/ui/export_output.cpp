#include "shell/ui/export_output.h"

#include <QDateTime>
#include <QMessageBox>

#include "shell/ui/text_output.h"
#include "tape/export_formats.h"

namespace nubra {

std::string ExportFileBytes(const std::vector<ExportLine>& lines, ExportFormat format, const QString& title) {
    if (format == ExportFormat::Csv) return ExportCsv(lines);
    // A printed page tells when it was taken.
    const QString heading = title + u"  "_qs + QDateTime::currentDateTime().toString(u"yyyy/MM/dd HH:mm"_qs);
    return ExportHtml(lines, heading.toStdString());
}

void SaveExport(QWidget* parent, const std::vector<ExportLine>& lines, ExportFormat format, const QString& title) {
    if (lines.empty()) return;
    const bool csv = format == ExportFormat::Csv;
    const QString path = csv ? AskSavePath(parent, u"CSV形式で書き出し"_qs, u"csv"_qs, {u"CSVファイル(*.csv)"_qs})
                             : AskSavePath(parent, u"HTML形式で書き出し"_qs, u"html"_qs, {u"HTMLファイル(*.html *.htm)"_qs});
    if (path.isEmpty()) return;
    if (!ReplaceFileWhole(path, QByteArray::fromStdString(ExportFileBytes(lines, format, title)))) {
        QMessageBox::warning(parent, u"Nubra"_qs, u"ファイルを保存できませんでした。"_qs);
    }
}

}  // namespace nubra
