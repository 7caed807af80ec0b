// Vs down a well: the interval, missing samples, refused samples with their
// depth, the lithology from a shale or gamma-ray curve, the in-situ rock's
// curves, and the refusals of a whole call at their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/base/error.h"
#include "core/fluid/gassmann.h"
#include "core/fluid/log_substitution.h"
#include "core/rockphysics/shear_in_situ.h"
#include "core/rockphysics/shear_prediction.h"
#include "refusal.h"

namespace {

using namespace brimel;

// The missing-sample marker, short so the curves below can be written inline.
constexpr double M = kMissingSample;

// Six samples at 1000 .. 1005 m.
ShearCurves Well() {
    ShearCurves c;
    c.depth = {1000, 1001, 1002, 1003, 1004, 1005};
    // Vp is missing at 1002, and at 1003 its 1000 m/s gives a Vs the mudrock and sandstone lines
    // refuse.
    c.vp = {3000, 3100, M, 1000, 3200, 3300};
    // The shale fraction is missing at 1004, and at 1005 its 1.2 is refused when read as a shale
    // curve but clipped to 1 when read as gamma ray.
    c.shale = {0, 0.5, 0.5, 0.5, M, 1.2};
    // The gamma-ray curve copies the shale curve, so GR limits of 0 and 1 make it give the same
    // fraction.
    c.gammaRay = c.shale;
    // Density is missing only at 1005, so only methods that need it lose that sample.
    c.density = {2.2, 2.2, 2.2, 2.2, 2.2, M};
    return c;
}

TEST(ShearPrediction, CountsMissingAndRefusedSamplesInsideTheIntervalOnly) {
    ShearSettings s;
    s.method = ShearMethod::Mudrock;
    s.interval = {1001, 1004};
    // The interval 1001 to 1004 holds four samples: 1001 and 1004 are predicted, 1002 lacks Vp,
    // and 1003 is refused.
    const ShearPrediction out = PredictShear(Well(), s);
    EXPECT_EQ(out.samples, 4);
    EXPECT_EQ(out.predicted, 2);
    EXPECT_EQ(out.missing, 1);
    EXPECT_EQ(out.refused, 1);
    ASSERT_TRUE(out.firstProblem);
    EXPECT_EQ(out.firstProblem->depth, 1003);
    EXPECT_TRUE(Says(out.firstProblem->reason, "the Vp 1000 m/s gives a Vs of")) << out.firstProblem->reason;
    // vs keeps one entry per depth; outside the interval it is M even where Vp is valid, as at
    // 1000.
    const std::vector<double> expected{M, MudrockVs(3100), M, M, MudrockVs(3200), M};
    EXPECT_EQ(out.vs, expected);
}

TEST(ShearPrediction, UserLineGivesAVpTimesAPlusB) {
    ShearSettings s;
    s.method = ShearMethod::Line;
    s.line = {0.5, -100};
    const ShearPrediction out = PredictShear(Well(), s);
    // 0.5 × 3000 − 100 = 1400 and 0.5 × 1000 − 100 = 400; the user's line takes the 1000 m/s the
    // mudrock line refused.
    EXPECT_DOUBLE_EQ(out.vs[0], 1400);
    EXPECT_DOUBLE_EQ(out.vs[3], 400);
    EXPECT_EQ(out.refused, 0);
}

TEST(ShearPrediction, ShaleCurveMixesShaleWithSandstone) {
    ShearSettings s;
    s.lithologySource = LithologySource::ShaleCurve;
    const ShearPrediction out = PredictShear(Well(), s);
    const double sand = GreenbergCastagnaVs(Lithology::Sandstone, 3100);
    const double shale = GreenbergCastagnaVs(Lithology::Shale, 3100);
    EXPECT_DOUBLE_EQ(out.vs[0], GreenbergCastagnaVs(Lithology::Sandstone, 3000));
    // With shale fraction f, the average of the arithmetic and harmonic means of the pure
    // sandstone and shale Vs, weighted 1 − f and f; here f = 0.5.
    EXPECT_DOUBLE_EQ(out.vs[1], 0.5 * (0.5 * sand + 0.5 * shale + 1 / (0.5 / sand + 0.5 / shale)));
    EXPECT_EQ(out.vs[4], M); // shale missing
    EXPECT_EQ(out.vs[5], M); // shale 1.2 refused
    EXPECT_EQ(out.missing, 2);
    // Missing are Vp at 1002 and shale at 1004; refused are 1003 and 1005, and the first problem
    // is the one at the shallower depth.
    EXPECT_EQ(out.refused, 2); // Vp 1000 at 1003 first, then the shale fraction
    EXPECT_EQ(out.firstProblem->depth, 1003);
    EXPECT_TRUE(Says(out.firstProblem->reason, "gives a sandstone Vs of"));
}

TEST(ShaleFromGammaRay, PercentilesOfTheIntervalAndAClippedIndex) {
    std::vector<double> depth, gr;
    for (int i = 0; i <= 100; ++i) {
        depth.push_back(i);
        gr.push_back(i == 50 ? M : i);
    }
    gr.push_back(500); // outside the interval: neither a percentile nor a value
    depth.push_back(200);
    const ShaleFraction out = ShaleFromGammaRay(depth, gr, {0, 100}, {});
    // 100 values 0..100 without 50: rank 0.05 * 99 = 4.95 lies between 4 and 5.
    EXPECT_NEAR(out.grClean, 4.95, 1e-12);
    // Rank 0.95 × 99 = 94.05 lies between the values at ranks 94 and 95, which are 95 and 96 once
    // 50 is gone.
    EXPECT_NEAR(out.grShale, 95.05, 1e-12);
    EXPECT_EQ(out.fraction[0], 0);
    EXPECT_EQ(out.fraction[100], 1);
    // The index is (GR − clean) / (shale − clean), clipped to 0..1: (30 − 4.95) / 90.1 here.
    EXPECT_NEAR(out.fraction[30], (30 - 4.95) / 90.1, 1e-12);
    EXPECT_EQ(out.fraction[50], M);
    EXPECT_EQ(out.fraction[101], M);
    // Typed limits replace the percentiles: (30 − 20) / 60, with 10 clipped to 0 and 90 to 1.
    const ShaleFraction typed = ShaleFromGammaRay(depth, gr, {0, 100}, {20.0, 80.0});
    EXPECT_DOUBLE_EQ(typed.fraction[30], 10.0 / 60);
    EXPECT_EQ(typed.fraction[10], 0);
    EXPECT_EQ(typed.fraction[90], 1);
}

TEST(ShearPrediction, GammaRayGivesTheShaleFraction) {
    ShearSettings s;
    s.lithologySource = LithologySource::GammaRay;
    s.gammaRay = {0.0, 1.0};
    const ShearPrediction viaGamma = PredictShear(Well(), s);
    ASSERT_TRUE(viaGamma.shale);
    // GR limits 0 and 1 turn the 1.2 at 1005 into a fraction of 1, where the shale curve refused
    // it.
    EXPECT_DOUBLE_EQ(viaGamma.shale->fraction[5], 1); // 1.2 clipped
    s.lithologySource = LithologySource::ShaleCurve;
    const ShearPrediction viaShale = PredictShear(Well(), s);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(viaGamma.vs[i], viaShale.vs[i]) << i;
    // That clipped fraction of 1 gives the pure shale line at Vp 3300.
    EXPECT_DOUBLE_EQ(viaGamma.vs[5], GreenbergCastagnaVs(Lithology::Shale, 3300));
}

// Settings for the in-situ method; tests vary only the porosity source, so a constant 0.28 and a
// curve of 28 percent should agree.
ShearSettings InSitu(PorositySource porosity) {
    ShearSettings s;
    s.method = ShearMethod::GreenbergCastagnaInSitu;
    s.rock.porositySource = porosity;
    s.rock.porosity = 0.28;
    s.rock.minerals = {{"quartz", 36.6, 2.65}, {"clay", 20.9, 2.58}};
    s.rock.fractions = {1, 0};
    s.rock.fluidBefore = {0.0704, 0.455};
    s.rock.fluidAfter = {2.8, 1.05};
    return s;
}

TEST(ShearPrediction, InSituReadsThePorosityCurveInPercentAndNeedsTheDensity) {
    ShearCurves c = Well();
    // At 1003 the porosity is 0 and Vp is 1000, so that sample falls to the sandstone line and is
    // refused there.
    c.porosity = {28, 28, 28, 0, M, 28};
    const ShearPrediction fromCurve = PredictShear(c, InSitu(PorositySource::Curve));
    const ShearPrediction constant = PredictShear(c, InSitu(PorositySource::Constant));
    EXPECT_DOUBLE_EQ(fromCurve.vs[0], constant.vs[0]);
    EXPECT_GT(fromCurve.vs[0], GreenbergCastagnaVs(Lithology::Sandstone, 3000)); // gas stiffens Vs/Vp
    EXPECT_EQ(fromCurve.vs[4], M);                                               // porosity missing
    EXPECT_EQ(fromCurve.vs[5], M);                                               // density missing
    // Missing are Vp at 1002, porosity at 1004 and density at 1005.
    EXPECT_EQ(fromCurve.missing, 3);
    EXPECT_EQ(fromCurve.refused, 1); // Vp 1000 on the sandstone line
}

TEST(ShearInSitu, PorosityZeroIsTheBrineLineAndARefusedSubstitutionIsTold) {
    InSituSample sample{2800, 2.1, 0, 36.6, {0.0704, 0.455}, {2.8, 1.05}};
    double vs = 0;
    std::string reason;
    // With no porosity there is no fluid to substitute, so Vs is exactly the sandstone line at
    // 2800 m/s.
    ASSERT_TRUE(InSituShear(sample, {1, 0, 0, 0}, vs, reason));
    EXPECT_DOUBLE_EQ(vs, GreenbergCastagnaVs(Lithology::Sandstone, 2800));
    sample.porosity = 0.28;
    sample.mineralModulus = 0.05; // below the brine's modulus
    // A failed substitution comes back as false with a reason rather than a throw, so one bad
    // sample need not stop a well.
    EXPECT_FALSE(InSituShear(sample, {1, 0, 0, 0}, vs, reason));
    EXPECT_TRUE(Says(reason, "not below the mineral modulus"));
}

TEST(ShearInSitu, EveryRoundKeepsTheShearModulusOfTheBrineLine) {
    InSituSample sample{2800, 2.1, 0.28, 36.6, {0.0704, 0.455}, {2.8, 1.05}};
    double vs = 0;
    std::string reason;
    ASSERT_TRUE(InSituShear(sample, {0.7, 0, 0, 0.3}, vs, reason)) << reason;
    // The converged Vs is a fixed point: substituting it to brine lands on the line.
    GassmannInput in{2800, vs, 2.1, 0.28, 36.6, {0.0704, 0.455}, {2.8, 1.05}};
    const GassmannResult brine = Gassmann(in);
    double line = 0;
    Lithology failed{};
    ASSERT_TRUE(MixedGreenbergCastagnaVs({0.7, 0, 0, 0.3}, brine.vp, line, failed));
    // Gassmann leaves the shear modulus unchanged, so the brine density times the line's Vs
    // squared must equal 2.1 times the in-situ Vs squared.
    EXPECT_NEAR(std::sqrt(brine.density * line * line / 2.1), vs, 1e-6);
}

struct BoundCase {
    const char* name;
    // A std::function, so a case may be a lambda or a plain function such as WithConstantGamma.
    std::function<void()> call;
    const char* refusal; // "" when accepted
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class ShearBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ShearBounds, AcceptAtTheBoundAndRefusePastIt) {
    const BoundCase& c = GetParam();
    const std::string message = RefusalOf(c.call);
    // An empty refusal means the call must succeed; otherwise the message must say the expected
    // phrase.
    if (std::string(c.refusal).empty())
        EXPECT_EQ(message, "");
    else
        EXPECT_TRUE(Says(message, c.refusal));
}

// All other settings are left at their defaults, so only the fraction checks decide the outcome.
void WithFractions(LithologyFractions fractions) {
    ShearSettings s;
    s.fractions = fractions;
    PredictShear(Well(), s);
}

void WithGammaLimits(double clean, double shale) {
    ShearSettings s;
    s.lithologySource = LithologySource::GammaRay;
    s.gammaRay = {clean, shale};
    PredictShear(Well(), s);
}

// 1002 is the only depth in the range 1002 to 1002, and its Vp is missing, so no Vp sample is
// left.
void WithInterval(double top, double base) {
    ShearSettings s;
    s.interval = {top, base};
    PredictShear(Well(), s);
}

// A constant GR of 60 makes both percentiles 60, so the derived limits are refused just as equal
// typed ones are.
void WithConstantGamma() {
    ShearCurves c = Well();
    c.gammaRay.assign(c.depth.size(), 60);
    ShearSettings s;
    s.lithologySource = LithologySource::GammaRay;
    PredictShear(c, s);
}

// Dropping the last sample leaves 5 values against the 6 depths, and each curve's length is
// checked by name.
void WithShortCurve(const char* which) {
    ShearCurves c = Well();
    ShearSettings s;
    if (std::string(which) == "vp") c.vp.pop_back();
    if (std::string(which) == "shale") {
        c.shale.pop_back();
        s.lithologySource = LithologySource::ShaleCurve;
    }
    PredictShear(c, s);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ShearBounds,
    ::testing::Values(
        BoundCase{"FractionZero",
                  [] {
                      WithFractions({1, 0, 0, 0});
                  },
                  ""},
        BoundCase{"FractionNegative",
                  [] {
                      WithFractions({1 + 1e-9, -1e-9, 0, 0});
                  },
                  "limestone fraction -1E-9 is negative"},
        BoundCase{"SumAtTolerance",
                  [] {
                      // A sum within 1e-6 of 1 is accepted: 1.0000009 passes, while 1.0000011 is
                      // refused below.
                      WithFractions({0.5, 0, 0, 0.5 + 0.9e-6});
                  },
                  ""},
        BoundCase{"SumPastTolerance",
                  [] {
                      WithFractions({0.5, 0, 0, 0.5 + 1.1e-6});
                  },
                  "add up to 1.0000011"},
        BoundCase{"SumShort",
                  [] {
                      WithFractions({0.5, 0, 0, 0.4});
                  },
                  "add up to 0.9, not 1"},
        BoundCase{"GrShaleJustAboveClean", [] { WithGammaLimits(50, 50.001); }, ""},
        BoundCase{"GrShaleAtClean", [] { WithGammaLimits(50, 50); }, "GR shale 50 is not above GR clean 50"},
        BoundCase{"GrShaleBelowClean", [] { WithGammaLimits(50, 40); }, "GR shale 40 is not above GR clean 50"},
        BoundCase{"GrOfNoVariation", WithConstantGamma, "GR shale 60 is not above GR clean 60"},
        BoundCase{"IntervalOneDepth", [] { WithInterval(1001, 1001); }, ""},
        BoundCase{"IntervalTopBelowBase", [] { WithInterval(1001.5, 1001); }, "interval top 1001.5 is below"},
        BoundCase{"IntervalOfNoVp", [] { WithInterval(1002, 1002); }, "No Vp sample in the interval"},
        BoundCase{"ShortVp", [] { WithShortCurve("vp"); }, "Vp curve has 5 samples for 6 depths"},
        BoundCase{"ShortShale", [] { WithShortCurve("shale"); }, "shale curve has 5 samples for 6 depths"}),
    [](const ::testing::TestParamInfo<BoundCase>& row) { return std::string(row.param.name); });

TEST(ShearPrediction, NoGammaRaySampleInTheIntervalIsRefused) {
    ShearCurves c = Well();
    c.gammaRay.assign(c.depth.size(), M);
    ShearSettings s;
    s.lithologySource = LithologySource::GammaRay;
    // With every GR value missing, no percentile can be taken, and the call is refused.
    EXPECT_TRUE(Says(RefusalOf([&] { PredictShear(c, s); }), "gamma-ray curve has no sample in the interval"));
}

TEST(RmsDifference, OverTheSamplesBothHave) {
    // Only samples 0 (1 vs 4) and 3 (4 vs 0) have both values: √((9 + 16) / 2) = √12.5.
    EXPECT_DOUBLE_EQ(*RmsDifference({1, 2, M, 4}, {4, M, 3, 0}), 3.5355339059327378);
    // No sample shared by both curves yields an empty result rather than a number.
    EXPECT_FALSE(RmsDifference({1, M}, {M, 2}));
    EXPECT_TRUE(Says(RefusalOf([] { RmsDifference({1}, {1, 2}); }), "compared curve has 2 samples for 1"));
}

} // namespace
