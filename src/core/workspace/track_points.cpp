/*
 * Turns the chosen Vp, Vs and density point lists into the three plotted depth tracks, and names
 * their value axes. BuildTrackPoints walks the samples once and drops any incomplete sample. It
 * appends to all three tracks together so they keep equal length, and records where each dropped
 * run ends so the plot can break its line. TrackAxisTitles uses the chosen curves' titles, or
 * builds impedance titles from their units.
 */
#include "core/workspace/track_points.h"

#include <algorithm>

namespace brimel {

namespace {

// Takes the shortest of all six arrays, so indexing x and y of every list stays in range.
size_t CommonLength(const CurvePoints& a, const CurvePoints& b, const CurvePoints& c) {
    return std::min({a.x.size(), a.y.size(), b.x.size(), b.y.size(), c.x.size(), c.y.size()});
}

void AddPoint(TrackPoints& tracks, int t, double x, double y) {
    tracks.track[t].x.push_back(x);
    tracks.track[t].y.push_back(y);
    auto& extent = tracks.extent[t];
    // The first point sets both ends of the extent.
    if (!extent) extent = std::make_pair(x, x);
    extent->first = std::min(extent->first, x);
    extent->second = std::max(extent->second, x);
}

std::string ChosenUnit(const Workspace& workspace, CurveRole role) {
    const int index = workspace.ChosenCurve[static_cast<int>(role)];
    // An out-of-range choice gives an empty unit, which the title then leaves out.
    if (index < 0 || index >= static_cast<int>(workspace.CurveUnitStates.size())) return {};
    const CurveUnit& unit = workspace.CurveUnitStates[index];
    // A unit set in the workspace takes precedence over the one read from the file.
    return unit.current.empty() ? PlainUnitName(unit.fileText) : unit.current;
}

std::string ImpedanceTitle(const std::string& name, const std::string& velocityUnit, const std::string& densityUnit) {
    // Both units are needed: "m/s" and "g/cm3" give "AI (m/s·g/cm3)", and with either one missing
    // only the name is shown.
    if (velocityUnit.empty() || densityUnit.empty()) return name;
    return name + " (" + velocityUnit + "\u00b7" + densityUnit + ")";
}

} // namespace

std::array<std::string, 3> TrackAxisTitles(const Workspace& workspace, bool impedance) {
    if (impedance) {
        const std::string density = ChosenUnit(workspace, CurveRole::Den);
        return {ImpedanceTitle("AI", ChosenUnit(workspace, CurveRole::Vp), density),
                ImpedanceTitle("SI", ChosenUnit(workspace, CurveRole::Vs), density), "Vp/Vs"};
    }
    std::array<std::string, 3> titles;
    for (int role = 0; role < 3; ++role) titles[role] = workspace.CurveTitleOf(workspace.ChosenCurve[role]);
    return titles;
}

TrackPoints BuildTrackPoints(const CurvePoints& vp, const CurvePoints& vs, const CurvePoints& den, bool impedance) {
    TrackPoints tracks;
    const size_t count = CommonLength(vp, vs, den);
    bool skipped = false;
    for (size_t i = 0; i < count; ++i) {
        const double p = vp.x[i], s = vs.x[i], d = den.x[i];
        // Only the x values are tested against the null value; the depths are taken as they are.
        if (p == kNullValue || s == kNullValue || d == kNullValue || (impedance && s == 0)) {
            skipped = true;
            continue;
        }
        // A gap is recorded once per run of skipped samples, never before the first kept point, at
        // the index where the next kept point lands.
        if (skipped && !tracks.track[0].x.empty()) tracks.gapsBefore.push_back(tracks.track[0].x.size());
        skipped = false;
        if (impedance) {
            // AI is Vp times density and SI is Vs times density. Vp/Vs is plotted at the Vp depth,
            // so Vp 3000 with Vs 1500 gives 2.
            AddPoint(tracks, 0, p * d, vp.y[i]);
            AddPoint(tracks, 1, s * d, vs.y[i]);
            AddPoint(tracks, 2, p / s, vp.y[i]);
        } else {
            AddPoint(tracks, 0, p, vp.y[i]);
            AddPoint(tracks, 1, s, vs.y[i]);
            AddPoint(tracks, 2, d, den.y[i]);
        }
    }
    return tracks;
}

} // namespace brimel
