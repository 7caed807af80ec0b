// The interface operations of the workspace: the store, its runs and the
// percentile results change only here, each checked whole before it commits.
#include <algorithm>

#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// Guards the edit and show operations before they touch anything: a record deleted earlier still
// exists in the store but fails this check.
void RequireLive(const InterfaceStore& store, int k) {
    if (!store.isLive(k))
        throw Error("Interface " + std::to_string(k) + " is not in the interface list: it was deleted or never added");
}

} // namespace

int Workspace::AddPickedInterface(const std::string& name, std::uint32_t colour, int width) {
    const ReflAttr record = CurrentInterface(name); // throws unless the pick is complete
    RequireInterfaceName(name);
    if (Interfaces.nameTaken(name)) throw Error("The name \"" + name + "\" is already taken");
    RecordState state;
    state.picked = true;
    // Only the low 24 bits, 0xRRGGBB, are kept. The rest of the state stays at its defaults apart
    // from picked.
    state.colour = colour & 0xffffffu;
    state.width = width;
    return Interfaces.append(record, state);
}

void Workspace::EditInterface(int k, const std::string& name, std::uint32_t colour, int width,
                              const ElasticPair& means) {
    RequireLive(Interfaces, k);
    RequireInterfaceName(name);
    // Starting from the record's current state keeps its picked, live and shown flags; only colour
    // and width are replaced.
    RecordState state = Interfaces.state(k);
    state.colour = colour & 0xffffffu;
    state.width = width;
    Interfaces.rename(k, name);
    Interfaces.setMeans(k, means);
    Interfaces.setState(k, state);
}

void Workspace::DeleteInterfaces(const std::vector<int>& records, const std::vector<int>& resultIds) {
    // Every index is bounds-checked before any record changes, so one bad index leaves the whole
    // list as it was. An index already deleted passes and is simply marked not live again.
    for (int k : records)
        if (k < 0 || k >= Interfaces.InterfaceCount())
            throw Error("Interface " + std::to_string(k) + " is not in the interface list");
    for (int k : records) {
        RecordState state = Interfaces.state(k);
        state.live = false;
        Interfaces.setState(k, state);
    }
    // Results are removed by their own ids, apart from the records.
    Results.remove(resultIds);
}

void Workspace::DeleteAllInterfaces() {
    // Store, runs and results are cleared together, because runs locate their records by position
    // in the store.
    Interfaces.clear();
    Runs.clear();
    Results.clear();
}

void Workspace::SetInterfaceShown(int k, bool shown) {
    RequireLive(Interfaces, k);
    RecordState state = Interfaces.state(k);
    state.shown = shown;
    Interfaces.setState(k, state);
}

int Workspace::RunOf(int k) const {
    // Linear scan returning the first run whose range [firstIndex, firstIndex + count) holds k.
    // Example: a run with firstIndex 10 and count 5 covers records 10 to 14.
    for (std::size_t r = 0; r < Runs.size(); ++r)
        if (k >= Runs[r].firstIndex && k < Runs[r].firstIndex + Runs[r].count) return static_cast<int>(r);
    return -1;
}

std::vector<int> Workspace::RunRecords(int run) const {
    std::vector<int> records;
    // A run index out of range gives an empty list, not an error. Within a run, deleted records
    // are left out.
    if (run < 0 || run >= static_cast<int>(Runs.size())) return records;
    const RunRecord& r = Runs[static_cast<std::size_t>(run)];
    for (int k = r.firstIndex; k < r.firstIndex + r.count; ++k)
        if (Interfaces.isLive(k)) records.push_back(k);
    return records;
}

void Workspace::SetRunShown(int run, bool shown) {
    if (run < 0 || run >= static_cast<int>(Runs.size())) throw Error("There is no run " + std::to_string(run + 1));
    for (int k : RunRecords(run)) {
        RecordState state = Interfaces.state(k);
        // Records already in the wanted state are skipped, so only those that differ are written.
        if (state.shown == shown) continue;
        state.shown = shown;
        Interfaces.setState(k, state);
    }
}

