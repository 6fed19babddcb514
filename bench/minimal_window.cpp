// The yardstick of the start-up benchmark: the least a Qt Widgets program does to put one
// window on screen. bench/window_startup.sh times it alternately with nubra.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("MinimalWindow"));
    window.resize(272, 400);
    window.show();
    return QApplication::exec();
}
