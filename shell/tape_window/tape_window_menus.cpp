// TfrmKenzan: the main menu (export, close, the settings of the window and of the tape, help)
// and the owner-drawn grid menu (auto scroll, popups, change, add, delete).
#include <QActionGroup>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QUrl>

#include "platform/data_paths.h"
#include "recalc/edit_rules.h"
#include "shell/menus/menu_from_table.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_window.h"
#include "shell/ui/export_output.h"
#include "shell/ui/popup_outside.h"
#include "shell/ui/program_state.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"
#include "tape/calculation_text.h"

namespace nubra {
namespace {

constexpr int kFontSizes[] = {10, 12, 14, 16, 18, 20, 22, 30, 40};
constexpr int kWheelLines[] = {1, 2, 4, 6};
const QString kHelpPage = u"2-65.htm"_qs;

// The action keeps no state of its own: each opening of the menu asks checked() again, so changes
// made elsewhere show too. The toggle must flip the real value. Setting the tick does not run it,
// because setChecked does not emit triggered.
QAction* AddCheck(QMenu& menu, const QString& caption, std::function<bool()> checked, std::function<void()> toggle) {
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    QObject::connect(&menu, &QMenu::aboutToShow, action, [action, checked] { action->setChecked(checked()); });
    QObject::connect(action, &QAction::triggered, action, [toggle] { toggle(); });
    return action;
}

// Stores the tag as a dynamic property on the action, under the key that MenuFromTable defines.
QAction* AddTagged(QMenu& menu, const QString& caption, int tag) {
    QAction* action = menu.addAction(caption);
    action->setProperty(MenuFromTable::kTagProperty, tag);
    return action;
}

}  // namespace

// The items read and change live values in four places: the window's settings, the kept view
// state, the engine and the program's window state. Each handler therefore also has to bring the
// display up to date where its value is visible.
void TfrmKenzan::BuildMainMenu() {
    QMenu* file = menuBar()->addMenu(u"ファイル(&F)"_qs);
    BuildExportItems(*file);
    file->addSeparator();
    connect(file->addAction(u"閉じる (&X)"_qs), &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(u"設定(&O)"_qs);
    options->setObjectName(u"MainMSettings"_qs);
    QMenu* sizes = options->addMenu(u"文字の大きさ"_qs);
    for (int size : kFontSizes) {
        QAction* item = sizes->addAction(QString::number(size));
        item->setObjectName(u"FontSize"_qs + QString::number(size));
        item->setCheckable(true);
        // The tick follows the stored size. A size that is not in kFontSizes leaves every entry
        // without a tick.
        connect(sizes, &QMenu::aboutToShow, item, [this, item, size] { item->setChecked(m_settings.fontSize == size); });
        connect(item, &QAction::triggered, this, [this, size] { SetFontSize(size); });
    }
    QMenu* wheel = options->addMenu(u"マウス スクロールの行数"_qs);
    for (int lines : kWheelLines) {
        QAction* item = wheel->addAction(QString::number(lines) + u"行"_qs);
        item->setObjectName(u"Scroll"_qs + QString::number(lines));
        item->setCheckable(true);
        // The line count lives in the view state, not in m_settings, so both the tick and the
        // handler have to use m_memory.
        connect(wheel, &QMenu::aboutToShow, item, [this, item, lines] { item->setChecked(m_memory.view.wheelLines == lines); });
        connect(item, &QAction::triggered, this, [this, lines] { m_memory.view.wheelLines = lines; });
    }
    AddCheck(*options, u"オートスクロール(自動で最下行へ)"_qs, [this] { return m_memory.view.autoScroll; },
             [this] { SetAutoScroll(!m_memory.view.autoScroll); });
    options->addSeparator();
    // The lambdas capture the engine itself by reference, not this local name, so they stay valid
    // after the method returns, as long as the engine outlives the menu.
    CalculatorEngine& engine = m_state.Engine();
    AddCheck(*options, u"検算機能 (&K)"_qs, [&engine] { return engine.CheckOn(); }, [this, &engine] {
        engine.SwitchCheck(!engine.CheckOn());
        UpdateStatus();
    });
    AddCheck(*options, u"日付と時刻を挿入 (&P)"_qs, [&engine] { return engine.AutoDateOn(); }, [this, &engine] {
        engine.SetAutoDate(!engine.AutoDateOn());
        UpdateStatus();
    });
    // A reference, not a copy: the toggle has to change the switch in the program's window state.
    bool& colours = m_state.WindowState().tapeColours;
    AddCheck(*options, u"2色表示 (&N)"_qs, [&colours] { return colours; }, [this, &colours] {
        colours = !colours;
        Redraw();
    });
    AddCheck(*options, u"\"‥\"（設定・参照情報）の行に色を付ける"_qs, [this] { return m_settings.settingColours; }, [this] {
        m_settings.settingColours = !m_settings.settingColours;
        // The grid is handed the flag separately, so it must get the new value before the redraw;
        // otherwise the setting and the picture would differ.
        m_grid->SetSettingColours(m_settings.settingColours);
        Redraw();
    });
    options->addSeparator();
    AddCheck(*options, u"変更時に入力パネルを表示"_qs, [this] { return m_settings.inputButtons; }, [this] {
        m_settings.inputButtons = !m_settings.inputButtons;
        // An open edit gets its panel laid out again at once; with none open, only the setting
        // changes.
        if (m_editOpen) LayOutInputPanel();
    });
    AddCheck(*options, u"ダブルクリックでポップアップ（内側へ）"_qs, [this] { return m_settings.doubleClickPopup; },
             [this] { m_settings.doubleClickPopup = !m_settings.doubleClickPopup; });

    QMenu* help = menuBar()->addMenu(u"ヘルプ(&H)"_qs);
    connect(help->addAction(u"検算ヘルプ (&K)"_qs), &QAction::triggered, this, [this] {
        // The page name is appended without a separator, so the manual folder's path has to end
        // with one.
        const QString folder = QFile::decodeName(m_state.Paths().Get(PathKind::ManualFolder).c_str());
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder + kHelpPage));
    });
    // Gives the grid its starting value; after this, the menu item above passes on each change.
    m_grid->SetSettingColours(m_settings.settingColours);
}

