// The update window of a program whose update module is missing (this test runs from a folder
// with no lib/nubra/modules beside it): the check says to install the program again instead of
// reporting a failed connection, asks the server nothing, and leaves the window usable.
#include "platform/qt_text.h"
#include "tests/window/update_window_fixture.h"

namespace nubra::testing {
namespace {

TEST_F(UpdateWindowTest, WithoutItsModuleTheCheckAsksForAReinstallAndContactsNoServer) {
    OpenProgram();
    server.Set("/nubra/AppVer.php", {Record("3.90.00", server.Url("/dl/"), "Nubra-3.90.bin", 10)});
    TfrmUpdate& update = OpenUpdate();
    const int before = server.Requests();
    RunStep(update);
    EXPECT_EQ(update.Message(), u"更新機能を読み込めませんでした。\nNubraを再インストールしてください。"_qs);
    EXPECT_EQ(update.Step(), 1);  // still the check: nothing was found
    EXPECT_EQ(server.Requests(), before);
    // A second try says the same and the window stays.
    RunStep(update);
    EXPECT_EQ(update.Message(), u"更新機能を読み込めませんでした。\nNubraを再インストールしてください。"_qs);
    EXPECT_TRUE(update.isVisible());
}

}  // namespace
}  // namespace nubra::testing
