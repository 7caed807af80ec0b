// The published reference numbers of the shear lines, the in-situ iteration
// and the impedance projections, each computed through the array functions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/fluid/fluid_mix.h"
#include "core/rockphysics/elastic_impedance.h"
#include "core/rockphysics/shear_prediction.h"

namespace {

using namespace brimel;

struct ReferenceCase {
    const char* name;
    std::function<double()> compute;
    double expected;
    double tolerance;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.name;
}

// One sample at 1000 m.
ShearCurves OneSample(double vp) {
    ShearCurves c;
    c.depth = {1000};
    c.vp = {vp};
    return c;
}

double PredictOne(ShearCurves curves, const ShearSettings& settings) {
    const ShearPrediction out = PredictShear(curves, settings);
    EXPECT_EQ(out.predicted, 1);
    return out.vs.at(0);
}

double Lines(double vp, LithologyFractions fractions) {
    ShearSettings s;
    s.fractions = fractions;
    return PredictOne(OneSample(vp), s);
}

double Mudrock(double vp) {
    ShearSettings s;
    s.method = ShearMethod::Mudrock;
    return PredictOne(OneSample(vp), s);
}

// Vp 2800, rho 2.1, phi 0.28, quartz K0 36.6, brine 2.8 GPa / 1.05 g/cc and
// gas 0.05 / 0.2 at Sw 0.3 by Wood.
double InSituGasSand() {
    ShearCurves c = OneSample(2800);
    c.density = {2.1};
    ShearSettings s;
    s.method = ShearMethod::GreenbergCastagnaInSitu;
    s.rock.porositySource = PorositySource::Constant;
    s.rock.porosity = 0.28;
    s.rock.minerals = {{"quartz", 36.6, 2.65}};
    s.rock.fractions = {1};
    const FluidProperties brine{2.8, 1.05}, gas{0.05, 0.2};
    s.rock.fluidBefore = MixFluids(brine, gas, 0.3, Mixing{});
    s.rock.fluidAfter = brine;
    return PredictOne(c, s);
}

double Impedance(bool extended, double angle) {
    const ElasticLogs logs{{1000}, {3000}, {1600}, {2.3}};
    const ImpedanceNormalisation n{2800, 1400, 2.2, 0.25};
    const ImpedanceExponents e = extended ? EeiExponents(angle, n.k) : EiExponents(angle, n.k);
    return ComputeImpedance(logs, DepthInterval{}, n, e).values.at(0);
}

const LithologyFractions kSand{1, 0, 0, 0};

class ShearReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ShearReference, MatchesThePublishedNumber) {
    const ReferenceCase& c = GetParam();
    EXPECT_NEAR(c.compute(), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Published, ShearReference,
    ::testing::Values(ReferenceCase{"SandstoneAt3000", [] { return Lines(3000, kSand); }, 1556.6, 1e-9},
                      ReferenceCase{"SandShale70_30At3000",
                                    [] {
                                        return Lines(3000, {0.7, 0, 0, 0.3});
                                    },
                                    1521.19728, 5e-6},
                      ReferenceCase{"LimeDolomiteHalvesAt4500",
                                    [] {
                                        return Lines(4500, {0, 0.5, 0.5, 0});
                                    },
                                    2487.46123, 5e-6},
                      ReferenceCase{"MudrockAt3000", [] { return Mudrock(3000); }, 1413.79310, 5e-6},
                      ReferenceCase{"BrineLineOfTheGasSand", [] { return Lines(2800, kSand); }, 1395.768, 1e-9},
                      ReferenceCase{"InSituGasSand", InSituGasSand, 1688.11746, 5e-6},
                      ReferenceCase{"EeiMinus51_3", [] { return Impedance(true, -51.3); }, 7990.70102, 5e-6},
                      ReferenceCase{"Eei0", [] { return Impedance(true, 0); }, 6900, 1e-9},
                      ReferenceCase{"Eei20", [] { return Impedance(true, 20); }, 6307.45688, 5e-6},
                      ReferenceCase{"Eei90", [] { return Impedance(true, 90); }, 4833.42391, 5e-6},
                      ReferenceCase{"Ei30", [] { return Impedance(false, 30); }, 6531.52464, 5e-6}),
    [](const ::testing::TestParamInfo<ReferenceCase>& row) { return std::string(row.param.name); });

} // namespace
