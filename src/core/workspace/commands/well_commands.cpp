#include "core/workspace/commands/well_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

namespace {

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const char* RoleTitle(CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return "Vp";
    case CurveRole::Vs: return "Vs";
    case CurveRole::Den: break;
    }
    return "Density";
}

void LoadWell(Document& document, const std::string& path, LogData data, std::optional<LogFormat> format) {
    InStep(document, "Load " + FileNameOf(path), ChangeLog,
           [&](Workspace& workspace) { workspace.ApplyLoadedLog(path, std::move(data), format); });
}

void ChooseCurve(Document& document, CurveRole role, int index) {
    InStep(document, std::string("Choose ") + RoleTitle(role) + " Curve", ChangeCurves,
           [&](Workspace& workspace) { workspace.ChooseCurve(role, index); });
}

CurvePick ChooseCurvesByName(Document& document) {
    return InStep(document, "Choose Curves by Name", ChangeCurves,
                  [](Workspace& workspace) { return brimel::ChooseCurvesByName(workspace); });
}

void ConvertCurveUnits(Document& document, CurveRole role, int fromIndex, int toIndex) {
    InStep(document, std::string("Convert ") + RoleTitle(role) + " Units", ChangeCurves,
           [&](Workspace& workspace) { workspace.ConvertChosenCurve(role, fromIndex, toIndex); });
}

void ConvertOnNextChoice(Document& document, CurveRole role, VelocityUnitCode code) {
    OutsideHistory(document, ChangeCurves, [&](Workspace& workspace) { workspace.ConvertOnNextChoice(role, code); });
}

} // namespace brimel::command
