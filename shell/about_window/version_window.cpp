/*
 * Builds the version window once, in its constructor, from fixed positions. A painted white card
 * sits inside a raised frame, and the text labels are children of the card, so their coordinates
 * count from its corner. The close button lies below, on the window itself.
 */
#include "shell/about_window/version_window.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "platform/qt_text.h"
#include "settings/data_folder.h"
#include "shell/ui/picture_view.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

// The maker's lines; the product has no public server yet, so they name reserved addresses.
const char16_t* const kMakerLines[] = {
    u"Nubra 開発チーム",
    u"https://nubra.example.org/",
    u"support@nubra.example.org",
};

QImage Card(QSize size) {
    QImage card(size, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(Qt::black);
    // With a one-pixel pen, drawRect reaches one pixel past the given size; the minus 1 keeps the
    // right and bottom edges inside the image.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return card;
}

QLabel* CardLabel(const QString& text, QWidget* parent, QRect geometry, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // The colour is fixed because the card is white whatever the desktop's palette; the
    // transparent background lets the card show through.
    label->setStyleSheet(u"color: black; background: transparent"_qs);
    return label;
}

}  // namespace

TfrmVer::TfrmVer(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow)
    : SmallWindow(state, registry, window::kVersion, u"バージョン情報"_qs, mainWindow) {
    setObjectName(u"TfrmVer"_qs);
    setFixedSize(293, 201);

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setGeometry(4, 4, 288, 164);
    // Created after the frame, its sibling, so it stacks above it. The card leaves 6 pixels to the
    // frame's bounds on each side.
    auto* msg = new PictureView(this);
    msg->setObjectName(u"Msg"_qs);
    msg->move(10, 10);
    msg->SetPicture(Card(QSize(276, 152)));

    CardLabel(u"ソフトウェア:"_qs, msg, QRect(0, 14, 82, 20), Qt::AlignRight);
    m_product = CardLabel(SjisToQString("Nubra Ver" + std::string(kProgramVersion)), msg, QRect(86, 14, 180, 20),
                          Qt::AlignLeft);
    m_product->setObjectName(u"labVer"_qs);
    QFont bold = m_product->font();
    bold.setBold(true);
    m_product->setFont(bold);
    // The three lines start at 80, 95 and 110 and end at 125, within the card's 152 rows.
    int y = 80;
    for (const char16_t* line : kMakerLines) {
        CardLabel(QString::fromUtf16(line), msg, QRect(74, y, 198, 15), Qt::AlignLeft);
        y += 15;
    }

    auto* close = new QPushButton(u"閉じる"_qs, this);
    close->setObjectName(u"CloseRun"_qs);
    close->setGeometry(186, 172, 100, 26);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    WatchControlKeys();
    close->setFocus();
}

}  // namespace nubra
