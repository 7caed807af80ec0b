#include "core/workspace/commands/fluid_commands.h"

#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/wells/curve_units.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/interface_palette.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::command {

namespace {

int CurveWithMnemonic(const Workspace& ws, const char* name) {
    const std::string mnemonic = CurveMnemonic(name);
    for (size_t i = 1; i < ws.CurveNames.size(); ++i)
        if (CurveMnemonic(ws.CurveNames[i]) == mnemonic) return static_cast<int>(i);
    throw Error(std::string("The well has no ") + name + " curve");
}

// The current pick measured on the substituted curves: the chosen curves'
// well with VP_FRM, VS_FRM and RHO_FRM chosen instead, picked the same.
ReflAttr SubstitutedInterface(const Workspace& ws, const LogSubstitution& log, const std::string& name) {
    Workspace scratch;
    scratch.LogCurves = ws.LogCurves;
    scratch.CurveNames = ws.CurveNames;
    scratch.CurveUnits = ws.CurveUnits;
    scratch.CurveUnitStates = ws.CurveUnitStates;
    scratch.SampleCount = ws.SampleCount;
    StoreSubstitutedCurves(scratch, log);
    scratch.ChooseCurve(CurveRole::Vp, CurveWithMnemonic(scratch, kSubstitutedVpName));
    scratch.ChooseCurve(CurveRole::Vs, CurveWithMnemonic(scratch, kSubstitutedVsName));
    scratch.ChooseCurve(CurveRole::Den, CurveWithMnemonic(scratch, kSubstitutedDensityName));
    if (!scratch.ReadyForUpdate()) throw Error("The substituted curves hold too few samples for a layer model");
    const PickModel model = scratch.UpdatePicks(ws.CurrentPicks);
    if (!model.complete())
        throw Error("The substituted layers give no complete model (" +
                    model.error.value_or("a statistic was not computed") + ")");
    return scratch.CurrentInterface(name);
}

std::uint32_t NextColour(Workspace& ws) {
    const std::vector<std::uint32_t>& palette = InterfacePalette();
    return palette[static_cast<std::size_t>(ws.PaletteTurn++) % palette.size()];
}

} // namespace

WellSubstitution SubstituteFluid(Document& document, const FluidForm& form) {
    WellSubstitution substitution = SubstituteWell(document.workspace(), form);
    InStep(document, "Substitute Fluid", ChangeCurves | ChangePicks | ChangeForms, [&](Workspace& workspace) {
        StoreSubstitutedCurves(workspace, substitution.log);
        workspace.Fluid = form;
    });
    return substitution;
}

std::pair<int, int> AddFluidInterfaces(Document& document, const FluidForm& form, const std::string& pickName,
                                       int width) {
    const Workspace& ws = document.workspace();
    CheckCanAddInterface(ws);
    if (ws.Interfaces.room() < 2) throw Error("The interface list has no room for two more interfaces");
    RequireLineWidth(width);
    const auto [inSituName, substitutedName] = FluidInterfaceNames(pickName, form);
    for (const std::string* name : {&inSituName, &substitutedName}) {
        RequireInterfaceName(*name);
        if (ws.Interfaces.nameTaken(*name)) throw Error("The name \"" + *name + "\" is already taken");
    }
    if (inSituName == substitutedName)
        throw Error("The in-situ and target fluids are the same (" + DescribeFill(form.fluids.target) + ")");
    const ReflAttr inSitu = ws.CurrentInterface(inSituName);
    const ReflAttr substituted = SubstitutedInterface(ws, SubstituteWell(ws, form).log, substitutedName);
    return InStep(document, "Add In-situ and Substituted Interfaces", ChangeInterfaces | ChangeForms,
                  [&](Workspace& workspace) {
                      RecordState state;
                      state.picked = true;
                      state.width = width;
                      state.colour = NextColour(workspace);
                      const int first = workspace.Interfaces.append(inSitu, state);
                      state.colour = NextColour(workspace);
                      const int second = workspace.Interfaces.append(substituted, state);
                      workspace.Fluid = form;
                      return std::make_pair(first, second);
                  });
}

} // namespace brimel::command
