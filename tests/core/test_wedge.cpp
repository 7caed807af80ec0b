/*
 * Tests WedgeTuning, which for a layer pair, a wavelet, a largest thickness and one angle gives
 * the top and base Rpp and, at each thickness tau on the wavelet's sample step, the amplitude
 * topRpp + baseRpp * w(tau). It also tests the tuning point picked from that curve, how many
 * thicknesses are made, the inputs that are refused with their messages, and WedgeSectionOf.
 * WedgeSectionOf lays a trace for each thickness of a Wedge built from the same wavelet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

#include "core/rock/reflectivity.h"
#include "core/seismic/wavelet.h"
#include "core/seismic/wedge.h"
#include "refusal.h"

using namespace brimel;

namespace {

// Two triples, upper layer first; kGasOverShale swaps them, so ZoeppritzRpp of it is the
// reflection at the base of the wedge.
const ElasticPair kShaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};
const ElasticPair kGasOverShale{2600, 1700, 2.05, 2438, 1006, 2.25};

// At normal incidence R_base = -R_top, so the amplitude is R_top (1 - w(tau)),
// largest where the Ricker's side lobe is deepest: sqrt(6) / (2 pi f) = 15.6 ms,
// 1 + 2 exp(-1.5) = 1.4463; on the 1 ms grid, 16 ms and 1 - w(16 ms) = 1.44493.
TEST(Wedge, TuningReferenceAtNormalIncidence) {
    // A 1 ms wavelet step and a 50 ms largest thickness give round(0.05 / 0.001) + 1 = 51
    // thicknesses.
    const Wedge wedge = WedgeTuning(kShaleOverGas, RickerWavelet(25, 0.001, 0.128), 0.05, 0);
    EXPECT_EQ(wedge.topRpp, ZoeppritzRpp(0, kShaleOverGas));
    EXPECT_EQ(wedge.baseRpp, ZoeppritzRpp(0, kGasOverShale));
    EXPECT_NEAR(wedge.baseRpp, -wedge.topRpp, 1e-15);
    ASSERT_EQ(wedge.thickness.size(), 51u); // 0 to 50 ms, both ends
    EXPECT_EQ(wedge.thickness.front(), 0.0);
    EXPECT_NEAR(wedge.thickness.back(), 0.05, 1e-15);
    EXPECT_NEAR(wedge.amplitude.front(), 0.0, 1e-15); // no thickness, no reflection
    // 16 ms is the grid point nearest the 15.6 ms side-lobe minimum, so the largest amplitude
    // falls there.
    EXPECT_NEAR(wedge.tuningThickness, 0.016, 1e-12);
    EXPECT_NEAR(wedge.tuningAmplitude / wedge.topRpp, 1.4449, 1e-4);
    EXPECT_NEAR(wedge.tuningAmplitude / wedge.topRpp, 1 - RickerAt(25, 0.016), 1e-12);
}

TEST(Wedge, AnAngleUsesTheSameAngleAtTopAndBase) {
    const Wedge wedge = WedgeTuning(kShaleOverGas, RickerWavelet(25, 0.001, 0.128), 0.01, 20);
    EXPECT_EQ(wedge.topRpp, ZoeppritzRpp(20, kShaleOverGas));
    EXPECT_EQ(wedge.baseRpp, ZoeppritzRpp(20, kGasOverShale));
    const double tau = wedge.thickness[7];
    // With a 1 ms step, index 7 is tau = 7 ms, and one angle, 20 degrees, feeds both Rpp values in
    // the sum.
    EXPECT_NEAR(wedge.amplitude[7], wedge.topRpp + wedge.baseRpp * RickerAt(25, tau), 1e-15);
}

// 0.0994 / 0.001 = 99.4 rounds to 99 and gives 100 thicknesses, while 99.6 rounds to 100 and gives
// 101. A zero largest thickness still gives the single thickness 0.
TEST(Wedge, CountIsRoundOfMaxOverDtPlusOne) {
    const Wavelet w = RickerWavelet(25, 0.001, 0.128);
    EXPECT_EQ(WedgeTuning(kShaleOverGas, w, 0, 0).thickness.size(), 1u);
    EXPECT_EQ(WedgeTuning(kShaleOverGas, w, 0.0994, 0).thickness.size(), 100u);
    EXPECT_EQ(WedgeTuning(kShaleOverGas, w, 0.0996, 0).thickness.size(), 101u);
}

// One refused call: the layers, largest thickness and angle passed to WedgeTuning, and the text
// the refusal must carry. name also names the generated test.
struct WedgeRefusal {
    const char* name;
    const ElasticPair layers;
    double maxThickness;
    int angle;
    const char* message;
};

// Prints only the name, so gtest shows a readable case label instead of the struct's bytes.
void PrintTo(const WedgeRefusal& c, std::ostream* os) {
    *os << c.name;
}

class WedgeRefusals : public ::testing::TestWithParam<WedgeRefusal> {};

// RefusalOf runs the call, which must be refused, and Says checks the refusal against c.message.
// The wavelet is the same for every case.
TEST_P(WedgeRefusals, Refused) {
    const WedgeRefusal& c = GetParam();
    EXPECT_TRUE(
        Says(RefusalOf([&] { WedgeTuning(c.layers, RickerWavelet(25, 0.001, 0.128), c.maxThickness, c.angle); }),
             c.message));
}

// With upper Vp 2500 and lower Vp 4000, asin(2500 / 4000) = 38.68 degrees, so 39 is past it. 1e5 s
// on a 1 ms step would be 1e8 + 1 thicknesses, over the cap of ten million.
INSTANTIATE_TEST_SUITE_P(
    Cases, WedgeRefusals,
    ::testing::Values(WedgeRefusal{"negativeThickness", kShaleOverGas, -0.001, 0,
                                   "The maximum thickness must be 0 s or more (it is -0.001 s)"},
                      WedgeRefusal{"angle90", kShaleOverGas, 0.05, 90, "Angles: 90 degrees is outside 0 to 89"},
                      WedgeRefusal{"pastCritical", ElasticPair{2500, 1200, 2.3, 4000, 2200, 2.6}, 0.05, 39,
                                   "Rpp at 39 degrees: the angle is past the critical angle (38.68 degrees)"},
                      WedgeRefusal{"tooManyThicknesses", kShaleOverGas, 1e5, 0,
                                   "The wedge would have 100,000,001 thicknesses; at most 10,000,000 are made"}),
    [](const auto& test) { return std::string(test.param.name); });

// A three-sample wavelet and a 2 ms largest thickness give thicknesses 0, 1 and 2 ms, hence three
// traces, small enough to write every sample by hand.
TEST(WedgeSection, EachTraceIsTheTopAndTheShiftedBase) {
    const Wavelet w{0.001, {-0.001, 0, 0.001}, {-0.5, 1, -0.25}};
    const Wedge wedge = WedgeTuning(kShaleOverGas, w, 0.002, 0);
    const WedgeSection section = WedgeSectionOf(wedge, w);
    // From the wavelet's first time (-1 ms) to the thickest base's last (2 + 1 ms).
    ASSERT_EQ(section.times.size(), 5u);
    EXPECT_NEAR(section.times.front(), -0.001, 1e-15);
    EXPECT_NEAR(section.times.back(), 0.003, 1e-15);
    ASSERT_EQ(section.traces.size(), 3u);
    const double top = wedge.topRpp, base = wedge.baseRpp;
    // Trace 2 has its base 2 ms below the top, so at t = 1 ms the top's last sample (-0.25)
    // overlaps the base's first (-0.5).
    const double thickest[5] = {-0.5 * top, top, -0.25 * top - 0.5 * base, base, -0.25 * base};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(section.traces[2][k], thickest[k], 1e-15) << k;
    // At the top (t = 0) each trace is the tuning curve's amplitude.
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(section.traces[j][1], wedge.amplitude[j], 1e-15) << j;
}

} // namespace
