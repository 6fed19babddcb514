// The calculator window at 150 and 200 percent: the 200 % window is the 100 % one with every
// pixel doubled, a click anywhere on a zoomed key presses that key, the menu switches the
// zoom, the zoom survives a restart, and the enlarged display and the tape grid follow it.
#include <QMenu>
#include <QPainter>

#include "display/key_face_layout.h"
#include "settings/settings_schema.h"
#include "shell/big_panel/big_panel.h"
#include "shell/big_panel/big_panel_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/ui/keypad_names.h"
#include "shell/ui/main_labels.h"
#include "shell/ui/switch_panel.h"
#include "shell/ui/zoom_scaling.h"
#include "tape/operation_codes.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// Where a key's image lies on the zoomed client area.
QRect ZoomedKey(int code, int zoom) {
    const auto rect = keypad::KeyImageRect(code);
    EXPECT_TRUE(rect.has_value()) << code;
    return ZoomedRect(QRect(rect->left, rect->top, rect->width, rect->height), zoom);
}

class ZoomTest : public WindowTest {
protected:
    void OpenProgram() {
        Open(true, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugBigPanel(*menus, main);
            PlugTapeWindow(*menus, main);
        });
    }

    void Type(const QString& keys) {
        for (QChar key : keys) QTest::keyClick(window.get(), key.toLatin1(), Qt::KeypadModifier);
    }

    // The labels' texts are drawn afresh at the zoomed size, not stretched: left out of
    // picture comparisons (blacked out in both pictures).
    void BlackOutLabels(QImage& image) const {
        QPainter painter(&image);
        for (const QLabel* label : window->ClientArea()->findChildren<QLabel*>())
            if (label->isVisible()) painter.fillRect(label->geometry(), Qt::black);
    }

    QImage ScreenWithoutLabels() const {
        QImage screen = Screen();
        BlackOutLabels(screen);
        return screen;
    }

    // A real click of the left button at a point of the client area, delivered through the
    // window so that the widget under the point receives it.
    void ClickClientAt(QPoint point) {
        const QPoint inWindow = window->ClientArea()->mapTo(window.get(), point);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    }

    QAction* MenuItem(const char* name) {
        return menus->MainMenuTab(MenuId::ViewTab).findChild<QAction*>(QString::fromLatin1(name));
    }

    // The view tab as it opens: the checks refreshed.
    QMenu& OpenViewTab() {
        QMenu& view = menus->MainMenuTab(MenuId::ViewTab);
        emit view.aboutToShow();
        return view;
    }

    CalculatorMenus* menus = nullptr;
};

