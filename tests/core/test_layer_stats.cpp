/*
 * Checks the layer statistics and the depth-to-sample lookup against hand-computed values and
 * exact error messages. LayerMean and LayerStdDev take a curve and an inclusive sample range and
 * skip the -999.25 marker without being given it, and the deviation takes the mean as an argument.
 * LayerCorrelation takes the range first, then two curves and the marker to skip.
 * SampleIndexForDepth maps a depth onto a depth curve stored in either direction. Failures are
 * brimel::Error messages, compared word for word through ErrorOf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "core/base/error.h"
#include "core/wells/layer_stats.h"

namespace {

using brimel::LayerCorrelation;
using brimel::LayerMean;
using brimel::LayerStdDev;
using brimel::SampleIndexForDepth;
using brimel::TVector;

// The missing-sample marker: LayerMean and LayerStdDev skip it unasked, while LayerCorrelation
// receives it as its last argument.
constexpr double M = -999.25;

// Returns the message of the brimel::Error the call throws; if nothing is thrown it records a
// non-fatal failure and returns an empty string, so the caller's comparison fails too. Other
// exception types are not caught.
template <typename Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const brimel::Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

TEST(LayerMean, SkipsMissingSamples) {
    // Index 1 is skipped, so the mean is (2000 + 2200) / 2 = 2100; the deviations -100 and +100
    // square to 20000 in all, and dividing by n - 1 = 1 gives sqrt(20000) = 100 sqrt(2).
    const TVector layer = {2000, M, 2200};
    const double mean = LayerMean(layer, 0, 2);
    EXPECT_DOUBLE_EQ(mean, 2100);
    EXPECT_NEAR(LayerStdDev(layer, 0, 2, mean), 141.42, 0.005);
    EXPECT_DOUBLE_EQ(LayerStdDev(layer, 0, 2, mean), 100 * std::sqrt(2.0));
}

TEST(LayerMean, UsesOnlyTheInclusiveRange) {
    const TVector curve = {1, 2, 3, 4, 100};
    EXPECT_DOUBLE_EQ(LayerMean(curve, 1, 3), 3);
    EXPECT_DOUBLE_EQ(LayerMean(curve, 4, 4), 100);
    // With the given mean 2.5 the squared deviations are 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by
    // n - 1 = 3, which pins the divisor as n - 1 rather than n.
    EXPECT_DOUBLE_EQ(LayerStdDev(curve, 0, 3, 2.5), std::sqrt(5.0 / 3.0));
}

TEST(LayerStdDev, ConstantLayerHasZeroDeviationNotAFault) {
    for (double value : {0.1, 0.7, 2.35, 2713.3}) {
        const TVector curve = {value, value, value, M, value, value, value};
        // A mean computed from values such as 0.1 need not equal the value exactly, so the result
        // is compared within 1e-12 rather than to 0.
        EXPECT_NEAR(LayerStdDev(curve, 0, 6, LayerMean(curve, 0, 6)), 0, 1e-12) << value;
    }
}

TEST(LayerStatistics, FaultsNameTheStatisticAndTheRange) {
    // A single present sample is enough for a mean but not for a deviation, whose n - 1 divisor
    // would be 0.
    const TVector missing = {M, M, M};
    EXPECT_EQ(ErrorOf([&] { LayerMean(missing, 0, 2); }), "mean over samples 0..2: every sample is missing");
    EXPECT_EQ(ErrorOf([&] { LayerStdDev(missing, 1, 2, 0); }),
              "standard deviation over samples 1..2: every sample is missing");
    const TVector one = {M, 5, M};
    EXPECT_EQ(ErrorOf([&] { LayerStdDev(one, 0, 2, 5); }),
              "standard deviation over samples 0..2: only one sample is present, at least two are needed");
    const TVector curve = {1, 2, 3};
    // A reversed range and a range one past the last index get the same message; a negative start
    // is only checked to throw.
    EXPECT_EQ(ErrorOf([&] { LayerMean(curve, 2, 1); }), "mean over samples 2..1: the range is not within samples 0..2");
    EXPECT_EQ(ErrorOf([&] { LayerMean(curve, 0, 3); }), "mean over samples 0..3: the range is not within samples 0..2");
    EXPECT_THROW(LayerMean(curve, -1, 1), brimel::Error);
}

struct OverflowCase {
    const char* label;
    std::function<void()> compute;
    const char* message;
};

// Prints a case by its label instead of dumping the struct's bytes, std::function included.
void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.label;
}

class LayerOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(LayerOverflow, IsAnErrorNamingTheSum) {
    EXPECT_EQ(ErrorOf(GetParam().compute), GetParam().message);
}

// The largest double is about 1.8e308: 1.5e308 + 1.6e308 already exceeds it, kSpread squares to
// about 1e616, and kSmall's four deviations from 1.7e308 sum to about -6.8e308.
const TVector kHuge = {1.5e308, 1.6e308, 1.7e308};
const TVector kSpread = {-1e308, 1e308, -1e308, 1e308};
const TVector kSmall = {1, 2, 3, 4};

INSTANTIATE_TEST_SUITE_P(
    Sums, LayerOverflow,
    ::testing::Values(
        OverflowCase{"mean", [] { LayerMean(kHuge, 0, 2); },
                     "mean over samples 0..2: the sum of the samples overflows (it is beyond the range of a double)"},
        OverflowCase{"deviation", [] { LayerStdDev(kSpread, 0, 3, 0); },
                     "standard deviation over samples 0..3: the sum of the squared deviations of the samples "
                     "overflows (it is beyond the range of a double)"},
        OverflowCase{"deviation from a huge mean", [] { LayerStdDev(kSmall, 0, 3, 1.7e308); },
                     "standard deviation over samples 0..3: the sum of the deviations of the samples overflows "
                     "(it is beyond the range of a double)"},
        OverflowCase{"correlation sum", [] { LayerCorrelation(0, 2, kHuge, kHuge, M); },
                     "correlation over samples 0..2: the sum of the first curve of the samples overflows (it is "
                     "beyond the range of a double)"},
        OverflowCase{"correlation squares", [] { LayerCorrelation(0, 3, kSmall, kSpread, M); },
                     "correlation over samples 0..3: the sum of the squared deviations of the second curve of the "
                     "samples overflows (it is beyond the range of a double)"}));

TEST(LayerCorrelation, ExcludesPairsWithAMissingValue) {
    const TVector x = {1, 2, 3, 5};
    const TVector y = {1, M, 2, 7};
    // Counted indices 0, 2, 3: Sxy = 12, Sxx = 8, Syy = 186 / 9.
    EXPECT_DOUBLE_EQ(LayerCorrelation(0, 3, x, y, M), 12 / std::sqrt(8 * 186.0 / 9));
    // The mean of x alone still uses index 1.
    EXPECT_DOUBLE_EQ(LayerMean(x, 0, 3), 11.0 / 4);
}

TEST(LayerCorrelation, PerfectAndOppositeLines) {
    const TVector x = {1, 2, 3, 4};
    EXPECT_DOUBLE_EQ(LayerCorrelation(0, 3, x, TVector{3, 5, 7, 9}, M), 1);
    EXPECT_DOUBLE_EQ(LayerCorrelation(0, 3, x, TVector{8, 6, 4, 2}, M), -1);
    EXPECT_DOUBLE_EQ(LayerCorrelation(1, 2, x, TVector{0, 5, 6, 0}, M), 1);
}

TEST(LayerCorrelation, FaultsSayWhatIsMissingOrConstant) {
    const TVector x = {1, 2, 3};
    EXPECT_EQ(ErrorOf([&] {
                  LayerCorrelation(0, 2, x, TVector{4, 4, 4}, M);
              }),
              "correlation over samples 0..2: the second curve is constant there");
    EXPECT_EQ(ErrorOf([&] {
                  LayerCorrelation(0, 2, TVector{4, 4, 4}, x, M);
              }),
              "correlation over samples 0..2: the first curve is constant there");
    // Index 1 is the only pair with both values, and a single pair gives neither curve any spread;
    // in the last text every index has a marker in one curve or the other.
    EXPECT_EQ(ErrorOf([&] {
                  LayerCorrelation(0, 2, x, TVector{M, 1, M}, M);
              }),
              "correlation over samples 0..2: both curves are constant there");
    EXPECT_EQ(ErrorOf([&] {
                  LayerCorrelation(0, 2, TVector{M, 1, 2}, TVector{1, M, M}, M);
              }),
              "correlation over samples 0..2: no sample has both values present");
}

TEST(LayerCorrelation, SkipsTheMarkerValueItIsGiven) {
    const TVector x = {1, 2, 3, 0};
    const TVector y = {2, 4, 6, 100};
    // With 0 as the marker the pair at index 3 is dropped because x is 0 there; the rest satisfy y
    // = 2x.
    EXPECT_DOUBLE_EQ(LayerCorrelation(0, 3, x, y, 0), 1);
}

TEST(SampleIndexForDepth, TakesTheSampleAtOrJustAbove) {
    TVector depth;
    // Depths 1000, 1000.5, ..., 1010 at indices 0..20: 1000.7 lies between 1000.5 and 1001.0 and
    // takes index 1, 1003.2 takes 6 (1003.0), an exact 1005.0 takes 10, and 1009.9 takes 19
    // (1009.5).
    for (int i = 0; i <= 20; ++i) depth.push_back(1000 + 0.5 * i);
    EXPECT_EQ(SampleIndexForDepth(depth, 1000.7), 1);
    EXPECT_EQ(SampleIndexForDepth(depth, 1003.2), 6);
    EXPECT_EQ(SampleIndexForDepth(depth, 1005.0), 10);
    EXPECT_EQ(SampleIndexForDepth(depth, 1000.0), 0);
    EXPECT_EQ(SampleIndexForDepth(depth, 1009.9), 19);
}

struct OutsideCase {
    double z;
    int increasing, decreasing;
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << "pick " << c.z;
}

class SampleIndexOutside : public ::testing::TestWithParam<OutsideCase> {};

// Depths 1000 .. 1010 by 0.5, stored shallow to deep and deep to shallow.
TEST_P(SampleIndexOutside, TakesTheNearerEnd) {
    TVector up, down;
    for (int i = 0; i <= 20; ++i) {
        up.push_back(1000 + 0.5 * i);
        down.push_back(1010 - 0.5 * i);
    }
    EXPECT_EQ(SampleIndexForDepth(up, GetParam().z), GetParam().increasing);
    EXPECT_EQ(SampleIndexForDepth(down, GetParam().z), GetParam().decreasing);
}

// 990 and 999.99 lie above the shallow end 1000, which is index 0 stored shallow to deep and index
// 20 stored deep to shallow; 1010 and 1500 take the deep end.
INSTANTIATE_TEST_SUITE_P(Picks, SampleIndexOutside,
                         ::testing::Values(OutsideCase{990, 0, 20}, OutsideCase{999.99, 0, 20},
                                           OutsideCase{1010, 20, 0}, OutsideCase{1500, 20, 0}));

TEST(SampleIndexForDepth, DecreasingDepthsTakeTheShallowerSample) {
    TVector depth;
    for (int i = 0; i <= 20; ++i) depth.push_back(1010 - 0.5 * i);
    // Stored deep to shallow, 1000.7 falls between 1001.0 at index 18 and 1000.5 at index 19, and
    // the shallower sample is still chosen.
    EXPECT_EQ(depth[SampleIndexForDepth(depth, 1000.7)], 1000.5);
    EXPECT_EQ(depth[SampleIndexForDepth(depth, 1003.2)], 1003.0);
    EXPECT_EQ(depth[SampleIndexForDepth(depth, 1005.0)], 1005.0);
    EXPECT_EQ(depth[SampleIndexForDepth(depth, 1000.0)], 1000.0);
}

TEST(SampleIndexForDepth, LastBracketingPairWins) {
    const TVector depth = {0, 1, 2, 0, 1, 2};
    // 0.5 is bracketed by indices 0..1 and again by 3..4; the answer 3 comes from the later pair,
    // and 1.5 likewise takes 4.
    EXPECT_EQ(SampleIndexForDepth(depth, 0.5), 3);
    EXPECT_EQ(SampleIndexForDepth(depth, 1.5), 4);
}

TEST(SampleIndexForDepth, SingleSampleAndEmptyCurve) {
    // A single sample is returned for any depth; an empty curve has no index to give and throws.
    EXPECT_EQ(SampleIndexForDepth(TVector{5}, 100), 0);
    EXPECT_THROW(SampleIndexForDepth(TVector{}, 1), brimel::Error);
}

} // namespace
