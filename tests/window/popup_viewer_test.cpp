// The popup viewer: its window on the offscreen platform (the text, the menus, the keys, the
// font size shared through the settings file), and the real nubraPopUp processes, started from
// the tape window's "外側へ" and by hand on files it cannot show.
#include <signal.h>

#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "platform/qt_text.h"
#include "popup/popup_window.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

namespace fs = std::filesystem;

// The viewer is tested in two ways. Most tests build Tmainform inside the test process on a file
// they have written, with a settings file in the test's own folder that successive viewers share.
// The others run the real program, started either by the tape window, which passes its text in a
// hand-off file, or directly with QProcess. Viewers started by the tape window are separate
// processes, so they are found through /proc, remembered in m_started and ended in TearDown.
const QString kViewer = QString::fromUtf8(NUBRA_TEST_PROGRAM_DIR "nubraPopUp");

// Binary mode keeps CR LF as given. The stream is a temporary, so the file is written out and
// closed before the function returns, and a viewer can read it at once.
void WriteFile(const std::string& path, std::string_view content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A file that cannot be opened reads as an empty string, so a search in the result simply finds
// nothing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The running viewers whose argument lies below folder, by process id.
std::vector<pid_t> ViewersOn(const std::string& folder) {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Only the entries named by digits alone are processes; the rest of /proc is skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string line = ReadFile(entry.path() / "cmdline");
        // Arguments in cmdline are separated by zero bytes. In "/x/nubraPopUp\0/tmp/t/a.txt\0" the
        // program's path ends at 13 and its argument starts at 14. Processes with an empty command
        // line have no zero byte and are passed over.
        const std::size_t end = line.find('\0');
        if (end == std::string::npos || !line.substr(0, end).ends_with("/nubraPopUp")) continue;
        // Comparing the argument with the test's folder keeps out viewers that somebody else has
        // running, which TearDown must not end.
        if (line.compare(end + 1, folder.size(), folder) == 0) found.push_back(std::stoi(name));
    }
    return found;
}

class PopupViewerTest : public WindowTest {
protected:
    void TearDown() override {
        // The viewers the calculator started live on by themselves: end them here.
        for (pid_t pid : m_started) ::kill(pid, SIGTERM);
        // Signals work asynchronously, so the viewers get up to 5 seconds to disappear before the
        // base class tears down the folder they were started on.
        QTest::qWaitFor([this] { return ViewersOn(m_dir.path().toStdString()).empty(); }, 5000);
        WindowTest::TearDown();
    }

    std::string SettingsPath() const { return m_dir.path().toStdString() + "/NubraPopUp.ini"; }
    std::string InstanceFolder() const { return m_paths->Get(PathKind::ChildFolder); }

    // Hand-off files are recognised by their "zp0_" prefix alone; anything else in the instance
    // folder is ignored.
    std::vector<std::string> HandOffFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(InstanceFolder()))
            if (entry.path().filename().string().starts_with("zp0_")) names.push_back(entry.path().filename());
        return names;
    }

    // An item of the main menu or of the context menu.
    static QAction* Item(Tmainform& viewer, const char* name) {
        // The viewer's own children are searched first and the context menu second, so a name
        // found in both places gives the former.
        QAction* action = viewer.findChild<QAction*>(QString::fromLatin1(name));
        if (!action) action = viewer.ContextMenu().findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    std::unique_ptr<Tmainform> Viewer(const std::string& file) {
        auto viewer = std::make_unique<Tmainform>(file, SettingsPath());
        viewer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
        return viewer;
    }

    // The tape window's "外側へ" on the calculation 12 + 3 =.
    TfrmKenzan& TapeWithCalculation() {
        CalculatorMenus* menus = nullptr;
        Open(true, [&menus](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugTapeWindow(*menus, main);
        });
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Enter})
            QTest::keyClick(window.get(), key, Qt::KeypadModifier);
        // The tape is not open yet, so toggling it opens it.
        menus->Registry().ToggleWindow(window::kTape, false);
        TfrmKenzan* tape = window->findChild<TfrmKenzan*>();
        EXPECT_NE(tape, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tape));
        return *tape;
    }

    // The item is found by its visible text, and the result is null when no action carries it, so
    // callers check before using it.
    static QAction* OutsideItem(TfrmKenzan& tape) {
        for (QAction* action : tape.GridMenu().findChildren<QAction*>())
            if (action->text() == u"外側へ"_qs) return action;
        return nullptr;
    }

    // Waits until count viewers on this test's files run and every hand-off file is gone.
    bool ViewersRead(std::size_t count) {
        // Both conditions are needed: a viewer may already run without having read its file, and
        // the file's removal shows that it has. The count must match exactly, so one viewer too
        // many fails as well.
        const bool done = QTest::qWaitFor(
            [&] { return ViewersOn(m_dir.path().toStdString()).size() == count && HandOffFiles().empty(); }, 10000);
        // The list is taken even after a timeout, so that TearDown ends whatever did start. A test
        // that starts viewers from the tape window has to pass through here.
        m_started = ViewersOn(m_dir.path().toStdString());
        return done;
    }

    std::vector<pid_t> m_started;
};

