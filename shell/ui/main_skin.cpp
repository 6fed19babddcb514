#include "shell/ui/main_skin.h"

#include "display/panel_composer.h"
#include "display/skin_files.h"
#include "shell/ui/key_navigation.h"

namespace nubra {

void MainSkin::LoadStandard(const std::string& folder, const SkinFilesReadAhead* readAhead) {
    m_pictures = SkinPictures{};
    m_decoded.clear();
    for (std::string_view name : LoadSkinFiles(folder, m_pictures, readAhead))
        m_decoded[folder + std::string(name)] = *PictureForFile(m_pictures, name);
}

QImage MainSkin::Decoded(const std::string& path) {
    if (path.empty()) return {};
    const auto found = m_decoded.find(path);
    if (found != m_decoded.end()) return found->second;
    QImage image = LoadSkinBitmap(path);
    if (!image.isNull()) m_decoded[path] = image;
    return image;
}

void MainSkin::CarryOut(const SkinApplyPlan& plan, int makerStyle) {
    m_makerStyle = makerStyle;
    for (const SkinPictureLoad& load : plan.loads) {
        QImage* picture = PictureForFile(m_pictures, load.file);
        QImage loaded = Decoded(load.path);
        if (picture != nullptr && !loaded.isNull()) *picture = std::move(loaded);
    }
    m_compound = plan.composePressedKeys;
    m_cleanUp = m_pictures.buttonUp;
    m_cleanDown = m_pictures.buttonDown;
    const QImage front = AdaptLcdGeometry(m_pictures, m_lcd);
    m_composedPanel = ComposePanel(front, m_pictures.background);
    // An empty panel path loads nothing: all labels black.
    m_colours = LabelColoursFromPanel(Decoded(plan.labelPanel));
    // A later skin change reads its files afresh: they may have changed on disk meanwhile.
    m_decoded.clear();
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

// The sheets share the clean pictures until drawn on: a picture copies itself when first
// written, so a skin without compositing or key names copies nothing.
void MainSkin::BuildSheets() {
    m_sheetUp = m_cleanUp;
    m_sheetDown = m_cleanDown;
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
