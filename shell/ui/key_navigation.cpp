#include "shell/ui/key_navigation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "dialogs/key_names.h"
#include "display/key_face_layout.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "platform/qt_text.h"

namespace nubra {
namespace {

constexpr int kLineHeight = 12;

QFont NavigationFont() {
    QFont font(u"ＭＳ ゴシック"_qs);
    font.setPixelSize(kLineHeight);
    return font;
}

// A name on its own background box at the face's corner, lowered by `lines` text lines.
void WriteAt(QPainter& painter, const QPoint& corner, int lines, const QString& text, QColor background) {
    if (text.isEmpty()) return;
    const QFontMetrics metrics(painter.font());
    const QRect box(corner.x(), corner.y() + lines * kLineHeight, metrics.horizontalAdvance(text), kLineHeight);
    painter.fillRect(box, background);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Every cell of the code's face: CE and C have one per maker style.
void WriteOnFaces(QPainter& painter, int code, int lines, int offset, const QString& text, QColor background) {
    QPoint previous(-1, -1);
    for (int style : {kMakerSharp, kMakerCasio}) {
        const auto face = keypad::KeyFace(code, style);
        if (!face) continue;
        const QPoint corner(face->x + offset, face->y + offset);
        if (corner == previous) continue;
        WriteAt(painter, corner, lines, text, background);
        previous = corner;
    }
}

QString AssignedName(const KeyAssignments& keys, int code) {
    const int key = keys.AssignedKey(code);
    return key == 0 ? QString() : SjisToQString(ShownKeyNameOf(key));
}

}  // namespace

void DrawKeyNavigation(QImage& sheet, const KeyAssignments& keys, int offset, const QPalette& palette) {
    QPainter painter(&sheet);
    painter.setFont(NavigationFont());
    painter.setPen(palette.color(QPalette::WindowText));
    const QColor window = palette.color(QPalette::Base);
    for (int code = opcode::kPercent; code <= opcode::kDoubleZero; ++code) {
        if (code == opcode::kKeyAssignWindow) code = opcode::kDigit1;  // 22-26 have no face
        const int lines = code == opcode::kClearSecond ? 1 : 0;
        WriteOnFaces(painter, code, lines, offset, AssignedName(keys, code), window);
    }
    const QString rateSwitch = AssignedName(keys, opcode::kTaxRateSwitch);
    WriteOnFaces(painter, opcode::kTaxIncluded, 1, offset, rateSwitch, window);
    WriteOnFaces(painter, opcode::kTaxExcluded, 1, offset, rateSwitch, window);
    const QColor buttonFace = palette.color(QPalette::Button);
    WriteOnFaces(painter, opcode::kDeleteLast, 1, offset, u"[Backs]"_qs, buttonFace);
    WriteOnFaces(painter, opcode::kEquals, 0, offset, u"[Enter]"_qs, buttonFace);
}

}  // namespace nubra
