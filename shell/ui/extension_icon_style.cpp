#include "shell/ui/extension_icon_style.h"

#include <QApplication>
#include <QToolButton>

namespace nubra {
namespace {

bool IsExtensionPicture(QStyle::StandardPixmap which) {
    return which == QStyle::SP_ToolBarHorizontalExtensionButton ||
           which == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

ExtensionIconStyle* ExtensionIconStyle::InstallOverCurrentStyle() {
    auto* style = new ExtensionIconStyle(QApplication::style()->name());
    QApplication::setStyle(style);
    return style;
}

QIcon ExtensionIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (m_deferring && IsExtensionPicture(which)) return {};
    return QProxyStyle::standardIcon(which, option, widget);
}

void ExtensionIconStyle::StopDeferring() {
    if (!m_deferring) return;
    m_deferring = false;
    // The menu bar names its extension button so; it asks for the horizontal picture.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QToolButton*>(widget);
        if (button && button->objectName() == u"qt_menubar_ext_button")
            button->setIcon(
                standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, button->parentWidget()));
    }
}

}  // namespace nubra
