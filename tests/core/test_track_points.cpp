/*
 * Tests BuildTrackPoints, which turns Vp, Vs and density curves into three plotted tracks: as
 * given, or in impedance mode as Vp times density, Vs times density and Vp/Vs. Samples are walked
 * by index up to the shortest curve's length. A sample with a missing value in any curve, or with
 * a zero Vs in impedance mode, is dropped from all three tracks at once. Each track also gets an
 * extent, the min and max of its plotted values, and gapsBefore lists the drawn-point indices that
 * follow dropped samples.
 */
#include <gtest/gtest.h>

#include "core/workspace/track_points.h"

namespace {

using brimel::BuildTrackPoints;
using brimel::CurvePoints;

// Missing-value marker in the curves; ConvertVelocity returns the same value for a zero slowness.
constexpr double M = -999.25;

TEST(DisplaySwitch, ImpedanceModeShowsAiSiAndVpVs) {
    const CurvePoints vp{{3000}, {1200}}, vs{{1500}, {1200}}, den{{2.4}, {1200}};
    const auto tracks = BuildTrackPoints(vp, vs, den, true);
    EXPECT_EQ(tracks.track[0].x, (std::vector<double>{3000 * 2.4}));
    EXPECT_EQ(tracks.track[1].x, (std::vector<double>{1500 * 2.4}));
    // The third impedance track is Vp/Vs: 3000 / 1500 = 2.
    EXPECT_EQ(tracks.track[2].x, (std::vector<double>{2}));
    for (const auto& track : tracks.track) EXPECT_EQ(track.y, (std::vector<double>{1200}));

    const auto back = BuildTrackPoints(vp, vs, den, false);
    EXPECT_EQ(back.track[0].x, (std::vector<double>{3000}));
    EXPECT_EQ(back.track[1].x, (std::vector<double>{1500}));
    EXPECT_EQ(back.track[2].x, (std::vector<double>{2.4}));
}

// Vp is missing at depth 3 and density at depth 2, so only depths 1 and 4 survive in every track
// and in both modes.
TEST(DisplaySwitch, SampleWithAnyMissingValueIsLeftOutOfAllTracks) {
    const CurvePoints vp{{3000, 3100, M, 3300}, {1, 2, 3, 4}};
    const CurvePoints vs{{1500, 1550, 1600, 1650}, {1, 2, 3, 4}};
    const CurvePoints den{{2.4, M, 2.5, 2.6}, {1, 2, 3, 4}};
    for (bool impedance : {false, true}) {
        const auto tracks = BuildTrackPoints(vp, vs, den, impedance);
        for (const auto& track : tracks.track) EXPECT_EQ(track.y, (std::vector<double>{1, 4})) << impedance;
    }
}

// Vp/Vs has no value for a zero Vs, so impedance mode drops that sample, while elastic mode plots
// the zero Vs as it is.
TEST(DisplaySwitch, ZeroVsIsSkippedOnlyInImpedanceMode) {
    const CurvePoints vp{{3000, 3100}, {1, 2}}, vs{{0, 1550}, {1, 2}}, den{{2.4, 2.5}, {1, 2}};
    // Only the second sample is left: 3100 / 1550 = 2.
    EXPECT_EQ(BuildTrackPoints(vp, vs, den, true).track[2].x, (std::vector<double>{2}));
    EXPECT_EQ(BuildTrackPoints(vp, vs, den, false).track[1].x, (std::vector<double>{0, 1550}));
}

TEST(DisplaySwitch, DepthsComeFromEachTracksOwnList) {
    const CurvePoints vp{{3000}, {10}}, vs{{1500}, {20}}, den{{2.4}, {30}};
    const auto elastic = BuildTrackPoints(vp, vs, den, false);
    EXPECT_EQ(elastic.track[0].y[0], 10);
    EXPECT_EQ(elastic.track[1].y[0], 20);
    EXPECT_EQ(elastic.track[2].y[0], 30);
    const auto impedance = BuildTrackPoints(vp, vs, den, true);
    // In impedance mode the Vp/Vs track takes its depth from Vp's list (10), not density's (30).
    EXPECT_EQ(impedance.track[2].y[0], 10);
}

// Vs has two samples, so only indices 0 and 1 are read from the longer Vp and density curves.
TEST(DisplaySwitch, WalksOnlyTheCommonLength) {
    const CurvePoints vp{{3000, 3100, 3200}, {1, 2, 3}};
    const CurvePoints vs{{1500, 1550}, {1, 2}};
    const CurvePoints den{{2.4, 2.5, 2.6, 2.7}, {1, 2, 3, 4}};
    const auto tracks = BuildTrackPoints(vp, vs, den, true);
    EXPECT_EQ(tracks.track[0].x.size(), 2u);
    EXPECT_EQ(tracks.track[2].x.size(), 2u);
}

// Sample 3 is dropped for its missing Vp, so its Vs 1200 and density 2.2 stay out of the extents;
// density spans 2.0 to 2.5 over the remaining 2.0, 2.5 and 2.4.
TEST(DisplaySwitch, ExtentIsExactlyTheRangeOfPlottedValues) {
    const CurvePoints vp{{3000, 2500, M, 3500}, {1, 2, 3, 4}};
    const CurvePoints vs{{1500, 1000, 1200, 2000}, {1, 2, 3, 4}};
    const CurvePoints den{{2.0, 2.5, 2.2, 2.4}, {1, 2, 3, 4}};
    const auto tracks = BuildTrackPoints(vp, vs, den, false);
    ASSERT_TRUE(tracks.extent[0] && tracks.extent[1] && tracks.extent[2]);
    EXPECT_EQ(*tracks.extent[0], std::make_pair(2500.0, 3500.0));
    EXPECT_EQ(*tracks.extent[1], std::make_pair(1000.0, 2000.0)); // 1200 is left out with Vp
    EXPECT_EQ(*tracks.extent[2], std::make_pair(2.0, 2.5));
}

TEST(DisplaySwitch, NoCompleteSampleGivesEmptyTracks) {
    const CurvePoints vp{{M}, {1}}, vs{{1500}, {1}}, den{{2.4}, {1}};
    const auto tracks = BuildTrackPoints(vp, vs, den, true);
    for (int t = 0; t < 3; ++t) {
        EXPECT_TRUE(tracks.track[t].x.empty());
        EXPECT_FALSE(tracks.extent[t]);
    }
}

} // namespace

