// TfrmSkinCh: the commands. What they do to files and settings is the skins library's; the
// window asks, applies through the calculator window and lists again.
#include <QDesktopServices>
#include <QInputDialog>
#include <QUrl>

#include "display/jpeg_file.h"
#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "shell/skin_window/current_skin_panel.h"
#include "shell/skin_window/skin_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_state.h"
#include "skins/skin_apply.h"
#include "skins/skin_file_copy.h"
#include "skins/skin_folder_name.h"
#include "skins/skin_parts.h"
#include "dialogs/question_sink.h"

namespace nubra {
namespace {

// Marks a name stored in the settings as coming from a saved set; SaveSet appends it to the title
// alone, and the folder name is made without it.
constexpr std::string_view kSetSuffix = " (SET)";
constexpr std::string_view kBlankLine = "\r\n\r\n";

// Joins the paragraphs of a message with a blank line between them: Lines({"a", "b"}) gives
// "a\r\n\r\nb". The separator goes in only once there is text before it, so one paragraph comes
// back unchanged.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text += (text.empty() ? "" : std::string(kBlankLine)) + std::string(line);
    return text;
}

}  // namespace

// SkinFolderFor picks the folder and the calculator window applies it. ApplyModeView comes after
// that, so the chooser adjusts its own view once the skin has changed.
void TfrmSkinCh::UseStandardSkin() {
    m_main.ApplySkinFolder(SkinFolderFor(m_state.Paths(), SkinApplyMode::Standard), SkinApplyMode::Standard);
    ApplyModeView();
}

void TfrmSkinCh::UseCustomSkin() {
    m_main.ApplySkinFolder(SkinFolderFor(m_state.Paths(), SkinApplyMode::Custom), SkinApplyMode::Custom);
    ApplyModeView();
}

// Does nothing outside custom mode or with no folder selected, so the Enter key and the popup item
// can call it without a check of their own.
void TfrmSkinCh::ApplySelected() {
    const std::string folder = SelectedFolder();
    if (!CustomMode() || folder.empty()) return;
    m_main.ApplySkinFolder(folder, SkinApplyMode::Library);
    ShowStoredNames();
}

// The standard skin under everything again, the current skin over it: a cleared part shows
// the standard picture.
void TfrmSkinCh::ReloadSkin() {
    // These two calls cannot change places: the standard skin applied last would cover the parts
    // that are still set.
    m_main.ApplySkinFolder(SkinFolderFor(m_state.Paths(), SkinApplyMode::Standard), SkinApplyMode::Standard);
    m_main.ApplySkinFolder(SkinFolderFor(m_state.Paths(), SkinApplyMode::Custom), SkinApplyMode::Custom);
    Select();
}

// The set tab stands for a combination of parts and so has its own clearing call; another tab
// clears just its own part. The files and settings change first, then ReloadSkin shows the result.
void TfrmSkinCh::ClearCurrentPart() {
    if (!CustomMode()) return;
    if (CurrentPart() == kSetPart) ClearSetParts(m_state.Paths(), m_state.Settings());
    else ClearSkinPart(m_state.Paths(), m_state.Settings(), CurrentPart());
    ReloadSkin();
}

void TfrmSkinCh::ClearAllParts() {
    if (!CustomMode()) return;
    m_main.ApplySkinFolder(SkinFolderFor(m_state.Paths(), SkinApplyMode::ClearAll), SkinApplyMode::ClearAll);
    Select();
}

