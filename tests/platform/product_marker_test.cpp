#include "platform/product_marker.h"

#include <gtest/gtest.h>

#include "platform/data_paths.h"
#include "platform/file_ops.h"
#include "tests/support/temp_folder.h"

// This test program carries a marker of its own, with blanks that the reader removes.
NUBRA_PRODUCT_MARKER("  Nubra Test ");

namespace nubra {
namespace {

std::string OwnProgram() { return RunningProgramFolder() + "product_marker_test"; }

TEST(ProductMarker, ReadsTheMarkerOfARealProgram) {
    EXPECT_EQ(ProductNameOf(OwnProgram()), "Nubra Test");
}

TEST(ProductMarker, EmptyWhenThereIsNoMarker) {
    test::TempFolder tmp;
    test::WriteTestFile(tmp.Path("text"), "not a program");
    EXPECT_EQ(ProductNameOf(tmp.Path("text")), "");
    EXPECT_EQ(ProductNameOf(tmp.Path("missing")), "");
    EXPECT_EQ(ProductNameOf("/bin/sh"), "");  // a program without our note
}

TEST(ProductMarker, ADamagedImageNeverReadsOutOfBounds) {
    const auto image = ReadWholeFile(OwnProgram());
    ASSERT_TRUE(image.has_value());
    for (std::size_t cut : {std::size_t{4}, std::size_t{16}, std::size_t{64}, image->size() / 2}) {
        const std::string name = ProductNameInImage(std::string_view(*image).substr(0, cut));
        EXPECT_TRUE(name.empty() || name == "Nubra Test") << cut;
    }
    std::string scrambled = *image;
    for (std::size_t i = 0x20; i < 0x40 && i < scrambled.size(); ++i) scrambled[i] = '\xFF';
    EXPECT_EQ(ProductNameInImage(scrambled), "");  // both tables point nowhere
}

}  // namespace
}  // namespace nubra
