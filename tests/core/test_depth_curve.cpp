// The depth curve a well must have for picks: present, finite, not constant.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/wells/depth_curve.h"

namespace {

using namespace brimel;

// Checks FindDepthFault against a table of depth curves, each giving the curve, whether it is
// sound, and for a faulty curve the expected sample index and the start of the fault's text. One
// parameterised test runs every row, so a sound curve must return no fault at all. The NaN and
// infinity constants build gaps and an infinite depth.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DepthCase {
    const char* name;
    TVector depth;
    bool sound;
    std::optional<std::size_t> sample; // of the fault
    const char* what;                  // the fault's text begins so
};

class DepthCurveTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DepthCurveTest, IsSoundOrNamesItsFault) {
    const DepthCase& c = GetParam();
    const std::optional<DepthFault> fault = FindDepthFault(c.depth);
    // ASSERT stops a wrong verdict before the fault's fields are read; a fault found on a sound
    // case prints its text.
    ASSERT_EQ(!fault, c.sound) << (fault ? fault->what : "");
    if (!fault) return;
    EXPECT_EQ(fault->sample, c.sample);
    // Only a prefix of the text is compared, so a message may carry more detail after the expected
    // words.
    EXPECT_EQ(fault->what.substr(0, std::string(c.what).size()), c.what);
}

// Order does not matter and NaN or -999.25 entries count as absent, so only an all-absent,
// constant or infinite curve fails. Only the infinite case names a sample: 1, where kInf sits.
const DepthCase kDepthCases[] = {
    {"downward", {1000, 1000.5, 1001}, true, std::nullopt, ""},
    {"upward_negative_step", {1001, 1000.5, 1000}, true, std::nullopt, ""},
    {"repeated_depth", {1000, 1000.5, 1000.5, 1001}, true, std::nullopt, ""},
    {"gaps_of_nan_and_missing", {kNaN, 1000, -999.25, 1001, kNaN}, true, std::nullopt, ""},
    {"one_sample", {1000}, true, std::nullopt, ""},
    {"empty", {}, true, std::nullopt, ""},
    // A repeated section is read by the LAS reader, so it is kept here too.
    {"turns_back_up", {1000, 1001, 1000.5}, true, std::nullopt, ""},
    {"turns_back_down", {1001, 1000, 1000.5}, true, std::nullopt, ""},
    {"constant", {1000, 1000, 1000}, false, std::nullopt, "every depth is 1000: the depth curve is constant"},
    {"all_nan", {kNaN, kNaN}, false, std::nullopt, "no depth is present"},
    {"all_missing", {-999.25, -999.25}, false, std::nullopt, "no depth is present"},
    {"infinite", {1000, kInf}, false, 1, "INF is not a finite depth"},
};

// The row's name becomes the test name, so names must stay unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Depths, DepthCurveTest, ::testing::ValuesIn(kDepthCases),
                         [](const ::testing::TestParamInfo<DepthCase>& test) { return test.param.name; });

} // namespace
