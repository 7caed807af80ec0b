#pragma once
// What the result charts show beyond the interfaces themselves: the user's
// chart settings, the readable ranges of "Fit to data", the AVO class areas
// of the intercept/gradient chart and the numbers of the current pick.
#include <optional>
#include <string>
#include <vector>

namespace brimel {

struct PickModel;

struct ChartSettings {
    bool RppLegendShown = false;
    bool AvoClassesShown = true;
    // Gradient per unit intercept of the background trend through the origin.
    double AvoTrendSlope = -1.0;
    // The result chart in front: 0 Rpp against angle, 1 intercept/gradient.
    // A view, not work: changing it is no undo step, but a project keeps it.
    int ResultPage = 0;
};

// Checks a trend slope typed by the user: a finite negative number. Throws
// Error naming the field otherwise.
double ValidTrendSlope(double slope);

struct AxisRange {
    double lower = 0, upper = 0;
};

// The range of `values` widened by 10 % of its span on each side, then
// rounded outward to a step of a tenth of the power of ten at or below the
// widened span (so -0.1194 .. 0.0654, span 0.18, becomes -0.12 .. 0.07). A single
// value is widened by 10 % of its size, zero by 0.01. Nothing for no values.
std::optional<AxisRange> ReadableFit(const std::vector<double>& values);

// The AVO classes of an interface top on the intercept (A) / gradient (B)
// plane, after Rutherford and Williams with class IV after Castagna: below
// the background trend B = slope * A, class II around A = 0, class I right
// of it, class III left of it with B < 0 and class IV left of it with B >= 0.
enum class AvoClass { I, II, III, IV };

// Half width of the near-zero-intercept band of class II.
constexpr double kAvoClassTwoHalfWidth = 0.02;

std::optional<AvoClass> ClassifyAvo(double intercept, double gradient, double slope);
std::string AvoClassName(AvoClass avoClass); // "I" .. "IV"

struct PlanePoint {
    double x = 0, y = 0;
};

// One class's area inside a view rectangle: a convex polygon (no points when
// the class is out of view) and a point inside it for the class's label, near
// the area's outer edge (the bottom, for class IV the top).
struct AvoClassArea {
    AvoClass avoClass = AvoClass::I;
    std::vector<PlanePoint> polygon;
    PlanePoint labelAt;
};

// The four areas clipped to the view x0 .. x1, y0 .. y1, in class order.
std::vector<AvoClassArea> AvoClassAreas(double slope, AxisRange x, AxisRange y);

// "I = −0.104  G = −0.210  crit. angle 70.6°" for the current pick; "no crit.
// angle" when the layers have none; empty before the pick has a point.
std::string PickReadout(const PickModel& model);

} // namespace brimel