TEST_F(ZoomTest, At200PercentTheWindowIsThe100PercentOneWithEveryPixelDoubled) {
    OpenProgram();
    Type(u"12345.6"_qs);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::KeypadModifier);
    // A key held down shows its pressed face, which must double as well.
    PictureView* seven = Image("bt7");
    ASSERT_NE(seven, nullptr);
    QTest::mousePress(seven, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QImage normal = ScreenWithoutLabels();
    const QRect answerAt100 = window->findChild<QLabel*>(u"labAns"_qs)->geometry();

    window->SetZoom(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Zoom(), 200);
    const QImage zoomed = ScreenWithoutLabels();
    ASSERT_EQ(zoomed.size(), QSize(2 * TfrmMain::kClientWidth, 2 * TfrmMain::kClientHeight));
    QImage expected = normal.scaled(normal.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    BlackOutLabels(expected);
    EXPECT_TRUE(zoomed == expected);
    // The labels sit where their 100 % places doubled are.
    const QRect answerAt200 = window->findChild<QLabel*>(u"labAns"_qs)->geometry();
    EXPECT_EQ(answerAt200, QRect(answerAt100.topLeft() * 2, answerAt100.size() * 2));

    // And back: the 100 % window is as it was.
    window->SetZoom(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen().size(), QSize(TfrmMain::kClientWidth, TfrmMain::kClientHeight));
    EXPECT_TRUE(ScreenWithoutLabels() == normal);
    QTest::mouseRelease(seven, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// The zoomed key covers exactly the pixels that map back onto the key: its first and last
// pixel and its middle all press it, at 150 % (uneven edges) and at 200 %.
struct KeyClickCase {
    const char* name;
    int zoom;
};

void PrintTo(const KeyClickCase& c, std::ostream* os) { *os << c.name; }

class ZoomedKeyClicks : public ZoomTest, public ::testing::WithParamInterface<KeyClickCase> {};

TEST_P(ZoomedKeyClicks, AClickAnywhereOnAZoomedKeyPressesThatKey) {
    OpenProgram();
    window->SetZoom(GetParam().zoom);
    QCoreApplication::processEvents();
    std::string typed;
    for (int digit = 1; digit <= 9; ++digit) {
        const int code = opcode::kDigit1 + digit - 1;
        const QRect zoomed = ZoomedKey(code, GetParam().zoom);
        // The key's image covers its zoomed rectangle exactly.
        const std::string_view name = KeypadImageName(code);
        EXPECT_EQ(Image(std::string(name).c_str())->geometry(), zoomed) << name;
        const QPoint points[] = {zoomed.topLeft(), zoomed.bottomRight(), zoomed.center()};
        const QPoint point = points[digit % 3];
        ClickClientAt(point);
        typed += static_cast<char>('0' + digit);
        EXPECT_EQ(window->State().Engine().Registers().display, typed)
            << "digit " << digit << " clicked at " << point.x() << "," << point.y();
    }
    // + at its last pixel, 1, + at its first pixel: the running sum.
    const QRect zoomedPlus = ZoomedKey(opcode::kPlus, GetParam().zoom);
    ClickClientAt(zoomedPlus.bottomRight());
    ClickClientAt(ZoomedKey(opcode::kDigit1, GetParam().zoom).center());
    ClickClientAt(zoomedPlus.topLeft());
    EXPECT_EQ(window->State().Engine().Registers().display, "123456790");
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedKeyClicks,
                         ::testing::Values(KeyClickCase{"At150Percent", 150}, KeyClickCase{"At200Percent", 200}),
                         [](const ::testing::TestParamInfo<KeyClickCase>& param) { return param.param.name; });

TEST_F(ZoomTest, At150PercentTheWindowIsTheSmoothlyScaled100PercentOne) {
    OpenProgram();
    Type(u"987.65"_qs);
    const QImage normal = ScreenWithoutLabels();
    window->SetZoom(150);
    QCoreApplication::processEvents();
    const QImage zoomed = ScreenWithoutLabels();
    ASSERT_EQ(zoomed.size(), QSize(408, 600));
    QImage expected = normal.scaled(zoomed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    BlackOutLabels(expected);
    // Each picture is scaled on its own, so their edges blend a little differently from the
    // whole window scaled at once; nothing may be missing, moved or left unpainted.
    long long difference = 0;
    int far = 0;
    for (int y = 0; y < zoomed.height(); ++y) {
        for (int x = 0; x < zoomed.width(); ++x) {
            const QRgb a = zoomed.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            difference += d;
            if (d > 150) ++far;
        }
    }
    const double pixels = static_cast<double>(zoomed.width()) * zoomed.height();
    EXPECT_LT(difference / pixels, 8.0);
    EXPECT_LT(far / pixels, 0.003);
    // Every key's picture covers exactly its zoomed place, so no key is moved or cut.
    for (int code : keypad::KeypadCodes())
        EXPECT_EQ(Image(std::string(KeypadImageName(code)).c_str())->geometry(), ZoomedKey(code, 150)) << code;
}

TEST_F(ZoomTest, TheMenuSwitchesTheZoomAndChecksTheOneShown) {
    OpenProgram();
    // Offscreen, the screen asks for nothing larger.
    EXPECT_EQ(window->Zoom(), 100);
    EXPECT_TRUE(OpenViewTab().isEnabled());
    EXPECT_TRUE(MenuItem("Zoom100")->isChecked());
    EXPECT_EQ(MenuItem("Zoom150")->text(), u"表示倍率 150% (&5)"_qs);

    MenuItem("Zoom200")->trigger();
    EXPECT_EQ(window->Zoom(), 200);
    EXPECT_EQ(window->ClientArea()->size(), QSize(544, 800));
    OpenViewTab();
    EXPECT_FALSE(MenuItem("Zoom100")->isChecked());
    EXPECT_TRUE(MenuItem("Zoom200")->isChecked());

    MenuItem("Zoom150")->trigger();
    EXPECT_EQ(window->ClientArea()->size(), QSize(408, 600));
    // Mini size keeps the zoom: the LCD only, zoomed.
    window->SetMiniSize(true);
    EXPECT_EQ(window->ClientArea()->size(), QSize(408, 174));
}

// Run again by CTest with the desktop's dots per inch set (QT_FONT_DPI), with and without Qt's
// own scaling, and the zoom each run must start at; a plain run is the 96-dpi case.
TEST_F(ZoomTest, WithoutAChoiceTheZoomFollowsTheDesktopsDotsPerInch) {
    const QByteArray expected = qgetenv("NUBRA_EXPECTED_ZOOM");
    const int zoom = expected.isEmpty() ? 100 : expected.toInt();
    OpenProgram();
    EXPECT_EQ(window->Zoom(), zoom);
    EXPECT_EQ(window->ClientArea()->size(), QSize(TfrmMain::kClientWidth, TfrmMain::kClientHeight) * zoom / 100);
    // Where Qt scales by itself the grabbed pictures have more pixels than the fixture reads.
    if (window->devicePixelRatio() == 1) EXPECT_EQ(ReadNumber(), "0");
    // The screen's zoom is not a choice: the next start looks at the screen again.
    state->RunExitSteps();
    EXPECT_FALSE(SettingsFile(m_paths->Get(PathKind::SettingsFile)).Has(settings::kZoom));
}

TEST_F(ZoomTest, TheChosenZoomSurvivesARestartAndNoChoiceIsNotWritten) {
    OpenProgram();
    state->RunExitSteps();
    EXPECT_FALSE(SettingsFile(m_paths->Get(PathKind::SettingsFile)).Has(settings::kZoom));
    window.reset();
    state.reset();

    OpenProgram();
    MenuItem("Zoom150")->trigger();
    state->RunExitSteps();
    window.reset();
    state.reset();
    EXPECT_EQ(SettingsFile(m_paths->Get(PathKind::SettingsFile)).Read(settings::kZoom), 150);

    OpenProgram();
    EXPECT_EQ(window->Zoom(), 150);
    EXPECT_EQ(window->ClientArea()->size(), QSize(408, 600));
    // Its keys work where they are drawn.
    ClickClientAt(ZoomedKey(opcode::kDigit1 + 4, 150).center());
    EXPECT_EQ(window->State().Engine().Registers().display, "5");
}

TEST_F(ZoomTest, TheSelectorOverlayIsZoomedAndItsBoxesAreHitWhereDrawn) {
    OpenProgram();
    window->SetZoom(200);
    window->OpenSelector(SelectorKind::Round);
    auto* selector = window->findChild<TSwitchPnl*>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->size(), QSize(2 * (TfrmMain::kClientWidth - TSwitchPnl::kSideMargin), 2 * TSwitchPnl::kHeight));
    // The last box, clicked at the middle of its zoomed place, chooses its option.
    const SelectorBoxes& boxes = selector->Boxes();
    const int last = static_cast<int>(selector->Options().size()) - 1;
    const QPoint box((boxes.left[last] + boxes.width / 2) * 2, (kSelectorBoxTop + kSelectorBoxBottom));
    const int code = selector->Options()[last].code;
    QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_FALSE(window->SelectorOpen());
    EXPECT_EQ(window->State().Engine().Config().roundMode, code);
}

TEST_F(ZoomTest, TheEnlargedDisplayAndTheTapeGridFollowTheZoom) {
    OpenProgram();
    Type(u"42"_qs);
    QTest::keyClick(window.get(), Qt::Key_F3);
    auto* big = window->findChild<TfrmBigPanel*>();
    ASSERT_NE(big, nullptr);
    QTest::keyClick(window.get(), Qt::Key_F1);
    auto* tape = window->findChild<TfrmKenzan*>();
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tape));
    const int points = tape->Grid().Grid().Font().pointSize();
    const int rowHeight = tape->Grid().Grid().RowHeight();

    window->SetZoom(200);
    QCoreApplication::processEvents();
    // Four screen pixels for each LCD pixel: the number panel is the calculator's, nearest.
    EXPECT_EQ(big->Scale(), 4);
    EXPECT_EQ(big->size(), QSize(4 * TfrmMain::kClientWidth, 2 * TfrmBigPanel::kClientHeight));
    const QImage lcd = window->Lcd().numberPanel;
    const auto* digital = big->findChild<PictureView*>(u"Digital"_qs);
    EXPECT_TRUE(digital->Picture() == lcd.scaled(lcd.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_EQ(tape->Grid().Grid().Font().pointSize(), 2 * points);
    EXPECT_GT(tape->Grid().Grid().RowHeight(), rowHeight * 3 / 2);

    window->SetZoom(150);
    QCoreApplication::processEvents();
    EXPECT_EQ(big->Scale(), 3);
    EXPECT_EQ(tape->Grid().Grid().Font().pointSize(), points * 3 / 2);
}

}  // namespace
}  // namespace nubra::testing
