/*
 * Selects well samples on a crossplot, either by a depth range or by lying inside a user-drawn
 * polygon, and turns selections into depth spans and a zone-number curve. Polygons are validated
 * before use: points must be numbers, and after removing repeats there must be at least 3 distinct
 * points, no side may cross or fold onto another, and the area must be nonzero. Sample tests use a
 * cheap bounding-box rejection first, then an even-odd crossing test. Missing samples, meaning the
 * kMissingSample marker or a non-finite value, are never selected.
 */
#include "core/rockphysics/crossplot_selection.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/layer_samples.h"
#include "core/fluid/fluid_properties.h"
#include "core/rock/interface_rules.h"

namespace brimel {

namespace {

std::string N(double value) {
    return FormatGeneral(value, 6);
}

// Twice the signed area of the triangle a, b, c: its sign says on which side
// of a -> b the point c lies.
double Turn(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c) {
    // Positive when c is to the left of a→b. For example, a = (0,0), b = (1,0), c = (0,1) gives
    // 1*1 - 0*0 = 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// c, known to be on the line through a and b, lies within the segment.
bool WithinSegment(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// The segments share at least one point, touching included.
bool SegmentsMeet(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const PlotPoint& d) {
    const double t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other segment.
    if (((t1 > 0 && t2 < 0) || (t1 < 0 && t2 > 0)) && ((t3 > 0 && t4 < 0) || (t3 < 0 && t4 > 0))) return true;
    // Otherwise the segments meet only if an endpoint lies exactly on the other segment, which
    // includes collinear overlap and touching at an end.
    return (t1 == 0 && WithinSegment(a, b, c)) || (t2 == 0 && WithinSegment(a, b, d)) ||
           (t3 == 0 && WithinSegment(c, d, a)) || (t4 == 0 && WithinSegment(c, d, b));
}

// Neighbouring sides share a corner; they fold back onto each other when the
// far end of one lies on the other.
bool NeighboursOverlap(const PlotPoint& a, const PlotPoint& corner, const PlotPoint& b) {
    // For example, a = (0,0), corner = (2,0), b = (1,0) is collinear, and b lies within a–corner,
    // so the second side runs back along the first.
    return Turn(a, corner, b) == 0 && (WithinSegment(a, corner, b) || WithinSegment(corner, b, a));
}

std::string SideName(std::size_t side, std::size_t count) {
    // One-based, with the closing side wrapping to point 1: count 4, side 3 gives "side 4 (points
    // 4-1)".
    return "side " + std::to_string(side + 1) + " (points " + std::to_string(side + 1) + "-" +
           std::to_string((side + 1) % count + 1) + ")";
}

void RequireSimpleSides(const Polygon& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlotPoint &a = p[i], &b = p[(i + 1) % n];
        // Adjacent sides always share a corner, so SegmentsMeet would flag them; they are tested
        // for folding instead.
        if (NeighboursOverlap(a, b, p[(i + 2) % n]))
            throw Error("The polygon crosses itself: " + SideName(i, n) + " folds back onto " +
                        SideName((i + 1) % n, n));
        // Pairs of non-adjacent sides, each pair once, in O(n²). For a triangle the only such pair
        // is skipped, so only the fold test applies.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing side
            if (SegmentsMeet(a, b, p[j], p[(j + 1) % n]))
                throw Error("The polygon crosses itself: " + SideName(i, n) + " meets " + SideName(j, n));
        }
    }
}

// Shoelace sum: twice the signed area, positive for counterclockwise points. It is tested only for
// zero.
double TwiceArea(const Polygon& p) {
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PlotPoint &a = p[i], &b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

void RequireSameLength(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size())
        throw Error("The crossplot's x curve has " + std::to_string(x.size()) + " samples and its y curve " +
                    std::to_string(y.size()));
}

struct Bounds {
    double left, right, bottom, top;
};

Bounds BoundsOf(const Polygon& p) {
    // Needs at least one point; callers run RequirePolygon first.
    Bounds b{p[0].x, p[0].x, p[0].y, p[0].y};
    for (const PlotPoint& q : p) {
        b.left = std::min(b.left, q.x);
        b.right = std::max(b.right, q.x);
        b.bottom = std::min(b.bottom, q.y);
        b.top = std::max(b.top, q.y);
    }
    return b;
}

// Missing samples fall outside every bounding box as NaN does: both tests fail.
bool InsideBounds(const Bounds& b, double x, double y) {
    // The marker is tested explicitly because the bounds comparisons alone do not reject it.
    return x >= b.left && x <= b.right && y >= b.bottom && y <= b.top && x != kMissingSample && y != kMissingSample;
}

} // namespace

bool IsMissingSample(double value) {
    return value == kMissingSample || !std::isfinite(value);
}

SampleMask SamplesInDepthRange(const std::vector<double>& depths, double top, double bottom) {
    if (IsMissingSample(top) || IsMissingSample(bottom)) throw Error("The depth range needs a top and a bottom");
    if (top > bottom) throw Error("The depth range's top " + N(top) + " is below its bottom " + N(bottom));
    SampleMask mask(depths.size(), 0);
    const SampleRange layer = LayerSamples(depths, top, bottom);
    // A sample with a missing depth is left out even when it falls inside the layer's range. A top
    // equal to the bottom is accepted.
    for (std::size_t i = 0; i < depths.size(); ++i) mask[i] = layer.contains(i) && !IsMissingSample(depths[i]);
    return mask;
}

Polygon WithoutRepeatedPoints(const Polygon& polygon) {
    Polygon kept;
    kept.reserve(polygon.size());
    for (const PlotPoint& p : polygon) {
        // Only consecutive repeats are removed. For example, (0,0),(1,0),(1,0),(1,1),(0,0) becomes
        // (0,0),(1,0),(1,1), with the trailing copy of the first point dropped below.
        if (kept.empty() || p.x != kept.back().x || p.y != kept.back().y) kept.push_back(p);
    }
    while (kept.size() > 1 && kept.back().x == kept.front().x && kept.back().y == kept.front().y) kept.pop_back();
    return kept;
}

void RequirePolygon(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Points are numbered in the polygon as given, before repeats are removed.
        if (IsMissingSample(polygon[i].x) || IsMissingSample(polygon[i].y))
            throw Error("Point " + std::to_string(i + 1) + " of the polygon is not a number");
    }
    // The checks run on the deduplicated copy, but callers go on to use the polygon as given. Its
    // repeated points only add zero-length sides, which the crossing test in PolygonContains never
    // counts.
    const Polygon p = WithoutRepeatedPoints(polygon);
    if (p.size() < 3)
        throw Error("A polygon needs at least 3 different points; this one has " + std::to_string(p.size()));
    RequireSimpleSides(p);
    // This comes last, so any other defect is reported first.
    if (TwiceArea(p) == 0) throw Error("The polygon encloses no area: its points lie on one line");
}

