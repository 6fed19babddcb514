// The calculator window's pictures from the skin: the background, the LCD panel laid over it,
// the keypad faces released and pressed, the LCD's number panel and mark strip, and the label
// colours. The standard skin is the window's own set of pictures; an applied skin folder's
// files are layered over it one by one, so an incomplete skin borrows the rest.
#pragma once

#include <QImage>
#include <QPalette>
#include <map>
#include <string>

#include "display/key_faces.h"
#include "display/lcd_display.h"
#include "display/skin_pictures.h"
#include "engine/key_lookup.h"
#include "skins/skin_apply.h"

namespace nubra {

class MainSkin {
public:
    // The window's own pictures: every file of the standard skin's folder (those read ahead at
    // start taken from readAhead).
    void LoadStandard(const std::string& folder, const SkinFilesReadAhead* readAhead = nullptr);
    // Carries out an applied skin folder's plan over the pictures loaded so far and lays out
    // the LCD again; the lit marks must be redrawn afterwards.
    void CarryOut(const SkinApplyPlan& plan, int makerStyle);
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
    // A skin bitmap, decoded once per skin application: at start the standard set is loaded
    // and then the plan, which names many of the same files again.
    QImage Decoded(const std::string& path);

    SkinPictures m_pictures;
    std::map<std::string, QImage> m_decoded;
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