// The input box, repeated until a text passes the checks and is confirmed; nullopt when the
// user cancels.
std::optional<std::string> TfrmSkinCh::AskText(const QString& prompt, const QString& proposed) {
    // Kept outside the loop, so a text that was refused or not confirmed is proposed again for
    // correction instead of the first proposal.
    QString typed = proposed;
    for (;;) {
        // A prompt set through SetTextPrompt takes the place of the input box; both give nullopt
        // for a cancel, so the loop below treats them alike.
        const std::optional<QString> answer = m_prompt ? m_prompt(prompt, typed)
                                                       : [&]() -> std::optional<QString> {
            bool ok = false;
            QString text = QInputDialog::getText(this, u"Nubra"_qs, prompt, QLineEdit::Normal, typed, &ok);
            if (!ok) return std::nullopt;
            return text;
        }();
        // An empty answer ends the question just as a cancel does. The Empty result below is
        // therefore reached only by a text that had characters but that the check reports as
        // empty.
        if (!answer || answer->isEmpty()) return std::nullopt;
        typed = *answer;
        const CheckedSkinText checked = CheckSkinText(QStringToSjis(typed));
        // Inside this switch "continue" starts the next round of the for loop, while "break"
        // leaves just the switch and goes on to the confirmation.
        switch (checked.result) {
            case SkinTextCheck::TooLong: m_main.Messages().ShowMessage(kSkinTextTooLong); continue;
            case SkinTextCheck::BadCharacter: m_main.Messages().ShowMessage(kSkinTextBadCharacter); continue;
            case SkinTextCheck::Empty: continue;
            case SkinTextCheck::Accepted: break;
        }
        // The confirmation shows the checked text and that is what the caller gets, not the raw
        // input. A "no" goes round the loop again.
        if (m_main.Questions().AskYesNo("「" + checked.text + "」\r\n\r\nでよろしいですか？")) return checked.text;
    }
}