// The whole tape, or the calculation of the cursor line as the popups take it.
void TfrmKenzan::BuildExportItems(QMenu& file) {
    // One row of the table below; calculation chooses between the cursor line's calculation and
    // the whole tape.
    struct Item {
        QString caption;
        const char16_t* name;
        bool calculation;
        ExportFormat format;
    };
    const Item items[] = {
        {u"CSV形式で書き出し (&C)"_qs, u"ExportCsv", false, ExportFormat::Csv},
        {u"HTML形式で書き出し (&W)"_qs, u"ExportHtml", false, ExportFormat::Html},
        {u"カーソル行の計算をCSV形式で書き出し"_qs, u"ExportSelectionCsv", true, ExportFormat::Csv},
        {u"カーソル行の計算をHTML形式で書き出し"_qs, u"ExportSelectionHtml", true, ExportFormat::Html},
    };
    for (const Item& item : items) {
        QAction* action = file.addAction(item.caption);
        action->setObjectName(QString::fromUtf16(item.name));
        // The item is captured by value because the table is gone once this method returns. Its
        // name pointer stays good, as it points to a string literal.
        connect(action, &QAction::triggered, this, [this, item] { Export(item.calculation, item.format); });
        if (item.calculation) {
            connect(&file, &QMenu::aboutToShow, action, [this, action] {
                action->setEnabled(m_memory.view.cursor > 0 && GetTape().Contains(m_memory.view.cursor));
            });
        }
    }
}

