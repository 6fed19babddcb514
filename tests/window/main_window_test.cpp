// The calculator window driven as a user drives it: clicks on the keypad images and keys on
// the keyboard, read back from the painted LCD.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QWindow>

#include "dialogs/key_table.h"
#include "display/key_faces.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "platform/virtual_keys.h"
#include "shell/ui/switch_panel.h"
#include "platform/qt_text.h"
#include "window_fixture.h"

namespace nubra::testing {
namespace {

// The = mark's cell in the mark bitmap and its place in the strip; E's likewise.
constexpr int kEqualsSource = 65;
constexpr int kEqualsStrip = 60;
constexpr int kErrorSource = 245;
constexpr int kErrorStrip = 0;

// One key as Qt reports it. The modifiers default to none, which means the main keyboard; the
// number pad's keys differ from it only by kPad.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// Each stroke is pressed and released before the next one. Tests that look at a key while it is
// held use keyPress and keyRelease directly.
void Type(QWidget* window, std::initializer_list<KeyStroke> keys) {
    for (const KeyStroke& stroke : keys) QTest::keyClick(window, stroke.key, stroke.modifiers);
}

TEST_F(WindowTest, ClickingTwoPlusThreeEqualsShowsFiveWithTheEqualsMark) {
    Open();
    EXPECT_EQ(ReadNumber(), "0");
    ClickAll({"bt2", "btPlus", "bt3"});
    EXPECT_EQ(ReadNumber(), "3");
    EXPECT_FALSE(MarkShown(kEqualsSource, kEqualsStrip));
    Click("btEq");
    EXPECT_EQ(ReadNumber(), "5");
    EXPECT_TRUE(MarkShown(kEqualsSource, kEqualsStrip));
}

TEST_F(WindowTest, DivisionByZeroShowsTheErrorMark) {
    Open();
    ClickAll({"bt1", "btWaru", "bt0", "btEq"});
    EXPECT_TRUE(MarkShown(kErrorSource, kErrorStrip));
    Click("btCA");
    EXPECT_FALSE(MarkShown(kErrorSource, kErrorStrip));
    EXPECT_EQ(ReadNumber(), "0");
}

// The key list is only a view of its strokes, and copying a case does not copy them. Cases
// therefore belong in a static table such as kTypedCases, whose strokes live as long as the
// program.
struct TypedCase {
    const char* name;
    std::initializer_list<KeyStroke> keys;
    const char* shown;
};

// The case's name, which is also its test name.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedKeys : public WindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedKeys, ReachTheEngine) {
    Open();
    Type(window.get(), GetParam().keys);
    EXPECT_EQ(ReadNumber(), GetParam().shown);
}

// Expected values follow from the keys: 8 / 2 * 3 - 1 gives 4, 12 and then 11, worked from left to
// right. In the F10 cases 5 goes to the memory, 1 is typed and F10 brings the 5 back; a 3 after
// that starts a new number, so "3" is shown and not "53".
const TypedCase kTypedCases[] = {
    {"NumberPad", {{Qt::Key_2, kPad}, {Qt::Key_Plus, kPad}, {Qt::Key_3, kPad}, {Qt::Key_Enter, kPad}}, "5"},
    {"NumberPadOperators", {{Qt::Key_8, kPad}, {Qt::Key_Slash, kPad}, {Qt::Key_2, kPad}, {Qt::Key_Asterisk, kPad},
                            {Qt::Key_3, kPad}, {Qt::Key_Minus, kPad}, {Qt::Key_1, kPad}, {Qt::Key_Return}}, "11"},
    {"MainKeyboardThroughTheKeySet", {{Qt::Key_2}, {Qt::Key_Semicolon}, {Qt::Key_3}, {Qt::Key_Return}}, "5"},
    {"BackSpaceDeletesTheLastDigit", {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Backspace}}, "1"},
    {"DeleteIsC", {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Delete}}, "0"},
    {"UnassignedKeyDoesNothing", {{Qt::Key_4}, {Qt::Key_Q}}, "4"},
    {"F10RecallsTheMemory", {{Qt::Key_5}, {Qt::Key_F12}, {Qt::Key_1}, {Qt::Key_F10}}, "5"},
    {"AfterF10ANewNumberStarts", {{Qt::Key_5}, {Qt::Key_F12}, {Qt::Key_1}, {Qt::Key_F10}, {Qt::Key_3}}, "3"},
    {"AltCombinationsPassOn", {{Qt::Key_4}, {Qt::Key_5, Qt::AltModifier}}, "4"},
    {"ShiftedKeysCalculateNothing", {{Qt::Key_4}, {Qt::Key_5, Qt::ShiftModifier}}, "4"},
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Window, TypedKeys, ::testing::ValuesIn(kTypedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, TheNumberPadWorksWhateverTheKeySetSays) {
    Open();
    // The top row's 2 loses its key: the number pad's 2 still types a 2.
    ScriptedQuestions keep;
    // kDigit1 + 1 is the digit 2. Its key becomes Space, so the main keyboard's 2 no longer types
    // anything and the display stays at 0.
    window->State().Keys().AssignKey(opcode::kDigit1 + 1, vk::kSpace, window->State().Settings(), keep);
    Type(window.get(), {{Qt::Key_2}});
    EXPECT_EQ(ReadNumber(), "0");
    Type(window.get(), {{Qt::Key_2, kPad}});
    EXPECT_EQ(ReadNumber(), "2");
}

