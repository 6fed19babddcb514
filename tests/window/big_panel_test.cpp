// The enlarged display, opened through the calculator's real menus and window registry: it
// shows exactly the calculator's LCD doubled after every key (both maker styles, both mark
// layouts), it opens and closes by F3, the menu's command and operation code 24, its own keys
// work, and its place is kept.
#include <QDir>
#include <QPainter>

#include "settings/settings_schema.h"
#include "shell/big_panel/big_panel.h"
#include "shell/big_panel/big_panel_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/windows/window_kinds.h"
#include "tape/operation_codes.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

class BigPanelTest : public WindowTest {
protected:
    void OpenProgram(bool mainInstance = true) {
        Open(mainInstance, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugBigPanel(*menus, main);
        });
    }

    // Settings the next Open reads.
    void StoreSettings(const std::function<void(SettingsFile&)>& write) {
        SettingsFile file(m_paths->Get(PathKind::SettingsFile));
        write(file);
        ASSERT_TRUE(file.Flush());
    }

    TfrmBigPanel* Big() const { return window->findChild<TfrmBigPanel*>(); }

    TfrmBigPanel& PressF3() {
        QTest::keyClick(window.get(), Qt::Key_F3);
        TfrmBigPanel* big = Big();
        EXPECT_NE(big, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(big));
        return *big;
    }

    void Type(const QString& keys) {
        for (QChar key : keys) {
            if (key == u'=') QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
            else QTest::keyClick(window.get(), key.toLatin1(), Qt::KeypadModifier);
        }
    }

    // The calculator's LCD rows doubled against the enlarged display, the labels left out
    // (their text is drawn in a larger font, not stretched).
    void ExpectLcdDoubled(TfrmBigPanel& big, const char* step) {
        QCoreApplication::processEvents();
        const LcdSnapshot shot = window->Lcd();
        const int rows = TfrmBigPanel::kClientHeight / TfrmBigPanel::kScale;
        QImage expected = Screen().copy(0, 0, shot.clientWidth, rows);
        expected = expected.scaled(expected.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QImage shown = big.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), expected.size()) << step;
        for (QImage* image : {&expected, &shown}) {
            QPainter painter(image);
            for (const QLabel* label : window->ClientArea()->findChildren<QLabel*>())
                if (label->isVisible())
                    painter.fillRect(QRect(label->geometry().topLeft() * 2, label->geometry().size() * 2), Qt::black);
        }
        EXPECT_TRUE(shown == expected) << step;
    }

    CalculatorMenus* menus = nullptr;
};

struct LcdCase {
    const char* name;
    int makerStyle;
    bool legacyMarks;
};

class BigPanelLcdTest : public BigPanelTest, public ::testing::WithParamInterface<LcdCase> {};

// A mark bitmap of the older, 20-row generation: every cell a different pattern, so a cell
// taken from the wrong place shows.
QImage LegacyMarkBitmap() {
    QImage marks(400, 20, QImage::Format_RGB32);
    for (int y = 0; y < marks.height(); ++y)
        for (int x = 0; x < marks.width(); ++x) marks.setPixel(x, y, qRgb((x * 7) % 256, (y * 40) % 256, (x * y) % 256));
    return marks;
}

TEST_P(BigPanelLcdTest, ShowsTheCalculatorsLcdDoubledAfterEveryKey) {
    const LcdCase& c = GetParam();
    StoreSettings([&](SettingsFile& file) {
        file.Write(settings::kDentakuType, c.makerStyle);
        if (c.legacyMarks) file.Write(settings::kCustomSkinType, 1);
    });
    if (c.legacyMarks) {
        const std::string folder = m_paths->Get(PathKind::CurrentSkinFolder);
        QDir().mkpath(QString::fromStdString(folder));
        ASSERT_TRUE(LegacyMarkBitmap().save(QString::fromStdString(folder + "imgDigitalMark.bmp"), "BMP"));
    }
    OpenProgram();
    ASSERT_EQ(window->State().Engine().Config().makerStyle, c.makerStyle);
    TfrmBigPanel& big = PressF3();
    ExpectLcdDoubled(big, "opened");
    // A number, a sum, the memory (M), an error (E) and its clear.
    for (const QString keys : {u"1234"_qs, u"+5="_qs, u"/0="_qs}) {
        Type(keys);
        ExpectLcdDoubled(big, keys.toLatin1().constData());
    }
    window->State().Engine().Dispatch(opcode::kClearAll);
    window->State().Engine().Dispatch(opcode::kMemoryPlus);
    ExpectLcdDoubled(big, "memory");
    EXPECT_EQ(big.findChild<QLabel*>(u"Ans"_qs)->text(), window->Lcd().answer.text);
    EXPECT_EQ(big.findChild<QLabel*>(u"Ipt"_qs)->text(), window->Lcd().input.text);
}

