#pragma once
// The AVO classes of an interface top on the intercept/gradient plane.
#include <optional>
#include <string>
#include <vector>

#include "core/base/axis_fit.h"

namespace brimel {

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

} // namespace brimel