TEST_F(WindowTest, AnUnassignedKeyDrawsNoFaceAndWritesNoLine) {
    Open();
    const int lines = window->State().Engine().GetTape().Count();
    // The pictures are kept by object name, so that each image is compared with its own earlier
    // state, whatever order findChildren returns.
    std::map<QString, QImage> faces;
    for (PictureView* image : window->findChildren<PictureView*>()) faces[image->objectName()] = image->Picture();
    // The key is only pressed here, because a pressed face would show just while the key is down.
    // The release follows after the checks.
    QTest::keyPress(window.get(), Qt::Key_Q);
    for (PictureView* image : window->findChildren<PictureView*>())
        EXPECT_EQ(image->Picture(), faces[image->objectName()]) << image->objectName().toStdString();
    EXPECT_EQ(window->State().Engine().GetTape().Count(), lines);
    QTest::keyRelease(window.get(), Qt::Key_Q);
}

TEST_F(WindowTest, RightClickOpensTheContextMenuAndPressesNothing) {
    Open();
    const QImage released = Image("bt7")->Picture();
    Click("bt7", Qt::RightButton);
    EXPECT_EQ(menuCalls, std::vector<std::string>{"context menu"});
    EXPECT_EQ(ReadNumber(), "0");
    // The engine's own register is checked as well as the painted LCD, so a press that was
    // registered but not yet painted would be noticed.
    EXPECT_EQ(window->State().Engine().Registers().display, "0");
    EXPECT_EQ(Image("bt7")->Picture(), released);
}

TEST_F(WindowTest, AHeldKeyShowsThePressedFaceUntilReleasedEvenWithShift) {
    Open();
    const QImage pressedSheet = SkinBitmap(skin::kButtonDownFile);
    const QImage releasedSheet = SkinBitmap(skin::kButtonUpFile);
    // The digits' codes follow one another from kDigit1, so six further on is the 7.
    const int seven = opcode::kDigit1 + 6;
    const QImage pressed = DrawKeyFace(pressedSheet, seven, kMakerSharp);
    const QImage released = DrawKeyFace(releasedSheet, seven, kMakerSharp);
    // Were the two faces alike, the checks below would pass without any change of picture.
    ASSERT_NE(pressed, released);

    QTest::keyPress(window.get(), Qt::Key_7, kPad);
    EXPECT_EQ(Image("bt7")->Picture(), pressed);
    QTest::keyRelease(window.get(), Qt::Key_7, kPad);
    EXPECT_EQ(Image("bt7")->Picture(), released);

    QTest::keyPress(window.get(), Qt::Key_7);
    EXPECT_EQ(Image("bt7")->Picture(), pressed);
    // Shift went down while the 7 was held, so the release arrives with other modifiers than the
    // press. The face must come up all the same and not stay pressed.
    QTest::keyRelease(window.get(), Qt::Key_7, Qt::ShiftModifier);
    EXPECT_EQ(Image("bt7")->Picture(), released);
}

