// Gassmann down a log: the interval's edges, missing samples, porosity 0 refused,
// porosity in percent or from density, a clay curve, and refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/base/error.h"
#include "core/fluid/gassmann.h"
#include "core/fluid/log_substitution.h"

namespace {

using namespace brimel;

// The marker the substitution writes where it produces no value, and reads as missing in its input
// curves.
constexpr double M = kMissingSample;

// Ten samples at 1000 .. 1009 m of the reference brine sand.
LogCurves Sand() {
    // Every sample is the same sand (Vp 3000, Vs 1500, density 2.25, porosity 0.25, no clay), so
    // each sample substituted inside the interval must equal the one result of ReferenceGas.
    LogCurves c;
    for (int i = 0; i < 10; ++i) {
        c.depth.push_back(1000 + i);
        c.vp.push_back(3000);
        c.vs.push_back(1500);
        c.density.push_back(2.25);
        c.porosity.push_back(0.25);
        c.clay.push_back(0);
    }
    return c;
}

LogSubstitutionSettings BrineToGas() {
    // With depths 1000 + i, top 1002 and base 1005 select indices 2..5, both edges included;
    // fractions {1, 0} leave pure quartz, whose modulus 37 is the one ReferenceGas passes.
    LogSubstitutionSettings s;
    s.top = 1002;
    s.base = 1005;
    s.porosity = 0.25;
    s.minerals = {{"quartz", 37, 2.65}, {"clay", 20.9, 2.58}};
    s.fractions = {1, 0};
    s.fluidBefore = {2.8, 1.05};
    s.fluidAfter = {0.05, 0.2};
    return s;
}

// Gassmann's answer for the reference sand, brine to gas.
GassmannResult ReferenceGas() {
    GassmannInput in{3000, 1500, 2.25, 0.25, 37, {2.8, 1.05}, {0.05, 0.2}};
    return Gassmann(in);
}

void ExpectSample(const LogSubstitution& out, size_t i, double vp, double vs, double density) {
    EXPECT_DOUBLE_EQ(out.vp[i], vp) << i;
    EXPECT_DOUBLE_EQ(out.vs[i], vs) << i;
    EXPECT_DOUBLE_EQ(out.density[i], density) << i;
}

TEST(LogSubstitution, InsideTheIntervalEdgesIncludedOutsideUnchanged) {
    const LogSubstitution out = SubstituteLog(Sand(), BrineToGas());
    const GassmannResult gas = ReferenceGas();
    for (size_t i = 0; i < 10; ++i) {
        const bool inside = i >= 2 && i <= 5;
        if (inside)
            ExpectSample(out, i, gas.vp, gas.vs, gas.density);
        else
            ExpectSample(out, i, 3000, 1500, 2.25);
    }
    // The counts add up to the 10 samples: 4 substituted inside and 6 unchanged outside.
    EXPECT_EQ(out.samples, 10);
    EXPECT_EQ(out.substituted, 4);
    EXPECT_EQ(out.unchanged, 6);
    EXPECT_EQ(out.missing + out.refused, 0);
    EXPECT_FALSE(out.firstProblem);
    EXPECT_FALSE(out.porosityInPercent);
}

TEST(LogSubstitution, MissingStaysMissingAndPorosityZeroIsRefused) {
    // The counts add up to 10: index 1, outside the interval, counts as missing though it keeps
    // its Vp and density; 3 and 5 are missing inside; 4 is refused; 2 alone is substituted; 0 and
    // 6..9 make the 5 unchanged.
    LogCurves c = Sand();
    c.vs[1] = M;       // outside: only Vs is missing
    c.vp[3] = M;       // inside: nothing can be substituted
    c.porosity[4] = 0; // inside, no pores: outside (0, 1) as everywhere
    c.porosity[5] = M; // inside, porosity missing
    LogSubstitutionSettings s = BrineToGas();
    // The Curve source uses each sample's own porosity instead of the constant 0.25 in the
    // settings.
    s.porositySource = PorositySource::Curve;
    const LogSubstitution out = SubstituteLog(c, s);
    ExpectSample(out, 1, 3000, M, 2.25);
    ExpectSample(out, 3, M, M, M);
    ExpectSample(out, 4, M, M, M); // never its in-situ values
    ExpectSample(out, 5, M, M, M);
    EXPECT_EQ(out.substituted, 1); // 1002 alone
    EXPECT_EQ(out.missing, 3);
    EXPECT_EQ(out.unchanged, 5);
    EXPECT_EQ(out.refused, 1);
    ASSERT_TRUE(out.firstProblem);
    EXPECT_EQ(DescribeProblem(*out.firstProblem), "at depth 1004: the porosity 0 is outside (0, 1)");
}

TEST(LogSubstitution, RefusedSamplesBecomeMissingAndTheFirstIsNamed) {
    LogCurves c = Sand();
    for (double& p : c.porosity) p = 25; // percent
    // 25 everywhere reads as percent, so 130 and -5 become 1.3 and -0.05, both refused, leaving
    // indices 2 and 3 substituted; the problem reported is the one at 1004, the shallower of the
    // two.
    c.porosity[4] = 130;                 // 1.3 as a fraction: refused
    c.porosity[5] = -5;
    LogSubstitutionSettings s = BrineToGas();
    s.porositySource = PorositySource::Curve;
    const LogSubstitution out = SubstituteLog(c, s);
    EXPECT_TRUE(out.porosityInPercent);
    EXPECT_EQ(out.refused, 2);
    EXPECT_EQ(out.substituted, 2);
    ExpectSample(out, 4, M, M, M);
    ASSERT_TRUE(out.firstProblem);
    EXPECT_EQ(out.firstProblem->depth, 1004);
    EXPECT_EQ(DescribeProblem(*out.firstProblem), "at depth 1004: the porosity 1.3 is outside (0, 1)");
}

TEST(LogSubstitution, PercentPorosityMatchesTheFraction) {
    LogCurves percent = Sand();
    for (double& p : percent.porosity) p = 25;
    LogSubstitutionSettings s = BrineToGas();
    s.porositySource = PorositySource::Curve;
    const LogSubstitution out = SubstituteLog(percent, s);
    EXPECT_TRUE(out.porosityInPercent);
    // 25 percent reads as 0.25, so the output Vp equals that of the constant porosity 0.25
    // exactly.
    EXPECT_EQ(out.vp, SubstituteLog(Sand(), BrineToGas()).vp);
}

// A porosity curve is in percent when its unit says so, or else when most
// samples of the interval are over 1: one stray sample decides nothing.
struct PorosityScaleCase {
    const char* name;
    std::string unit;
    double value;    // every sample's porosity
    double stray;    // the porosity of the samples from 1002 on, inside the interval
    int strays;      // how many samples have it
    bool percent;    // read as percent
    bool byUnit;     // the unit decided
    int substituted; // of the interval's 4 samples
};

void PrintTo(const PorosityScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class PorosityScale : public ::testing::TestWithParam<PorosityScaleCase> {};

TEST_P(PorosityScale, DecidedByTheUnitOrMostSamples) {
    const PorosityScaleCase& c = GetParam();
    LogCurves curves = Sand();
    for (double& p : curves.porosity) p = c.value;
    // The strays replace the porosity from index 2, the top of the interval; only the four
    // interval samples vote on the scale.
    for (int i = 0; i < c.strays; ++i) curves.porosity[static_cast<size_t>(2 + i)] = c.stray;
    LogSubstitutionSettings s = BrineToGas();
    s.porositySource = PorositySource::Curve;
    s.porosityUnit = c.unit;
    const LogSubstitution out = SubstituteLog(curves, s);
    EXPECT_EQ(out.porosityInPercent, c.percent);
    EXPECT_EQ(out.porosityScaleFromUnit, c.byUnit);
    EXPECT_EQ(out.substituted, c.substituted);
    EXPECT_EQ(out.refused, 4 - c.substituted);
}

// Votes over the 4 interval samples: one 1.2 among 0.25s is a minority, so fraction, and 1.2 is
// refused; three 25s with one 0.5 are a majority, so percent, and 0.5 % is refused; two 25s with
// two 0.25s tie, read as fraction, so both 25s are refused. A unit of %, PU, p.u., Percent or pu
// decides before any vote, as PercentSign shows: its samples of 0.8 would vote fraction.
INSTANTIATE_TEST_SUITE_P(
    Units, PorosityScale,
    ::testing::Values(PorosityScaleCase{"OneSampleOverOneInAFraction", "V/V", 0.25, 1.2, 1, false, false, 3},
                      PorosityScaleCase{"OneSampleOverOneWithoutUnit", "", 0.25, 1.2, 1, false, false, 3},
                      PorosityScaleCase{"MostSamplesOverOne", "", 25, 0.5, 1, true, false, 3},
                      PorosityScaleCase{"HalfOverOneIsNoMajority", "", 25, 0.25, 2, false, false, 2},
                      // 0.8 % leaves the sand no dry frame: every sample refused.
                      PorosityScaleCase{"PercentSign", "%", 0.8, 0.8, 1, true, true, 0},
                      PorosityScaleCase{"PorosityUnits", "PU", 25, 25, 1, true, true, 4},
                      PorosityScaleCase{"PorosityUnitsWithPoints", " p.u. ", 25, 25, 1, true, true, 4},
                      PorosityScaleCase{"PercentWord", "Percent", 25, 25, 1, true, true, 4},
                      PorosityScaleCase{"LowerCasePu", "pu", 25, 0.5, 1, true, true, 3}),
    [](const auto& test) { return std::string(test.param.name); });

// The note the fluid window shows says what decided.
TEST(LogSubstitution, PorosityScaleNoteSaysWhatDecided) {
    // A default result with the default porosity source gives no note; each later step changes one
    // input so the three wordings can be told apart.
    LogSubstitutionSettings s = BrineToGas();
    LogSubstitution out;
    EXPECT_EQ(DescribePorosityScale(out, s), ""); // a constant porosity
    s.porositySource = PorositySource::Curve;
    EXPECT_EQ(DescribePorosityScale(out, s), "porosity read as fraction (most samples at most 1)");
    out.porosityInPercent = true;
    EXPECT_EQ(DescribePorosityScale(out, s), "porosity read as percent (most samples over 1)");
    out.porosityScaleFromUnit = true;
    s.porosityUnit = "PU";
    EXPECT_EQ(DescribePorosityScale(out, s), "porosity read as percent (its unit \"PU\")");
}

TEST(LogSubstitution, PorosityFromDensityRecoversTheTrueOne) {
    // rho = (1 - phi) rho_min + phi rho_fluid with phi 0.25 gives back 0.25.
    LogCurves c = Sand();
    // 0.75 * 2.65 + 0.25 * 1.05 = 1.9875 + 0.2625 = 2.25, Sand's own density, so both runs see
    // porosity 0.25, up to the rounding that the 1e-9 tolerance allows.
    for (double& d : c.density) d = 0.75 * 2.65 + 0.25 * 1.05;
    LogSubstitutionSettings fromDensity = BrineToGas();
    fromDensity.porositySource = PorositySource::FromDensity;
    const LogSubstitution a = SubstituteLog(c, fromDensity);
    const LogSubstitution b = SubstituteLog(c, BrineToGas());
    for (size_t i = 2; i <= 5; ++i) EXPECT_NEAR(a.vp[i], b.vp[i], 1e-9);
    EXPECT_EQ(a.substituted, 4);
}

TEST(LogSubstitution, ClayCurveMixesWithQuartz) {
    LogCurves c = Sand();
    // A clay curve of 0.4 at indices 2..4 equals the mix {0.6, 0.4} of the fixed fractions, so
    // those samples match exactly; index 5, with clay 1.2, is the one refusal.
    for (double& v : c.clay) v = 0.4;
    c.clay[5] = 1.2;
    LogSubstitutionSettings curve = BrineToGas();
    curve.mineralSource = MineralSource::ClayCurve;
    LogSubstitutionSettings fractions = BrineToGas();
    fractions.fractions = {0.6, 0.4};
    const LogSubstitution a = SubstituteLog(c, curve);
    const LogSubstitution b = SubstituteLog(c, fractions);
    for (size_t i = 2; i <= 4; ++i) EXPECT_DOUBLE_EQ(a.vp[i], b.vp[i]);
    EXPECT_EQ(a.refused, 1);
    ASSERT_TRUE(a.firstProblem.has_value());
    EXPECT_EQ(a.firstProblem->reason, "the clay fraction 1.2 is outside [0, 1]");
}

TEST(LogSubstitution, BadSettingsRefuseTheWholeCall) {
    // Returns the message of the Error thrown, or "no refusal"; each case below refuses the whole
    // call rather than marking samples.
    const auto refusal = [](const LogCurves& c, const LogSubstitutionSettings& s) {
        try {
            SubstituteLog(c, s);
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no refusal");
    };
    LogSubstitutionSettings s = BrineToGas();
    s.base = s.top;
    EXPECT_EQ(refusal(Sand(), s), "The interval top 1002 is not above its base 1002");
    s = BrineToGas();
    // Like each sample's porosity, the constant must lie strictly between 0 and 1; the fractions
    // 0.5 + 0.4 = 0.9 fall short of 1 below.
    s.porosity = 1;
    EXPECT_EQ(refusal(Sand(), s), "The porosity 1 is outside (0, 1)");
    s.porosity = 0;
    EXPECT_EQ(refusal(Sand(), s), "The porosity 0 is outside (0, 1)");
    s = BrineToGas();
    s.fractions = {0.5, 0.4};
    EXPECT_EQ(refusal(Sand(), s), "The mineral fractions add up to 0.9, not 1");
    LogCurves shortVs = Sand();
    // Each curve must hold one value per depth: 9 Vs samples against 10 depths.
    shortVs.vs.pop_back();
    EXPECT_EQ(refusal(shortVs, BrineToGas()), "The Vs curve has 9 samples for 10 depths");
    s = BrineToGas();
    s.porositySource = PorositySource::FromDensity;
    // From rho = (1 - phi) rho_min + phi rho_fluid, phi = (rho_min - rho) / (rho_min - rho_fluid);
    // a fluid density equal to the mineral's 2.65 makes that divisor 0, and only the start of the
    // message is fixed.
    s.fluidBefore.density = 2.65;
    EXPECT_EQ(refusal(Sand(), s).rfind("The mineral density 2.65 g/cc equals", 0), 0u);
}

} // namespace