TEST_F(PopupViewerTest, ShowsTheFileRightAlignedOnTopAndRemovesTheHandOffFile) {
    const std::string path = InstanceFolder() + "zp0_170000000000100020.txt";
    WriteFile(path, "12 +\r\n3 =\r\n15 *\r\n");
    auto viewer = Viewer(path);
    EXPECT_EQ(viewer->windowTitle(), u"Nubra ポップアップ"_qs);
    EXPECT_TRUE(viewer->windowFlags() & Qt::WindowStaysOnTopHint);
    // The memo holds LF between lines, and the last line break leaves an empty line at the end.
    EXPECT_EQ(viewer->Memo().toPlainText(), u"12 +\n3 =\n15 *\n"_qs);
    EXPECT_EQ(viewer->Memo().document()->defaultTextOption().alignment(), Qt::AlignRight);
    EXPECT_TRUE(viewer->Memo().isReadOnly());
    EXPECT_FALSE(fs::exists(path));
    // The end of the text is where the caret waits.
    EXPECT_TRUE(viewer->Memo().textCursor().atEnd());
}

TEST_F(PopupViewerTest, FilesItCannotShowGiveAMessage) {
    // A folder that bears a hand-off file's name: the viewer must neither show it nor remove it,
    // which the last check confirms.
    const std::string folder = InstanceFolder() + "zp0_1.txt";
    fs::create_directories(folder);
    const std::string garbage = m_dir.path().toStdString() + "/garbage.bin";
    std::string bytes;
    // The step is odd modulo 256, so the 4096 bytes run through all 256 values 16 times, zero
    // bytes included, and are the same on every run.
    for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 7919) % 256));
    WriteFile(garbage, bytes);
    struct Case {
        std::string path;
        QString shown;  // the start of the memo's text
    } cases[] = {
        {m_dir.path().toStdString() + "/missing.txt", u" "_qs},
        {folder, u"ファイルではないので表示できません"_qs},
        {"/proc/self/mem", u"ファイルを読めません"_qs},
    };
    // The paths fail in different ways: nothing there, not a file, and a file that opens but whose
    // reading fails, since nothing is mapped at address 0 of /proc/self/mem.
    for (const Case& c : cases) {
        auto viewer = Viewer(c.path);
        EXPECT_TRUE(viewer->Memo().toPlainText().startsWith(c.shown)) << c.path;
    }
    auto viewer = Viewer(garbage);
    EXPECT_EQ(viewer->FileStatus(), PopupFileStatus::Loaded);
    EXPECT_FALSE(viewer->Memo().toPlainText().isEmpty());
    EXPECT_TRUE(fs::exists(garbage));  // not a hand-off file: the user's file stays
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(PopupViewerTest, TheFontSizeChosenInOneViewerIsTheNextOnesStart) {
    const std::string text = "1,234,567,890 +\r\n";
    WriteFile(m_dir.path().toStdString() + "/a.txt", text);
    auto first = Viewer(m_dir.path().toStdString() + "/a.txt");
    // No settings file exists yet, so 16 is the size a viewer starts with by default.
    EXPECT_EQ(first->FontSize(), 16);
    Item(*first, "FontSize10")->trigger();
    const int narrow = first->width();
    Item(*first, "FontSize24")->trigger();
    EXPECT_GT(first->width(), narrow);  // the window follows the text
    EXPECT_EQ(first->Memo().font().pointSize(), 24);
    // The size is already in the file while the first viewer is still open, which is how the
    // second one gets it.
    EXPECT_NE(ReadFile(SettingsPath()).find("font_size=24"), std::string::npos);

    auto second = Viewer(m_dir.path().toStdString() + "/a.txt");
    EXPECT_EQ(second->FontSize(), 24);
    EXPECT_EQ(second->Memo().font().pointSize(), 24);
}