TEST_F(WindowTest, TheCopyKeyLightsTheCopyMarkAndCopiesOnRelease) {
    Open();
    Type(window.get(), {{Qt::Key_1}, {Qt::Key_2}});
    // The clipboard is emptied first, so text left from earlier cannot pass for the copied number.
    QGuiApplication::clipboard()->clear();
    QTest::keyPress(window.get(), Qt::Key_C);
    EXPECT_TRUE(window->State().Engine().Registers().MarkLit(mark::kCopy));
    // Pressing lights the mark but copies nothing yet; the number reaches the clipboard only when
    // the key is released. The next calculating key puts the mark out again.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    QTest::keyRelease(window.get(), Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"12"_qs);
    Type(window.get(), {{Qt::Key_Plus, kPad}});
    EXPECT_FALSE(window->State().Engine().Registers().MarkLit(mark::kCopy));
}

TEST_F(WindowTest, WindowKeysGoToTheMenusAndCtrlArrowsMoveTheWindow) {
    Open();
    Type(window.get(), {{Qt::Key_F1}, {Qt::Key_F4, Qt::ShiftModifier}});
    // The menus receive the bare key number, 112 for F1 and 115 for F4; Shift does not change it.
    EXPECT_EQ(menuCalls, (std::vector<std::string>{"window key 112", "window key 115"}));
    const QPoint before = window->pos();
    Type(window.get(), {{Qt::Key_Left, Qt::ControlModifier}});
    // Each arrow moves the window by 10 pixels, and the moves add up: left and then down ends at
    // (-10, 10) from the start.
    EXPECT_EQ(window->pos(), before + QPoint(-10, 0));
    Type(window.get(), {{Qt::Key_Down, Qt::ControlModifier}});
    EXPECT_EQ(window->pos(), before + QPoint(-10, 10));
}

TEST_F(WindowTest, TheSkinsSpecialPixelsGiveTheLabelColoursWithoutShowingAsDots) {
    Open();
    const QImage panel = SkinBitmap(skin::kDigitalPanelFile);
    // The rows below compare colours taken from this panel, so its marker pixel must really be
    // there, in pure red.
    ASSERT_EQ(panel.pixel(skin::kLabelMarker.x, skin::kLabelMarker.y), qRgb(255, 0, 0));
    const QImage screen = Screen();
    const struct {
        skin::Pixel pixel;
        const char* label;  // the label that takes its colour, if any
    } cases[] = {
        {skin::kLabelMarker, nullptr},       {skin::kAnswerLabelPixel, "labAns"},
        {skin::kInputLabelPixel, "labIpt"},  {skin::kRoundLabelPixel, "labRs"},
        {skin::kDecimalLabelPixel, "labDc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixel.x);
        const QRgb data = panel.pixel(c.pixel.x, c.pixel.y);
        if (c.label) {
            auto* label = window->findChild<QLabel*>(QString::fromLatin1(c.label));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), data);
        }
        // On the window the point looks like the bezel on both sides of it.
        const QPoint at(skin::kPanelLeft + c.pixel.x, skin::kPanelTop + c.pixel.y);
        // The skin's pixel positions count from the corner of the panel, the screenshot's from the
        // corner of the window, hence the shift by kPanelLeft and kPanelTop.
        const QRgb shown = screen.pixel(at);
        EXPECT_NE(shown, data);
        EXPECT_EQ(shown, screen.pixel(at - QPoint(1, 0)));
        EXPECT_EQ(shown, screen.pixel(at + QPoint(1, 0)));
    }
}

// The flag changes on the shown window itself: a new native window would flicker or jump.
TEST_F(WindowTest, AlwaysOnTopKeepsTheNativeWindowAndItsPlace) {
    Open();
    // The window leaves the place it was opened at, so that one put back at its starting position
    // would be caught by the position checks.
    window->move(window->pos() + QPoint(37, 23));
    const QPoint position = window->pos();
    QWindow* native = window->windowHandle();
    ASSERT_NE(native, nullptr);
    // internalWinId only reports the existing id, whereas winId may create a native window when
    // there is none.
    const WId id = window->internalWinId();
    // Hidden and shown again, the native window would be unmapped and mapped: a flicker.
    QSignalSpy visibility(native, &QWindow::visibleChanged);
    const bool initially = window->AlwaysOnTop();
    // Every step is a real change, and the last one leaves the flag opposite to its start. The
    // check after hiding and showing again relies on that: a flag that fell back to its first
    // value would be seen.
    for (bool on : {!initially, initially, !initially}) {
        window->SetAlwaysOnTop(on);
        EXPECT_EQ(window->windowHandle(), native);
        EXPECT_EQ(window->internalWinId(), id);
        EXPECT_EQ(window->windowHandle()->winId(), id);
        // The native window and the widget each keep flags of their own, and both have to agree
        // with the requested state.
        EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), position);
        EXPECT_EQ(visibility.count(), 0);
    }
    // Hidden to the tray and shown again, the window keeps the flag it was given.
    window->hide();
    window->show();
    EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), !initially);
    EXPECT_EQ(window->internalWinId(), id);
}

