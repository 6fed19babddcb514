// The secondary-window registry: opening, focusing and closing by menu and function key, the
// activation order that F8 follows, hiding to the tray and reopening at start. Windows and the
// calculator window are recorders here.
#include "shell/windows/window_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

// Function key codes are consecutive, so F6 is F1 + 5; the offset is one less than the key's
// number.
constexpr int kF1 = vk::kF1;
constexpr int kF2 = vk::kF1 + 1;
constexpr int kF5 = vk::kF1 + 4;
constexpr int kF6 = vk::kF1 + 5;

// Records every call as "<code><letter>": O open, C close, F focus, S/H shown/hidden.
struct Journal {
    // Entries end in a space, the last one included, so expected strings need it too: opening and
    // closing the tape window gives "1O 1C ".
    std::string events;
};

// Set opens to false to simulate a failed opening; the attempt is still journalled with O, because
// the note is made before the result is returned.
class FakeWindow : public SecondaryWindow {
public:
    FakeWindow(char code, Journal& journal) : m_code(code), m_journal(journal) {}
    bool Open() override {
        Note('O');
        return opens;
    }
    void Close() override { Note('C'); }
    void Focus() override { Note('F'); }
    void SetShown(bool shown) override { Note(shown ? 'S' : 'H'); }

    bool opens = true;

private:
    void Note(char what) {
        m_journal.events += m_code;
        m_journal.events += what;
        m_journal.events += ' ';
    }
    char m_code;
    Journal& m_journal;
};

// Showing and hiding go into the shared journal, where their order relative to the windows
// matters. Focus returns and quit questions are only counted, so they never appear in the expected
// event strings.
class FakeMain : public MainWindowControl {
public:
    explicit FakeMain(Journal& journal) : m_journal(journal) {}
    void ReturnFocus() override { ++focusReturns; }
    void SetShown(bool shown) override { m_journal.events += shown ? "MS " : "MH "; }
    void AskToQuit() override { ++quitQuestions; }

    int focusReturns = 0;
    int quitQuestions = 0;

private:
    Journal& m_journal;
};

// Every window of the table plugged in as a recorder.
struct Registry {
    // The registry receives raw pointers, and the map keeps ownership. Holding the windows by
    // unique_ptr keeps their addresses fixed while the map grows.
    Registry() {
        for (const WindowKind& kind : SecondaryWindowKinds()) {
            windows[kind.code] = std::make_unique<FakeWindow>(kind.code, journal);
            registry.SetOpener(kind.code, windows[kind.code].get());
        }
    }

    // Opens in the order of the codes, so the last one is the latest activation. A code given
    // twice would close its window again. The journal is cleared afterwards, but the focus counter
    // is not.
    void Open(std::string_view codes) {
        for (char code : codes) registry.ToggleWindow(code, false);
        journal.events.clear();
    }

    // Declaration order matters: main takes a reference to the journal and the registry one to
    // main, so each must be built before its user.
    Journal journal;
    FakeMain main{journal};
    WindowRegistry registry{main};
    std::map<char, std::unique_ptr<FakeWindow>> windows;
};

class WindowRegistryTest : public ::testing::Test, protected Registry {};

TEST_F(WindowRegistryTest, MenuTogglesOpenAndCloseAndFocusGoesBack) {
    // The second argument tells a function key from the menu: false closes a window that is
    // already open, true only focuses it.
    registry.ToggleWindow(window::kTape, false);
    EXPECT_TRUE(registry.IsOpen(window::kTape));
    EXPECT_EQ(registry.OpenWindows(), "1");
    registry.ToggleWindow(window::kTape, false);
    EXPECT_FALSE(registry.IsOpen(window::kTape));
    EXPECT_EQ(registry.OpenWindows(), "");
    EXPECT_EQ(journal.events, "1O 1C ");
    // Focus goes back once after the opening and once after the closing.
    EXPECT_EQ(main.focusReturns, 2);
}

TEST_F(WindowRegistryTest, FunctionKeyFocusesAnOpenWindowInsteadOfClosingIt) {
    Open("1");
    registry.ToggleWindow(window::kTape, true);
    EXPECT_EQ(journal.events, "1F ");
    EXPECT_TRUE(registry.IsOpen(window::kTape));
}

