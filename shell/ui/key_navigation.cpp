#include "shell/ui/key_navigation.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>

#include "dialogs/key_names.h"
#include "display/key_face_layout.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "platform/qt_text.h"

namespace nubra {
namespace {

// The names shrink from the largest size until they fit the band under the legend and sit
// side by side within the key; the proportional face keeps "[Backs]" and a second name
// within a key without eliding.
constexpr int kLargestSize = 9;
constexpr int kSmallestSize = 6;
constexpr int kSideMargin = 2;  // keeps the boxes off the face's rounded sides
constexpr int kGap = 1;

QFont NameFont(int pixelSize) {
    QFont font(u"ＭＳ Ｐゴシック"_qs);
    font.setPixelSize(pixelSize);
    return font;
}

struct Name {
    QString text;
    bool fixed;
};

int RowWidth(const QFontMetrics& metrics, const std::vector<Name>& names) {
    int width = kGap * (static_cast<int>(names.size()) - 1);
    for (const Name& name : names) width += metrics.horizontalAdvance(name.text);
    return width;
}

// One name is centred at the face's bottom edge; two go to its bottom corners. The legend
// sits in the middle of the face, so the bottom edge leaves it readable.
void PlaceOnFace(const keypad::FaceRect& face, std::vector<Name> names, std::vector<NavigationName>& out) {
    std::erase_if(names, [](const Name& name) { return name.text.isEmpty(); });
    if (names.empty()) return;
    const int shown = face.height - 2;  // the keypad image leaves out the face's last two rows
    const QRect key(face.x, face.y, face.width, shown);
    const int room = face.width - 2 * kSideMargin;
    // The legend takes the middle of the face: the bottom third is left for the names.
    const int band = (shown - 4) / 3;
    int size = kLargestSize;
    auto fits = [&](int candidate) {
        const QFontMetrics metrics(NameFont(candidate));
        return metrics.height() <= band && RowWidth(metrics, names) <= room;
    };
    while (size > kSmallestSize && !fits(size)) --size;
    const QFont font = NameFont(size);
    const QFontMetrics metrics(font);
    // The last row is left for the pressed face, which sinks by a pixel.
    const int top = key.bottom() - metrics.height();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int width = metrics.horizontalAdvance(names[i].text);
        int left = key.left() + kSideMargin;
        if (names.size() == 1) left = key.left() + (key.width() - width) / 2;
        else if (i == 1) left = key.left() + key.width() - kSideMargin - width;
        out.push_back({names[i].text, font, QRect(left, top, width, metrics.height()), key, names[i].fixed});
    }
}

// Every cell of the code's face: CE and C have one per maker style.
void PlaceOnFaces(int code, const std::vector<Name>& names, std::vector<NavigationName>& out) {
    std::optional<keypad::FaceRect> previous;
    for (int style : {kMakerSharp, kMakerCasio}) {
        const auto face = keypad::KeyFace(code, style);
        if (!face || face == previous) continue;
        PlaceOnFace(*face, names, out);
        previous = face;
    }
}

QString AssignedName(const KeyAssignments& keys, int code) {
    const int key = keys.AssignedKey(code);
    return key == 0 ? QString() : SjisToQString(ShownKeyNameOf(key));
}

}  // namespace

std::vector<NavigationName> LayOutKeyNavigation(const KeyAssignments& keys) {
    std::vector<NavigationName> out;
    const Name rateSwitch{AssignedName(keys, opcode::kTaxRateSwitch), false};
    for (int code = opcode::kPercent; code <= opcode::kDoubleZero; ++code) {
        if (code == opcode::kKeyAssignWindow) code = opcode::kDigit1;  // 22-26 have no face
        if (code == opcode::kClearSecond) continue;                    // written with C
        std::vector<Name> names{{AssignedName(keys, code), false}};
        if (code == opcode::kClear) names.push_back({AssignedName(keys, opcode::kClearSecond), false});
        if (code == opcode::kTaxIncluded || code == opcode::kTaxExcluded) names.push_back(rateSwitch);
        if (code == opcode::kDeleteLast) names.push_back({u"[Backs]"_qs, true});
        PlaceOnFaces(code, names, out);
    }
    PlaceOnFaces(opcode::kEquals, {{u"[Enter]"_qs, true}}, out);
    return out;
}

void DrawKeyNavigation(QImage& sheet, const KeyAssignments& keys, int offset, const QPalette& palette) {
    QPainter painter(&sheet);
    painter.setPen(palette.color(QPalette::WindowText));
    for (const NavigationName& name : LayOutKeyNavigation(keys)) {
        const QRect box = name.box.translated(offset, offset);
        painter.fillRect(box, palette.color(name.fixed ? QPalette::Button : QPalette::Base));
        painter.setFont(name.font);
        painter.drawText(box, Qt::AlignCenter, name.text);
    }
}

}  // namespace nubra