// The longest answer and input at the number size or one pixel below it: never cut.
TEST_F(WindowTest, TheLongestNumbersFitTheirLabels) {
    Open();
    Type(window.get(), {{Qt::Key_Minus, kPad}});
    for (int i = 0; i < 13; ++i) Type(window.get(), {{Qt::Key_9, kPad}});
    // Thirteen nines, the point and one more nine make 9,999,999,999,999.9, which is 19 characters
    // with its four commas. The second minus carries the number into the answer, while the input
    // label still has to show it.
    Type(window.get(), {{Qt::Key_Period, kPad}, {Qt::Key_9, kPad}, {Qt::Key_Minus, kPad}});
    for (const char* name : {"labAns", "labIpt"}) {
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        // The minimum length makes the width check below mean something: a short or empty text
        // would fit any label.
        EXPECT_GE(label->text().size(), 19) << name << ": " << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    }
}

TEST_F(WindowTest, MiniSizeShowsTheLcdOnly) {
    Open();
    window->SetMiniSize(true);
    // Mini size keeps the full width of 272 and cuts the height from 400 to 116.
    EXPECT_EQ(window->ClientArea()->size(), QSize(272, 116));
    window->SetMiniSize(false);
    EXPECT_EQ(window->ClientArea()->size(), QSize(272, 400));
}

TEST_F(WindowTest, EscapeClosesWithoutAsking) {
    Open();
    Type(window.get(), {{Qt::Key_Escape}});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(WindowTest, F8AsksTheMainInstanceBeforeQuitting) {
    Open();
    // Answered "no", F8 leaves the window open after a single question. Only the second F8,
    // answered "yes", closes it.
    questions.answer = false;
    Type(window.get(), {{Qt::Key_F8}});
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(SjisToQString(questions.asked[0]), u"Nubraを終了します。よろしいですか？"_qs);
    questions.answer = true;
    Type(window.get(), {{Qt::Key_F8}});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, F8ClosesAChildWithoutAsking) {
    // Passing false opens the window as a child instance, which its title shows. The same F8 that
    // asks in the main instance then closes at once.
    Open(false);
    EXPECT_TRUE(window->windowTitle().startsWith(u"Nubra *子起動* PID"_qs));
    Type(window.get(), {{Qt::Key_F8}});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(WindowTest, KeyNavigationWritesKeyNamesAndTheSettingsText) {
    Open();
    // The picture before any key names is kept, because switching navigation off again must
    // restore it pixel for pixel.
    const QImage clean = Image("bt1")->Picture();
    auto* settingsText = window->findChild<QLabel*>(u"OptNavi"_qs);
    ASSERT_NE(settingsText, nullptr);
    EXPECT_FALSE(settingsText->isVisible());
    Type(window.get(), {{Qt::Key_Space}});
    EXPECT_TRUE(window->KeyNavigation());
    EXPECT_NE(Image("bt1")->Picture(), clean);
    EXPECT_TRUE(settingsText->isVisible());
    EXPECT_EQ(settingsText->text(), u" A G 税1"_qs);
    // Its size follows its text and font while it shows.
    window->SetZoom(200);
    // The label has to have been resized for the larger font by now; one still sized for the old
    // zoom would cut its text.
    EXPECT_EQ(settingsText->size(), settingsText->sizeHint());
    window->SetZoom(100);
    Type(window.get(), {{Qt::Key_Space}});
    EXPECT_EQ(Image("bt1")->Picture(), clean);
    EXPECT_FALSE(settingsText->isVisible());
}

}  // namespace
}  // namespace nubra::testing
