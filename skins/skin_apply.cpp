#include "skins/skin_apply.h"

#include <algorithm>

#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "skins/skin_file_copy.h"
#include "skins/skin_folder_name.h"
#include "skins/skin_option.h"

namespace nubra {
namespace {

struct ApplyContext {
    const DataPaths& paths;
    std::string source;   // the folder applied
    std::string current;  // the current skin folder
    SkinApplyMode mode;
};

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string In(const std::string& folder, std::string_view file) { return folder + std::string(file); }

bool CopiesIntoCurrent(SkinApplyMode mode) {
    return mode == SkinApplyMode::Custom || mode == SkinApplyMode::Library;
}

// The modes that leave the current skin folder's files on show.
bool ShowsCurrentSkin(SkinApplyMode mode) {
    return mode == SkinApplyMode::RestoreAtStart || CopiesIntoCurrent(mode);
}

// The chooser hands over one of the library's own folders; anything else is not applied.
bool IsLibrarySkin(const DataPaths& paths, const std::string& folder) {
    return IsRealFolder(folder) && IsInsideDataRoot(paths.Get(PathKind::SkinLibraryFolder), folder);
}

// Only the main instance owns its applied files; a child's stay until the child ends.
void ClearAllParts(const ApplyContext& c, SettingsFile& settings) {
    if (c.paths.IsMainInstance()) DeleteTree(c.paths.Root(), c.current, true);
    for (const SkinPart& part : SkinParts()) settings.Write(*part.setting, "");
}

bool CarryIntoCurrent(const ApplyContext& c, std::string_view file) {
    if (c.source == c.current) return true;  // the current skin applied again: nothing to copy
    return CopySkinFile(In(c.source, file), In(c.current, file), c.paths.Root());
}

std::string LastLoadOf(const SkinApplyPlan& plan, std::string_view file) {
    const auto last = std::find_if(plan.loads.rbegin(), plan.loads.rend(),
                                   [file](const SkinPictureLoad& load) { return load.file == file; });
    return last == plan.loads.rend() ? std::string() : last->path;
}

// The current skin's pressed sheet, unless the plan already leaves it loaded.
void ReloadPressedSheet(const ApplyContext& c, SkinApplyPlan& plan) {
    const std::string pressed = In(c.current, skin::kButtonDownFile);
    if (IsPlainFile(pressed) && LastLoadOf(plan, skin::kButtonDownFile) != pressed)
        plan.loads.push_back({skin::kButtonDownFile, pressed});
}

void AfterCarry(const ApplyContext& c, std::string_view file, SkinApplyPlan& plan) {
    plan.appliedParts[static_cast<std::size_t>(PartOfFile(file))] = true;
    // A library skin's buttons bring their compositing option with them.
    if (c.mode == SkinApplyMode::Library && file == skin::kButtonUpFile)
        StoreButtonCompound(c.current, ButtonCompoundOf(c.source));
    // A new background: compositing starts again from the unmixed pressed sheet, unless the
    // skin brings a pressed sheet of its own, which is loaded next anyway.
    if (file == skin::kBackPanelFile && !IsPlainFile(In(c.source, skin::kButtonDownFile)))
        ReloadPressedSheet(c, plan);
}

// A carried file is loaded from its copy (the same bytes), so the plan names each picture's
// file once; a file that could not be copied is still shown from where it is.
void LoadAndCarry(const ApplyContext& c, SkinApplyPlan& plan) {
    for (std::string_view file : skin::kBitmapFiles) {
        const std::string path = In(c.source, file);
        if (!IsPlainFile(path)) continue;
        const bool carried = CopiesIntoCurrent(c.mode) && CarryIntoCurrent(c, file);
        plan.loads.push_back({file, carried ? In(c.current, file) : path});
        if (carried) AfterCarry(c, file, plan);
    }
}

// The parts of a library skin carry its title; a set's parts say that they came with it.
void WriteAppliedNames(std::string_view folderName, SettingsFile& settings, SkinApplyPlan& plan) {
    if (std::none_of(plan.appliedParts.begin(), plan.appliedParts.end(), [](bool applied) { return applied; }))
        return;
    std::string name = SkinTitleOf(folderName);
    if (folderName.starts_with("SET")) {
        plan.appliedParts[kSetPart] = true;
        settings.Write(settings::kSkinSet, name);
        name += " (SET)";
    } else {
        settings.Write(settings::kSkinSet, "");
    }
    for (const SkinPart& part : SkinParts())
        if (part.index != kSetPart && plan.appliedParts[static_cast<std::size_t>(part.index)])
            settings.Write(*part.setting, name);
}

void PlanPressedKeys(const ApplyContext& c, SkinApplyPlan& plan) {
    if (!ShowsCurrentSkin(c.mode) || !ButtonCompoundOf(c.current)) return;
    plan.composePressedKeys = true;
    ReloadPressedSheet(c, plan);
}

// The standard skin's panel carries the label colours too, so a panel is always asked: the
// current skin's while it is on show and has one, else the standard one.
std::string LabelPanelFor(const ApplyContext& c) {
    const std::string current = In(c.current, skin::kDigitalPanelFile);
    if (ShowsCurrentSkin(c.mode) && IsPlainFile(current)) return current;
    const std::string standard = In(c.paths.Get(PathKind::DefaultSkinFolder), skin::kDigitalPanelFile);
    return IsPlainFile(standard) ? standard : std::string();
}

SkinApplyPlan RefusedPlan() {
    SkinApplyPlan plan;
    plan.refused = true;
    return plan;
}

}  // namespace

SkinApplyPlan ApplySkinFolder(const DataPaths& paths, SettingsFile& settings, const std::string& folder,
                              SkinApplyMode mode) {
    const ApplyContext c{paths, WithSlash(folder), paths.Get(PathKind::CurrentSkinFolder), mode};
    if (mode == SkinApplyMode::Library && !IsLibrarySkin(paths, c.source)) return RefusedPlan();
    EnsureFolder(c.current, true);
    if (mode == SkinApplyMode::ClearAll) ClearAllParts(c, settings);
    SkinApplyPlan plan;
    LoadAndCarry(c, plan);
    if (mode == SkinApplyMode::Library) WriteAppliedNames(LastPathElement(c.source), settings, plan);
    PlanPressedKeys(c, plan);
    plan.labelPanel = LabelPanelFor(c);
    plan.redrawNavigationAndDisplay = mode != SkinApplyMode::RestoreAtStart;
    plan.customSkinType = mode == SkinApplyMode::Standard ? 0 : 1;
    return plan;
}

std::string SkinFolderFor(const DataPaths& paths, SkinApplyMode mode) {
    const bool standard = mode == SkinApplyMode::Standard || mode == SkinApplyMode::ClearAll;
    return paths.Get(standard ? PathKind::DefaultSkinFolder : PathKind::CurrentSkinFolder);
}

}  // namespace nubra
