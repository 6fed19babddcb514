// The export menu items of the tape window and the log viewer run with their save dialog
// answered, and the pages they write read back through an XML parser.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QXmlStreamReader>

namespace nubra::testing {

inline const QString kExportCsvHeader = QStringLiteral(u"番号,数値,記号,マーク\r\n");

struct ExportRun {
    QByteArray written;  // empty when nothing was written
    QString caption;     // of the save dialog, empty when none was shown
    QStringList filters;
};

// Triggers the item of owner named `item`; the save dialog it shows gets `path`, or is
// cancelled.
inline ExportRun RunExport(QWidget& owner, const char* item, const QString& path, bool cancel = false) {
    ExportRun run;
    QAction* action = owner.findChild<QAction*>(QString::fromLatin1(item));
    EXPECT_NE(action, nullptr) << item;
    if (!action) return run;
    QTimer answer;
    answer.setInterval(10);
    // Answered again on every tick until the dialog is gone, in case an answer did not take.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        run.caption = dialog->windowTitle();
        run.filters = dialog->nameFilters();
        if (cancel) {
            dialog->reject();
            return;
        }
        // selectFile leaves the name field alone while it has the focus: type the name there.
        dialog->selectFile(path);
        if (auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_qs)) name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    answer.start();
    action->trigger();
    answer.stop();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) run.written = file.readAll();
    return run;
}

// The text of each table row of the page, which must parse as XML; red parts between "|".
inline QStringList PageRows(const QByteArray& html) {
    QXmlStreamReader xml(html);
    QStringList rows;
    QString row;
    bool inRed = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"tr") row.clear();
        if (xml.isStartElement() && xml.name() == u"span") {
            inRed = xml.attributes().value(QStringLiteral("class")) == u"red";
        }
        if (xml.isEndElement() && xml.name() == u"span") inRed = false;
        if (xml.isCharacters()) row += inRed ? u'|' + xml.text().toString() + u'|' : xml.text().toString();
        if (xml.isEndElement() && xml.name() == u"tr") rows << row;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

}  // namespace nubra::testing
