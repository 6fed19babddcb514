/*
 * Paints a QMenu entirely by itself while Qt keeps handling its input and placement. The
 * constructor installs a style that reports item sizes from ContextMenuLayout, so Qt's
 * actionGeometry yields rectangles that match what PaintItem draws. paintEvent fills the
 * background, paints the visible actions and adds the frame last. Columns and values depend on the
 * tag and value properties that the actions carry.
 */
#include "shell/menus/drawn_menu.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "shell/menus/menu_from_table.h"

namespace nubra {
namespace {

constexpr int kFontPoints = 11;
// darker divides the brightness by 1.1, so a value of 220 becomes 200.
constexpr int kFillShade = 110;  // percent, for QColor::darker

// Gives every item of the menu the one size the layout asks for, and no margins, so the
// painting owns the whole item.
class DrawnMenuStyle : public QProxyStyle {
public:
    // One tag stands for the whole menu, since the items share a width; it only tells the layout
    // which kind of menu to measure.
    DrawnMenuStyle(const DrawnMenu& menu, int itemTag) : m_menu(menu), m_itemTag(itemTag) {}

    // Ignores the size Qt worked out from the text. Separators keep the full width but are 3
    // pixels high, enough for their line; other contents go to the base style.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type != CT_MenuItem) return QProxyStyle::sizeFromContents(type, option, size, widget);
        const ContextMenuLayout& layout = m_menu.Layout();
        const int width = layout.ItemWidth(m_itemTag);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator) return {width, 3};
        return {width, layout.ItemHeight()};
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_MenuHMargin:
            case PM_MenuVMargin: return 0;
            // Leaves one pixel around the items for the frame that paintEvent draws.
            case PM_MenuPanelWidth: return 1;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    const DrawnMenu& m_menu;
    int m_itemTag;
};

// Measures a digit, the widest caption, a sample value and the line height in the menu's font. An
// empty caption falls back to the long one below, which then sets the column's width.
ContextMenuLayout LayoutFor(const QFont& font, const QString& widestCaption) {
    const QFontMetrics metrics(font);
    const QString caption = widestCaption.isEmpty() ? u"クリップボードへコピー (C)"_qs : widestCaption;
    return ContextMenuLayout(metrics.horizontalAdvance(u"0"_qs), metrics.horizontalAdvance(caption),
                             metrics.horizontalAdvance(u"[SHARP]"_qs), metrics.height());
}

// Drops a single & and turns a double one into one: "Copy (&C)" becomes "Copy (C)" and "A&&B"
// becomes "A&B". A lone & at the end is dropped too.
QString WithoutAccessMarker(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                // Steps onto the second & so that it is appended below and not taken for a new
                // marker.
                ++i;
            } else {
                continue;
            }
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace

DrawnMenu::DrawnMenu(bool switches, QWidget* parent, const QString& widestCaption)
    : QMenu(parent), m_font(u"MS UI Gothic"_qs, kFontPoints), m_widestCaption(widestCaption) {
    setFont(m_font);
    const int tag = switches ? ContextMenuLayout::kFirstSwitchTag : 1;
    auto* style = new DrawnMenuStyle(*this, tag);
    // setStyle does not take ownership, so the menu becomes the parent and deletes the style with
    // itself. The style also refers back to this menu and must not outlive it.
    style->setParent(this);
    setStyle(style);
}

const ContextMenuLayout& DrawnMenu::Layout() const {
    // Measured once and then kept, which is why the member is mutable. A later change of font
    // would not reach the layout.
    if (!m_layout) m_layout.emplace(LayoutFor(m_font, m_widestCaption));
    return *m_layout;
}

QColor DrawnMenu::FillColour() const { return palette().color(QPalette::Button).darker(kFillShade); }

void DrawnMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), FillColour());
    painter.setFont(m_font);
    for (const QAction* action : actions()) {
        if (action->isVisible()) PaintItem(painter, action);
    }
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height. For a menu 100 wide, a width of 99 covers columns 0 to 99 and keeps the right edge
    // visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawnMenu::PaintItem(QPainter& painter, const QAction* action) const {
    // actionGeometry asks for a non-const action but only looks it up; nothing is changed through
    // the cast.
    const QRect rect = actionGeometry(const_cast<QAction*>(action));
    if (action->isSeparator()) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.left() + 2, rect.center().y(), rect.right() - 2, rect.center().y());
        return;
    }
    // A disabled item can be the active one, but it gets no highlight, so its grey text stays on
    // the normal background.
    const bool selected = action == activeAction() && action->isEnabled();
    painter.fillRect(rect, selected ? palette().color(QPalette::Highlight) : FillColour());
    QColor text = palette().color(selected ? QPalette::HighlightedText : QPalette::ButtonText);
    if (!action->isEnabled()) text = palette().color(QPalette::Disabled, QPalette::ButtonText);

    // An action without the property gives tag 0.
    const int tag = action->property(MenuFromTable::kTagProperty).toInt();
    if (action->isChecked()) {
        painter.setPen(text);
        painter.setBrush(text);
        PaintCheckMark(painter, rect);
    }
    painter.setPen(text);
    const int textTop = rect.top() + ContextMenuLayout::kCaptionY;
    // The height shrinks by the same amount as the top moves down, so the text area still ends at
    // the item's bottom edge.
    const int textHeight = rect.height() - ContextMenuLayout::kCaptionY;
    painter.drawText(QRect(rect.left() + Layout().CaptionX(tag), textTop, rect.width(), textHeight),
                     Qt::AlignLeft | Qt::AlignTop, WithoutAccessMarker(action->text()));
    if (ContextMenuLayout::ShowsValue(tag)) {
        painter.drawText(QRect(rect.left() + Layout().ValueX(), textTop, rect.width(), textHeight),
                         Qt::AlignLeft | Qt::AlignTop, action->property(MenuFromTable::kValueProperty).toString());
    }
    if (action->menu()) PaintSubmenuArrow(painter, rect, text);

    // The white lines come last, over the highlight, so the grid stays visible on the selected
    // item. The pen has to be set again because the text and the arrow used the text colour.
    painter.setPen(Qt::white);
    if (ContextMenuLayout::HasTopLine(tag)) painter.drawLine(rect.topLeft(), rect.topRight());
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    const int dividerX = rect.left() + Layout().DividerX(tag);
    painter.drawLine(dividerX, rect.top(), dividerX, rect.bottom());
}

void DrawnMenu::PaintCheckMark(QPainter& painter, const QRect& rect) const {
    QPolygon mark;
    // The layout gives the points relative to the item's corner, so they are shifted to the item's
    // place in the menu.
    for (const MenuPoint& point : Layout().CheckMark()) mark << QPoint(rect.left() + point.x, rect.top() + point.y);
    painter.drawPolygon(mark);
    painter.setBrush(Qt::NoBrush);
}

void DrawnMenu::PaintSubmenuArrow(QPainter& painter, const QRect& rect, const QColor& colour) const {
    const int x = rect.right() - ContextMenuLayout::kMargin;
    const int y = rect.center().y();
    painter.setPen(colour);
    painter.setBrush(colour);
    // Three points make a triangle pointing right: with x 190 and y 20 they are (186,16), (190,20)
    // and (186,24).
    painter.drawPolygon(QPolygon({QPoint(x - 4, y - 4), QPoint(x, y), QPoint(x - 4, y + 4)}));
    painter.setBrush(Qt::NoBrush);
}

}  // namespace nubra
