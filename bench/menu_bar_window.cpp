// The floor under bench/window_startup.sh's figure: a Qt Widgets window with nothing but the
// calculator's menu bar and its three Japanese tab titles. A window that shows any text pays,
// before it is mapped, for the desktop's font configuration, the toolkit's font database and a
// font engine for each face the text needs; the minimal window, which shows no text, pays none
// of it. nubra can come no closer to the minimal window than this program does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/qt_text.h"
#include "shell/windows/menu_model.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MenuBarWindow"));
    for (nubra::MenuId tab : nubra::kMainMenuTabs)
        window.menuBar()->addMenu(nubra::SjisToQString(nubra::MenuTitle(tab)));
    window.resize(272, 420);
    window.show();
    return QApplication::exec();
}
