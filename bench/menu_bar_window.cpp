// The floor under bench/window_startup.sh's figure: a Qt Widgets window with nothing but the
// calculator's menu bar and its three Japanese tab titles. A window that shows any text pays,
// before it is mapped, for the desktop's font configuration, the toolkit's font database and a
// font engine for each face the text needs; the minimal window, which shows no text, pays none
// of it. This program takes the one shortcut nubra takes (the font configuration read on a
// second thread), so the calculator's own start is what nubra's time adds to this one's.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <thread>

#include "platform/font_configuration.h"
#include "platform/qt_text.h"
#include "shell/windows/menu_model.h"

int main(int argc, char* argv[]) {
    // The font configuration read while Qt connects to the display, as in nubra.
    std::thread fontConfiguration(nubra::LoadFontConfiguration);
    QApplication app(argc, argv);
    fontConfiguration.join();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MenuBarWindow"));
    for (nubra::MenuId tab : nubra::kMainMenuTabs)
        window.menuBar()->addMenu(nubra::SjisToQString(nubra::MenuTitle(tab)));
    window.resize(272, 420);
    window.show();
    return QApplication::exec();
}
