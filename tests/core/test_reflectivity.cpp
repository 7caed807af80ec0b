/*
 * Checks the exact P-wave reflection coefficient ZoeppritzRpp of two elastic layers against
 * tabulated values and against its own identities: the impedance contrast at normal incidence, no
 * reflection from identical layers, and a sign flip when the layers swap. It also checks the
 * critical-angle and invalid-input failures, which throw Error with a message naming the angle and
 * the cause, and the linear intercept and gradient from InterceptGradient. MessageOf turns a throw
 * into its text so the exact wording can be compared.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "core/base/error.h"
#include "core/rock/reflectivity.h"

using namespace brimel;

namespace {

// Each pair lists the upper layer's Vp, Vs and density, then the lower layer's. Here the lower
// impedance is smaller, 2.05 × 2600 = 5330 against 2.25 × 2438 = 5485.5, so Rpp at 0 degrees is
// (5330 − 5485.5) / (5330 + 5485.5) ≈ −0.014378, the table's first row.
const ElasticPair kShaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};
// The lower Vp is faster, so there is a critical angle at arcsin(3000 / 4200) ≈ 45.58 degrees,
// which lies above every angle of the curve.
const ElasticPair kFastBelow{3000, 1500, 2.4, 4200, 2300, 2.55};
// Critical angle arcsin(2500 / 4000) = arcsin(0.625) ≈ 38.68 degrees, so 38 degrees succeeds and
// 39 fails.
const ElasticPair kCritical38{2500, 1200, 2.3, 4000, 2200, 2.6};

// Exchanges the two layers while keeping each layer's Vp, Vs and density together.
ElasticPair Swapped(const ElasticPair& m) {
    return {m.VpLower, m.VsLower, m.DenLower, m.VpUpper, m.VsUpper, m.DenUpper};
}

// Returns "(no error)" when nothing is thrown, so a call that fails to throw shows up as a
// readable mismatch in the string comparison.
std::string MessageOf(int angle, const ElasticPair& m) {
    try {
        ZoeppritzRpp(angle, m);
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

struct RppCase {
    ElasticPair layers;
    int angle;
    double expected; // rounded to six decimals
};

// Readable test names in CTest's listing.
void PrintTo(const RppCase& c, std::ostream* os) {
    *os << c.angle << " degrees, Vp " << c.layers.VpUpper << " over " << c.layers.VpLower;
}

class ZoeppritzTable : public ::testing::TestWithParam<RppCase> {};

TEST_P(ZoeppritzTable, MatchesPublishedValuesToSixDecimals) {
    const RppCase& c = GetParam();
    // 5e-7 is half a unit in the sixth decimal, the precision to which the expected values are
    // rounded.
    EXPECT_NEAR(ZoeppritzRpp(c.angle, c.layers), c.expected, 5e-7);
    const ElasticPair& m = c.layers;
    // Both overloads are the same computation.
    EXPECT_EQ(ZoeppritzRpp(c.angle, m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower),
              ZoeppritzRpp(c.angle, m));
}

// The shale-over-gas curve from 0 to 45 degrees, three angles of the fast-below pair, and the
// critical pair one degree below its critical angle.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ZoeppritzTable,
                         ::testing::Values(RppCase{kShaleOverGas, 0, -0.014378}, RppCase{kShaleOverGas, 10, -0.026425},
                                           RppCase{kShaleOverGas, 20, -0.061509}, RppCase{kShaleOverGas, 30, -0.116437},
                                           RppCase{kShaleOverGas, 40, -0.185618}, RppCase{kShaleOverGas, 45, -0.222850},
                                           RppCase{kFastBelow, 0, 0.195980}, RppCase{kFastBelow, 30, 0.138670},
                                           RppCase{kFastBelow, 40, 0.194363}, RppCase{kCritical38, 38, 0.509782}));

TEST(ZoeppritzRpp, NormalIncidenceIsTheImpedanceContrast) {
    for (const ElasticPair& m : {kShaleOverGas, kFastBelow, kCritical38, Swapped(kFastBelow)}) {
        // Impedance is density times Vp; for kFastBelow 7200 and 10710 give 3510 / 17910 ≈
        // 0.195980, the table's 0-degree value. Swapped(kFastBelow) adds a negative contrast.
        const double upper = m.DenUpper * m.VpUpper, lower = m.DenLower * m.VpLower;
        EXPECT_NEAR(ZoeppritzRpp(0, m), (lower - upper) / (lower + upper), 1e-15);
    }
}

TEST(ZoeppritzRpp, IdenticalLayersReflectNothing) {
    const ElasticPair same{2438, 1006, 2.25, 2438, 1006, 2.25};
    // cos i2 is a square root where cos i1 is a cosine: equal up to rounding.
    for (int angle = 0; angle < kAngleCount; ++angle) EXPECT_NEAR(ZoeppritzRpp(angle, same), 0.0, 1e-15) << angle;
    // Seeded with 1 so that the exact-zero checks prove InterceptGradient wrote both outputs.
    double intercept = 1, gradient = 1;
    InterceptGradient(same, intercept, gradient);
    EXPECT_EQ(intercept, 0.0);
    EXPECT_EQ(gradient, 0.0);
}

TEST(ZoeppritzRpp, SwappingTheLayersFlipsTheSignAtNormalIncidence) {
    EXPECT_NEAR(ZoeppritzRpp(0, Swapped(kShaleOverGas)), -ZoeppritzRpp(0, kShaleOverGas), 1e-15);
    double a = 0, b = 0, aSwapped = 0, bSwapped = 0;
    InterceptGradient(kShaleOverGas, a, b);
    InterceptGradient(Swapped(kShaleOverGas), aSwapped, bSwapped);
    // Only the intercept has to change sign; the swapped gradient is computed but not compared.
    EXPECT_NEAR(aSwapped, -a, 1e-15);
}

TEST(ZoeppritzRpp, AllAnglesSucceedBelowACriticalAngleAbove45) {
    const RppCurve curve = ComputeRppCurve(kFastBelow);
    // Bit-for-bit equality: the curve must hold exactly the scalar value at every angle below
    // kAngleCount, so no angle of this pair may fail.
    for (int angle = 0; angle < kAngleCount; ++angle) EXPECT_EQ(curve[angle], ZoeppritzRpp(angle, kFastBelow));
}

TEST(ZoeppritzRpp, PastTheCriticalAngleFailsNamingIt) {
    EXPECT_NO_THROW(ZoeppritzRpp(38, kCritical38));
    // The message gives the critical angle rounded to two decimals.
    EXPECT_EQ(MessageOf(39, kCritical38), "Rpp at 39 degrees: the angle is past the critical angle (38.68 degrees)");
    // The whole curve includes angles past 38.68 degrees, so computing it throws.
    EXPECT_THROW(ComputeRppCurve(kCritical38), Error);
}

// The lower P wave is critical only at arcsin(1000 / 1200) ≈ 56.4 degrees, so the lower S wave is
// what fails first.
TEST(ZoeppritzRpp, PastTheLowerShearCriticalAngleFails) {
    // VsLower above sqrt(2) * VpUpper: arcsin(1000 / 1500) = 41.81 degrees.
    const ElasticPair fastShear{1000, 500, 2.0, 1200, 1500, 2.2};
    EXPECT_NO_THROW(ZoeppritzRpp(41, fastShear));
    EXPECT_EQ(MessageOf(42, fastShear),
              "Rpp at 42 degrees: the angle is past the critical angle of the lower S wave (41.81 degrees)");
}

struct FaultCase {
    ElasticPair layers;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.message;
}

class ZoeppritzFaults : public ::testing::TestWithParam<FaultCase> {};

// The exact message is compared, so a call that returns a NaN or an infinity instead of throwing
// fails.
TEST_P(ZoeppritzFaults, AreErrorsNotSpecialValues) {
    EXPECT_EQ(MessageOf(10, GetParam().layers), GetParam().message);
}

// Each zero velocity is named by layer and wave. Zeroing both densities makes the Zoeppritz
// denominator zero, and a NaN density is caught by the final finiteness check.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndInvalidInputs, ZoeppritzFaults,
    ::testing::Values(
        FaultCase{{0, 1006, 2.25, 2600, 1700, 2.05}, "Rpp at 10 degrees: division by zero (the upper Vp is 0)"},
        FaultCase{{2438, 0, 2.25, 2600, 1700, 2.05}, "Rpp at 10 degrees: division by zero (the upper Vs is 0)"},
        FaultCase{{2438, 1006, 2.25, 0, 1700, 2.05}, "Rpp at 10 degrees: division by zero (the lower Vp is 0)"},
        FaultCase{{2438, 1006, 2.25, 2600, 0, 2.05}, "Rpp at 10 degrees: division by zero (the lower Vs is 0)"},
        FaultCase{{2438, 1006, 0, 2600, 1700, 0},
                  "Rpp at 10 degrees: division by zero (the Zoeppritz denominator is 0)"},
        FaultCase{{2438, 1006, NAN, 2600, 1700, 2.05},
                  "Rpp at 10 degrees: the result is not a finite number "
                  "(a layer value is too large or not a number)"}));

TEST(InterceptGradient, WorkedExample) {
    double intercept = 0, gradient = 0;
    InterceptGradient(kShaleOverGas, intercept, gradient);
    // The intercept is 0.5 × (ΔVp / mean Vp + Δρ / mean ρ) = 0.5 × (162 / 2519 − 0.2 / 2.15) ≈
    // −0.014356, slightly off the exact 0-degree value of −0.014378.
    EXPECT_NEAR(intercept, -0.014356, 5e-7);
    EXPECT_NEAR(gradient, -0.506088, 5e-7);

    double a = 0, b = 0;
    const ElasticPair& m = kShaleOverGas;
    // The six-value overload must give the same bits.
    InterceptGradient(m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower, a, b);
    EXPECT_EQ(a, intercept);
    EXPECT_EQ(b, gradient);
}

TEST(InterceptGradient, ZeroMeanOfAPropertyIsAnError) {
    double a = 7, b = 7;
    // Each row makes one mean zero: Vp 2000 with −2000, Vs 1000 with −1000, density 0 with 0.
    EXPECT_THROW(InterceptGradient({2000, 1000, 2, -2000, 1200, 2.1}, a, b), Error);
    EXPECT_THROW(InterceptGradient({2000, 1000, 2, 2100, -1000, 2.1}, a, b), Error);
    EXPECT_THROW(InterceptGradient({2000, 1000, 0, 2100, 1200, 0}, a, b), Error);
    EXPECT_EQ(a, 7); // no partial result
    EXPECT_EQ(b, 7);
}

TEST(CriticalAngle, OnlyWhenTheLowerLayerIsFaster) {
    // 45.58 degrees = arcsin(3000 / 4200).
    EXPECT_NEAR(*CriticalAngle(3000, 4200), 45.58, 0.005);
    EXPECT_NEAR(*CriticalAngle(2500, 4000), 38.68, 0.005);
    EXPECT_NEAR(*CriticalAngle(2500, 4000), std::asin(0.625) * 180 / 3.14159265358979323846, 1e-12);
    // There is no value when the lower Vp is slower or equal, because then no angle is critical.
    EXPECT_FALSE(CriticalAngle(2600, 2438).has_value());
    EXPECT_FALSE(CriticalAngle(2600, 2600).has_value());
}

} // namespace