INSTANTIATE_TEST_SUITE_P(, BigPanelLcdTest,
                         ::testing::Values(LcdCase{"SharpNewMarks", 1, false}, LcdCase{"CasioNewMarks", 2, false},
                                           LcdCase{"SharpLegacyMarks", 1, true}, LcdCase{"CasioLegacyMarks", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BigPanelTest, FollowsASkinChangeWhileOpen) {
    StoreSettings([](SettingsFile& file) { file.Write(settings::kCustomSkinType, 1); });
    const std::string skin = m_paths->Get(PathKind::SkinLibraryFolder) + "DGM_Old/";
    QDir().mkpath(QString::fromStdString(skin));
    ASSERT_TRUE(LegacyMarkBitmap().save(QString::fromStdString(skin + "imgDigitalMark.bmp"), "BMP"));
    OpenProgram();
    TfrmBigPanel& big = PressF3();
    Type(u"7*8="_qs);
    const int newHeight = big.findChild<PictureView*>(u"Mark"_qs)->height();
    window->ApplySkinFolder(skin, SkinApplyMode::Library);
    EXPECT_NE(window->Lcd().markRect.height() * 2, newHeight);
    EXPECT_EQ(big.findChild<PictureView*>(u"Mark"_qs)->height(), window->Lcd().markRect.height() * 2);
    ExpectLcdDoubled(big, "legacy marks applied");
    Type(u"+1="_qs);
    ExpectLcdDoubled(big, "a key after the change");
}

TEST_F(BigPanelTest, IsTwiceTheCalculatorsWidthAlsoInMiniSize) {
    OpenProgram();
    window->SetMiniSize(true);
    TfrmBigPanel& big = PressF3();
    EXPECT_EQ(big.size(), QSize(2 * TfrmMain::kClientWidth, TfrmBigPanel::kClientHeight));
    ExpectLcdDoubled(big, "mini size");
}

TEST_F(BigPanelTest, OpensAndClosesByF3TheMenuAndCode24) {
    OpenProgram();
    TfrmBigPanel& big = PressF3();
    // F3 on the calculator while it is open brings it to the front; it stays open.
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_EQ(Big(), &big);
    EXPECT_TRUE(menus->Registry().IsOpen(window::kEnlargedDisplay));
    // F3 in the enlarged display closes it.
    QTest::keyClick(&big, Qt::Key_F3);
    QTRY_VERIFY(Big() == nullptr);
    EXPECT_FALSE(menus->Registry().IsOpen(window::kEnlargedDisplay));

    menus->Run(MenuCommand::ToggleEnlargedDisplay);
    ASSERT_NE(Big(), nullptr);
    menus->Run(MenuCommand::ToggleEnlargedDisplay);
    QTRY_VERIFY(Big() == nullptr);

    window->State().Engine().Dispatch(opcode::kEnlargedDisplay);
    ASSERT_NE(Big(), nullptr);
    QTest::keyClick(Big(), Qt::Key_Escape);
    QTRY_VERIFY(Big() == nullptr);
    EXPECT_EQ(menus->Registry().OpenWindows(), "");
}

TEST_F(BigPanelTest, KeysMoveItAndItsPlaceIsKept) {
    OpenProgram();
    TfrmBigPanel& big = PressF3();
    big.move(300, 200);
    QTest::keyClick(&big, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&big, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(big.pos(), QPoint(310, 210));
    // Keys with a modifier other than Ctrl+arrows leave it alone.
    QTest::keyClick(&big, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(Big(), &big);
    QTest::keyClick(&big, Qt::Key_Escape);
    QTRY_VERIFY(Big() == nullptr);
    EXPECT_EQ(state->Settings().Read(settings::kBigPanelLeft), 310);
    EXPECT_EQ(state->Settings().Read(settings::kBigPanelTop), 210);
    // Opened again, it comes back there.
    TfrmBigPanel& again = PressF3();
    EXPECT_EQ(again.pos(), QPoint(310, 210));
}

TEST_F(BigPanelTest, F8ClosesItAsTheLatestWindow) {
    OpenProgram();
    TfrmBigPanel& big = PressF3();
    QTest::keyClick(&big, Qt::Key_F8);
    QTRY_VERIFY(Big() == nullptr);
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(BigPanelTest, StoresNothingAfterTheExitSteps) {
    OpenProgram();
    TfrmBigPanel& big = PressF3();
    big.move(120, 130);
    state->RunExitSteps();
    EXPECT_EQ(SettingsFile(m_paths->Get(PathKind::SettingsFile)).Read(settings::kBigPanelLeft), 120);
    // Moved after the exit steps and then gone with the calculator: the stored place stays.
    big.move(500, 510);
    window.reset();
    EXPECT_EQ(state->Settings().Read(settings::kBigPanelLeft), 120);
    EXPECT_EQ(state->Settings().Read(settings::kBigPanelTop), 130);
}

}  // namespace
}  // namespace nubra::testing