std::vector<int> Workspace::LiveRecords() const {
    std::vector<int> live;
    // Every record index is visited, including deleted ones, and only the live flag decides.
    for (int k = 0; k < Interfaces.InterfaceCount(); ++k)
        if (Interfaces.state(k).live) live.push_back(k);
    return live;
}

const SimulationResult& Workspace::CommitRun(SimulationRun& run, std::uint32_t colour, int source) {
    // The commit happens before any state is set here, so a throw leaves no records and no run
    // behind.
    const SimulationResult& result = run.commit(Interfaces); // throws, adding nothing, when they do not fit
    // A refusal adds no records and records no run.
    if (result.added() == 0) return result;
    RecordState state;
    state.colour = colour & 0xffffffu;
    // Every new realization gets the run's colour, with the other state fields at their defaults.
    for (int i = 0; i < result.added(); ++i) Interfaces.setState(result.firstIndex + i, state);
    RunRecord record;
    record.input = run.input();
    record.seed = result.seed;
    record.firstIndex = result.firstIndex;
    record.count = result.added();
    record.colour = state.colour;
    // A source that is out of range or deleted is stored as -1.
    record.source = Interfaces.isLive(source) ? source : -1;
    Runs.push_back(record);
    return result;
}

std::vector<int> Workspace::RunSources() const {
    std::vector<int> sources;
    for (const RunRecord& run : Runs)
        if (Interfaces.isLive(run.source)) sources.push_back(run.source);
    // Sorting before unique is needed to drop duplicates when several runs share one source.
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    return sources;
}

SimulationInput Workspace::CurrentPickSimulationInput(int count) const {
    // Copies the current pick's layer statistics field by field, with the picks and the well's
    // depth unit, into a run input for `count` realizations.
    const LayerStats& s = CurrentLayerStats;
    SimulationInput input;
    input.upper.mean = {s.VpUpper, s.VsUpper, s.DenUpper};
    input.upper.stdDev = {s.VpUpperStd, s.VsUpperStd, s.DenUpperStd};
    input.upper.corrVpVs = s.CorrVpVsUpper;
    input.upper.corrVpDen = s.CorrVpDenUpper;
    input.upper.corrVsDen = s.CorrVsDenUpper;
    input.lower.mean = {s.VpLower, s.VsLower, s.DenLower};
    input.lower.stdDev = {s.VpLowerStd, s.VsLowerStd, s.DenLowerStd};
    input.lower.corrVpVs = s.CorrVpVsLower;
    input.lower.corrVpDen = s.CorrVpDenLower;
    input.lower.corrVsDen = s.CorrVsDenLower;
    input.count = count;
    input.upperTop = CurrentPicks.UpperTop;
    input.marker = CurrentPicks.Marker;
    input.lowerBase = CurrentPicks.LowerBase;
    input.depthUnit = WellDepthUnit();
    return input;
}

void Workspace::DropLastRecords(int count) {
    // The count is clamped to the store's size, and a count of zero or less drops nothing.
    count = std::min(count, Interfaces.InterfaceCount());
    for (int i = 0; i < count; ++i) Interfaces.dropLast();
    const int end = Interfaces.InterfaceCount();
    // Runs that start at or beyond the new end lost their records and are removed. Runs that start
    // earlier are kept as they are.
    Runs.erase(std::remove_if(Runs.begin(), Runs.end(), [end](const RunRecord& run) { return run.firstIndex >= end; }),
               Runs.end());
}

void Workspace::SwitchDisplay() {
    Display = Display == DisplayMode::Elastic ? DisplayMode::Impedance : DisplayMode::Elastic;
    Tracks.ranges = {}; // the tracks fit their new curves
}

} // namespace brimel
