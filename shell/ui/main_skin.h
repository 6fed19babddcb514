// The calculator window's pictures from the skin: the background, the LCD panel laid over it,
// the keypad faces released and pressed, the LCD's number panel and mark strip, and the label
// colours. The standard skin is loaded first and an applied custom skin layered over it, file
// by file, so an incomplete skin borrows the rest from the standard one.
#pragma once

#include <QImage>
#include <QPalette>
#include <map>
#include <string>

#include "display/key_faces.h"
#include "display/lcd_display.h"
#include "display/skin_pictures.h"
#include "engine/key_lookup.h"

namespace nubra {

struct SkinFolders {
    std::string standard;  // the standard skin, read only
    std::string current;   // the applied custom skin's files
    bool custom = false;   // the current folder is layered over the standard skin
};

class MainSkin {
public:
    // Loads the skin and lays out the LCD; the lit marks must be redrawn afterwards.
    void Apply(const SkinFolders& folders, int makerStyle);
    // The faces follow the maker style (CE and C have a cell per style).
    void SetMakerStyle(int makerStyle);
    // Writes the assigned keys' names on the faces, or (null) shows them clean again.
    void SetNavigation(const KeyAssignments* keys, const QPalette& palette);

    const QImage& Background() const { return m_pictures.background; }
    const QImage& ComposedPanel() const { return m_composedPanel; }
    // A keypad image's face; a null image for codes without one.
    QImage Face(int code, bool pressed) const;
    LcdDisplay& Lcd() { return m_lcd; }
    const LcdDisplay& Lcd() const { return m_lcd; }
    const LabelColours& Colours() const { return m_colours; }

private:
    void BuildSheets();

    SkinPictures m_pictures;
    QImage m_cleanUp;
    QImage m_cleanDown;
    QImage m_sheetUp;
    QImage m_sheetDown;
    QImage m_composedPanel;
    LcdDisplay m_lcd;
    LabelColours m_colours{};
    int m_makerStyle = 1;
    bool m_compound = false;
    const KeyAssignments* m_navigationKeys = nullptr;
    QPalette m_navigationPalette;
};

}  // namespace nubra
