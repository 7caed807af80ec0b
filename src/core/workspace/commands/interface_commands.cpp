/*
 * Holds the interface-list and percentile-result commands, plus the palette logic that picks
 * interface colours. Each command checks its inputs against the current workspace and returns
 * early when nothing would change. Only then does it make one named undo step. The palette turn
 * stored in the workspace advances only when an offered colour is actually taken.
 */
#include "core/workspace/commands/interface_commands.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/rock/reflectivity.h"
#include "core/workspace/interface_palette.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::command {

namespace {

// Builds step labels such as "Show NAME" or "Hide Run 2".
std::string ShowLabel(bool shown, const std::string& name) {
    return (shown ? "Show " : "Hide ") + name;
}

// The series of an interface are its Rpp curve and its intercept and
// gradient: means that give neither (a critical angle before the first
// angle, say) are refused before anything changes.
void RequireDrawableMeans(const ElasticPair& means) {
    // The results are discarded; only a throw from either computation matters.
    ComputeRppCurve(means);
    double intercept = 0, gradient = 0;
    InterceptGradient(means, intercept, gradient);
}

} // namespace

// Interfaces are gathered first, in record order, then results; hidden or deleted interfaces and
// hidden results are skipped.
std::vector<std::uint32_t> ShownColours(const Workspace& workspace) {
    std::vector<std::uint32_t> colours;
    const InterfaceStore& store = workspace.Interfaces;
    for (int k = 0; k < store.InterfaceCount(); ++k) {
        const RecordState& state = store.state(k);
        if (state.live && state.shown && std::find(colours.begin(), colours.end(), state.colour) == colours.end())
            colours.push_back(state.colour);
    }
    for (const PercentileResult& result : workspace.Results.all())
        if (result.shown) colours.push_back(result.colour);
    return colours;
}

std::uint32_t TakePaletteColour(Workspace& workspace) {
    const std::uint32_t colour = OfferedInterfaceColour(workspace);
    // This call and OfferedInterfaceColour start from the same stored turn, so the returned colour
    // is the one at the turn being used. Storing that turn plus one makes the next offer start
    // past it.
    workspace.PaletteTurn = FreePaletteTurn(workspace.PaletteTurn, ShownColours(workspace)) + 1;
    return colour;
}

void CheckCanAddInterface(const Workspace& workspace) {
    workspace.RequireCompleteModel(); // never a record mixing two updates
    const InterfaceStore& store = workspace.Interfaces;
    if (store.room() == 0)
        throw Error("The interface list is full: it holds at most " + std::to_string(InterfaceStore::capacity()) +
                    " interfaces. Delete all interfaces to make room.");
}

std::uint32_t OfferedInterfaceColour(const Workspace& workspace) {
    const std::vector<std::uint32_t>& palette = InterfacePalette();
    const int turn = FreePaletteTurn(workspace.PaletteTurn, ShownColours(workspace));
    // The modulo wraps a turn past the palette's end back to its start: turn 10 with an 8-colour
    // palette gives colour 2.
    return palette[static_cast<std::size_t>(turn) % palette.size()];
}

int AddInterface(Document& document, const std::string& name, std::optional<std::uint32_t> colour, int width) {
    CheckCanAddInterface(document.workspace());
    RequireLineWidth(width);
    return InStep(document, "Add Interface", ChangeInterfaces, [&](Workspace& workspace) {
        // The offered colour accepted is the palette's turn taken, so the next
        // interface is offered the next colour.
        const bool offered = !colour || (*colour & 0xffffffu) == OfferedInterfaceColour(workspace);
        const std::uint32_t look = offered ? TakePaletteColour(workspace) : *colour;
        return workspace.AddPickedInterface(name, look, width);
    });
}

void EditInterface(Document& document, int k, const InterfaceEdit& edit) {
    RequireLineWidth(edit.width);
    // Both checks run before the step, so an undrawable edit throws without touching the record.
    RequireDrawableMeans(edit.means);
    InStep(document, "Interface Properties", ChangeInterfaces,
           [&](Workspace& workspace) { workspace.EditInterface(k, edit.name, edit.colour, edit.width, edit.means); });
}

void DeleteSelectedInterfaces(Document& document, const std::vector<int>& records, const std::vector<int>& resultIds) {
    // An empty selection makes no undo step.
    if (records.empty() && resultIds.empty()) return;
    InStep(document, "Delete Selected Interfaces", ChangeInterfaces | ChangeResults,
           [&](Workspace& workspace) { workspace.DeleteInterfaces(records, resultIds); });
}

void DeleteAllInterfaces(Document& document) {
    InStep(document, "Delete All Interfaces", ChangeInterfaces | ChangeResults,
           [](Workspace& workspace) { workspace.DeleteAllInterfaces(); });
}

void SetInterfaceShown(Document& document, int k, bool shown) {
    const InterfaceStore& store = document.workspace().Interfaces;
    // A deleted record, or one already in the requested state, makes no step.
    if (!store.isLive(k) || store.state(k).shown == shown) return;
    InStep(document, ShowLabel(shown, store.record(k).Name), ChangeInterfaces,
           [&](Workspace& workspace) { workspace.SetInterfaceShown(k, shown); });
}

std::string RunTitle(int run) {
    // Runs are indexed from zero but titled from one: run 0 is "Run 1".
    return "Run " + std::to_string(run + 1);
}

void SetRunShown(Document& document, int run, bool shown) {
    const Workspace& ws = document.workspace();
    const std::vector<int> records = ws.RunRecords(run);
    // A step opens only when at least one record of the run differs; a run with no records yields
    // false here, and so makes no step.
    const bool changes =
        std::any_of(records.begin(), records.end(), [&](int k) { return ws.Interfaces.state(k).shown != shown; });
    if (!changes) return;
    InStep(document, ShowLabel(shown, RunTitle(run)), ChangeInterfaces,
           [&](Workspace& workspace) { workspace.SetRunShown(run, shown); });
}

void SetResultShown(Document& document, int id, bool shown) {
    const PercentileResult* result = document.workspace().Results.find(id);
    // An unknown id or an unchanged state makes no step.
    if (!result || result->shown == shown) return;
    InStep(document, ShowLabel(shown, result->name), ChangeResults,
           [&](Workspace& workspace) { workspace.Results.setShown(id, shown); });
}

} // namespace brimel::command
