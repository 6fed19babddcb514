// The message area of the secondary windows (tax rates, key assignment, update check): lines
// of text on a white picture, one under the other. Blank lines take no room, so a message
// whose parts are joined with an empty line still reads as consecutive lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

namespace nubra {

class PictureView;

class TMsgImg {
public:
    // Draws on the view, at the view's fixed size; the view must outlive the message area.
    explicit TMsgImg(PictureView& view);

    // At most 299 characters, split at CR and LF, empty lines dropped.
    void ShowText(const QString& text);
    // The line height becomes the text height + 4.
    void SetFont(const QString& name, int points, QColor colour);
    void Clear(QColor pen, QColor brush);

    // The lines shown now.
    const QStringList& Lines() const { return m_lines; }
    QString Text() const { return m_lines.join(u'\n'); }

private:
    PictureView& m_view;
    QFont m_font;
    QColor m_textColour;
    QColor m_background;
    int m_lineHeight;
    QStringList m_lines;
};

}  // namespace nubra
