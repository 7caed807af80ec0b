// Impedance curves: the default normalisation, missing and refused samples,
// the names and descriptions, the chi sweep against a direct correlation, and
// the refusals at their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/rockphysics/elastic_impedance.h"
#include "core/rockphysics/elastic_impedance_sweep.h"
#include "refusal.h"

namespace {

using namespace brimel;

// Short alias for the missing-sample value, used both to build the logs and to check the slots
// ComputeImpedance leaves without a result.
constexpr double M = kMissingSample;

// Five samples at 2000 .. 2004 m; the fourth lacks Vs, the fifth has density 0.
ElasticLogs Logs() {
    // Rows are depth, Vp, Vs and density. Only the first three samples are complete, so they alone
    // feed the means and the computed impedances below.
    return {{2000, 2001, 2002, 2003, 2004},
            {3000, 2000, 4000, 3500, 2500},
            {1500, 800, 2400, M, 1200},
            {2.3, 2.0, 2.5, 2.4, 0}};
}

TEST(ElasticImpedance, DefaultsAreTheMeansOverSamplesWithAllThree) {
    // An empty interval takes the whole well. Sample 3 (no Vs) and sample 4 (density 0) drop out,
    // so each mean is over three samples: Vp0 is (3000 + 2000 + 4000) / 3 = 3000.
    const ImpedanceNormalisation n = DefaultNormalisation(Logs(), {});
    EXPECT_DOUBLE_EQ(n.vp0, 3000);
    EXPECT_DOUBLE_EQ(n.vs0, (1500 + 800 + 2400) / 3.0);
    EXPECT_DOUBLE_EQ(n.rho0, (2.3 + 2.0 + 2.5) / 3);
    // K is the mean of (Vs/Vp)^2 per sample, not a ratio of means: 1500/3000, 800/2000 and
    // 2400/4000 square to 0.25, 0.16 and 0.36.
    EXPECT_DOUBLE_EQ(n.k, (0.25 + 0.16 + 0.36) / 3);
    // Both ends of the interval count: 2000 .. 2001 m keeps samples 0 and 1, giving Vp0 = (3000 +
    // 2000) / 2 = 2500.
    const ImpedanceNormalisation upper = DefaultNormalisation(Logs(), {2000, 2001});
    EXPECT_DOUBLE_EQ(upper.vp0, 2500);
}

TEST(ElasticImpedance, EeiZeroIsTheAcousticImpedanceWithMissingAndRefusedSamples) {
    const ElasticLogs logs = Logs();
    const ImpedanceNormalisation n = DefaultNormalisation(logs, {});
    const ImpedanceCurve out = ComputeImpedance(logs, {2000, 2004}, n, EeiExponents(0, n.k));
    // At chi 0 each result is plain Vp times density whatever the normalisation, e.g. 3000 * 2.3 =
    // 6900 for the first sample.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(out.values[i], logs.vp[i] * logs.density[i], 1e-9) << i;
    EXPECT_EQ(out.values[3], M);
    EXPECT_EQ(out.values[4], M);
    // The three counts split the five samples: a missing input and a refused one are tallied
    // apart, and neither counts as computed.
    EXPECT_EQ(out.computed, 3);
    EXPECT_EQ(out.missing, 1);
    EXPECT_EQ(out.refused, 1);
    ASSERT_TRUE(out.firstProblem);
    // The first problem is the refused density at 2004 m, not the earlier missing Vs at 2003 m,
    // which is only counted.
    EXPECT_EQ(out.firstProblem->depth, 2004);
    EXPECT_TRUE(Says(out.firstProblem->reason, "the density 0 g/cc is not above 0"));
    const ImpedanceCurve part = ComputeImpedance(logs, {2001, 2002}, n, EeiExponents(0, n.k));
    // samples counts only the two depths inside 2001 .. 2002 m, yet values still spans the whole
    // well and holds the missing value outside the interval.
    EXPECT_EQ(part.samples, 2);
    EXPECT_EQ(part.values[0], M);
}

TEST(ElasticImpedance, NamesAndDescriptionsCarryTheAngleAndNormalisation) {
    // A negative angle is written with an M prefix and its whole degrees (51 for -51.3), while the
    // description keeps -51.3 as given.
    EXPECT_EQ(EeiCurveName(-51.3), "EEI_M51");
    EXPECT_EQ(EeiCurveName(20), "EEI_20");
    EXPECT_EQ(EeiCurveName(0), "EEI_0");
    EXPECT_EQ(EiCurveName(30), "EI_30");
    const ImpedanceNormalisation n{2800, 1400, 2.2, 0.25};
    EXPECT_EQ(EeiDescription(-51.3, n),
              "EEI(chi -51.3 deg) normalised by Vp0 2800 m/s, Vs0 1400 m/s, rho0 2.2 g/cc, K 0.25");
    EXPECT_EQ(EiDescription(30, n), "EI(theta 30 deg) normalised by Vp0 2800 m/s, Vs0 1400 m/s, rho0 2.2 g/cc, K 0.25");
}

// Correlation computed without the library, so the sweep's r can be checked against an independent
// sum. It treats every element as a value, which holds for the complete Sequence well.
double Pearson(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= x.size();
    my /= y.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // r = sxy / sqrt(sxx * syy), between -1 and 1.
    return sxy / std::sqrt(sxx * syy);
}

// Forty samples of a sand-shale sequence; the target follows the shale.
struct SweepWell {
    ElasticLogs logs;
    // Target curve for the sweep, one value per depth in logs.
    std::vector<double> gamma;
};

SweepWell Sequence() {
    SweepWell w;
    for (int i = 0; i < 40; ++i) {
        // shale runs from 0 to 1. Vs and density follow it linearly, while Vp and gamma each add
        // their own cosine or sine ripple.
        const double shale = 0.5 + 0.5 * std::sin(i * 0.7);
        w.logs.depth.push_back(3000 + i);
        w.logs.vp.push_back(3200 - 600 * shale + 40 * std::cos(i * 1.3));
        w.logs.vs.push_back(1800 - 700 * shale);
        w.logs.density.push_back(2.2 + 0.2 * shale);
        w.gamma.push_back(30 + 90 * shale + 5 * std::sin(i * 2.1));
    }
    return w;
}

TEST(ChiSweep, EveryDegreeMatchesTheCorrelationOfTheComputedCurve) {
    const SweepWell w = Sequence();
    const ImpedanceNormalisation n = DefaultNormalisation(w.logs, {});
    const ChiSweep sweep = SweepChi(w.logs, w.gamma, {}, n);
    // One point per whole degree from -90 to 90 inclusive: 181.
    ASSERT_EQ(sweep.points.size(), 181u);
    EXPECT_EQ(sweep.samples, 40);
    double largest = 0;
    for (const ChiCorrelation& p : sweep.points) {
        // Each chi is recomputed on its own with the same normalisation and K, to check the
        // sweep's r one angle at a time.
        const ImpedanceCurve eei = ComputeImpedance(w.logs, {}, n, EeiExponents(p.chi, n.k));
        EXPECT_NEAR(p.r, Pearson(eei.values, w.gamma), 1e-9) << p.chi;
        largest = std::max(largest, std::fabs(p.r));
    }
    EXPECT_EQ(sweep.points.front().chi, -90);
    EXPECT_EQ(sweep.points.back().chi, 90);
    // best is picked by |r|, so a strongly negative correlation can win; the check compares
    // magnitudes only.
    EXPECT_EQ(std::fabs(sweep.best.r), largest);
    EXPECT_GT(largest, 0.9); // shale lowers Vs: some chi tracks it closely
}

struct BoundCase {
    const char* name;
    std::function<void()> call;
    const char* refusal; // "" when accepted
};

// Lets gtest name a failing row by its name rather than printing the struct's bytes.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpedanceBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ImpedanceBounds, AcceptAtTheBoundAndRefusePastIt) {
    const BoundCase& c = GetParam();
    const std::string message = RefusalOf(c.call);
    // An empty refusal means the call must finish without one. Several rows give only a fragment
    // of the expected wording, such as "has 2 samples".
    if (std::string(c.refusal).empty())
        EXPECT_EQ(message, "");
    else
        EXPECT_TRUE(Says(message, c.refusal));
}