TEST_F(PopupViewerTest, SelectionItemsLockAndKeys) {
    const std::string text = "12 +\r\n\x8c\x9f\x8e\x5a =\r\n";  // Shift-JIS "検算"
    WriteFile(m_dir.path().toStdString() + "/a.txt", text);
    auto viewer = Viewer(m_dir.path().toStdString() + "/a.txt");
    QMenu& menu = viewer->ContextMenu();
    // The items are enabled or disabled when the menu is about to show. The test sends that signal
    // itself, since no menu is really opened.
    emit menu.aboutToShow();
    EXPECT_FALSE(Item(*viewer, "Copyp")->isEnabled());
    EXPECT_FALSE(Item(*viewer, "SaveChoice")->isEnabled());
    EXPECT_EQ(viewer->SelectedText(), "");

    QTest::keyClick(&viewer->Memo(), Qt::Key_A, Qt::ControlModifier);
    emit menu.aboutToShow();
    EXPECT_TRUE(Item(*viewer, "Copyp")->isEnabled());
    EXPECT_TRUE(Item(*viewer, "PrintChoice")->isEnabled());
    // The memo works with LF and Unicode, but the selection comes back with CR LF and in
    // Shift-JIS, byte for byte like the file.
    EXPECT_EQ(viewer->SelectedText(), text);  // printed and saved as the file held it

    Item(*viewer, "AllowEdit")->trigger();
    EXPECT_FALSE(viewer->Memo().isReadOnly());
    // The edit menu's switch shows the state on opening; unchecking it locks the text again.
    emit qobject_cast<QMenu*>(Item(*viewer, "Lock")->parent())->aboutToShow();
    EXPECT_TRUE(Item(*viewer, "Lock")->isChecked());
    Item(*viewer, "Lock")->trigger();
    EXPECT_TRUE(viewer->Memo().isReadOnly());

    const QPoint before = viewer->pos();
    QTest::keyClick(&viewer->Memo(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&viewer->Memo(), Qt::Key_Up, Qt::ControlModifier);
    // Screen coordinates grow downwards, so one step up is -10.
    EXPECT_EQ(viewer->pos(), before + QPoint(10, -10));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F8}) {
        // Closing only hides this viewer, as the test owns it, so it can be shown again for the
        // second key.
        viewer->show();
        QTest::keyClick(&viewer->Memo(), key);
        EXPECT_FALSE(viewer->isVisible()) << key;
    }
}

TEST_F(PopupViewerTest, TheTapeWindowStartsTheViewerThatReadsAndRemovesItsFile) {
    TfrmKenzan& tape = TapeWithCalculation();
    QAction* outside = OutsideItem(tape);
    ASSERT_NE(outside, nullptr);
    ASSERT_TRUE(outside->isEnabled());
    outside->trigger();
    EXPECT_TRUE(ViewersRead(1));

    // A second viewer beside the first, from another place of the window (another file).
    tape.move(tape.pos() + QPoint(30, 30));
    outside->trigger();
    EXPECT_TRUE(ViewersRead(2));
}

// The real program on files it cannot show: it stays up and ends with 0 when closed.
TEST_F(PopupViewerTest, TheProgramOutlivesFilesItCannotShowAndKeepsTheSharedSize) {
    // XDG_DATA_HOME points here, so the started program keeps its settings below the test's folder
    // and leaves the user's own untouched.
    const QString home = m_dir.path() + u"/home"_qs;
    const std::string settings = home.toStdString() + "/Nubra/NubraFiles/_sys/NubraPopUp.ini";
    // 11 is a size the viewer does not accept; the last check expects 16 in its place.
    WriteFile(settings, "[PopUp]\r\nfont_size=11\r\n");
    // This file carries the prefix and lies in a folder below PID, so it counts as a hand-off file
    // and is removed after reading, unlike the garbage.bin of the earlier test.
    const std::string garbage = home.toStdString() + "/Nubra/NubraFiles/_sys/PID/zp0_1.txt";
    std::string bytes(3000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 256);
    WriteFile(garbage, bytes);
    fs::create_directories(home.toStdString() + "/folder");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    environment.insert(u"XDG_DATA_HOME"_qs, home);
    for (const QString& file : {home + u"/missing.txt"_qs, home + u"/folder"_qs, u"/proc/self/mem"_qs,
                                QString::fromStdString(garbage)}) {
        QProcess viewer;
        viewer.setProcessEnvironment(environment);
        viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        viewer.start(kViewer, {file});
        ASSERT_TRUE(viewer.waitForStarted()) << file.toStdString();
        // Running into the time limit is the wanted result: after 1.5 seconds the program must
        // still be up.
        EXPECT_FALSE(viewer.waitForFinished(1500)) << file.toStdString();
        viewer.terminate();
        EXPECT_TRUE(viewer.waitForFinished(5000)) << file.toStdString();
        // terminate sends SIGTERM, whose default action would count as a crash. A normal exit with
        // code 0 shows that the program closes itself in an orderly way.
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << file.toStdString();
        EXPECT_EQ(viewer.exitCode(), 0) << file.toStdString();
    }
    EXPECT_FALSE(fs::exists(garbage));  // a hand-off file, read and removed
    EXPECT_NE(ReadFile(settings).find("font_size=16"), std::string::npos);  // the invalid size replaced
}

}  // namespace
}  // namespace nubra::testing
