// What the calculator window shows of its LCD at one moment: the pictures the enlarged
// display copies at twice the size (times the zoom), and the four texts beside the LCD with
// their colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace nubra {

struct LcdSnapshot {
    struct Text {
        QString text;
        QColor colour;
        QRect rect;  // on the calculator's client area, at the skin's size whatever the zoom
        Qt::Alignment alignment;
    };

    QImage background;     // the whole background picture
    QImage composedPanel;  // the LCD panel laid over the background
    QImage numberPanel;
    QRect numberRect;
    QImage markStrip;
    QRect markRect;
    Text answer;
    Text input;
    Text round;
    Text decimal;
    int clientWidth = 0;
};

}  // namespace nubra
