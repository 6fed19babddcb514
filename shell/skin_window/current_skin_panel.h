// The skin chooser's current-skin panel (ApplySkin): a grid of the six parts, each a label cell
// and the name of the skin applied for it. A label is highlighted when the selected library
// skin holds that part's file; in the standard mode no label is highlighted.
#pragma once

#include <QWidget>
#include <array>

#include "shell/ui/grid_image.h"
#include "skins/skin_parts.h"

namespace nubra {

class CurrentSkinPanel : public QWidget {
    Q_OBJECT

public:
    explicit CurrentSkinPanel(QWidget* parent);

    void SetNames(const std::array<QString, kSkinPartCount>& names);
    void SetHighlights(const std::array<bool, kSkinPartCount>& highlighted);
    // Standard mode: the label cells drawn without their colour.
    void SetPlain(bool plain);

    const std::array<QString, kSkinPartCount>& Names() const { return m_names; }
    bool Highlighted(int part) const { return m_highlighted[part]; }

    // The grid cell of a part's label (its name is one column to the right).
    static QPoint LabelCell(int part);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGridImg m_grid;
    std::array<QString, kSkinPartCount> m_names;
    std::array<bool, kSkinPartCount> m_highlighted{};
    bool m_plain = false;
};

}  // namespace nubra