void WithNormalisation(ImpedanceNormalisation n) {
    // Exponents are fixed at chi 0 and K 0.25, so a refusal here can come only from the
    // normalisation n.
    ComputeImpedance(Logs(), {}, n, EeiExponents(0, 0.25));
}

void SweepOver(DepthInterval interval, bool flatTarget = false) {
    SweepWell w = Sequence();
    // A constant gamma of 75 leaves the target with no variation, which the sweep refuses.
    if (flatTarget) w.gamma.assign(w.gamma.size(), 75);
    // A fixed normalisation keeps DefaultNormalisation out of these rows.
    SweepChi(w.logs, w.gamma, interval, {2800, 1400, 2.2, 0.25});
}

void SweepOfConstantLogs() {
    SweepWell w = Sequence();
    w.logs.vp.assign(40, 3000);
    w.logs.vs.assign(40, 1500);
    w.logs.density.assign(40, 2.3);
    // With every log constant, each EEI curve is flat too; the refusal names chi -90, the first
    // angle of the sweep.
    SweepChi(w.logs, w.gamma, {}, {2800, 1400, 2.2, 0.25});
}

// Chi is closed at both ends, theta is half-open [0, 60), K is open (0, 1), and Vp0, Vs0 and rho0
// must be strictly positive. Each row sits on a bound or just past it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ImpedanceBounds,
    ::testing::Values(BoundCase{"ChiMinus90", [] { EeiExponents(-90, 0.25); }, ""},
                      BoundCase{"ChiPastMinus90", [] { EeiExponents(-90.001, 0.25); },
                                "Chi -90.001 is outside [-90, 90]"},
                      BoundCase{"Chi90", [] { EeiExponents(90, 0.25); }, ""},
                      BoundCase{"ChiPast90", [] { EeiExponents(90.001, 0.25); }, "Chi 90.001 is outside"},
                      BoundCase{"Theta0", [] { EiExponents(0, 0.25); }, ""},
                      BoundCase{"ThetaNegative", [] { EiExponents(-0.001, 0.25); }, "Theta -0.001 is outside [0, 60)"},
                      BoundCase{"ThetaBelow60", [] { EiExponents(59.999, 0.25); }, ""},
                      BoundCase{"Theta60", [] { EiExponents(60, 0.25); }, "Theta 60 is outside [0, 60)"},
                      BoundCase{"KJustAbove0",
                                [] {
                                    WithNormalisation({2800, 1400, 2.2, 1e-9});
                                },
                                ""},
                      BoundCase{"K0",
                                [] {
                                    WithNormalisation({2800, 1400, 2.2, 0});
                                },
                                "K 0 is outside (0, 1)"},
                      BoundCase{"KJustBelow1",
                                [] {
                                    WithNormalisation({2800, 1400, 2.2, 0.999999});
                                },
                                ""},
                      BoundCase{"K1",
                                [] {
                                    WithNormalisation({2800, 1400, 2.2, 1});
                                },
                                "K 1 is outside (0, 1)"},
                      BoundCase{"Vp0Zero",
                                [] {
                                    WithNormalisation({0, 1400, 2.2, 0.25});
                                },
                                "Vp0 0 is not above 0"},
                      BoundCase{"Vs0Negative",
                                [] {
                                    WithNormalisation({2800, -1, 2.2, 0.25});
                                },
                                "Vs0 -1 is not above 0"},
                      BoundCase{"Rho0Zero",
                                [] {
                                    WithNormalisation({2800, 1400, 0, 0.25});
                                },
                                "rho0 0 is not above 0"},
                      BoundCase{"NoSampleForDefaults",
                                [] {
                                    // 2003 and 2004 m are the two incomplete samples, so no sample
                                    // is left for the means.
                                    DefaultNormalisation(Logs(), {2003, 2004});
                                },
                                "No sample in the interval"},
                      BoundCase{"SweepOfThreeSamples",
                                [] {
                                    // Depths 3000, 3001 and 3002 m give three samples, the fewest
                                    // a sweep accepts.
                                    SweepOver({3000, 3002});
                                },
                                ""},
                      BoundCase{"SweepOfTwoSamples",
                                [] {
                                    SweepOver({3000, 3001});
                                },
                                "has 2 samples"},
                      BoundCase{"SweepOfFlatTarget", [] { SweepOver({}, true); }, "does not vary over the interval"},
                      BoundCase{"SweepOfConstantLogs", SweepOfConstantLogs, "EEI(-90 deg) does not vary"}),
    [](const ::testing::TestParamInfo<BoundCase>& row) { return std::string(row.param.name); });

TEST(ChiSweep, ATargetOfAnotherLengthIsRefused) {
    const SweepWell w = Sequence();
    // One value short of the 40 depths; the refusal names both lengths.
    const std::vector<double> shorter(w.gamma.begin(), w.gamma.end() - 1);
    EXPECT_TRUE(Says(RefusalOf([&] {
                         SweepChi(w.logs, shorter, {}, {2800, 1400, 2.2, 0.25});
                     }),
                     "target curve has 39 samples for 40 depths"));
}

} // namespace
