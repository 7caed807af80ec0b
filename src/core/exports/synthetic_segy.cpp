#include "core/exports/synthetic_segy.h"

#include <array>
#include <vector>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/segy/segy_writer.h"
#include "core/workspace/synthetic_gathers.h"
#include "core/workspace/synthetic_settings.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// The unit as the well file spells it, kept short and plain for the text header.
std::string Depth(double depth, const std::string& unitText) {
    if (unitText.empty()) return FormatGeneral(depth, 8) + " (depth unit unknown)";
    std::string unit = unitText.substr(0, 12);
    for (char& c : unit)
        if (c < 0x20 || c >= 0x7f) c = '?';
    return FormatGeneral(depth, 8) + " " + unit;
}

std::string Ms(double seconds) {
    return FormatGeneral(seconds * 1000, 6) + " ms";
}

// What time 0 is: the gathers' times run from the window's top.
std::vector<std::string> TimeNotes(const SyntheticGathers& gathers, const std::string& depthUnit) {
    const std::array<double, 3>& picks = gathers.log.pickTimes;
    return {"Time 0 is the window's top: depth " + Depth(gathers.windowTop, depthUnit) + ", time 0 ms",
            "Window base at depth " + Depth(gathers.windowBase, depthUnit),
            "Two-way time below the window's top, from the log's Vp",
            "Picks: top " + Ms(picks[0]) + ", marker " + Ms(picks[1]) + ", base " + Ms(picks[2])};
}

} // namespace

void WriteSyntheticSegy(const Workspace& ws, const std::string& path) {
    const SyntheticGathers gathers = ComputeSyntheticGathers(ws);
    if (!gathers.error.empty()) throw Error(gathers.error);
    if (!gathers.log.gather) throw Error(gathers.log.error);
    const Gather& gather = *gathers.log.gather;
    AngleGather file;
    file.sampleInterval = SyntheticWavelet(ws.Synthetic).dt;
    file.traces = gather.traces;
    file.angles.assign(gather.angles.begin(), gather.angles.end());
    file.delayMs = 0; // the first sample is the window's top
    file.notes = TimeNotes(gathers, ws.DepthUnit);
    WriteSegyFile(path, file);
}

} // namespace brimel
