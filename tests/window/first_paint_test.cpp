// What the program leaves until after the calculator's first paint: tasks run on the window's
// first exposure, and the menu bar's extension picture the program's style hands out only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "shell/ui/after_first_paint.h"
#include "shell/ui/extension_icon_style.h"

namespace nubra {
namespace {

TEST(RunAfterFirstPaint, WaitsForTheWindowToBeExposedAndRunsOnce) {
    QWidget window;
    window.resize(100, 100);
    window.winId();  // a native window that is not shown yet
    int runs = 0;
    RunAfterFirstPaint(window, [&runs] { ++runs; });
    QTest::qWait(50);
    EXPECT_EQ(runs, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 2000));
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
    // A window already on the screen: at once.
    RunAfterFirstPaint(window, [&runs] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST(ExtensionIconStyle, TheMenuBarGetsItsExtensionPictureWhenTheDeferralEnds) {
    // The style the user chose stays the one that draws.
    QApplication::setStyle(u"windows"_qs);
    auto* style = ExtensionIconStyle::InstallOverCurrentStyle();
    EXPECT_EQ(QApplication::style(), style);
    EXPECT_EQ(style->baseStyle()->name(), u"windows"_qs);
    {
        QMainWindow window;
        window.menuBar()->addMenu(u"menu"_qs);
        auto* button = window.menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_qs);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->icon().isNull());
        // Only the extension pictures wait.
        EXPECT_FALSE(style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, nullptr).isNull());
        style->StopDeferring();
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr).isNull());
        QMainWindow later;
        later.menuBar()->addMenu(u"menu"_qs);
        auto* laterButton = later.menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_qs);
        ASSERT_NE(laterButton, nullptr);
        EXPECT_FALSE(laterButton->icon().isNull());
    }
}

}  // namespace
}  // namespace nubra