void TfrmKenzan::Export(bool calculation, ExportFormat format) {
    const Tape& tape = GetTape();
    const LineRange range = calculation ? CalculationRange(tape, m_memory.view.cursor) : LineRange{1, tape.LastIndex()};
    if (calculation && !(m_memory.view.cursor > 0 && tape.Contains(m_memory.view.cursor))) return;
    SaveExport(this, TapeExportLines(tape, range.first, range.last, m_state.Engine().Config().makerStyle), format,
               u"テープ"_qs);
}

// Keeps the auto scroll action and the three edit actions in members, because RefreshMenuChecks
// sets their state each time the menu opens.
void TfrmKenzan::BuildGridMenu() {
    m_gridMenu.setObjectName(u"GridPop"_qs);
    m_autoScrollAction = AddTagged(m_gridMenu, u"オートスクロール (&A)"_qs, 1);
    m_autoScrollAction->setCheckable(true);
    // Qt flips the tick itself when the item is chosen. The handler goes by the view state
    // instead, and the next opening sets the tick from there.
    connect(m_autoScrollAction, &QAction::triggered, this, [this] { SetAutoScroll(!m_memory.view.autoScroll); });

    // The submenu is a child of the grid menu and is deleted with it.
    auto* popups = new DrawnMenu(false, &m_gridMenu, u" オートスクロール(S)"_qs);
    popups->setTitle(u"ポップアップ (&P)"_qs);
    QAction* popupItem = m_gridMenu.addMenu(popups);
    popupItem->setProperty(MenuFromTable::kTagProperty, 2);
    connect(AddTagged(*popups, u"内側へ"_qs, 2), &QAction::triggered, this, [this] { PopupInside(true); });
    // The text is built when the item is chosen, from the cursor line and maker style of that
    // moment.
    connect(AddTagged(*popups, u"外側へ"_qs, 2), &QAction::triggered, this, [this] {
        PopupOutside(CalculationText(GetTape(), m_memory.view.cursor, m_state.Engine().Config().makerStyle), *this,
                     m_state.Paths());
    });

    // The positions matter: the connections below pick change, add and delete by index 0, 1 and 2.
    m_editActions = {AddTagged(m_gridMenu, u"変更 (&H)"_qs, 3), AddTagged(m_gridMenu, u"追加 (&I)"_qs, 4),
                     AddTagged(m_gridMenu, u"削除 (&D)"_qs, 5)};
    connect(m_editActions[0], &QAction::triggered, this, &TfrmKenzan::ChangeLine);
    connect(m_editActions[1], &QAction::triggered, this, &TfrmKenzan::AddLine);
    connect(m_editActions[2], &QAction::triggered, this, &TfrmKenzan::DeleteLine);
    // Needs no handler, since choosing any plain item closes a Qt menu.
    AddTagged(m_gridMenu, u"メニューを閉じる (&X)"_qs, 9);
    connect(&m_gridMenu, &QMenu::aboutToShow, this, &TfrmKenzan::RefreshMenuChecks);
}

// Runs just before the grid menu appears, so the tick and the edit items match the current cursor
// and tape.
void TfrmKenzan::RefreshMenuChecks() {
    m_autoScrollAction->setChecked(m_memory.view.autoScroll);
    const Tape& tape = GetTape();
    const int cursor = m_memory.view.cursor;
    // The tests run from left to right, so Line is asked only for a line the tape contains. With
    // the cursor at 0, all three edit items are greyed.
    const bool editable = tape.Contains(cursor) && cursor > 0 && IsEditableLineCode(tape.Line(cursor).code);
    for (QAction* action : m_editActions) action->setEnabled(editable);
}

// The input panel is put away before the menu appears. popup() returns at once, so code after this
// call runs while the menu is still open.
void TfrmKenzan::ShowGridMenu(QPoint globalPosition) {
    HideInputPanel();
    m_gridMenu.popup(globalPosition);
}

}  // namespace nubra
