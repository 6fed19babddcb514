/*
 * Paints the keypad picture and answers where its faces lie. One table gives each position its
 * caption and colour, a second pairs function indexes with positions, and KeyFaceRect turns a
 * position into pixels. DrawKeypadPicture places faces through that same function, so a label set
 * by FacePositionOf and KeyFaceRect lands exactly on its face. A change to the grid must therefore
 * be made in KeyFaceRect and in the picture size together.
 */
#include "shell/key_window/keypad_picture.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace nubra {
namespace {

enum class Face { None, Grey, Orange, Blue, Light, Red };

struct FaceLook {
    const char16_t* caption;
    Face face;
};

// Positions 0..37; position 19 (+) and 29 (=) are tall.
const FaceLook kFaces[kKeypadFaceCount] = {
    {u"", Face::None},     {u"GT", Face::Grey},   {u"検算", Face::Grey},  {u"税込", Face::Orange}, {u"税抜", Face::Orange},
    {u"MC", Face::Blue},   {u"MR", Face::Blue},   {u"M-", Face::Blue},    {u"Ｍ＋", Face::Blue},   {u"ＣＡ", Face::Grey},
    {u"√", Face::Grey},    {u"％", Face::Light},  {u"÷", Face::Light},    {u"×", Face::Light},     {u"－", Face::Light},
    {u"→", Face::Grey},    {u"７", Face::Grey},   {u"８", Face::Grey},    {u"９", Face::Grey},     {u"＋", Face::Light},
    {u"+/-", Face::Grey},  {u"４", Face::Grey},   {u"５", Face::Grey},    {u"６", Face::Grey},     {u"", Face::Light},
    {u"ＣＥ", Face::Light}, {u"１", Face::Grey},   {u"２", Face::Grey},    {u"３", Face::Grey},     {u"＝", Face::Grey},
    {u"Ｃ", Face::Red},    {u"０", Face::Grey},   {u"００", Face::Grey},  {u"・", Face::Grey},     {u"", Face::None},
    {u"Ｃ", Face::Red},    {u"税率切替", Face::Orange}, {u"→", Face::Grey},
};

// Function index → face position (the labels over the faces); the others sit below.
constexpr int kFacePositions[][2] = {
    {15, 1},  {10, 2},  {11, 3},  {12, 4},  {3, 5},   {4, 6},   {6, 7},   {5, 8},   {16, 9},  {9, 10}, {1, 11},
    {20, 12}, {19, 13}, {18, 14}, {13, 15}, {33, 16}, {34, 17}, {35, 18}, {17, 19}, {14, 20}, {30, 21}, {31, 22},
    {32, 23}, {2, 25},  {27, 26}, {28, 27}, {29, 28}, {7, 30},  {36, 31}, {37, 32}, {21, 33}, {8, 35},  {39, 36},
};

QColor FaceColour(Face face) {
    switch (face) {
        case Face::Grey: return {99, 101, 99};
        case Face::Orange: return {255, 101, 0};
        case Face::Blue: return {156, 159, 255};
        case Face::Light: return {239, 239, 239};
        case Face::Red: return {255, 48, 99};
        case Face::None: break;
    }
    return {};
}

// The ＝ face is grey but its caption takes the palette's button colour, so the application object
// must exist before the picture is drawn.
QColor CaptionColour(int position, Face face) {
    if (position == 29) return QGuiApplication::palette().color(QPalette::Button);  // ＝
    return face == Face::Light ? Qt::black : Qt::white;
}

}  // namespace

// Columns are 55 apart and rows 45. Position 19 is row 3, column 4, so it starts at (230, 145);
// its height of 45 reaches y 190, where the captionless face 24 in the same colour continues it.
QRect KeyFaceRect(int position) {
    const int row = position / 5;
    const int column = position % 5;
    const bool tall = position == 19 || position == 29;
    return {10 + 55 * column, 10 + 45 * row, 50, tall ? 45 : 20};
}

// Function 15 gives face 1, while function 0 has no pair and gives -1, so callers must test for -1
// before calling KeyFaceRect.
int FacePositionOf(int functionIndex) {
    for (const auto& pair : kFacePositions)
        if (pair[0] == functionIndex) return pair[1];
    return -1;
}

QImage DrawKeypadPicture(bool casio) {
    QImage picture(10 + 55 * 5, 10 + 45 * 8, QImage::Format_RGB32);
    // A panel a shade darker than the light-grey faces, so that they stand out.
    picture.fill(QColor(206, 208, 212));
    QPainter painter(&picture);
    QFont font(u"MS UI Gothic"_qs);
    font.setPixelSize(12);
    painter.setFont(font);
    for (int position = 0; position < kKeypadFaceCount; ++position) {
        const FaceLook& look = kFaces[position];
        if (look.face == Face::None) continue;
        const QRect face = KeyFaceRect(position);
        painter.setPen(FaceColour(look.face));
        painter.setBrush(FaceColour(look.face));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so shrinking it
        // by one makes the painted face exactly 50 wide.
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        QString caption = QString::fromUtf16(look.caption);
        if (casio && position == 25) caption = u"Ｃ"_qs;
        if (casio && (position == 30 || position == 35)) caption = u"ＡＣ"_qs;
        painter.setPen(CaptionColour(position, look.face));
        // The caption box is measured from the top edge, so tall faces carry their caption at the
        // same height as the others.
        painter.drawText(QRect(face.left(), face.top() + 3, face.width(), 16), Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    return picture;
}

}  // namespace nubra
