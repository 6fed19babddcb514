#include "platform/display_connection.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace nubra {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

const char* g_programName = "";
QtMessageHandler g_previousHandler = nullptr;
std::vector<HeldMessage>* g_held = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "%s: the display cannot be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n", g_programName,
                     display.isEmpty() ? "unset" : display.constData(),
                     wayland.isEmpty() ? "unset" : wayland.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_held != nullptr) g_held->push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

DisplayConnectionGuard::DisplayConnectionGuard(const char* programName) {
    g_programName = programName;
    g_held = new std::vector<HeldMessage>();
    g_previousHandler = qInstallMessageHandler(HoldOrEnd);
}

DisplayConnectionGuard::~DisplayConnectionGuard() {
    qInstallMessageHandler(g_previousHandler);
    std::vector<HeldMessage>* held = g_held;
    g_held = nullptr;
    for (const HeldMessage& message : *held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? "default" : category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete held;
}

}  // namespace nubra
