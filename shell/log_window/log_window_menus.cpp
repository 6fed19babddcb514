// TfrmLogView: the main menu (folder, save, export, print, delete, close; font size and the
// log switch; help) and the context menu of the text (select all, copy, popup, print, save or
// export the selection).
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QUrl>

#include "platform/data_paths.h"
#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/log_window/log_text_view.h"
#include "shell/log_window/log_window.h"
#include "shell/ui/popup_outside.h"
#include "shell/ui/program_state.h"
#include "shell/ui/text_output.h"

namespace nubra {
namespace {

constexpr int kFontSizes[] = {10, 12, 14, 16, 18, 20, 22, 30, 40};
const QString kHelpPage = u"logView.htm"_qs;

// The path arrives as bytes in the file system's encoding; decodeName turns it into a QString
// before fromLocalFile builds the URL handed to the desktop.
void OpenLocalFolder(const std::string& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(folder.c_str())));
}

// Blanks and control characters at both ends go; a full-width blank is text and stays.
std::string TrimControlsAndBlanks(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0x81 would read as -127, count as a
    // blank and be cut off the front of Japanese text. As unsigned it is 129 and stays.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // The loops only narrow the view; the copy is made here. Text made up of blanks alone gives an
    // empty string.
    return std::string(text);
}

}  // namespace

// Builds the menu bar once. The check marks are not kept up to date while the menu is closed but
// set when it is about to show, from the current font size and the stored setting.
void TfrmLogView::BuildMainMenu() {
    QMenu* file = menuBar()->addMenu(u"ファイル(&F)"_qs);
    connect(file->addAction(u"フォルダを開く (&F)"_qs), &QAction::triggered, this,
            [this] { OpenLocalFolder(m_state.Paths().Get(PathKind::SystemFolder)); });
    // The first flag limits the output to the selection, the second chooses printing over saving;
    // false, false therefore saves the whole log.
    connect(file->addAction(u"名前を付けて保存 (&S)"_qs), &QAction::triggered, this, [this] { PrintOrSave(false, false); });
    QAction* csv = file->addAction(u"CSV形式で書き出し (&C)"_qs);
    csv->setObjectName(u"ExportCsv"_qs);
    connect(csv, &QAction::triggered, this, [this] { Export(false, ExportFormat::Csv); });
    QAction* html = file->addAction(u"HTML形式で書き出し (&W)"_qs);
    html->setObjectName(u"ExportHtml"_qs);
    connect(html, &QAction::triggered, this, [this] { Export(false, ExportFormat::Html); });
    connect(file->addAction(u"印刷 (&P)"_qs), &QAction::triggered, this, [this] { PrintOrSave(false, true); });
    file->addSeparator();
    connect(file->addAction(u"ログを半分削除 (&H)"_qs), &QAction::triggered, this, &TfrmLogView::DeleteOlderHalf);
    connect(file->addAction(u"ログを全て削除 (&D)"_qs), &QAction::triggered, this, &TfrmLogView::DeleteAll);
    file->addSeparator();
    connect(file->addAction(u"閉じる (&X)"_qs), &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(u"設定(&O)"_qs);
    options->setObjectName(u"LogSettings"_qs);
    QMenu* sizes = options->addMenu(u"文字の大きさ (&M)"_qs);
    for (int size : kFontSizes) {
        QAction* item = sizes->addAction(QString::number(size));
        item->setObjectName(u"FontSize"_qs + QString::number(size));
        item->setCheckable(true);
        // Clicking a checkable action flips its own mark, so the marks are recomputed at the next
        // opening. With m_fontSize at 14 only the 14 entry is checked; a size outside kFontSizes
        // leaves the list without a mark.
        connect(sizes, &QMenu::aboutToShow, item, [this, item, size] { item->setChecked(m_fontSize == size); });
        connect(item, &QAction::triggered, this, [this, size] { SetFontSize(size); });
    }
    QAction* keep = options->addAction(u"ログを保存する(&H)"_qs);
    keep->setObjectName(u"LogHozon"_qs);
    keep->setCheckable(true);
    // The setting is read again at each opening, so a change made elsewhere shows up. setChecked
    // does not emit triggered, so this refresh cannot call SetKeepLog.
    connect(options, &QMenu::aboutToShow, keep, [this, keep] { keep->setChecked(m_state.Settings().Read(settings::kLogHozon)); });
    // For a checkable action triggered carries the state after the click, which is the new value
    // to keep.
    connect(keep, &QAction::triggered, this, [this](bool on) { SetKeepLog(on); });

    QMenu* help = menuBar()->addMenu(u"ヘルプ(&H)"_qs);
    connect(help->addAction(u"ログ表示ヘルプ (&K)"_qs), &QAction::triggered, this, [this] {
        // The page name is appended with no separator between, so the manual folder's path has to
        // end in one.
        const QString folder = QFile::decodeName(m_state.Paths().Get(PathKind::ManualFolder).c_str());
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder + kHelpPage));
    });
}

