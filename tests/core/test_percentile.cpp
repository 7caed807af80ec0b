/*
 * Checks Percentile and Percentiles against the linear-interpolation definition, and checks
 * PercentileCurves, which takes one percentile per angle across many interfaces' Rpp curves and
 * one each of their intercepts and gradients. The cases are hand-worked tables run as
 * value-parameterized tests, large generated inputs compared with a plain sort, and refusals that
 * must throw Error with a telling message. InterfaceSamples is filled either by add, with a curve,
 * its angle count, an intercept and a gradient, or by SampleInterfaces from elastic pairs.
 * PercentileCurves then reads it back: at each angle only the curves that reach it count, and an
 * angle left with one value stays empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/rock/reflectivity.h"
#include "core/stochastic/percentile.h"

using namespace brimel;

namespace {

// Expected values follow the linear definition: with the n values sorted
// v[0] <= ... <= v[n-1], h = (n - 1) P / 100 and the result is
// v[floor h] + (h - floor h) (v[floor h + 1] - v[floor h]), the value NumPy's
// default numpy.percentile returns.
struct PercentileCase {
    // Label that PrintTo shows in the names gtest prints for a failing case.
    const char* what;
    // Unsorted input; the functions under test put the values in order themselves.
    std::vector<double> values;
    // Percentile level P, from 0 to 100 in this table.
    double level;
    // Worked by hand from the formula above; each case's label shows its h.
    double expected;
};

// Lets gtest print a case as its label and level, for example "eight, smallest, P0", instead of
// its raw bytes.
void PrintTo(const PercentileCase& c, std::ostream* os) {
    *os << c.what << ", P" << c.level;
}

// Each PercentileCase given to INSTANTIATE_TEST_SUITE_P below becomes one run of
// MatchesTheLinearDefinition.
class PercentileTable : public ::testing::TestWithParam<PercentileCase> {};

TEST_P(PercentileTable, MatchesTheLinearDefinition) {
    const PercentileCase& c = GetParam();
    // The 1e-12 margin absorbs rounding in cases such as -0.15 + 0.32 * 0.2 = -0.086, which double
    // arithmetic does not hit exactly.
    EXPECT_NEAR(Percentile(c.values, c.level), c.expected, 1e-12);
}

// Sorted: 1 1 2 3 4 5 6 9 (n = 8, h = 0.07 P).
const std::vector<double> kEight = {3, 1, 4, 1, 5, 9, 2, 6};
// Sorted: -0.2 -0.15 0.05 0.1 0.3 (n = 5, h = 0.04 P).
const std::vector<double> kFive = {0.1, -0.2, 0.05, 0.3, -0.15};

// Worked P25 case: h = 0.07 * 25 = 1.75 and floor h = 1, so the result is v[1] + 0.75 (v[2] -
// v[1]) = 1 + 0.75 * 1 = 1.75. P0 and P100 land on h = 0 and h = 7, the first and last sorted
// values. {4, 2} sorts to 2, 4 with h = 0.01 P, and a single value has h = 0 at every level.
INSTANTIATE_TEST_SUITE_P(HandWorked, PercentileTable,
                         ::testing::Values(PercentileCase{"eight, h 0.7 between the two 1s", kEight, 10, 1.0},
                                           PercentileCase{"eight, h 1.75: 1 + 0.75 (2 - 1)", kEight, 25, 1.75},
                                           PercentileCase{"eight, h 3.5: 3 + 0.5 (4 - 3)", kEight, 50, 3.5},
                                           PercentileCase{"eight, h 6.3: 6 + 0.3 (9 - 6)", kEight, 90, 6.9},
                                           PercentileCase{"eight, smallest", kEight, 0, 1.0},
                                           PercentileCase{"eight, largest", kEight, 100, 9.0},
                                           PercentileCase{"five, h 0.4: -0.2 + 0.4 (0.05)", kFive, 10, -0.18},
                                           PercentileCase{"five, h 1.32: -0.15 + 0.32 (0.2)", kFive, 33, -0.086},
                                           PercentileCase{"five, h 2 exactly", kFive, 50, 0.05},
                                           PercentileCase{"five, h 3.6: 0.1 + 0.6 (0.2)", kFive, 90, 0.22},
                                           PercentileCase{"two, h 0.1: 2 + 0.1 (2)", {4, 2}, 10, 2.2},
                                           PercentileCase{"two, h 0.75: 2 + 0.75 (2)", {4, 2}, 75, 3.5},
                                           PercentileCase{"one value is every percentile", {-7.5}, 37, -7.5}));

// The levels are unsorted and 10 appears twice, so the results must come back in the order asked,
// one per entry, duplicates included.
TEST(Percentiles, SeveralLevelsAtOnceEqualEachAlone) {
    std::vector<double> values;
    // With 1001 values n - 1 = 1000, so h = 10 P: P90 reads near sorted index 900 and P99.9 near
    // 999.
    for (int i = 0; i < 1001; ++i) values.push_back(std::sin(i * 0.7) * 100); // distinct, unordered
    // Percentiles gets this copy, so values keeps its first order for the one-level calls,
    // whatever Percentiles does with its argument.
    std::vector<double> shuffled = values;
    const std::vector<double> levels = {90, 10, 50, 10, 99.9};
    const std::vector<double> together = Percentiles(shuffled, levels);
    ASSERT_EQ(together.size(), levels.size());
    // Exact equality rather than a margin: taking the levels together must give the very same
    // doubles as taking each one alone. The streamed level names the one that differs.
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(together[i], Percentile(values, levels[i])) << levels[i];
}

// Large inputs take a faster route; it must give exactly the same order
// statistics as sorting, whatever the order of the values and however many ties.
struct LargeInput {
    // Label printed by the PrintTo overload below.
    const char* what;
    // Tens of thousands of values, so the printer leaves them out.
    std::vector<double> values;
};

// Prints only the label, which keeps the long vectors out of gtest's failure output.
void PrintTo(const LargeInput& c, std::ostream* os) {
    *os << c.what;
}

// Makes value(0) .. value(n - 1) in order. The parameter is a plain function pointer, so only
// lambdas that capture nothing can be passed.
std::vector<double> Generated(int n, double (*value)(int)) {
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(value(i));
    return values;
}

class LargePercentiles : public ::testing::TestWithParam<LargeInput> {};

// The reference is worked out here from a sorted copy, with the formula written out in full. The
// code under test gets its own unsorted copy.
TEST_P(LargePercentiles, EqualTheSortedDefinition) {
    std::vector<double> sorted = GetParam().values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // The ends 0 and 100 and the near-ends 0.01 and 99.99 reach the first and last order
    // statistics and their neighbours.
    const std::vector<double> levels = {0, 0.01, 2.5, 10, 33.3, 50, 90, 99.99, 100};
    std::vector<double> values = GetParam().values;
    const std::vector<double> results = Percentiles(values, levels);
    for (std::size_t j = 0; j < levels.size(); ++j) {
        // For 50000 scrambled values at P2.5, h = 0.025 * 49999 = 1249.975, so the result is
        // sorted[1249] + 0.975 (sorted[1250] - sorted[1249]).
        const double h = levels[j] / 100 * static_cast<double>(n - 1);
        const std::size_t below = static_cast<std::size_t>(std::floor(h));
        // At P100 h = n - 1, so below + 1 equals n. Reading sorted[below] instead keeps the index
        // in range, and the weight h - below is 0 there anyway.
        const double above = below + 1 < n ? sorted[below + 1] : sorted[below];
        EXPECT_NEAR(results[j], sorted[below] + (h - below) * (above - sorted[below]), 1e-12) << levels[j];
    }
}

// The many-ties input repeats only the 13 values 0 to 12. In the last input two of every three
// values are 1.0 (whenever i % 3 is nonzero) and the rest are cosines. The sizes differ, and 30001
// gives a whole n - 1 = 30000.
INSTANTIATE_TEST_SUITE_P(
    Orders, LargePercentiles,
    ::testing::Values(LargeInput{"scrambled", Generated(50000, [](int i) { return std::sin(i * 12.9898) * 437.5; })},
                      LargeInput{"ascending", Generated(30001, [](int i) { return i * 0.001; })},
                      LargeInput{"descending", Generated(20000, [](int i) { return -i * 1.5; })},
                      LargeInput{"many ties", Generated(40000, [](int i) { return double((i * 7919) % 13); })},
                      LargeInput{"all equal", Generated(10000, [](int) { return 0.25; })},
                      LargeInput{"a run of one value in a scramble",
                                 Generated(25000, [](int i) { return i % 3 ? 1.0 : std::cos(i * 0.37); })}));

// Levels 0 and 100 are accepted here, since the table uses them. What must throw is an empty
// input, a level below 0 or above 100, and NaN, which compares false with every bound.
TEST(Percentiles, RejectEmptyInputAndLevelsOutside0To100) {
    std::vector<double> none;
    EXPECT_THROW(Percentiles(none, {50}), Error);
    std::vector<double> some = {1, 2};
    EXPECT_THROW(Percentiles(some, {-1}), Error);
    EXPECT_THROW(Percentiles(some, {100.5}), Error);
    EXPECT_THROW(Percentiles(some, {std::numeric_limits<double>::quiet_NaN()}), Error);
}

// A curve of 46 values a * step + offset, cut after `angles` angles.
std::vector<double> Ramp(double step, double offset) {
    // Always kAngleCount values. A shorter curve is made by passing a smaller angle count to
    // InterfaceSamples::add.
    std::vector<double> curve;
    for (int a = 0; a < kAngleCount; ++a) curve.push_back(a * step + offset);
    return curve;
}

// At angle a the three curves hold 0.01 a, 0.01 a + 0.1 and 0.01 a + 0.4. They reach the last
// angle, angle 29 and angle 9 respectively.
TEST(PercentileCurves, AnglesTakeOnlyTheInterfacesThatReachThem) {
    InterfaceSamples samples;
    const std::vector<double> full = Ramp(0.01, 0), shorter = Ramp(0.01, 0.1), shortest = Ramp(0.01, 0.4);
    // The arguments are the curve data, how many of its angles to take, then the intercept and the
    // gradient, as the medians checked at the end show.
    samples.add(full.data(), kAngleCount, -0.1, -0.3);
    samples.add(shorter.data(), 30, 0.2, -0.5); // angles 0 .. 29
    samples.add(shortest.data(), 10, 0.0, 0.1); // angles 0 .. 9

    // One PercentileCurve comes back for each requested level.
    const std::vector<PercentileCurve> curves = PercentileCurves(samples, {50});
    ASSERT_EQ(curves.size(), 1u);
    const PercentileCurve& p50 = curves[0];
    EXPECT_EQ(p50.level, 50);
    // Angle 5: three values, the middle one (offset 0.1).
    ASSERT_TRUE(p50.rpp[5]);
    // Sorted, the values at angle 5 are 0.05, 0.15 and 0.45; n = 3 gives h = 1 at P50, exactly the
    // middle one.
    EXPECT_NEAR(*p50.rpp[5], 0.05 + 0.1, 1e-12);
    // Angle 20: two values, their mean.
    ASSERT_TRUE(p50.rpp[20]);
    // Only 0.2 and 0.3 reach angle 20; h = 0.5 gives 0.2 + 0.5 * 0.1 = 0.25.
    EXPECT_NEAR(*p50.rpp[20], 0.2 + 0.05, 1e-12);
    // Angles 30 .. 45 have a single value and are left out.
    for (int a = 30; a < kAngleCount; ++a) EXPECT_FALSE(p50.rpp[a]) << a;
    // Intercept and gradient each on its own: medians of (-0.1, 0.2, 0) and (-0.3, -0.5, 0.1).
    EXPECT_NEAR(p50.intercept, 0.0, 1e-12);
    // Sorted, the intercepts are -0.1, 0, 0.2 and the gradients -0.5, -0.3, 0.1. All three
    // interfaces count here, whatever their angle count.
    EXPECT_NEAR(p50.gradient, -0.3, 1e-12);
}

// Each curve is its intercept minus 0.002 per degree, and each gradient is twice its intercept. So
// the kFive percentiles (the P10, P50 and P90 cases of the table) reappear shifted or scaled.
TEST(PercentileCurves, TenFiftyNinetyOverFiveInterfaces) {
    InterfaceSamples samples;
    const double intercepts[] = {0.1, -0.2, 0.05, 0.3, -0.15}; // kFive
    for (int i = 0; i < 5; ++i) {
        const std::vector<double> curve = Ramp(-0.002, intercepts[i]);
        samples.add(curve.data(), kAngleCount, intercepts[i], 2 * intercepts[i]);
    }
    const std::vector<PercentileCurve> curves = PercentileCurves(samples, {10, 50, 90});
    // -0.18, 0.05 and 0.22 are the kFive results of the hand-worked table.
    const double expected[] = {-0.18, 0.05, 0.22};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(curves[i].intercept, expected[i], 1e-12);
        // Doubling every value keeps their order and doubles each interpolation, so the percentile
        // doubles too.
        EXPECT_NEAR(curves[i].gradient, 2 * expected[i], 1e-12);
        ASSERT_TRUE(curves[i].rpp[45]);
        // At angle 45 every value is its intercept minus 0.09. A common shift keeps the order, so
        // each percentile moves by the same 0.09.
        EXPECT_NEAR(*curves[i].rpp[45], expected[i] - 0.09, 1e-12); // every curve shifted alike
    }
}

struct BadRequest {
    const char* what;
    // How many copies of the same full ramp are added before the request.
    int interfaces;
    double level;
    // Only this part has to appear somewhere in the error text.
    const char* messagePart;
};

void PrintTo(const BadRequest& c, std::ostream* os) {
    *os << c.what;
}

class PercentileRefusals : public ::testing::TestWithParam<BadRequest> {};

// FAIL() ends the run if PercentileCurves returns. Otherwise the caught Error's text must hold
// messagePart.
TEST_P(PercentileRefusals, SayWhy) {
    const BadRequest& c = GetParam();
    InterfaceSamples samples;
    const std::vector<double> curve = Ramp(0.01, 0);
    for (int i = 0; i < c.interfaces; ++i) samples.add(curve.data(), kAngleCount, 0, 0);
    try {
        PercentileCurves(samples, {c.level});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
}

// Unlike Percentile, PercentileCurves refuses levels 0 and 100 as well as NaN and negative levels.
// Zero interfaces and one interface are both too few.
INSTANTIATE_TEST_SUITE_P(Requests, PercentileRefusals,
                         ::testing::Values(BadRequest{"one interface", 1, 50, "at least 2 interfaces"},
                                           BadRequest{"no interface", 0, 50, "at least 2 interfaces"},
                                           BadRequest{"P 0", 3, 0, "greater than 0 and less than 100"},
                                           BadRequest{"P 100", 3, 100, "greater than 0 and less than 100"},
                                           BadRequest{"P negative", 3, -5, "greater than 0"},
                                           BadRequest{"P not a number", 3, std::numeric_limits<double>::quiet_NaN(),
                                                      "greater than 0"}));

// Builds the same 300 interfaces two ways: as whole curves with intercept-gradient pairs, and
// through add. Both routes must give identical doubles.
TEST(PercentileCurves, OfWholeCurvesEqualTheSameCurvesAddedOneByOne) {
    std::vector<RppCurve> curves(300);
    std::vector<std::array<double, 2>> pairs(300);
    InterfaceSamples samples;
    for (int i = 0; i < 300; ++i) {
        // The values vary with both the interface and the angle, so every angle column has its own
        // order.
        for (int a = 0; a < kAngleCount; ++a) curves[i][a] = std::sin(i * 1.7 + a) * 0.1 - a * 0.001;
        // Each pair is {intercept, gradient}, the order add takes them in.
        pairs[i] = {std::cos(i * 0.9) * 0.05, std::sin(i * 2.1) * 0.3};
        samples.add(curves[i].data(), kAngleCount, pairs[i][0], pairs[i][1]);
    }
    const std::vector<PercentileCurve> whole = PercentileCurves(curves, pairs, {10, 90});
    const std::vector<PercentileCurve> added = PercentileCurves(samples, {10, 90});
    for (int j = 0; j < 2; ++j) {
        for (int a = 0; a < kAngleCount; ++a) {
            std::vector<double> column;
            for (const RppCurve& curve : curves) column.push_back(curve[a]);
            // Comparing the optional with a double passes only when it holds exactly that value.
            // So with 300 full curves every angle must be present and equal the one-level
            // Percentile of its column.
            EXPECT_EQ(whole[j].rpp[a], Percentile(column, whole[j].level)) << a;
            EXPECT_EQ(added[j].rpp[a], whole[j].rpp[a]) << a;
        }
        EXPECT_EQ(added[j].intercept, whole[j].intercept);
        EXPECT_EQ(added[j].gradient, whole[j].gradient);
    }
    // An empty list of pairs beside 300 curves is refused.
    EXPECT_THROW(PercentileCurves(curves, {}, {50}), Error);
}

// The first pair's curve is sampled at every angle. The second stops at 38 degrees, so its stored
// curve has 39 angles.
TEST(SampleInterfaces, ACurvePastTheCriticalAngleStopsThere) {
    const ElasticPair shaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};
    const ElasticPair critical38{2500, 1200, 2.3, 4000, 2200, 2.6}; // Rpp defined up to 38 degrees
    const InterfaceSamples samples = SampleInterfaces({shaleOverGas, critical38});
    ASSERT_EQ(samples.count(), 2);
    EXPECT_EQ(samples.angles[0], kAngleCount);
    EXPECT_EQ(samples.angles[1], 39); // 0 .. 38
    // The stored value at the last angle equals a direct ZoeppritzRpp call, bit for bit.
    EXPECT_EQ(samples.rpp[1][38], ZoeppritzRpp(38, critical38));
    double intercept = 0, gradient = 0;
    // InterceptGradient fills its two reference arguments; the samples keep them as [0] intercept
    // and [1] gradient.
    InterceptGradient(critical38, intercept, gradient);
    EXPECT_EQ(samples.interceptGradient[1][0], intercept);
    EXPECT_EQ(samples.interceptGradient[1][1], gradient);
    // Angle 39 then has one value and is left out; angle 38 has both.
    const PercentileCurve p50 = PercentileCurves(samples, {50}).front();
    EXPECT_TRUE(p50.rpp[38]);
    EXPECT_FALSE(p50.rpp[39]);
}

// The second pair has zero densities. The error counts interfaces from 1 in list order, so it
// names Interface 2.
TEST(SampleInterfaces, AZeroMeanNamesTheInterface) {
    const ElasticPair fine{2438, 1006, 2.25, 2600, 1700, 2.05};
    const ElasticPair zeroDensity{2438, 1006, 0, 2600, 1700, 0};
    try {
        SampleInterfaces({fine, zeroDensity});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Interface 2"), std::string::npos) << e.what();
    }
}

} // namespace
