// The crossplot's choices of samples: a depth range, a polygon, named zones,
// and the polygons and zone names it refuses.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/fluid/fluid_properties.h"
#include "core/rock/interface_rules.h"
#include "core/rockphysics/crossplot_selection.h"
#include "refusal.h"

namespace brimel {
namespace {

// The row's name as the test's.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
    // GoogleTest adds the returned string to each instance's name, so every row name must be
    // unique and use only letters, digits and underscores.
    return row.param.name;
}

// A quiet NaN stands for a value that is not a number: a NaN sample is never chosen, and a NaN
// range bound is refused.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Polygon kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// The layer's samples as a pick's statistics take them: from the sample at or
// just above the top to the one at or just above the bottom.
TEST(DepthRange, ChoosesTheSamplesOfTheLayerAsThePickDoes) {
    const std::vector<double> depths{99.5, 100, 100.5, 101, 101.5};
    EXPECT_EQ(SamplesInDepthRange(depths, 100, 101), (SampleMask{0, 1, 1, 1, 0}));
    // Top 100.2 falls between 100 and 100.5, so the sample just above it, 100, starts the layer.
    // Bottom 100.8 ends it at 100.5, which gives indices 1 and 2.
    EXPECT_EQ(SamplesInDepthRange(depths, 100.2, 100.8), (SampleMask{0, 1, 1, 0, 0}));
    EXPECT_EQ(SamplesInDepthRange(depths, 100.5, 100.5), (SampleMask{0, 0, 1, 0, 0}));
    // The sample 101.5 lies just above the top 102, yet nothing is chosen: a range past the well's
    // end takes no nearest sample.
    EXPECT_EQ(SamplesInDepthRange(depths, 102, 103), (SampleMask{0, 0, 0, 0, 0})); // below the well
    EXPECT_EQ(SamplesInDepthRange(depths, 98, 99), (SampleMask{0, 0, 0, 0, 0}));   // above it
    EXPECT_TRUE(Says(RefusalOf([&] { SamplesInDepthRange(depths, 101, 100); }), "top 101 is below its bottom 100"));
    EXPECT_TRUE(Says(RefusalOf([&] { SamplesInDepthRange(depths, kNaN, 100); }), "needs a top and a bottom"));
}

TEST(PolygonSelection, ChoosesTheSamplesInsideAndNeverAMissingOne) {
    // A concave L: (1.5, 1.5) sits in its notch, outside.
    const Polygon l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<double> x{0.5, 1.5, 1.5, 0.5, 3, kMissingSample, 0.5, kNaN};
    const std::vector<double> y{0.5, 0.5, 1.5, 1.5, 0.5, 0.5, kMissingSample, 0.5};
    // Of the eight pairs, the first two lie in the L's lower arm and the fourth in its upper arm.
    // (3, 0.5) is outside. A missing or NaN value on either axis drops the pair, whatever its
    // other value.
    EXPECT_EQ(SamplesInPolygon(x, y, l), (SampleMask{1, 1, 0, 1, 0, 0, 0, 0}));
}

TEST(PolygonSelection, NeverChoosesTheMissingValueEvenWhenThePolygonCoversIt) {
    const Polygon wide{{-2000, -2000}, {0, -2000}, {0, 0}, {-2000, 0}};
    // The square spans -2000 to 0 on both axes, which by the test's name covers the missing-value
    // marker. That pair is still dropped, while (-10, -10) is chosen.
    EXPECT_EQ(SamplesInPolygon({kMissingSample, -10}, {-10, -10}, wide), (SampleMask{0, 1}));
}

TEST(PolygonSelection, RefusesCurvesOfDifferentLengths) {
    // The refusal names both curve lengths, x first.
    EXPECT_TRUE(Says(RefusalOf([] { SamplesInPolygon({1, 2}, {1}, kSquare); }), "2 samples and its y curve 1"));
}

// One case for RequirePolygon. The name becomes the test name through RowName, and a non-empty
// refusal is a text that the message must match through Says.
struct PolygonRow {
    const char* name;
    Polygon polygon;
    const char* refusal; // "" when accepted
};

// GoogleTest prints a parameter through PrintTo in failure output, and only the row name is
// printed, not its points.
void PrintTo(const PolygonRow& row, std::ostream* os) {
    *os << row.name;
}

class Polygons : public ::testing::TestWithParam<PolygonRow> {};

TEST_P(Polygons, AreSimpleWithThreePointsOrMore) {
    const std::string message = RefusalOf([] { RequirePolygon(GetParam().polygon); });
    // An accepted polygon must leave no message at all, not just one that lacks the expected text.
    if (std::string(GetParam().refusal).empty())
        EXPECT_EQ(message, "");
    else
        EXPECT_TRUE(Says(message, GetParam().refusal));
}

// Repeats count once: ThreeWithARepeat has 2 distinct points, while a closing copy of the first
// point or a doubled corner is accepted. CornerOnASide puts (1, 0) on the side from (0, 0) to (2,
// 0). FoldsBack runs from (2, 0) back to (1, 0) along that side. OnALine has three collinear
// points. The NaN in the second point is reported as point 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, Polygons,
    ::testing::Values(PolygonRow{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, ""},
                      PolygonRow{"TwoPoints", {{0, 0}, {1, 0}}, "at least 3 different points; this one has 2"},
                      PolygonRow{"ThreeWithARepeat", {{0, 0}, {1, 0}, {1, 0}}, "this one has 2"},
                      PolygonRow{"ClosedByTheFirstPoint", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}, ""},
                      PolygonRow{"DoubleClickedCorner", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, ""},
                      PolygonRow{"BowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "crosses itself: side 1"},
                      PolygonRow{"CornerOnASide", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, "crosses itself"},
                      PolygonRow{"FoldsBack", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, "folds back"},
                      PolygonRow{"OnALine", {{0, 0}, {1, 1}, {2, 2}}, "folds back"},
                      PolygonRow{"NotANumber", {{0, 0}, {1, kNaN}, {0, 1}}, "Point 2 of the polygon is not a number"},
                      PolygonRow{"Concave", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, ""}),
    RowName<PolygonRow>);