TEST_F(WindowRegistryTest, AWindowThatFailsToOpenLeavesEverythingAsItWas) {
    Open("4");
    // Opening window 4 has already returned the focus, so the later check compares with this count
    // and not with zero.
    const int focusReturns = main.focusReturns;
    windows['1']->opens = false;
    registry.ToggleWindow(window::kTape, false);
    EXPECT_FALSE(registry.IsOpen(window::kTape));
    EXPECT_EQ(registry.OpenWindows(), "4");
    EXPECT_EQ(main.focusReturns, focusReturns);
}

TEST_F(WindowRegistryTest, AnEmptySlotOpensNothing) {
    // Replaces the recorder that the constructor plugged in with an empty slot.
    registry.SetOpener(window::kVersion, nullptr);
    EXPECT_FALSE(registry.Available(window::kVersion));
    registry.ToggleWindow(window::kVersion, false);
    EXPECT_FALSE(registry.IsOpen(window::kVersion));
    EXPECT_EQ(journal.events, "");
}

// The outcome depends on where the key is pressed: in its own window it closes that window,
// elsewhere it focuses the window if open and opens it if not. Keys that belong to no window
// report false and change nothing.
TEST(WindowRegistryKeys, FunctionKeysByWindow) {
    struct Case {
        const char* name;
        std::string open;  // windows open before the key
        char pressedIn;
        int key;
        bool handled;
        std::string events;
        std::string list;
    };
    const Case cases[] = {
        {"F1 in the tape window closes it", "1", window::kTape, kF1, true, "1C ", ""},
        {"F1 in the formula window focuses the open tape window", "14", window::kFormula, kF1, true, "1F ", "14"},
        {"F1 in the calculator opens the tape window", "", window::kMain, kF1, true, "1O ", "1"},
        {"F2 opens the formula window", "1", window::kMain, kF2, true, "4O ", "14"},
        {"F6 in the skin chooser closes it", "7", window::kSkinChooser, kF6, true, "7C ", ""},
        {"F5 is no window key", "1", window::kMain, kF5, false, "", "1"},
        {"a letter is no window key", "", window::kMain, vk::kLetterA, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new registry per row, so neither open windows nor journal entries carry over from the
        // row before.
        Registry fresh;
        fresh.Open(c.open);
        EXPECT_EQ(fresh.registry.FunctionKey(c.pressedIn, c.key), c.handled);
        EXPECT_EQ(fresh.journal.events, c.events);
        EXPECT_EQ(fresh.registry.OpenWindows(), c.list);
    }
}

TEST_F(WindowRegistryTest, F8ClosesInReverseActivationOrderThenAsksToQuit) {
    // The semicolon is a window code like the digits, not a separator, so three windows are open
    // here.
    Open("14;");
    registry.CloseLatestOrQuit();
    registry.CloseLatestOrQuit();
    registry.CloseLatestOrQuit();
    EXPECT_EQ(journal.events, ";C 4C 1C ");
    EXPECT_EQ(main.quitQuestions, 0);
    // The list is empty by now; only this fourth call reaches the quit question.
    registry.CloseLatestOrQuit();
    EXPECT_EQ(main.quitQuestions, 1);
}

TEST_F(WindowRegistryTest, CloseLatestWindowTellsWhenNothingWasOpen) {
    // Unlike CloseLatestOrQuit, it reports an empty list through its result and does not ask to
    // quit.
    EXPECT_FALSE(registry.CloseLatestWindow());
    EXPECT_EQ(main.quitQuestions, 0);
    Open("3");
    EXPECT_TRUE(registry.CloseLatestWindow());
    EXPECT_FALSE(registry.IsOpen(window::kEnlargedDisplay));
}

TEST_F(WindowRegistryTest, ActivationMovesAWindowToTheEndOfTheList) {
    Open("14;");
    // Moves the existing entry instead of adding a second one: "14;" becomes "4;1", and repeating
    // the call leaves it so.
    registry.PushActivation(window::kTape);
    EXPECT_EQ(registry.OpenWindows(), "4;1");
    registry.PushActivation(window::kTape);
    EXPECT_EQ(registry.OpenWindows(), "4;1");
    registry.CloseLatestOrQuit();
    // The tape window was opened first but activated last, so it is the one that closes.
    EXPECT_EQ(journal.events, "1C ");
}

TEST_F(WindowRegistryTest, AWindowClosingItselfLeavesTheList) {
    Open("14");
    // For a window that is already closing: the registry forgets it without calling Close, as the
    // journal below, free of any 1C, confirms.
    registry.RemoveWindow(window::kTape);
    EXPECT_EQ(registry.OpenWindows(), "4");
    EXPECT_FALSE(registry.IsOpen(window::kTape));
    // The next menu click opens it again rather than closing a window that is gone.
    registry.ToggleWindow(window::kTape, false);
    EXPECT_EQ(journal.events, "1O ");
}

TEST_F(WindowRegistryTest, HidingToTheTrayAndRestoringKeepTheSetAndTheOrder) {
    // Opened against the numeric order, so a list sorted by code would be noticed. The calculator
    // window follows the others both when hiding and when showing.
    Open("31");
    registry.ShowAll(false);
    EXPECT_EQ(journal.events, "3H 1H MH ");
    journal.events.clear();
    registry.RestoreAll();
    EXPECT_EQ(journal.events, "3S 1S MS ");
    EXPECT_EQ(registry.OpenWindows(), "31");
}

TEST_F(WindowRegistryTest, ActivationsWhileRestoringDoNotReorder) {
    Open("31");
    // Reports an activation from within SetShown, in the middle of the registry's own loop. If
    // that were honoured, window 3 would move behind window 1 and the list would read "13".
    class ActivatingWindow : public FakeWindow {
    public:
        ActivatingWindow(Journal& journal, WindowRegistry& registry) : FakeWindow('3', journal), m_registry(registry) {}
        void SetShown(bool shown) override {
            FakeWindow::SetShown(shown);
            m_registry.PushActivation('3');
        }

    private:
        WindowRegistry& m_registry;
    } activating(journal, registry);
    // Swapped in after the opening, so the plain recorder was opened but this one receives the
    // showing.
    registry.SetOpener(window::kEnlargedDisplay, &activating);
    registry.RestoreAll();
    EXPECT_EQ(registry.OpenWindows(), "31");
}

TEST_F(WindowRegistryTest, ReopeningAtStartRebuildsTheSavedOrderOfTheWindowsThatComeBack) {
    // Key assignment (2), update (8), version (9) and tax rates (:) do not come back.
    registry.ReopenWindows(";2413:89");
    // Dropping 2, :, 8 and 9 from ";2413:89" leaves ";413", opened from left to right so that the
    // last saved window is again the latest.
    EXPECT_EQ(journal.events, ";O 4O 1O 3O ");
    EXPECT_EQ(registry.OpenWindows(), ";413");
    // The rebuilt order also steers closing: 3 stands last and goes first.
    registry.CloseLatestOrQuit();
    EXPECT_FALSE(registry.IsOpen(window::kEnlargedDisplay));
}

TEST_F(WindowRegistryTest, ClearListForgetsTheOrderButNotTheWindows) {
    Open("14");
    registry.ClearList();
    // The activation order and the open state are kept apart: the list is empty while the window
    // still counts as open.
    EXPECT_EQ(registry.OpenWindows(), "");
    EXPECT_TRUE(registry.IsOpen(window::kTape));
}

TEST(WindowKinds, FunctionKeysAndModifierClasses) {
    EXPECT_EQ(WindowOfFunctionKey(vk::kF1), window::kTape);
    EXPECT_EQ(WindowOfFunctionKey(vk::kF1 + 1), window::kFormula);
    EXPECT_EQ(WindowOfFunctionKey(vk::kF1 + 2), window::kEnlargedDisplay);
    EXPECT_EQ(WindowOfFunctionKey(vk::kF1 + 3), window::kLogViewer);
    EXPECT_EQ(WindowOfFunctionKey(vk::kF1 + 5), window::kSkinChooser);
    EXPECT_EQ(WindowOfFunctionKey(vk::kF1 + 7), 0);  // F8 is the close key, not a window's
    // Zero doubles as the answer for no window, and a key code of zero must not match a table
    // entry.
    EXPECT_EQ(WindowOfFunctionKey(0), 0);
    // The calculator has a code but no entry in the table of secondary windows.
    EXPECT_EQ(FindWindowKind(window::kMain), nullptr);

    // Earlier arguments win: the first gives 1 whatever the others are, then the second gives 3,
    // then the third gives 2. The classes are therefore not a sum of flags.
    EXPECT_EQ(ModifierClass(true, true, true), 1);
    EXPECT_EQ(ModifierClass(false, true, true), 3);
    EXPECT_EQ(ModifierClass(false, false, true), 2);
    EXPECT_EQ(ModifierClass(false, false, false), 0);
}

}  // namespace
}  // namespace nubra