// Fills the one menu object that is shown again at each right click. The connections go straight
// to m_text, so the text view must exist before this runs.
void TfrmLogView::BuildContextMenu() {
    m_contextMenu.setObjectName(u"MainPop"_qs);
    QAction* all = m_contextMenu.addAction(u"すべて選択(&A)"_qs);
    all->setShortcut(QKeySequence::SelectAll);
    connect(all, &QAction::triggered, m_text, &LogTextView::SelectAll);
    QAction* copy = m_contextMenu.addAction(u"コピー(&C)"_qs);
    connect(copy, &QAction::triggered, m_text, &LogTextView::Copy);
    QAction* popup = m_contextMenu.addAction(u"選択範囲をポップアップ"_qs);
    popup->setObjectName(u"Popup"_qs);
    connect(popup, &QAction::triggered, this, [this] {
        // The selection is read when the item is chosen, not when the menu is built. A selection
        // of blanks alone reaches PopupOutside as an empty string.
        PopupOutside(TrimControlsAndBlanks(m_text->SelectedText()), *this, m_state.Paths());
    });
    QAction* print = m_contextMenu.addAction(u"選択範囲を印刷 (&P)"_qs);
    connect(print, &QAction::triggered, this, [this] { PrintOrSave(true, true); });
    QAction* save = m_contextMenu.addAction(u"選択範囲を保存(&H)"_qs);
    connect(save, &QAction::triggered, this, [this] { PrintOrSave(true, false); });
    QAction* csv = m_contextMenu.addAction(u"選択範囲をCSV形式で書き出し"_qs);
    csv->setObjectName(u"ExportSelectionCsv"_qs);
    connect(csv, &QAction::triggered, this, [this] { Export(true, ExportFormat::Csv); });
    QAction* html = m_contextMenu.addAction(u"選択範囲をHTML形式で書き出し"_qs);
    html->setObjectName(u"ExportSelectionHtml"_qs);
    connect(html, &QAction::triggered, this, [this] { Export(true, ExportFormat::Html); });
    m_contextMenu.addSeparator();
    // No handler is needed: choosing an entry already closes the menu.
    m_contextMenu.addAction(u"メニューを閉じる(&X)"_qs);
    // These entries work on the selection and are greyed without one. Select all and close are
    // left out so that they stay usable; a new selection command has to be added here as well.
    m_selectionActions = {copy, popup, print, save, csv, html};
    connect(&m_contextMenu, &QMenu::aboutToShow, this, [this] {
        const bool selection = m_text->HasSelection();
        for (QAction* action : m_selectionActions) action->setEnabled(selection);
    });
}

// Takes either the selected text or the whole log and leaves the printing or saving to
// PrintOrSaveText. The focus goes back to the text afterwards, so the keyboard works there again.
void TfrmLogView::PrintOrSave(bool selection, bool print) {
    const std::string text = selection ? m_text->SelectedText() : m_text->Text();
    PrintOrSaveText(this, text, print ? TextOutput::Print : TextOutput::Save, LineTrim::Leading);
    m_text->setFocus();
}

void TfrmLogView::Export(bool selection, ExportFormat format) {
    // The menu greys its export entries without a selection, but the method checks for itself
    // before it asks for the selected lines.
    if (selection && !m_text->HasSelection()) return;
    // Counts from 0 and is filled in by SelectedLines, so that call must come before the sum
    // below. A selection starting at index 4 is numbered from 5; the whole log leaves it at 0 and
    // is numbered from 1.
    int firstLine = 0;
    const std::string text = selection ? m_text->SelectedLines(firstLine) : m_text->Text();
    SaveExport(this, LogExportLines(text, firstLine + 1), format, u"ログ"_qs);
    m_text->setFocus();
}

}  // namespace nubra