TEST(PolygonSelection, RefusesABadPolygonBeforeChoosing) {
    // A single sample and a bow tie: the polygon is refused before any sample is looked at.
    EXPECT_TRUE(Says(RefusalOf([] {
                         SamplesInPolygon({1}, {1}, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
                     }),
                     "crosses itself"));
}

TEST(DepthSpans, JoinNeighbouringChosenSamplesAndBreakAtMissingDepths) {
    const std::vector<double> depths{100, 100.5, 101, 101.5, kMissingSample, 102.5, 103, 103.5};
    // Samples 0 and 1 give 100 to 100.5, and unchosen sample 2 ends that span. Samples 3 to 6 are
    // chosen, but the missing depth at 4 splits them into 101.5 alone and 102.5 to 103. The
    // missing sample itself joins no span.
    const std::vector<DepthSpan> spans = ChosenDepthSpans(depths, {1, 1, 0, 1, 1, 1, 1, 0});
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].top, 100);
    EXPECT_EQ(spans[0].bottom, 100.5);
    EXPECT_EQ(spans[1].top, 101.5);
    EXPECT_EQ(spans[1].bottom, 101.5);
    EXPECT_EQ(spans[2].top, 102.5);
    EXPECT_EQ(spans[2].bottom, 103);
    // A choice whose length differs from the depths is refused, and the message names both counts.
    EXPECT_TRUE(Says(RefusalOf([&] { ChosenDepthSpans(depths, {1}); }), "8 samples and the choice 1"));
}

TEST(ZoneCurve, NumbersEachSampleByTheFirstZoneHoldingIt) {
    const std::vector<CrossplotZone> zones{{"gas sand", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                           {"brine sand", {{0.5, 0}, {3, 0}, {3, 1}, {0.5, 1}}}};
    // Zones are numbered from 1 in list order. 0.25 gets 1, 2 gets 2 as it lies only in brine
    // sand, and 5 and the missing x get the missing value.
    const std::vector<double> x{0.25, 0.75, 2, 5, kMissingSample};
    const std::vector<double> y{0.5, 0.5, 0.5, 0.5, 0.5};
    // 0.75 is in both: the first zone keeps it.
    EXPECT_EQ(ZoneCurve(x, y, zones), (std::vector<double>{1, 1, 2, kMissingSample, kMissingSample}));
    // With no zones, every sample gets the missing value.
    EXPECT_EQ(ZoneCurve(x, y, {}), std::vector<double>(5, kMissingSample));
}

TEST(ZoneCurve, NamesTheZoneWhosePolygonIsRefused) {
    const std::vector<CrossplotZone> zones{{"shale", {{0, 0}, {1, 0}}}};
    // The polygon's refusal is prefixed with the zone's quoted name.
    EXPECT_TRUE(Says(RefusalOf([&] { ZoneCurve({0}, {0}, zones); }), "Zone \"shale\": A polygon needs"));
}

TEST(ZoneName, IsNotEmptyNotTakenAndNotTooLong) {
    const std::vector<CrossplotZone> zones{{"gas sand", kSquare}, {"shale", kSquare}};
    EXPECT_EQ(RefusalOf([&] { RequireZoneName("brine sand", zones); }), "");
    // A name made only of blanks counts as empty.
    EXPECT_TRUE(Says(RefusalOf([&] { RequireZoneName(" \t", zones); }), "Zone name: a zone needs a name"));
    // A clash names the other zone counted from 1: shale sits at index 1, so it is zone 2. The
    // rename case below passes that same index 1 so the zone is not checked against itself.
    EXPECT_TRUE(Says(RefusalOf([&] { RequireZoneName("shale", zones); }), "\"shale\" is already taken by zone 2"));
    // Renaming a zone to its own name is no clash.
    EXPECT_EQ(RefusalOf([&] { RequireZoneName("shale", zones, 1); }), "");
    // The interfaces' length limit, counted in characters: at it and one past.
    const std::string longest(kLongestName, 'z');
    EXPECT_EQ(RefusalOf([&] { RequireZoneName(longest, zones); }), "");
    // One character past kLongestName is refused, and the message shows that limit as 256.
    EXPECT_TRUE(Says(RefusalOf([&] { RequireZoneName(longest + "z", zones); }),
                     "Zone name: at most 256 characters; this one has 257"));
    std::string accented;
    for (std::size_t i = 0; i < kLongestName; ++i) accented += "\u00E9";
    // Each é takes two UTF-8 bytes, so this name has twice kLongestName bytes, yet it is accepted
    // because the limit counts characters.
    EXPECT_EQ(RefusalOf([&] { RequireZoneName(accented, zones); }), "");
}

} // namespace
} // namespace brimel