// Stores the applied combination as a library skin of the set part. A cancel at the title or the
// author ends it before a file or a setting is touched.
void TfrmSkinCh::SaveSet() {
    if (!CustomMode()) return;
    const auto title = AskText(SjisToQString(Lines({"現在適用中のスキンを保存します。", "作成するスキン名を入力してください。"})),
                               QString());
    if (!title) return;
    const auto author = AskText(SjisToQString("作者名を入力してください。"), QString());
    if (!author) return;
    const DataPaths& paths = m_state.Paths();
    const std::string folder = SkinEntryFolder(paths, kSetPart, {*title, *author});
    if (EntryExists(folder)) {
        if (!m_main.Questions().AskYesNo(Lines({"同名のタイトルで保存したスキンが存在します。", "上書きして保存しますか？"})))
            return;
        DeleteLibrarySkin(paths, folder);
    }
    const std::string current = paths.Get(PathKind::CurrentSkinFolder);
    // One applied bitmap is enough for a set. The button-up file does not count, so a current skin
    // folder holding just that file is taken as having nothing applied.
    bool anyApplied = false;
    for (std::string_view file : skin::kBitmapFiles)
        anyApplied = anyApplied || (file != skin::kButtonUpFile && IsPlainFile(current + std::string(file)));
    // An empty part tab means nothing of that part can be applied; the set tab is empty
    // until the first set is saved.
    if (m_entries.empty() && CurrentPart() != kSetPart) anyApplied = false;
    if (!anyApplied) {
        m_main.Messages().ShowMessage("現在スキンファイルは適用されていません。");
        return;
    }
    if (EnsureFolder(folder, true) && IsInsideDataRoot(paths.Root(), folder)) {
        CopyTree(current, folder);
        // Stretched to exactly 115 by 169 pixels without keeping the proportions. It is written
        // after the tree is copied, so the set's preview shows the calculator as it looks now.
        const QImage preview = m_main.Picture().scaled(115, 169, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        WriteJpeg(preview, folder + std::string(skin::kPreviewFile), 100);
    }
    SettingsFile& settings = m_state.Settings();
    const std::string name = *title + std::string(kSetSuffix);
    // With the title "Blue" the set part is given "Blue (SET)" in any case. Another part takes
    // that name only if it already had one, so a part with no skin keeps its empty setting.
    for (const SkinPart& part : SkinParts()) {
        if (part.index == kSetPart) settings.Write(*part.setting, name);
        else if (!settings.Read(*part.setting).empty()) settings.Write(*part.setting, name);
    }
    // The new set belongs to the set tab's list; on another tab the entries shown do not depend on
    // it, but the stored names do.
    if (CurrentPart() == kSetPart) Relist();
    ShowStoredNames();
}

void TfrmSkinCh::RenameSelected() {
    if (!m_main.IsMainInstance() || !CustomMode()) return;
    const int row = SelectedRow();
    if (row < 0) return;
    // A copy, not a reference: the two questions below run while the window is alive, and the old
    // title and author must stay as they were to find the folder.
    const SkinListEntry old = m_entries[row];
    const auto title = AskText(SjisToQString("新しいスキン名を入力してください。"), SjisToQString(old.title));
    if (!title) return;
    const auto author = AskText(SjisToQString("作者名を入力してください。"), SjisToQString(old.author));
    if (!author) return;
    const DataPaths& paths = m_state.Paths();
    // Both paths come from the same function and part, so they are equal when title and author
    // together lead to the same folder; changing either one alone is a valid rename.
    const std::string from = SkinEntryFolder(paths, CurrentPart(), old);
    const std::string to = SkinEntryFolder(paths, CurrentPart(), {*title, *author});
    if (from == to) {
        m_main.Messages().ShowMessage("元のファイル名と同じです。");
        return;
    }
    if (EntryExists(to) &&
        !m_main.Questions().AskYesNo(Lines({"同じ「タイトル」「作者名」で保存したスキンが存在します。", "上書きして保存しますか？"})))
        return;
    RenameLibrarySkin(paths, from, to);
    Relist();
}

// Needs the main instance and custom mode, like renaming. The folder goes without a question here,
// and the list is then built again so that its rows match the library.
void TfrmSkinCh::DeleteSelected() {
    if (!m_main.IsMainInstance() || !CustomMode()) return;
    const std::string folder = SelectedFolder();
    if (folder.empty()) return;
    DeleteLibrarySkin(m_state.Paths(), folder);
    Relist();
}

// Unlike the other deleting command this one does not test for custom mode or the main instance.
// The question opens with the library folder's path, to say which skins are left alone.
void TfrmSkinCh::DeleteOldSkins() {
    const DataPaths& paths = m_state.Paths();
    if (!m_main.Questions().AskYesNo(Lines({paths.Get(PathKind::SkinLibraryFolder), "以外に保存してある旧スキンファイルを削除しますか？"}))) return;
    DeleteOldSkinFolders(paths);
    m_main.Messages().ShowMessage("旧スキンファイルを削除しました。");
}

// Asked each time the chooser opens until the user agrees.
void TfrmSkinCh::ConvertOldOnes() {
    // With nothing to convert the user is not asked at all.
    if (OldCombinationFolders(m_state.Paths()).empty()) return;
    if (!m_main.Questions().AskYesNo(Lines({"旧バージョンの保存した組合せが有ります。", "セットスキンとして保存し直しますか？"})))
        return;
    ConvertOldCombinations(m_state.Paths());
    // Converted combinations become set skins, so a new listing is needed only while the set tab
    // is in view.
    if (CurrentPart() == kSetPart && CustomMode()) Relist();
}

void TfrmSkinCh::ShowPart(int part) {
    // The clamp lets the arrow keys step past either end: from part 0, Left asks for -1 and stays
    // at 0, and Right on the last part stays there.
    m_tabs->setCurrentIndex(std::clamp(part, 0, kSkinPartCount - 1));
}

void TfrmSkinCh::SetSortAscending(bool ascending) {
    // Stored before Relist, which builds the list again. The focus then returns to the list so
    // that its keys go on working after a click on a sort button.
    m_sortAscending = ascending;
    (ascending ? m_sortAsc : m_sortDesc)->setChecked(true);
    Relist();
    m_list->setFocus();
}

// Changes the columns alone; the entries stay as they are, so no new listing is made.
void TfrmSkinCh::SetAuthorShown(bool shown) {
    m_authorShown = shown;
    LayOutColumns();
}

}  // namespace nubra
