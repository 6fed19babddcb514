// The status bar of the secondary windows: a row of framed boxes drawn on a picture view.
// A template such as "検算:###;日付:###" sizes one box per piece (the placeholder characters
// only reserve width); the texts shown later are written into the boxes one at a time.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

namespace nubra {

class PictureView;

class TStatus {
public:
    // Draws on the view's picture; the view must outlive the status bar.
    explicit TStatus(PictureView& view);

    void SetPanels(const QString& layoutTemplate);
    // Highlighted boxes are drawn on the window colour, the others on the button face.
    void SetPanelText(int index, const QString& text, bool highlighted);

    int PanelCount() const { return static_cast<int>(m_boxX.size()) - 1; }
    // Left edge of box index; index PanelCount() is the total width.
    int BoxX(int index) const { return m_boxX.at(index); }
    QString PanelText(int index) const { return m_texts.at(index); }
    bool PanelHighlighted(int index) const { return m_highlighted.at(index); }

private:
    PictureView& m_view;
    QFont m_font;
    std::vector<int> m_boxX;
    std::vector<QString> m_texts;
    std::vector<bool> m_highlighted;
};

}  // namespace nubra
