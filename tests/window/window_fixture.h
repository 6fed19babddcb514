// A calculator window on a private data folder, with the standard skin the build ships, and
// the means to read back what it painted.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/lcd_layout.h"
#include "display/skin_files.h"
#include "display/skin_pictures.h"
#include "dialogs/question_sink.h"
#include "platform/data_paths.h"
#include "settings/data_folder.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "skins/standard_skin_copy.h"

namespace nubra::testing {

// Questions answered from a script; every question asked and message shown is kept.
class ScriptedQuestions : public QuestionSink, public MessageSink {
public:
    bool AskYesNo(std::string_view text) override {
        asked.emplace_back(text);
        return answer;
    }
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    bool answer = false;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
};

// What the window asked of its menus.
class RecordingMenus : public MainWindowMenus {
public:
    explicit RecordingMenus(std::vector<std::string>& calls) : m_calls(calls) {}
    void ShowContextMenu(const QPoint&) override { m_calls.push_back("context menu"); }
    bool WindowKey(int key) override {
        m_calls.push_back("window key " + std::to_string(key));
        return true;
    }

private:
    std::vector<std::string>& m_calls;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<DataPaths>(m_dir.path().toStdString() + "/Nubra/", NUBRA_TEST_PROGRAM_DIR);
        PrepareDataFolder(*m_paths);
        ASSERT_TRUE(CopyStandardSkin(ShippedStandardSkinFolder(NUBRA_TEST_PROGRAM_DIR), *m_paths).complete);
    }

    // The window as the program shows it, its start-up steps done. installMenus: the menus
    // the window gets; by default a recorder of what it asked of them. With a session set
    // before, the window answers other instances as the program's does.
    void Open(bool mainInstance = true, const std::function<void(TfrmMain&)>& installMenus = {}) {
        if (!mainInstance) m_paths->SetInstanceRole(false, 0);
        state = std::make_unique<ProgramState>(*m_paths, session);
        window = std::make_unique<TfrmMain>(*state);
        window->SetQuestionSink(&questions);
        window->SetMessageSink(&questions);
        if (installMenus) {
            installMenus(*window);
        } else {
            window->InstallMenus(std::make_unique<RecordingMenus>(menuCalls));
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->FinishStartup();
    }

    // The program's end: the exit steps while the window still stands, then the window.
    void TearDown() override {
        if (state) state->RunExitSteps();
        window.reset();
        state.reset();
    }

    PictureView* Image(const char* name) const {
        return window->findChild<PictureView*>(QString::fromLatin1(name));
    }

    void Click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        PictureView* image = Image(name);
        ASSERT_NE(image, nullptr) << name;
        QTest::mouseClick(image, button, Qt::NoModifier, QPoint(10, 10));
    }

    void ClickAll(std::initializer_list<const char*> names) {
        for (const char* name : names) Click(name);
    }

    // The client area as painted on screen.
    QImage Screen() const {
        return window->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage SkinBitmap(std::string_view file) const {
        return LoadSkinBitmap(m_paths->Get(PathKind::DefaultSkinFolder) + std::string(file));
    }

    // The number on the painted number panel, read glyph by glyph from the right against the
    // skin's digit cells ('-' and 'E' included); points and ticks are not read.
    std::string ReadNumber() const {
        const QImage screen = Screen();
        const QImage digits = SkinBitmap(skin::kDigitalNumberFile);
        const lcd::LcdGeometry geometry = lcd::GeometryFor({});
        std::string text;
        for (int position = 1; position <= 15; ++position) {
            const QRect cell(lcd::kAreaLeft + 244 - 16 * position, geometry.numberTop + 6, lcd::kGlyphWidth,
                             geometry.glyphHeight);
            const QImage shown = screen.copy(cell);
            char found = 0;
            for (char c : std::string("0123456789-E")) {
                const auto x = lcd::GlyphCellX(c);
                if (shown == digits.copy(*x, lcd::kDigitCellY, lcd::kGlyphWidth, geometry.glyphHeight)) found = c;
            }
            if (found == 0) break;
            text.insert(text.begin(), found);
        }
        return text;
    }

    // Whether the mark strip on screen shows the mark's cell (new layout, one cell).
    bool MarkShown(int sourceX, int stripX) const {
        const QImage marks = SkinBitmap(skin::kDigitalMarkFile);
        const QImage shown = Screen().copy(lcd::kAreaLeft + stripX, lcd::GeometryFor({}).markTop, 14, 14);
        return shown == marks.copy(sourceX, 2, 14, 14);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<DataPaths> m_paths;
    InstanceSession* session = nullptr;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<TfrmMain> window;
    ScriptedQuestions questions;
    std::vector<std::string> menuCalls;
};

}  // namespace nubra::testing
