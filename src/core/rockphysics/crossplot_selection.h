#pragma once
// Which samples of a crossplot are chosen: those of a depth range, those
// inside a polygon drawn on the plot, and the zone of each sample from named
// polygons. Pure functions over the plotted arrays; a missing sample
// (kMissingSample, NaN or infinity) is never chosen.
#include <cstdint>
#include <string>
#include <vector>

namespace brimel {

struct PlotPoint {
    double x = 0, y = 0;
};
using Polygon = std::vector<PlotPoint>;

// One entry per sample: 1 chosen, 0 not.
using SampleMask = std::vector<std::uint8_t>;

bool IsMissingSample(double value);

// The samples of the layer from top to bottom, by the rule of every layer
// (LayerSamples); a missing depth is never chosen. Throws Error when top or
// bottom is not a number or top is below bottom.
SampleMask SamplesInDepthRange(const std::vector<double>& depths, double top, double bottom);

// The polygon with repeated neighbouring points (a double click, a closing
// point equal to the first) dropped.
Polygon WithoutRepeatedPoints(const Polygon& polygon);

// Throws Error when the polygon, repeated points dropped, has fewer than 3
// points, a coordinate that is not a number, a side that meets another one
// elsewhere than at their shared corner, or no area.
void RequirePolygon(const Polygon& polygon);

// Even-odd rule; a point on a side may fall either way.
bool PolygonContains(const Polygon& polygon, double x, double y);

// Samples whose (x[i], y[i]) lies inside the polygon. Refuses a polygon as
// RequirePolygon does, and arrays of different lengths.
SampleMask SamplesInPolygon(const std::vector<double>& x, const std::vector<double>& y, const Polygon& polygon);

// The runs of neighbouring chosen samples, as the depth tracks shade them:
// from the first chosen depth of a run to its last. A missing depth ends a run.
struct DepthSpan {
    double top = 0, bottom = 0;
};
std::vector<DepthSpan> ChosenDepthSpans(const std::vector<double>& depths, const SampleMask& chosen);

struct CrossplotZone {
    std::string name;
    Polygon polygon;
};

// For each sample the number (1, 2, ...) of the first zone whose polygon holds
// it, or kMissingSample when none does. Refuses as SamplesInPolygon does.
std::vector<double> ZoneCurve(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<CrossplotZone>& zones);

// A zone name is not empty (nor only blanks), not the name of another zone
// of `zones`, and no longer than an interface name may be; throws Error saying
// which. `renaming` is the index of the zone being renamed, whose own name is
// allowed, or -1.
void RequireZoneName(const std::string& name, const std::vector<CrossplotZone>& zones, int renaming = -1);

} // namespace brimel
