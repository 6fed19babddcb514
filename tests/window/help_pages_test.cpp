// Every help item opens a page of the manual the build puts beside the program: the main
// menu's ヘルプ, and the help items of the tape window, the formula window and the log viewer.
#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "shell/formula_window/formula_window_plug.h"
#include "shell/log_window/log_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/windows/menu_model.h"
#include "shell/windows/window_kinds.h"
#include "tests/window/window_fixture.h"

namespace nubra::testing {
namespace {

// Keeps the files the program asks the desktop to open, instead of opening them.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(u"file"_qs, this, "Open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(u"file"_qs); }
    QStringList files;

public slots:
    void Open(const QUrl& url) { files << url.toLocalFile(); }
};

struct HelpItem {
    const char* name;
    char window;
    const char16_t* item;
    const char* page;
};

class HelpPages : public WindowTest, public ::testing::WithParamInterface<HelpItem> {
protected:
    void OpenProgram() {
        Open(true, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugTapeWindow(*menus, main);
            PlugFormulaWindow(*menus, main);
            PlugLogWindow(*menus, main);
        });
    }

    // The item of that caption in the open secondary window's menus.
    QAction* ItemOf(char code, const QString& caption) {
        menus->Registry().ToggleWindow(code, false);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isWindow() || child == window.get() || !child->isVisible()) continue;
            for (QAction* action : child->findChildren<QAction*>())
                if (action->text() == caption) return action;
        }
        return nullptr;
    }

    QString ManualPage(const char* page) const {
        return QString::fromStdString(m_paths->Get(PathKind::ManualFolder)) + QString::fromLatin1(page);
    }

    CalculatorMenus* menus = nullptr;
    OpenedFiles opened;
};

TEST_F(HelpPages, TheMainMenuOpensTheManualsIndex) {
    OpenProgram();
    menus->Run(MenuCommand::OpenHelp);
    ASSERT_EQ(opened.files, QStringList{ManualPage("index.htm")});
    EXPECT_TRUE(QFileInfo(opened.files.front()).isFile()) << opened.files.front().toStdString();
}

TEST_P(HelpPages, OpensItsPageOfTheManual) {
    OpenProgram();
    QAction* help = ItemOf(GetParam().window, QString::fromUtf16(GetParam().item));
    ASSERT_NE(help, nullptr);
    help->trigger();
    ASSERT_EQ(opened.files, QStringList{ManualPage(GetParam().page)});
    EXPECT_TRUE(QFileInfo(opened.files.front()).isFile()) << opened.files.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, HelpPages,
                         ::testing::Values(HelpItem{"Tape", window::kTape, u"検算ヘルプ (&K)", "2-65.htm"},
                                           HelpItem{"Formula", window::kFormula, u"数式計算のヘルプ(&S)", "2-6.htm"},
                                           HelpItem{"LogViewer", window::kLogViewer, u"ログ表示ヘルプ (&K)",
                                                    "logView.htm"}),
                         [](const ::testing::TestParamInfo<HelpItem>& item) { return std::string(item.param.name); });

}  // namespace
}  // namespace nubra::testing

#include "help_pages_test.moc"
