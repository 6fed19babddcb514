// The calculator program's style: the platform's own, unchanged, except that the menu bars'
// extension button (shown only when the menus do not fit the window) gets its picture after the
// first paint. Looking that picture up loads the icon engines and reads the icon theme, work the
// first paint does not need; every menu bar builds the button when it is made.
#pragma once

#include <QProxyStyle>

namespace nubra {

class ExtensionIconStyle : public QProxyStyle {
public:
    explicit ExtensionIconStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    // Becomes the application's style over the one the desktop or the user (-style,
    // QT_STYLE_OVERRIDE) chose; the application owns it.
    static ExtensionIconStyle* InstallOverCurrentStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;

    // From now on pictures are looked up when asked for, and the extension buttons made so far
    // get theirs.
    void StopDeferring();

private:
    bool m_deferring = true;
};

}  // namespace nubra
