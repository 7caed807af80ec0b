#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/base/axis_fit.h"
#include "core/base/error.h"
#include "core/rock/avo_classes.h"
#include "core/workspace/chart_settings.h"
#include "core/workspace/workspace.h"

namespace {

using namespace brimel;

// One row: the values to fit and the axis limits ReadableFit must give for them.
struct FitCase {
    const char* name;
    std::vector<double> values;
    double lower, upper;
};

class ReadableFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ReadableFitTest, WidensByATenthAndRoundsOutward) {
    const FitCase& c = GetParam();
    // This test asserts that a range exists, so rows with nothing finite belong in the separate
    // test below.
    const auto range = ReadableFit(c.values);
    ASSERT_TRUE(range.has_value());
    EXPECT_DOUBLE_EQ(range->lower, c.lower);
    EXPECT_DOUBLE_EQ(range->upper, c.upper);
}

// The rows widen the span by a tenth on each side and then round outward. UnitSpan 0..1 widens by
// 0.1 to -0.1..1.1. LargeValues 120..480 widens by 36 to 84..516 and then rounds out to 80..520.
// When the span is zero, the rows expect the value itself to set the margin (0.5 gives
// 0.45..0.55), and a lone zero gets ±0.01.
INSTANTIATE_TEST_SUITE_P(Cases, ReadableFitTest,
                         ::testing::Values(
                             // -0.1194 .. 0.0654 after the margin, span 0.18: hundredths.
                             FitCase{"SmallIntercepts", {0.05, -0.104, 0.0}, -0.12, 0.07},
                             FitCase{"UnitSpan", {0, 1}, -0.1, 1.1}, FitCase{"LargeValues", {480, 120, 300}, 80, 520},
                             FitCase{"AllNegative", {-1, -3}, -3.2, -0.8}, FitCase{"OneValue", {0.5, 0.5}, 0.45, 0.55},
                             FitCase{"OnlyZero", {0}, -0.01, 0.01},
                             // What is not finite is left out, so a broken value cannot widen the axis to nothing.
                             FitCase{"InfinityLeftOut", {0, 1, std::numeric_limits<double>::infinity()}, -0.1, 1.1},
                             FitCase{"NaNLeftOut", {std::nan(""), 0, 1}, -0.1, 1.1},
                             // Widening the largest doubles would overflow: they are shown as they are.
                             FitCase{"LargestDoubles",
                                     {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
                                     -std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::max()}),
                         [](const ::testing::TestParamInfo<FitCase>& test) { return std::string(test.param.name); });

// An empty list and a list holding only NaN and infinity both give no range.
TEST(ReadableFitTest, GivesNothingWithoutFiniteValues) {
    EXPECT_FALSE(ReadableFit({}).has_value());
    EXPECT_FALSE(ReadableFit({std::nan(""), -std::numeric_limits<double>::infinity()}).has_value());
}

// One row: a range as given and the limits RoundedOutward must return.
struct RoundCase {
    const char* name;
    AxisRange range, rounded;
};

class RoundedOutwardTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundedOutwardTest, KeepsThreeDigitsOfTheSpanAndNeverCutsIn) {
    const RoundCase& c = GetParam();
    const AxisRange rounded = RoundedOutward(c.range);
    EXPECT_DOUBLE_EQ(rounded.lower, c.rounded.lower);
    EXPECT_DOUBLE_EQ(rounded.upper, c.rounded.upper);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundedOutwardTest,
                         ::testing::Values(RoundCase{"PannedChart", {-0.347821456, 0.151234789}, {-0.348, 0.152}},
                                           RoundCase{"AlreadyRound", {-0.5, 0.25}, {-0.5, 0.25}},
                                           RoundCase{"Angles", {0, 45}, {0, 45}},
                                           // Just past a step and just below one: outward by one step, never inward.
                                           RoundCase{"PastAStep", {0.1000001, 0.9999}, {0.1, 1}},
                                           RoundCase{"Large", {1234.5, 98765.4}, {1200, 98800}},
                                           RoundCase{"Empty", {2, 2}, {2, 2}}, RoundCase{"Reversed", {1, -1}, {1, -1}},
                                           RoundCase{"NotFinite",
                                                     {-std::numeric_limits<double>::infinity(), 1},
                                                     {-std::numeric_limits<double>::infinity(), 1}}),
                         [](const ::testing::TestParamInfo<RoundCase>& test) { return std::string(test.param.name); });

// One row: a pick's intercept and gradient, the trend slope, and the class expected, or nullopt
// for a point that is not below the trend.
struct ClassCase {
    const char* name;
    double intercept, gradient, slope;
    std::optional<AvoClass> expected;
};

class ClassifyAvoTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassifyAvoTest, PlacesATopBelowTheTrend) {
    const ClassCase& c = GetParam();
    EXPECT_EQ(ClassifyAvo(c.intercept, c.gradient, c.slope), c.expected);
}

// The trend is G = slope × A. In HardTop, A 0.1 puts the trend at -0.1, and G -0.3 lies below it,
// so the class is I. An |A| up to 0.02 is class II. A negative A below the trend is III when G is
// negative and IV when G is zero or positive. In SteeperTrend, slope -2 at A -0.1 puts the trend
// at 0.2, so G 0.15 is below it.
INSTANTIATE_TEST_SUITE_P(Cases, ClassifyAvoTest,
                         ::testing::Values(ClassCase{"HardTop", 0.1, -0.3, -1, AvoClass::I},
                                           ClassCase{"NearZeroIntercept", 0.0, -0.2, -1, AvoClass::II},
                                           ClassCase{"EdgeOfClassTwo", 0.019, -0.5, -1, AvoClass::II},
                                           ClassCase{"SoftTopFallingGradient", -0.1, -0.2, -1, AvoClass::III},
                                           ClassCase{"SoftTopZeroGradient", -0.1, 0.0, -1, AvoClass::IV},
                                           ClassCase{"SoftTopRisingGradient", -0.1, 0.05, -1, AvoClass::IV},
                                           ClassCase{"SteeperTrend", -0.1, 0.15, -2, AvoClass::IV},
                                           ClassCase{"AboveTrendRight", 0.1, 0.0, -1, std::nullopt},
                                           ClassCase{"AboveTrendLeft", -0.1, 0.2, -1, std::nullopt}),
                         [](const ::testing::TestParamInfo<ClassCase>& test) { return std::string(test.param.name); });

