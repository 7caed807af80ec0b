/*
 * Checks the linear Rpp approximations against hand-worked values for one shale-over-gas
 * interface, then against general rules. Every form equals the intercept A at 0°. Each stays
 * within 0.01 of Zoeppritz up to 20° for a weak contrast. Aki-Richards gives no value past the
 * critical angle, while Shuey's forms still do. A zero mean Vs is an error, and the approximation
 * keys round-trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/base/error.h"
#include "core/rock/approximations.h"
#include "core/rock/reflectivity.h"

using namespace brimel;

namespace {

// 2438, 1006, 2.25 over 2600, 1700, 2.05:
//   mean Vp 2519, ΔVp/V̄p = 162/2519;  mean Vs 1353, ΔVs/V̄s = 694/1353;
//   mean ρ 2.15, Δρ/ρ̄ = -0.2/2.15.
//   A = ½(162/2519 - 0.2/2.15)                          = -0.0143560105985
//   B = 81/2519 - 2 (1353/2519)² (-0.2/2.15 + 1388/1353) = -0.5060879249258
//   C = 81/2519                                          =  0.0321556173085
// At 30°: sin² = 1/4, tan² = 1/3, so Shuey two-term = A + B/4 and
// three-term = A + B/4 + C/12.
// Aki-Richards at 30°: p = 0.5/2438, sin θ₂ = 1300/2438 = 0.533224, θ₂ = 32.2235°,
//   θ = 31.1118°, cos²θ = 0.7330116, 4p²V̄s² = 1353²/2438² = 0.3079840;
//   R = ½(1 - 0.3079840)(-0.0930233) + 0.0643112/(2 · 0.7330116) - 0.3079840 · 0.5129342
//     = -0.1462945174.
const ElasticPair kShaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};
// A, B and C from the comment above, written to full double precision. The table's expected values
// are built from them.
constexpr double kA = -0.014356010598521048, kB = -0.5060879249258394, kC = 0.03215561730845574;

TEST(ShueyTerms, HandWorked) {
    const ShueyTerms t = ShueyTermsOf(kShaleOverGas);
    EXPECT_NEAR(t.A, kA, 1e-13);
    EXPECT_NEAR(t.B, kB, 1e-13);
    EXPECT_NEAR(t.C, kC, 1e-13);
    double intercept = 0, gradient = 0; // the same linearisation as the intercept/gradient chart
    InterceptGradient(kShaleOverGas, intercept, gradient);
    // The tolerance is tighter than for A, B and C because both routes must agree to rounding, not
    // just to the hand-worked value.
    EXPECT_NEAR(t.A, intercept, 1e-15);
    EXPECT_NEAR(t.B, gradient, 1e-15);
}

struct ApproximationCase {
    Approximation kind;
    double degrees;
    double expected;
};

// Lets gtest print a failing case as its key and angle instead of raw bytes.
void PrintTo(const ApproximationCase& c, std::ostream* os) {
    *os << ApproximationKey(c.kind) << " at " << c.degrees << " degrees";
}

class ApproximationTable : public ::testing::TestWithParam<ApproximationCase> {};

TEST_P(ApproximationTable, HandWorkedValues) {
    const ApproximationCase& c = GetParam();
    // An empty optional means the form has no value at that angle. The ASSERT stops the test
    // before the value is read.
    const std::optional<double> value = ApproximateRpp(c.kind, c.degrees, kShaleOverGas);
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, c.expected, 1e-9);
}

// At 30°, two-term is A + B/4 = -0.0143560 - 0.1265220 = -0.1408780. Three-term adds C/12 =
// 0.0026796, giving -0.1381984.
INSTANTIATE_TEST_SUITE_P(ShaleOverGas, ApproximationTable,
                         ::testing::Values(ApproximationCase{Approximation::AkiRichards, 0, kA},
                                           ApproximationCase{Approximation::ShueyTwoTerm, 0, kA},
                                           ApproximationCase{Approximation::ShueyThreeTerm, 0, kA},
                                           ApproximationCase{Approximation::ShueyTwoTerm, 30, kA + kB / 4},
                                           ApproximationCase{Approximation::ShueyThreeTerm, 30, kA + kB / 4 + kC / 12},
                                           ApproximationCase{Approximation::AkiRichards, 30, -0.14629451736565602}));

// At normal incidence all three reduce to the intercept, whatever the layers.
class AtNormalIncidence : public ::testing::TestWithParam<ElasticPair> {};

TEST_P(AtNormalIncidence, EveryApproximationEqualsA) {
    const ElasticPair& layers = GetParam();
    const double A = ShueyTermsOf(layers).A;
    for (Approximation kind : AllApproximations()) {
        const std::optional<double> value = ApproximateRpp(kind, 0, layers);
        ASSERT_TRUE(value) << ApproximationKey(kind);
        EXPECT_NEAR(*value, A, 1e-15) << ApproximationKey(kind);
    }
}

// The third pair is the first turned upside down, so every difference changes sign while the means
// stay the same, and A becomes +0.0143560.
INSTANTIATE_TEST_SUITE_P(Interfaces, AtNormalIncidence,
                         ::testing::Values(kShaleOverGas, ElasticPair{3000, 1500, 2.4, 4200, 2300, 2.55},
                                           ElasticPair{2600, 1700, 2.05, 2438, 1006, 2.25}));

// Each form at each whole degree from 0 to 20 is compared with the exact Zoeppritz value.
TEST(Approximations, StayWithinOneHundredthOfZoeppritzUpTo20DegreesForAWeakContrast) {
    const ElasticPair weak{3000, 1500, 2.30, 3150, 1600, 2.36};
    for (Approximation kind : AllApproximations()) {
        for (int angle = 0; angle <= 20; ++angle) {
            const std::optional<double> value = ApproximateRpp(kind, angle, weak);
            ASSERT_TRUE(value);
            EXPECT_NEAR(*value, ZoeppritzRpp(angle, weak), 0.01) << ApproximationKey(kind) << " at " << angle;
        }
    }
}

TEST(Approximations, AkiRichardsHasNoValuePastTheCriticalAngle) {
    // asin(2500/4000) = 38.68°, so 38° still has a value and every whole degree from 39 on has
    // none.
    const ElasticPair critical38{2500, 1200, 2.3, 4000, 2200, 2.6}; // asin(2500/4000) = 38.68°
    const OptionalCurve curve = ApproximationCurve(Approximation::AkiRichards, critical38);
    EXPECT_TRUE(curve[38]);
    for (int angle = 39; angle < kAngleCount; ++angle) EXPECT_FALSE(curve[angle]) << angle;
    const OptionalCurve shuey = ApproximationCurve(Approximation::ShueyThreeTerm, critical38);
    EXPECT_TRUE(shuey[45]); // Shuey's forms need no transmitted angle
}

TEST(Approximations, AZeroMeanIsAnError) {
    // Vs of 0 in both layers gives a mean Vs of 0, which every form must refuse, not just the ones
    // that divide by it.
    const ElasticPair zeroVs{2438, 0, 2.25, 2600, 0, 2.05};
    for (Approximation kind : AllApproximations()) EXPECT_THROW(ApproximateRpp(kind, 10, zeroVs), Error);
}

TEST(ApproximationKeys, RoundTripAndRejectUnknownNames) {
    // Every key maps back to its kind. The near-miss names below yield an empty result instead of
    // a kind.
    for (Approximation kind : AllApproximations()) EXPECT_EQ(ApproximationFromKey(ApproximationKey(kind)), kind);
    EXPECT_FALSE(ApproximationFromKey("shuey"));
    EXPECT_FALSE(ApproximationFromKey("Aki-Richards"));
}

TEST(ApproximationOverlaySetting, NoneIsShownByDefault) {
    // A default-constructed overlay set has no approximation switched on.
    const ApproximationOverlays overlays;
    EXPECT_FALSE(overlays.any());
}

} // namespace