bool PolygonContains(const Polygon& polygon, double x, double y) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const PlotPoint &a = polygon[i], &b = polygon[j];
        // The side crosses the horizontal through y, to the right of x.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

SampleMask SamplesInPolygon(const std::vector<double>& x, const std::vector<double>& y, const Polygon& polygon) {
    RequireSameLength(x, y);
    RequirePolygon(polygon);
    const Bounds bounds = BoundsOf(polygon);
    SampleMask mask(x.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i)
        mask[i] = InsideBounds(bounds, x[i], y[i]) && PolygonContains(polygon, x[i], y[i]);
    return mask;
}

std::vector<DepthSpan> ChosenDepthSpans(const std::vector<double>& depths, const SampleMask& chosen) {
    if (depths.size() != chosen.size())
        throw Error("The depth curve has " + std::to_string(depths.size()) + " samples and the choice " +
                    std::to_string(chosen.size()));
    std::vector<DepthSpan> spans;
    bool inRun = false;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        // A sample that is not chosen, or has a missing depth, ends the current span.
        const bool take = chosen[i] && !IsMissingSample(depths[i]);
        if (take && inRun) {
            spans.back().bottom = depths[i];
        } else if (take) {
            // Each span starts as a single sample, and the loop extends its bottom to each
            // following chosen depth.
            spans.push_back({depths[i], depths[i]});
        }
        inRun = take;
    }
    return spans;
}

std::vector<double> ZoneCurve(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<CrossplotZone>& zones) {
    // Every zone is validated before any sample is tested, so an invalid zone fails the whole
    // call, with its name added to the message.
    RequireSameLength(x, y);
    for (const CrossplotZone& zone : zones) {
        try {
            RequirePolygon(zone.polygon);
        } catch (const Error& e) {
            throw Error("Zone \"" + zone.name + "\": " + e.what());
        }
    }
    // Samples that lie in no zone stay missing.
    std::vector<double> curve(x.size(), kMissingSample);
    // Later zones first, so that the first zone holding a sample is the one kept.
    for (std::size_t k = zones.size(); k-- > 0;) {
        const SampleMask inside = SamplesInPolygon(x, y, zones[k].polygon);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            if (inside[i]) curve[i] = static_cast<double>(k + 1);
        }
    }
    return curve;
}

void RequireZoneName(const std::string& name, const std::vector<CrossplotZone>& zones, int renaming) {
    // Only spaces and tabs count as blank; a name made of them alone is treated as empty.
    if (name.find_first_not_of(" \t") == std::string::npos)
        throw Error("Zone name: a zone needs a name; this one is empty");
    RequireNameLength(name, kLongestName, "Zone name");
    // `renaming` is the index of the zone being renamed, so its own current name is not a clash; a
    // value that matches no index checks a new name against every zone. Names are compared
    // exactly, so case matters.
    for (std::size_t k = 0; k < zones.size(); ++k) {
        if (static_cast<int>(k) != renaming && zones[k].name == name)
            throw Error("Zone name: \"" + name + "\" is already taken by zone " + std::to_string(k + 1));
    }
}

} // namespace brimel
