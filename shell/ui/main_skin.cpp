#include "shell/ui/main_skin.h"

#include "display/panel_composer.h"
#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "shell/ui/key_navigation.h"

namespace nubra {
namespace {

std::string PanelFile(const std::string& folder) { return folder + std::string(skin::kDigitalPanelFile); }

// The labels take their colours from the panel that carries the red marker: the applied
// skin's when it has a panel of its own, else the standard skin's.
LabelColours ColoursFor(const SkinFolders& folders) {
    if (folders.custom && FileExists(PanelFile(folders.current)))
        return LabelColoursFromPanel(LoadSkinBitmap(PanelFile(folders.current)));
    return LabelColoursFromPanel(LoadSkinBitmap(PanelFile(folders.standard)));
}

}  // namespace

void MainSkin::Apply(const SkinFolders& folders, int makerStyle) {
    m_makerStyle = makerStyle;
    m_pictures = SkinPictures{};
    LoadSkinFiles(folders.standard, m_pictures);
    if (folders.custom) LoadSkinFiles(folders.current, m_pictures);
    m_compound = folders.custom && ReadButtonCompound(folders.current);
    m_cleanUp = m_pictures.buttonUp;
    m_cleanDown = m_pictures.buttonDown;
    const QImage front = AdaptLcdGeometry(m_pictures, m_lcd);
    m_composedPanel = ComposePanel(front, m_pictures.background);
    m_colours = ColoursFor(folders);
    BuildSheets();
}

void MainSkin::SetMakerStyle(int makerStyle) {
    if (makerStyle == m_makerStyle) return;
    m_makerStyle = makerStyle;
    BuildSheets();
}

void MainSkin::SetNavigation(const KeyAssignments* keys, const QPalette& palette) {
    m_navigationKeys = keys;
    m_navigationPalette = palette;
    BuildSheets();
}

void MainSkin::BuildSheets() {
    m_sheetUp = m_cleanUp.copy();
    m_sheetDown = m_cleanDown.copy();
    if (m_compound && !m_sheetDown.isNull()) CompoundPressedKeys(m_sheetDown, m_pictures.background, m_makerStyle);
    if (m_navigationKeys) {
        DrawKeyNavigation(m_sheetUp, *m_navigationKeys, 0, m_navigationPalette);
        DrawKeyNavigation(m_sheetDown, *m_navigationKeys, 1, m_navigationPalette);
    }
}

QImage MainSkin::Face(int code, bool pressed) const {
    return DrawKeyFace(pressed ? m_sheetDown : m_sheetUp, code, m_makerStyle);
}

}  // namespace nubra
