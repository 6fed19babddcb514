#include "shell/ui/session_bus_warm_up.h"

#include <QDBusConnection>

namespace nubra {

SessionBusWarmUp::SessionBusWarmUp() : m_thread([] { QDBusConnection::sessionBus(); }) {}

}  // namespace nubra
