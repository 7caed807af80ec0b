#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/seismic/convolution.h"
#include "core/seismic/log_synthetic.h"
#include "core/seismic/time_depth.h"
#include "refusal.h"

using namespace brimel;

namespace {

constexpr double kMissing = -999.25;

// Vp 2000 m/s: each metre is 1 ms two-way, so the log's samples fall on the
// 1 ms grid. The density steps from 2.0 to 2.5 between 101 and 102 m.
ElasticLog StepLog() {
    return {{100, 101, 102, 103, 104},
            {2000, 2000, 2000, 2000, 2000},
            {1000, 1000, 1000, 1000, 1000},
            {2.0, 2.0, 2.5, 2.5, 2.5},
            kMissing};
}

// Three samples, asymmetric, so that a reversed convolution would show.
const Wavelet kSmall{0.001, {-0.001, 0, 0.001}, {-0.5, 1, -0.25}};

TEST(ConvolveSame, TheWaveletMiddleLandsOnEachSpike) {
    EXPECT_EQ(ConvolveSame({0, 0, 2, 0, 0}, {-0.5, 1, -0.25}), (std::vector<double>{0, -1, 2, -0.5, 0}));
    EXPECT_EQ(ConvolveSame({1, 0, 0, 0, 3}, {-0.5, 1, -0.25}), (std::vector<double>{1, -0.25, 0, -1.5, 3}));
    // An even wavelet: its middle is index (4 - 1) / 2 = 1, as numpy's "same".
    EXPECT_EQ(ConvolveSame({0, 1, 0, 0}, {1, 2, 3, 4}), (std::vector<double>{1, 2, 3, 4}));
}

TEST(TwoWayTimes, TheAverageVelocityOfEachStepFromTheTop) {
    // Top 99 m, first Vp 2000 held above: 1 ms. Then 2 m at (2000 + 4000) / 2: 4/3000 s.
    const TimeDepth table = TwoWayTimes({100, 102}, {2000, 4000}, 99);
    EXPECT_NEAR(table.time[0], 0.001, 1e-15);
    EXPECT_NEAR(table.time[1], 0.001 + 4.0 / 3000, 1e-15);
    EXPECT_NEAR(TimeAtDepth(table, 101), 0.001 + 2.0 / 3000, 1e-15);
    EXPECT_NEAR(TimeAtDepth(table, 104), table.time[1] + 4.0 / 4000, 1e-15); // below, the last Vp holds
    EXPECT_NEAR(DepthAtTime(table, TimeAtDepth(table, 101.5)), 101.5, 1e-12);
    EXPECT_EQ(RefusalOf([] {
                  TwoWayTimes({100, 101}, {2000, 0}, 100);
              }),
              "Time from depth: Vp at depth 101 is not above 0");
    EXPECT_EQ(RefusalOf([] {
                  TwoWayTimes({100, 100}, {2000, 2000}, 100);
              }),
              "Time from depth: the depth 100 does not follow 100 (depths must increase)");
}

TEST(LogSynthetic, ADensityStepByHand) {
    const LogSynthetic s = LogSyntheticGather(StepLog(), 100, 104, kSmall, {0, 30});
    const std::vector<double> times{0, 0.001, 0.002, 0.003, 0.004};
    ASSERT_EQ(s.gather.times.size(), times.size());
    for (std::size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(s.gather.times[k], times[k], 1e-15);
    // The boundary between 101 and 102 m sits at sample 2, the first sample below it.
    // At 0 degrees Rpp is (Z2 - Z1) / (Z2 + Z1) = 0.5 / 4.5.
    const double r0 = 0.5 / 4.5;
    const double r30 = ZoeppritzRpp(30, 2000, 1000, 2.0, 2000, 1000, 2.5);
    ASSERT_EQ(s.gather.traces.size(), 2u);
    const double expected[2][5] = {{0, -0.5 * r0, r0, -0.25 * r0, 0}, {0, -0.5 * r30, r30, -0.25 * r30, 0}};
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(s.gather.traces[a][k], expected[a][k], 1e-15) << a << k;
    EXPECT_TRUE(s.gather.notes.empty());
    EXPECT_EQ(s.leftOut, 0);
    EXPECT_NEAR(TimeAtDepth(s.timeDepth, 101.5), 0.0015, 1e-15);
}

TEST(LogSynthetic, InterpolatesInTimeBetweenSamples) {
    // Samples 2 m apart on a 1 ms grid: 102 m (2 ms) and 104 m (4 ms) hold
    // densities 2.0 and 3.0, so the 3 ms sample is 2.5 and both boundaries reflect.
    const ElasticLog log{{100, 102, 104}, {2000, 2000, 2000}, {1000, 1000, 1000}, {2.0, 2.0, 3.0}, kMissing};
    const LogSynthetic s = LogSyntheticGather(log, 100, 104, Wavelet{0.001, {0}, {1}}, {0});
    const std::vector<double> expected{0, 0, 0, 0.5 / 4.5, 0.5 / 5.5};
    ASSERT_EQ(s.gather.traces[0].size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(s.gather.traces[0][k], expected[k], 1e-15) << k;
}

TEST(LogSynthetic, MissingSamplesAreBridgedAndNamed) {
    ElasticLog log = StepLog();
    log.vs[3] = kMissing;
    log.den[3] = kMissing;
    const LogSynthetic bridged = LogSyntheticGather(log, 100, 104, kSmall, {0, 30});
    const LogSynthetic whole = LogSyntheticGather(StepLog(), 100, 104, kSmall, {0, 30});
    EXPECT_EQ(bridged.gather.traces, whole.gather.traces); // 2.5 on both sides: nothing to see
    ASSERT_EQ(bridged.gather.notes.size(), 1u);
    EXPECT_EQ(bridged.gather.notes[0], "Vs, density missing from 103 to 103: bridged by interpolation in time");

    log.vp[0] = kMissing;
    log.vp[4] = kMissing;
    const LogSynthetic edges = LogSyntheticGather(log, 100, 104, kSmall, {0});
    EXPECT_EQ(edges.gather.notes,
              (std::vector<std::string>{
                  "Vp missing from 100 to 100: at the window's edge, the nearest valid sample is held",
                  "Vp, Vs, density missing from 103 to 104: at the window's edge, the nearest valid sample is held"}));
}

TEST(LogSynthetic, CoefficientsPastTheCriticalAngleAreLeftOutAndCounted) {
    // Vp 2000 over 4000: critical at 30 degrees, so 45 loses its one boundary
    // (at 2 ms: 102 m is 1.67 ms and 103 m 2.17 ms down).
    const ElasticLog log{
        {100, 101, 102, 103}, {2000, 2000, 4000, 4000}, {1000, 1000, 1900, 1900}, {2.2, 2.2, 2.4, 2.4}, kMissing};
    const LogSynthetic s = LogSyntheticGather(log, 100, 103, kSmall, {0, 15, 45});
    EXPECT_EQ(s.leftOut, 1);
    for (double v : s.gather.traces[2]) EXPECT_EQ(v, 0.0);
    EXPECT_NE(s.gather.traces[1][2], 0.0);
    EXPECT_EQ(s.gather.notes,
              std::vector<std::string>{"1 reflection coefficient past a critical angle left out (at 45 degrees)"});
}

struct SyntheticRefusal {
    const char* name;
    ElasticLog log;
    double top, base;
    const char* message;
};

void PrintTo(const SyntheticRefusal& c, std::ostream* os) {
    *os << c.name;
}

class SyntheticRefusals : public ::testing::TestWithParam<SyntheticRefusal> {};

TEST_P(SyntheticRefusals, Refused) {
    const SyntheticRefusal& c = GetParam();
    EXPECT_EQ(RefusalOf([&] { LogSyntheticGather(c.log, c.top, c.base, kSmall, {0, 10, 20, 30, 40, 45}); }), c.message);
}

ElasticLog WithVs(std::vector<double> vs) {
    ElasticLog log = StepLog();
    log.vs = std::move(vs);
    return log;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyntheticRefusals,
    ::testing::Values(
        SyntheticRefusal{"topAtBase", StepLog(), 102, 102,
                         "Synthetic: the window's top 102 must lie above its base 102"},
        SyntheticRefusal{"topBelowBase", StepLog(), 103, 101,
                         "Synthetic: the window's top 103 must lie above its base 101"},
        SyntheticRefusal{"oneValidSample", WithVs({1000, kMissing, kMissing, kMissing, kMissing}), 100, 104,
                         "Synthetic: the window from 100 to 104 holds 1 samples with Vp, Vs and density; at least 2 "
                         "are needed"},
        SyntheticRefusal{"windowBesideTheLog", StepLog(), 200, 300,
                         "Synthetic: the window from 200 to 300 holds 0 samples with Vp, Vs and density; at least 2 "
                         "are needed"},
        SyntheticRefusal{"zeroVsAtABoundary", WithVs({1000, 1000, 0, 1000, 1000}), 100, 104,
                         "Synthetic, at depth 101.5: Rpp at 0 degrees: division by zero (the lower Vs is 0)"},
        // 1000 km at 1000 m/s is 2000 s: 2,000,001 samples of 1 ms, 6 traces.
        SyntheticRefusal{"tenMillionSamples", ElasticLog{{0, 1e6}, {1000, 1000}, {500, 500}, {2, 2}, kMissing}, 0, 1e6,
                         "The gather would hold 12,000,006 samples (6 traces of 2,000,001 samples); at most "
                         "10,000,000 are made"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
