/*
 * Tests ParseAngles on FIRST:LAST:STEP text. Each case either expects the listed whole-degree
 * angles with an empty message, or expects the refusal message RefusalOf catches with no angles.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/seismic/angles.h"
#include "refusal.h"

using namespace brimel;

namespace {

struct AnglesCase {
    const char* text;
    std::vector<int> expected; // empty when refused
    const char* message;       // "" when accepted
};

// gtest prints a parameter through this overload, so a failing case is named by its quoted text.
void PrintTo(const AnglesCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class AnglesText : public ::testing::TestWithParam<AnglesCase> {};

TEST_P(AnglesText, ParsedOrRefused) {
    const AnglesCase& c = GetParam();
    std::vector<int> angles;
    // When ParseAngles throws, the assignment never runs and angles stays empty, which is why
    // every refused case expects {}.
    const std::string message = RefusalOf([&] { angles = ParseAngles(c.text); });
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(angles, c.expected);
}

// Counts up from first while not past last, so Steps(0, 44, 4) gives 0, 4, …, 44 (12 angles) and
// Steps(0, 45, 3) gives 16.
std::vector<int> Steps(int first, int last, int step) {
    std::vector<int> angles;
    for (int a = first; a <= last; a += step) angles.push_back(a);
    return angles;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, AnglesText,
    ::testing::Values(
        AnglesCase{"0:45:3", Steps(0, 45, 3), ""}, // 16 angles, both ends
        AnglesCase{"0:45:4", Steps(0, 44, 4), ""}, // the last step stops short of 45
        AnglesCase{"30:30:1", {30}, ""}, AnglesCase{"0:89:89", {0, 89}, ""}, AnglesCase{" 5 : 10 : 5 ", {5, 10}, ""},
        AnglesCase{"0:90:1", {}, "Angles: 90 degrees is outside 0 to 89"},
        AnglesCase{"-1:10:1", {}, "Angles: -1 degrees is outside 0 to 89"},
        AnglesCase{"0:45:0", {}, "Angles: the step must be above 0 degrees (it is 0)"},
        AnglesCase{"0:45:-3", {}, "Angles: the step must be above 0 degrees (it is -3)"},
        AnglesCase{"20:10:1", {}, "Angles: the first angle 20 is above the last 10"},
        AnglesCase{"0:45", {}, "Angles \"0:45\": expected FIRST:LAST:STEP in degrees, for example 0:45:3"},
        AnglesCase{"0:45:x", {}, "Angles \"0:45:x\": the step \"x\" is not a number"},
        AnglesCase{"0:45:2.5", {}, "Angles \"0:45:2.5\": the step \"2.5\" is not a whole number of degrees"}));

} // namespace
