// The default colours: the interface palette's turn, and a percentile
// curve's colour by its level.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/workspace/interface_palette.h"

using namespace brimel;

namespace {

// One row of the table: a percentile level and the exact colour PercentileColour must return for
// it.
struct LevelColour {
    double level;
    std::uint32_t colour;
};

class PercentileColourTest : public ::testing::TestWithParam<LevelColour> {};

TEST_P(PercentileColourTest, RunsFromTealThroughGreenToOrange) {
    // The level is streamed after the check so a failure names the row that broke.
    EXPECT_EQ(PercentileColour(GetParam().level), GetParam().colour) << GetParam().level;
}

// Levels of 0.5 and 99.5 must take the same colours as 10 and 90, the ends of the run.
INSTANTIATE_TEST_SUITE_P(Levels, PercentileColourTest,
                         ::testing::Values(LevelColour{0.5, 0x00d9d9}, LevelColour{10, 0x00d9d9},
                                           LevelColour{50, 0x48d900}, LevelColour{90, 0xd94800},
                                           LevelColour{99.5, 0xd94800}));

TEST(PercentileColourTest, TheThreeUsualLevelsDiffer) {
    // A set keeps one copy of equal values, so a size of three means 10, 50 and 90 each got their
    // own colour.
    const std::set<std::uint32_t> colours = {PercentileColour(10), PercentileColour(50), PercentileColour(90)};
    EXPECT_EQ(colours.size(), 3u);
}

} // namespace
