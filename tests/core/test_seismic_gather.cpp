/*
 * Tests the building of angle gathers over one interface of an ElasticPair. Each trace is the
 * Zoeppritz Rpp at its angle times the wavelet. Traces past the critical angle are zeroed, and one
 * note covers all of them. Any other Rpp failure refuses the whole call. Further tests check that
 * PastCriticalAngle predicts exactly where ZoeppritzRpp throws, that InterfaceGatherAt places the
 * wavelet at an interface time on a given time axis, and the size and work bounds, whose messages
 * quote the true figures.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/seismic/gather.h"
#include "core/seismic/seismic_limits.h"
#include "core/seismic/wavelet.h"
#include "refusal.h"

using namespace brimel;

namespace {

// Upper Vp, Vs and density, then the lower layer's, as the critical-angle and zero-Vs cases below
// bear out.
const ElasticPair kShaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};

TEST(InterfaceGather, EachTraceIsRppTimesTheWavelet) {
    const Wavelet w = RickerWavelet(25, 0.002, 0.128);
    const std::vector<int> angles{0, 15, 30, 45};
    const Gather g = InterfaceGather(kShaleOverGas, w, angles);
    EXPECT_EQ(g.angles, angles);
    EXPECT_EQ(g.times, w.times);
    ASSERT_EQ(g.traces.size(), angles.size());
    for (std::size_t a = 0; a < angles.size(); ++a) {
        const double rpp = ZoeppritzRpp(angles[a], kShaleOverGas);
        ASSERT_EQ(g.traces[a].size(), w.size());
        // Compared exactly, so each sample must be the plain product rpp * amplitude.
        for (std::size_t k = 0; k < w.size(); ++k) EXPECT_EQ(g.traces[a][k], rpp * w.amplitudes[k]) << a << " " << k;
    }
    EXPECT_TRUE(g.notes.empty());
}

TEST(InterfaceGather, AnglesPastTheCriticalAngleGetEmptyTracesAndANote) {
    // 38 degrees is still below 38.68, so that trace carries signal, while 39 and 45 are past it.
    const ElasticPair critical38{2500, 1200, 2.3, 4000, 2200, 2.6}; // asin(2500/4000) = 38.68 degrees
    const Gather g = InterfaceGather(critical38, RickerWavelet(25, 0.002, 0.02), {30, 38, 39, 45});
    EXPECT_NE(g.traces[1][5], 0.0);
    for (std::size_t a : {2u, 3u})
        for (double v : g.traces[a]) EXPECT_EQ(v, 0.0);
    ASSERT_EQ(g.notes.size(), 1u);
    // The two refused angles are reported as one range from the first to the last, not as a note
    // each.
    EXPECT_EQ(g.notes[0], "Past the critical angle at 39 to 45 degrees: those traces are left empty");
}

TEST(InterfaceGather, OtherRppFailuresAreRefused) {
    const ElasticPair noVs{2438, 0, 2.25, 2600, 1700, 2.05};
    // A zero upper Vs is not a critical-angle case, so the call is refused instead of an empty
    // trace being left.
    EXPECT_TRUE(Says(RefusalOf([&] { InterfaceGather(noVs, RickerWavelet(25, 0.002, 0.02), {0}); }),
                     "division by zero (the upper Vs is 0)"));
}

TEST(PastCriticalAngle, AgreesWithZoeppritzAtEveryAngle) {
    for (const ElasticPair& layers :
         {kShaleOverGas, ElasticPair{2500, 1200, 2.3, 4000, 2200, 2.6}, ElasticPair{2000, 800, 2.2, 3000, 2100, 2.5}})
        for (int angle = 0; angle <= 89; ++angle)
            EXPECT_EQ(PastCriticalAngle(angle, layers), !RefusalOf([&] { ZoeppritzRpp(angle, layers); }).empty())
                << angle;
}

TEST(InterfaceGatherAt, PlacesTheWaveletAtTheInterfaceTime) {
    // A three-sample wavelet centred on time 0, so at an interface time of 0.002 its centre falls
    // on sample 2 and its side lobes on samples 1 and 3, with the ends left at 0.
    const Wavelet w{0.001, {-0.001, 0, 0.001}, {-0.5, 1, -0.25}};
    const std::vector<double> times{0, 0.001, 0.002, 0.003, 0.004};
    const Gather g = InterfaceGatherAt(kShaleOverGas, w, {0}, times, 0.002);
    const double r = ZoeppritzRpp(0, kShaleOverGas);
    const std::vector<double> expected{0, -0.5 * r, r, -0.25 * r, 0};
    ASSERT_EQ(g.traces.size(), 1u);
    for (std::size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(g.traces[0][k], expected[k], 1e-15) << k;
}

struct SizeCase {
    // Kept as doubles so counts far beyond any integer type reach the check unchanged.
    double traces, samples;
    const char* message;
};

class GatherSize : public ::testing::TestWithParam<SizeCase> {};

// The bound is traces times samples: 16 × 625,000 = 10,000,000 passes, while 16 × 625,001 =
// 10,000,016 is refused.
TEST_P(GatherSize, TenMillionSamplesAtMost) {
    EXPECT_EQ(RefusalOf([&] { CheckGatherSize(GetParam().traces, GetParam().samples); }), GetParam().message);
}

// Numbers past the digit grouping are printed in E form, e.g. 2^40 × 2^40 = 2^80 ≈ 1.209E24.
INSTANTIATE_TEST_SUITE_P(
    Bound, GatherSize,
    ::testing::Values(SizeCase{16, 625000, ""}, SizeCase{1, 10000000, ""},
                      SizeCase{1, 10000001,
                               "The gather would hold 10,000,001 samples (1 trace of 10,000,001 samples); "
                               "at most 10,000,000 are made"},
                      SizeCase{16, 625001,
                               "The gather would hold 10,000,016 samples (16 traces of 625,001 samples); "
                               "at most 10,000,000 are made"},
                      SizeCase{1099511627776.0, 1099511627776.0,
                               "The gather would hold 1.209E24 samples (1,099,511,627,776 traces of "
                               "1,099,511,627,776 samples); at most 10,000,000 are made"},
                      // The true figure, never a capped one, however far past any integer.
                      SizeCase{16, 1.28e299,
                               "The gather would hold 2.048E300 samples (16 traces of 1.28E299 samples); "
                               "at most 10,000,000 are made"}));

struct WorkCase {
    double samples, waveletSamples, traces;
    const char* message;
};

class ConvolutionWork : public ::testing::TestWithParam<WorkCase> {};

// The work is samples × wavelet samples × traces: 10,000 × 1,000 × 10 = 10^8 passes, and 10,001
// samples make 100,010,000.
TEST_P(ConvolutionWork, AHundredMillionMultiplyAddsAtMost) {
    const WorkCase& c = GetParam();
    EXPECT_EQ(RefusalOf([&] { CheckConvolutionWork(c.samples, c.waveletSamples, c.traces); }), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Bound, ConvolutionWork,
    ::testing::Values(WorkCase{10000, 1000, 10, ""},
                      WorkCase{10001, 1000, 10,
                               "The synthetic would take 100,010,000 multiply-adds (10 traces of 10,001 samples, a "
                               "wavelet of 1,000 samples); at most 100,000,000 keep a redraw under a second: use a "
                               "larger dt, a shorter wavelet or fewer angles"},
                      WorkCase{1.28e299, 10001, 16,
                               "The synthetic would take 2.048E304 multiply-adds (16 traces of 1.28E299 samples, a "
                               "wavelet of 10,001 samples); at most 100,000,000 keep a redraw under a second: use a "
                               "larger dt, a shorter wavelet or fewer angles"}));

} // namespace
