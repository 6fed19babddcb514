#include "tape/tape.h"

#include <gtest/gtest.h>

namespace nubra {
namespace {

TEST(TapeStore, StartsEmpty) {
    Tape tape;
    EXPECT_EQ(tape.Count(), 0);
}

}  // namespace
}  // namespace nubra
