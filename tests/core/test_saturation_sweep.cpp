/*
 * Checks SweepSaturation, which substitutes fluids into one layer of a shale-over-sand pair across
 * Sw. It returns a Wood's and a patchy curve, whose points carry velocities, density, and the
 * intercept, gradient and Rpp at the set angle. Invalid settings throw Error.
 */
#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/fluid/gassmann.h"
#include "core/rockphysics/saturation_sweep.h"

namespace {

using namespace brimel;

// A shale over the reference brine sand; brine 2.8 / 1.05, gas 0.05 / 0.2.
SweepInput ShaleOverSand() {
    SweepInput in;
    in.inSitu = {2800, 1300, 2.4, 3000, 1500, 2.25};
    in.porosity = 0.25;
    in.mineralModulus = 37;
    in.fluidBefore = {2.8, 1.05};
    in.brine = {2.8, 1.05};
    in.hydrocarbon = {0.05, 0.2};
    // 11 steps give Sw 0, 0.1, …, 1, so points[3] is Sw 0.3, the front is Sw 0 and the back is Sw
    // 1.
    in.steps = 11;
    return in;
}

TEST(SaturationSweep, FollowsGassmannAtEverySw) {
    const SaturationSweep sweep = SweepSaturation(ShaleOverSand());
    ASSERT_EQ(sweep.curves[0].law, MixingLaw::Wood);
    ASSERT_EQ(sweep.curves[1].law, MixingLaw::Patchy);
    const SweepPoint& wood03 = sweep.curves[0].points[3];
    EXPECT_DOUBLE_EQ(wood03.sw, 0.3);
    EXPECT_NEAR(*wood03.vp, 2605.0751, 5e-5);
    // 2.25 − 0.25 × 1.05 + 0.25 × (0.3 × 1.05 + 0.7 × 0.2) = 2.10125: the in-situ density with the
    // brine replaced by the Sw 0.3 mix.
    EXPECT_NEAR(*wood03.density, 2.10125, 1e-9);
    // Full brine is the in-situ rock; full gas is the same for both laws.
    for (const SweepCurve& curve : sweep.curves) {
        // The in-situ fluid is brine, so Sw 1 gives back the in-situ lower Vp of 3000.
        EXPECT_NEAR(*curve.points.back().vp, 3000, 1e-9);
        EXPECT_NEAR(*curve.points.front().vp, 2640.5628, 5e-5);
    }
    // Between the ends, patchy mixing stays stiffer than Wood's.
    for (size_t i = 1; i + 1 < sweep.curves[0].points.size(); ++i)
        EXPECT_GT(*sweep.curves[1].points[i].vp, *sweep.curves[0].points[i].vp) << i;
}

TEST(SaturationSweep, InterfaceTermsUseTheSubstitutedLayer) {
    SweepInput in = ShaleOverSand();
    in.angle = 20;
    const SaturationSweep lower = SweepSaturation(in);
    const SweepPoint& p = lower.curves[0].points[0];
    // By default the lower sand is substituted. Pairing the unchanged shale with the Sw 0 point
    // reproduces the sweep's intercept, gradient and Rpp at 20 degrees.
    const ElasticPair pair{2800, 1300, 2.4, *p.vp, *p.vs, *p.density};
    double a = 0, b = 0;
    InterceptGradient(pair, a, b);
    EXPECT_DOUBLE_EQ(*p.intercept, a);
    EXPECT_DOUBLE_EQ(*p.gradient, b);
    EXPECT_DOUBLE_EQ(*p.rpp, ZoeppritzRpp(20, pair));

    in.substituteUpper = true; // the shale, now with the same pores, changes instead
    const SaturationSweep upperSweep = SweepSaturation(in);
    const SweepPoint& upper = upperSweep.curves[0].points[0];
    // The gas-filled shale slows, and its intercept rises above the sand case's.
    EXPECT_LT(*upper.vp, 2800);
    EXPECT_GT(*upper.intercept, a);
}

TEST(SaturationSweep, RefusesBadSettingsAndABadRock) {
    // Each refusal starts again from the default input: a single step, an angle of 46 degrees,
    // zero porosity.
    SweepInput in = ShaleOverSand();
    in.steps = 1;
    EXPECT_THROW(SweepSaturation(in), Error);
    in = ShaleOverSand();
    in.angle = 46;
    EXPECT_THROW(SweepSaturation(in), Error);
    in = ShaleOverSand();
    in.porosity = 0;
    EXPECT_THROW(SweepSaturation(in), Error);
}

} // namespace
