// TfrmSkinCh: the menus and the keyboard. List keys act without Shift, Ctrl or Alt; the
// window's keys without modifiers, except Ctrl with an arrow, which moves the window.
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenuBar>
#include <QUrl>

#include "platform/data_paths.h"
#include "platform/qt_key_mapping.h"
#include "platform/qt_text.h"
#include "platform/virtual_keys.h"
#include "shell/skin_window/skin_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_state.h"
#include "shell/ui/secondary_window_keys.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

// The maker's page of skins, beside its update server.
constexpr std::string_view kSkinPagePath = "/nubra/skin/";

// Qt reports the main Enter key and the one on the numeric keypad as two different keys; both
// count here.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

void TfrmSkinCh::BuildMenus() {
    QMenu* file = menuBar()->addMenu(u"ファイル(&F)"_qs);
    file->addAction(u"カスタムスキンのフォルダを開く　(&G)"_qs, this, [this] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromLocal8Bit(m_state.Paths().Get(PathKind::SkinLibraryFolder))));
    })->setObjectName(u"OpenFolder"_qs);
    file->addAction(u"旧バージョンのスキンを削除 (&D)"_qs, this, &TfrmSkinCh::DeleteOldSkins)
        ->setObjectName(u"DeleteOldSkin"_qs);
    file->addAction(u"閉じる (&X)"_qs, this, &QWidget::close)->setObjectName(u"CloseMenu"_qs);
    QMenu* options = menuBar()->addMenu(u"設定(&O)"_qs);
    m_displayAuthor = options->addAction(u"作者名を表示(&S)"_qs);
    m_displayAuthor->setObjectName(u"DisplayAuthor"_qs);
    m_displayAuthor->setCheckable(true);
    // The check mark is taken from m_authorShown each time the menu opens, so it is right even
    // when SetAuthorShown was called from elsewhere. The handler below flips the field and does
    // not read the action's own state.
    connect(options, &QMenu::aboutToShow, this, [this] { m_displayAuthor->setChecked(m_authorShown); });
    connect(m_displayAuthor, &QAction::triggered, this, [this] { SetAuthorShown(!m_authorShown); });
    QMenu* help = menuBar()->addMenu(u"ヘルプ（&H）"_qs);
    help->addAction(u"カスタムスキンをウェブサイトから入手  (&P)"_qs, this, [] {
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(std::string(kDefaultUpdateHost).append(kSkinPagePath).c_str())));
    })->setObjectName(u"CustumSkinWeb"_qs);

    auto* popup = new QMenu(m_list);
    popup->setObjectName(u"lstSkinPop"_qs);
    m_changeSkinPop = popup->addAction(u"適用(&T)"_qs, this, &TfrmSkinCh::ApplySelected);
    m_changeSkinPop->setObjectName(u"ChangeSkinp"_qs);
    popup->addAction(u"クリア(&C)"_qs, this, &TfrmSkinCh::ClearCurrentPart)->setObjectName(u"ClearSkinp"_qs);
    QAction* rename = popup->addAction(u"名前の変更(&N)"_qs, this, &TfrmSkinCh::RenameSelected);
    rename->setObjectName(u"ChangeNamePop"_qs);
    // Set once, when the menu is built. RenameSelected tests the same condition again, because it
    // can also be called without this menu.
    rename->setEnabled(m_main.IsMainInstance());
    // Qt sends this signal only under the custom context menu policy. For a scrolling widget the
    // point is in viewport coordinates, so it is mapped through the viewport and not through the
    // list, whose frame and headers would shift the menu.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this, popup](QPoint at) { popup->popup(m_list->viewport()->mapToGlobal(at)); });
}

// Sees the keys of the watched widgets before they do. The list's keys are tried first, then the
// window's, and a key that was used stops here. Focus arriving on the tabs runs Select but is
// still passed on.
bool TfrmSkinCh::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == m_list && ListKey(key)) return true;
        if (WindowKey(key)) return true;
    }
    if (watched == m_tabs && event->type() == QEvent::FocusIn) Select();
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmSkinCh::ListKey(QKeyEvent& event) {
    // The keypad flag is masked out, because Qt sets it on keypad keys even when no modifier is
    // held; without the mask the keypad's Enter would be refused.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int key = event.key();
    if (IsEnter(key)) {
        ApplySelected();
    } else if (key == Qt::Key_Backspace) {
        ClearCurrentPart();
    } else if (key == Qt::Key_Delete) {
        DeleteSelected();
    } else if (key == Qt::Key_Left) {
        // No range check is needed at either end, as ShowPart clamps the part.
        ShowPart(CurrentPart() - 1);
    } else if (key == Qt::Key_Right) {
        ShowPart(CurrentPart() + 1);
    } else {
        // Hands the key back to eventFilter, which then offers it to WindowKey; this is how Escape
        // and Space work while the list has the focus.
        return false;
    }
    return true;
}

bool TfrmSkinCh::WindowKey(QKeyEvent& event) {
    // The chooser has no key of its own that gives the focus back to the calculator.
    const SecondaryWindowKeys shared{*this, m_main, m_registry, window::kSkinChooser, Qt::Key_unknown};
    // The shared keys come before the modifier test, which would otherwise turn away a Ctrl
    // combination before the shared handler saw it.
    if (HandleSecondaryWindowKey(shared, event)) return true;
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (event.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Switches the calculator's key navigation on or off. Returning true keeps Space from the
    // widget with the focus, so it does not also press a button.
    if (event.key() == Qt::Key_Space) {
        m_main.SetKeyNavigation(!m_main.KeyNavigation());
        return true;
    }
    return false;
}

}  // namespace nubra