// Shoelace area of a closed polygon, with the modulo joining the last vertex back to the first.
// The absolute value makes either winding order count the same, and an empty polygon gives 0.
double areaOf(const std::vector<PlanePoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PlanePoint& p = polygon[i];
        const PlanePoint& q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

TEST(AvoClassAreasTest, TileTheViewBelowTheTrend) {
    // With trend slope -1 over a -1..1 view on both axes, the part below G = -A is the triangle
    // under the square's anti-diagonal.
    const auto areas = AvoClassAreas(-1, {-1, 1}, {-1, 1});
    ASSERT_EQ(areas.size(), 4u);
    double total = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const AvoClassArea& area = areas[i];
        // The entry at index i must carry the class whose enum value is i.
        EXPECT_EQ(area.avoClass, static_cast<AvoClass>(i));
        ASSERT_GE(area.polygon.size(), 3u) << AvoClassName(area.avoClass);
        // Read as intercept and gradient, the label point must fall in the class it labels.
        EXPECT_EQ(ClassifyAvo(area.labelAt.x, area.labelAt.y, -1), area.avoClass) << AvoClassName(area.avoClass);
        for (const PlanePoint& p : area.polygon) {
            // Vertices may lie on the view's edge or on the trend itself, so each bound allows
            // 1e-12 of rounding.
            EXPECT_GE(p.x, -1 - 1e-12);
            EXPECT_LE(p.x, 1 + 1e-12);
            EXPECT_LE(p.y, -p.x + 1e-12); // on or below the trend
        }
        total += areaOf(area.polygon);
    }
    EXPECT_NEAR(total, 2.0, 1e-12); // half of the 2 x 2 view
    // Class II is the band |A| <= 0.02 below the trend: 0.04 wide, 1 deep at A = 0.
    EXPECT_NEAR(areaOf(areas[1].polygon), 0.04 * 1.0, 1e-12);
}

// Every point of the 0.5..1 view has G at least 0.5, while the trend there runs from -0.5 to -1,
// so no polygon has any points.
TEST(AvoClassAreasTest, AreEmptyWhenTheViewIsAboveTheTrend) {
    for (const AvoClassArea& area : AvoClassAreas(-1, {0.5, 1}, {0.5, 1})) EXPECT_TRUE(area.polygon.empty());
}

TEST(AvoClassAreasTest, NamesTheClasses) {
    EXPECT_EQ(AvoClassName(AvoClass::I), "I");
    EXPECT_EQ(AvoClassName(AvoClass::II), "II");
    EXPECT_EQ(AvoClassName(AvoClass::III), "III");
    EXPECT_EQ(AvoClassName(AvoClass::IV), "IV");
}

// Zero, a positive value, NaN and even minus infinity are refused with Error, while a finite
// negative slope comes back unchanged.
TEST(TrendSlopeTest, TakesOnlyNegativeNumbers) {
    EXPECT_EQ(ValidTrendSlope(-1.5), -1.5);
    for (double bad : {0.0, 0.5, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(ValidTrendSlope(bad), Error) << bad;
}

// One row: the pick's intercept and gradient if any, its critical angle if any, and the exact
// readout expected.
struct ReadoutCase {
    const char* name;
    std::optional<std::pair<double, double>> point;
    std::optional<double> criticalAngle;
    const char* expected;
};

class PickReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(PickReadoutTest, WritesTheNumbersOfThePick) {
    const ReadoutCase& c = GetParam();
    PickModel model;
    model.interceptGradient = c.point;
    model.criticalAngle = c.criticalAngle;
    EXPECT_EQ(PickReadout(model), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickReadoutTest,
                         ::testing::Values(ReadoutCase{"WithCriticalAngle", std::make_pair(-0.1044, -0.2099), 70.63,
                                                       "I = \u22120.104  G = \u22120.210  crit. angle 70.6\u00b0"},
                                           ReadoutCase{"PositiveValues", std::make_pair(0.05, 0.1234), 33.0,
                                                       "I = 0.050  G = 0.123  crit. angle 33.0\u00b0"},
                                           ReadoutCase{"NoCriticalAngle", std::make_pair(0.02, -0.5), std::nullopt,
                                                       "I = 0.020  G = \u22120.500  no crit. angle"},
                                           ReadoutCase{"NegativeZeroHasNoSign", std::make_pair(-0.0001, 0.0), 45.0,
                                                       "I = 0.000  G = 0.000  crit. angle 45.0\u00b0"},
                                           ReadoutCase{"NoPointYet", std::nullopt, 45.0, ""}),
                         [](const ::testing::TestParamInfo<ReadoutCase>& test) {
                             return std::string(test.param.name);
                         });

// A fresh Workspace starts with the Rpp legend hidden, the AVO classes shown and a trend slope
// below zero.
TEST(ChartSettingsTest, StartWithTheLegendOffAndTheClassesOn) {
    const Workspace workspace;
    EXPECT_FALSE(workspace.Charts.RppLegendShown);
    EXPECT_TRUE(workspace.Charts.AvoClassesShown);
    EXPECT_LT(workspace.Charts.AvoTrendSlope, 0);
}

} // namespace
