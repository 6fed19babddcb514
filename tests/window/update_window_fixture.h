// The update window's test fixture: the real window opened through the calculator's menus,
// a plain HTTP server on 127.0.0.1 set as the update address, and a signer whose public key the
// program trusts.
#pragma once

#include <QPushButton>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "settings/data_folder.h"
#include "shell/menus/calculator_menus.h"
#include "tests/update/local_http_server.h"
#include "tests/update/test_signer.h"
#include "tests/window/window_fixture.h"
#include "update/update_settings.h"
#include "update/update_window.h"
#include "update/update_window_plug.h"

namespace nubra::testing {

using test::HttpReply;
using test::LocalHttpServer;

inline std::string Record(const std::string& version, const std::string& base, const std::string& file, std::size_t size) {
    return "[NubraAppVer][Ver]" + version + "[Url]" + base + "[Fil]" + file + "[Siz]" + std::to_string(size) + "[Last][End]";
}

using Signer = test::TestSigner;

class UpdateWindowTest : public WindowTest {
protected:
    void OpenProgram() {
        Open(true, [this](TfrmMain& main) {
            menus = &InstallCalculatorMenus(main);
            PlugUpdateWindow(*menus, main);
        });
        state->Settings().Write(settings::kUpdateHost, server.Url());
        state->Settings().Write(settings::kUpdateKey, signer.PublicHex());
    }

    TfrmUpdate& OpenUpdate() {
        menus->Run(MenuCommand::ToggleUpdateCheck);
        TfrmUpdate* update = window->findChild<TfrmUpdate*>();
        EXPECT_NE(update, nullptr);
        update->SetLauncher([this](const std::string& path) {
            launched.push_back(path);
            return false;  // the program stays for the test
        });
        return *update;
    }

    // Presses the button and waits for the step's outcome.
    void RunStep(TfrmUpdate& update) {
        QSignalSpy finished(&update, &TfrmUpdate::stepFinished);
        QTest::mouseClick(update.findChild<QPushButton*>(u"Runs"_qs), Qt::LeftButton);
        if (finished.isEmpty()) {
            ASSERT_TRUE(finished.wait(8000));
        }
    }

    void Offer(const std::string& file, const std::string& content, bool signature = true) {
        server.Set("/nubra/AppVer.php", {Record("3.90.00", server.Url("/dl/"), file, content.size())});
        server.Set("/dl/" + file, {content});
        if (signature) server.Set("/dl/" + file + ".sig", {signer.Sign(content)});
    }

    std::string DataFile(const std::string& name) const { return m_paths->Get(PathKind::DataFolder) + name; }

    LocalHttpServer server;
    Signer signer;
    CalculatorMenus* menus = nullptr;
    std::vector<std::string> launched;
};

}  // namespace nubra::testing
