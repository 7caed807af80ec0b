#include "core/rock/avo_classes.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brimel {

namespace {

// a * x + b * y <= c
struct HalfPlane {
    double a, b, c;
    bool holds(const PlanePoint& p) const { return a * p.x + b * p.y <= c + 1e-15; }
};

// Where the segment p .. q crosses the border of `plane`.
PlanePoint crossing(const HalfPlane& plane, const PlanePoint& p, const PlanePoint& q) {
    const double fp = plane.a * p.x + plane.b * p.y - plane.c;
    const double fq = plane.a * q.x + plane.b * q.y - plane.c;
    const double t = fp / (fp - fq);
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// One step of polygon clipping: the part of a convex polygon inside `plane`.
std::vector<PlanePoint> clip(const std::vector<PlanePoint>& polygon, const HalfPlane& plane) {
    std::vector<PlanePoint> inside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PlanePoint& p = polygon[i];
        const PlanePoint& q = polygon[(i + 1) % polygon.size()];
        if (plane.holds(p)) inside.push_back(p);
        if (plane.holds(p) != plane.holds(q)) inside.push_back(crossing(plane, p, q));
    }
    return inside;
}

std::vector<HalfPlane> boundsOf(AvoClass avoClass, double slope) {
    const double w = kAvoClassTwoHalfWidth;
    const HalfPlane belowTrend{-slope, 1, 0};
    switch (avoClass) {
    case AvoClass::I: return {belowTrend, {-1, 0, -w}};
    case AvoClass::II: return {belowTrend, {-1, 0, w}, {1, 0, w}};
    case AvoClass::III: return {belowTrend, {1, 0, -w}, {0, 1, 0}};
    case AvoClass::IV: break;
    }
    return {belowTrend, {1, 0, -w}, {0, -1, 0}};
}

PlanePoint centroidOfVertices(const std::vector<PlanePoint>& polygon) {
    PlanePoint sum;
    for (const PlanePoint& p : polygon) sum = {sum.x + p.x, sum.y + p.y};
    const double n = static_cast<double>(polygon.size());
    return {sum.x / n, sum.y / n};
}

// The lowest and highest y of a convex polygon on the vertical line at x.
std::pair<double, double> verticalChord(const std::vector<PlanePoint>& polygon, double x) {
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PlanePoint& p = polygon[i];
        const PlanePoint& q = polygon[(i + 1) % polygon.size()];
        if ((x < std::min(p.x, q.x)) || (x > std::max(p.x, q.x))) continue;
        const double y = p.x == q.x ? p.y : p.y + (x - p.x) / (q.x - p.x) * (q.y - p.y);
        low = std::min({low, y, p.x == q.x ? q.y : y});
        high = std::max({high, y, p.x == q.x ? q.y : y});
    }
    return {low, high};
}

// Near the area's outer edge, away from the trend where the points gather:
// the bottom for classes I to III, the top for class IV.
PlanePoint labelPoint(AvoClass avoClass, const std::vector<PlanePoint>& polygon) {
    const double x = centroidOfVertices(polygon).x;
    const auto [low, high] = verticalChord(polygon, x);
    constexpr double kInset = 0.12;
    const double y = avoClass == AvoClass::IV ? high - kInset * (high - low) : low + kInset * (high - low);
    return {x, y};
}

} // namespace

std::optional<AvoClass> ClassifyAvo(double intercept, double gradient, double slope) {
    const PlanePoint point{intercept, gradient};
    // On a shared border the first class listed here takes the point: class I
    // from A = 0.02 on, class IV from B = 0 on.
    for (AvoClass avoClass : {AvoClass::I, AvoClass::II, AvoClass::IV, AvoClass::III}) {
        const std::vector<HalfPlane> bounds = boundsOf(avoClass, slope);
        if (std::all_of(bounds.begin(), bounds.end(), [&](const HalfPlane& h) { return h.holds(point); }))
            return avoClass;
    }
    return std::nullopt;
}

std::string AvoClassName(AvoClass avoClass) {
    static const char* const names[] = {"I", "II", "III", "IV"};
    return names[static_cast<int>(avoClass)];
}

std::vector<AvoClassArea> AvoClassAreas(double slope, AxisRange x, AxisRange y) {
    std::vector<AvoClassArea> areas;
    for (AvoClass avoClass : {AvoClass::I, AvoClass::II, AvoClass::III, AvoClass::IV}) {
        std::vector<PlanePoint> polygon = {
            {x.lower, y.lower}, {x.upper, y.lower}, {x.upper, y.upper}, {x.lower, y.upper}};
        for (const HalfPlane& bound : boundsOf(avoClass, slope)) polygon = clip(polygon, bound);
        AvoClassArea area;
        area.avoClass = avoClass;
        if (polygon.size() >= 3) {
            area.labelAt = labelPoint(avoClass, polygon);
            area.polygon = std::move(polygon);
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

} // namespace brimel
