/*
 * Checks CountAndKeepInRanges, which in one pass over the values counts, for each range, the
 * values below it and copies out those inside it. Every table row runs with both
 * PassInstructions::Best and Portable, and each result is compared with PlainRead, a loop that
 * states the rule directly. Lengths 1001 to 1004 leave remainders 1, 2, 3 and 0 after division by
 * four, next to the short rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/stochastic/bracket_pass.h"

using namespace brimel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// What one range should give, read the plain way.
struct Expected {
    std::size_t below = 0;
    std::vector<double> inside;
};

// Both bounds are inclusive. NaN fails both comparisons, so it is neither counted below nor kept.
Expected PlainRead(const std::vector<double>& values, ValueRange range) {
    Expected e;
    for (double x : values) {
        if (x < range.lo) ++e.below;
        if (x >= range.lo && x <= range.hi) e.inside.push_back(x);
    }
    return e;
}

struct PassCase {
    const char* what;
    std::vector<double> values;
    std::vector<ValueRange> ranges;
};

// gtest prints a failing row's parameter through this, showing its description instead of raw
// bytes.
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.what;
}

// Gives n values rising and falling between -10 and 10, so ranges across that span catch some
// values and miss others.
std::vector<double> Wave(std::size_t n) {
    std::vector<double> values;
    for (std::size_t i = 0; i < n; ++i) values.push_back(std::sin(static_cast<double>(i) * 0.91) * 10);
    return values;
}

class BracketPassTable : public ::testing::TestWithParam<PassCase> {};

// Both instruction sets give what a plain reading gives: the counts and the
// inside values in their order, at every length around a multiple of four.
TEST_P(BracketPassTable, EqualsAPlainReading) {
    const PassCase& c = GetParam();
    const std::size_t n = c.values.size();
    for (PassInstructions instructions : {PassInstructions::Best, PassInstructions::Portable}) {
        // Range r's kept values start at r·n, and the extra element keeps the buffer non-empty
        // when n is 0. The counts start at 99, so any count left unwritten fails.
        std::vector<double> kept(kRangesPerPass * n + 1);
        std::vector<std::size_t> below(kRangesPerPass, 99), inside(kRangesPerPass, 99);
        CountAndKeepInRanges(c.values.data(), n, c.ranges.data(), c.ranges.size(), kept.data(), below.data(),
                             inside.data(), instructions);
        for (std::size_t r = 0; r < c.ranges.size(); ++r) {
            const Expected e = PlainRead(c.values, c.ranges[r]);
            const std::string where =
                "range " + std::to_string(r) + (instructions == PassInstructions::Best ? " (best)" : " (portable)");
            EXPECT_EQ(below[r], e.below) << where;
            ASSERT_EQ(inside[r], e.inside.size()) << where;
            for (std::size_t i = 0; i < e.inside.size(); ++i) EXPECT_EQ(kept[r * n + i], e.inside[i]) << where;
        }
    }
}

// A low range, one around zero, a single point where lo equals hi, and one with no upper limit.
const std::vector<ValueRange> kFourRanges = {{-10, -5}, {-1, 1}, {2.5, 2.5}, {9, kInf}};

INSTANTIATE_TEST_SUITE_P(
    Cases, BracketPassTable,
    ::testing::Values(PassCase{"no values", {}, kFourRanges}, PassCase{"one value", {0.5}, kFourRanges},
                      PassCase{"three values", {-7, 2.5, 9}, kFourRanges},
                      PassCase{"four values", {-7, 2.5, 9, -1}, kFourRanges},
                      PassCase{"five values", {-7, 2.5, 9, -1, 1}, kFourRanges},
                      PassCase{"bounds are inside", {-1, 1, -1, 1, 2.5, 2.5, -10, -5}, kFourRanges},
                      PassCase{"NaN is neither below nor inside", {kNaN, 0, kNaN, kNaN, -9, kNaN, 3}, kFourRanges},
                      PassCase{"infinities", {-kInf, kInf, 0, -kInf, kInf}, {{-kInf, -kInf}, {-kInf, kInf}}},
                      PassCase{"every value inside", Wave(1001), {{-kInf, kInf}}},
                      PassCase{"a thousand values, two ranges", Wave(1002), {{-3, -1}, {4, 6}}},
                      PassCase{"a thousand values, three ranges", Wave(1003), {{-3, -1}, {0, 0.5}, {4, 6}}},
                      PassCase{"a thousand values, four ranges", Wave(1004), kFourRanges}));

} // namespace