namespace {

// Impedance mode draws depths 1, 2, 5, 6, 8, so the gaps fall before drawn points 2 (depth 5) and
// 4 (depth 8). Elastic mode keeps the zero Vs at depth 4, giving gaps before points 2 (depth 4)
// and 5 (depth 8).
TEST(DisplaySwitch, GapsMarkWhereLeftOutSamplesWere) {
    // Samples 2 and 3 go (a missing Vp, a zero Vs in impedance mode), so does sample 6.
    const CurvePoints vp{{3000, 3100, M, 3200, 3300, 3400, 3500, 3600}, {1, 2, 3, 4, 5, 6, 7, 8}};
    const CurvePoints vs{{1500, 1550, 1600, 0, 1650, 1700, M, 1800}, {1, 2, 3, 4, 5, 6, 7, 8}};
    const CurvePoints den{{2.4, 2.4, 2.5, 2.5, 2.6, 2.6, 2.7, 2.7}, {1, 2, 3, 4, 5, 6, 7, 8}};
    const auto impedance = BuildTrackPoints(vp, vs, den, true);
    EXPECT_EQ(impedance.track[0].y, (std::vector<double>{1, 2, 5, 6, 8}));
    EXPECT_EQ(impedance.gapsBefore, (std::vector<std::size_t>{2, 4}));
    const auto plain = BuildTrackPoints(vp, vs, den, false);
    EXPECT_EQ(plain.track[1].y, (std::vector<double>{1, 2, 4, 5, 6, 8}));
    EXPECT_EQ(plain.gapsBefore, (std::vector<std::size_t>{2, 5}));
    // A gap before the first drawn point breaks nothing.
    const CurvePoints late{{M, 3000, 3100}, {1, 2, 3}}, s{{1500, 1500, 1500}, {1, 2, 3}}, d{{2, 2, 2}, {1, 2, 3}};
    // The dropped first sample precedes every drawn point, so no gap is recorded.
    EXPECT_TRUE(BuildTrackPoints(late, s, d, false).gapsBefore.empty());
}

} // namespace
