// The calculator window's pictures: a skin applied while the program runs reads its files
// afresh, though the start reuses what it has just read.
#include <gtest/gtest.h>

#include <QImage>

#include "display/skin_files.h"
#include "settings/data_folder.h"
#include "shell/ui/main_skin.h"
#include "skins/standard_skin_copy.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

// The test swaps the back panel picture of a copied standard skin for a plain red one, loads the
// skin, and then overwrites the same file with blue. Applying the same plan before and after the
// change shows whether the second application really goes back to the disk.
QImage Background(QRgb colour) {
    QImage picture(272, 400, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(MainSkinTest, AnotherApplicationReadsTheSkinFilesAgain) {
    test::TempFolder data;
    const DataPaths paths(data.Path("Nubra/"), NUBRA_TEST_PROGRAM_DIR);
    ASSERT_TRUE(PrepareDataFolder(paths));
    ASSERT_TRUE(CopyStandardSkin(ShippedStandardSkinFolder(NUBRA_TEST_PROGRAM_DIR), paths).complete);
    const std::string standard = paths.Get(PathKind::DefaultSkinFolder);
    const std::string background = standard + std::string(skin::kBackPanelFile);
    ASSERT_TRUE(Background(qRgb(200, 0, 0)).save(QString::fromStdString(background), "BMP"));

    MainSkin skin;
    skin.LoadStandard(standard);
    SkinApplyPlan plan;
    plan.loads.push_back({skin::kBackPanelFile, background});
    // Red is right here whether the picture is reused from the load or read again; only the second
    // call can tell the two apart.
    skin.CarryOut(plan, 1);
    EXPECT_EQ(skin.Background().pixel(5, 5), qRgb(200, 0, 0));

    // Path and plan stay the same, so a picture remembered by its path would still come out red.
    ASSERT_TRUE(Background(qRgb(0, 0, 200)).save(QString::fromStdString(background), "BMP"));
    skin.CarryOut(plan, 1);
    EXPECT_EQ(skin.Background().pixel(5, 5), qRgb(0, 0, 200)) << "the file as it is now, not as it was at start";
}

}  // namespace
}  // namespace nubra
