/*
 * Runs the well and curve commands of the document, each as one undo step, except the pending
 * conversion, which stays outside the history. LoadWell wraps the workspace's log replacement in a
 * plain step. The curve commands go through InCurveStep, which opens a step and applies the curve
 * change. Once the workspace reports it is ready, it reruns the pick update at the current picks
 * before committing, so the curve and its model undo together.
 */
#include "core/workspace/commands/well_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

namespace {

// The text after the last '/', or the whole path when there is none: "/data/w1.las" gives
// "w1.las", and the label reads "Load w1.las".
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A change of the chosen curves, and once the three are chosen the picks'
// model of them in the same step: results show without waiting for a drag,
// and undo takes back the curve and its model together.
template <class Change>
std::optional<PickModel> InCurveStep(Document& document, std::string label, Change&& change) {
    Document::Step step(document, std::move(label), StepOpener::Key());
    Workspace& workspace = step.workspace();
    change(workspace);
    std::optional<PickModel> model;
    // The update waits for ReadyForUpdate, so choosing the first or second curve returns no model.
    // Running it inside the step means a throw out of it takes the curve change back as well.
    if (workspace.ReadyForUpdate()) model = workspace.UpdatePicks(workspace.CurrentPicks);
    // Observers hear ChangePicks only when a model was made.
    step.commit(model ? ChangeCurves | ChangePicks : ChangeCurves);
    return model;
}

} // namespace

const char* RoleTitle(CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return "Vp";
    case CurveRole::Vs: return "Vs";
    // Den leaves the switch and reaches the return below, which also answers any value outside the
    // three roles.
    case CurveRole::Den: break;
    }
    return "Density";
}

void LoadWell(Document& document, const std::string& path, LogData data, std::optional<LogFormat> format) {
    InStep(document, "Load " + FileNameOf(path), ChangeLog,
           [&](Workspace& workspace) { workspace.ApplyLoadedLog(path, std::move(data), format); });
}

std::optional<PickModel> ChooseCurve(Document& document, CurveRole role, int index) {
    return InCurveStep(document, std::string("Choose ") + RoleTitle(role) + " Curve",
                       [&](Workspace& workspace) { workspace.ChooseCurve(role, index); });
}

CurvePick ChooseCurvesByName(Document& document) {
    CurvePick pick;
    // The model InCurveStep returns is dropped; the caller gets the pick captured inside the step,
    // filled whether or not a model was made.
    InCurveStep(document, "Choose Curves by Name",
                [&pick](Workspace& workspace) { pick = brimel::ChooseCurvesByName(workspace); });
    return pick;
}

std::optional<PickModel> ConvertCurveUnits(Document& document, CurveRole role, int fromIndex, int toIndex) {
    return InCurveStep(document, std::string("Convert ") + RoleTitle(role) + " Units",
                       [&](Workspace& workspace) { workspace.ConvertChosenCurve(role, fromIndex, toIndex); });
}

void ConvertOnNextChoice(Document& document, CurveRole role, VelocityUnitCode code) {
    // The pending conversion is set in the current workspace and in every undo and redo state, so
    // moving through the history keeps it.
    OutsideHistory(document, ChangeCurves, [&](Workspace& workspace) { workspace.ConvertOnNextChoice(role, code); });
}

} // namespace brimel::command
