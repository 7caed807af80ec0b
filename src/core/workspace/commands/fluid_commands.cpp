/*
 * Substitutes fluids in the well's chosen curves, and adds an in-situ and a substituted interface
 * for the current pick. Each command does every check and computation on the unchanged workspace
 * first and only then opens a single step, so any refusal throws with nothing stored. The form is
 * kept in that same step.
 */
#include "core/workspace/commands/fluid_commands.h"

#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/rockphysics/substituted_interface.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/interface_palette.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::command {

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
    // Two records are appended, so one free slot is not enough; this is checked before either is
    // added, so the pair is never split.
    if (ws.Interfaces.room() < 2) throw Error("The interface list has no room for two more interfaces");
    RequireLineWidth(width);
    RequireInterfaceName(pickName); // " (brine)" would pass the rule, yet names nothing
    const auto [inSituName, substitutedName] = FluidInterfaceNames(pickName, form);
    for (const std::string* name : {&inSituName, &substitutedName}) {
        RequireInterfaceName(*name);
        if (ws.Interfaces.nameTaken(*name)) throw Error("The name \"" + *name + "\" is already taken");
    }
    // The two names come out equal when the target fluid matches the in-situ one; the loop above
    // lets that case through when neither name is taken, and it is refused here with the fluid
    // named.
    if (inSituName == substitutedName)
        throw Error("The in-situ and target fluids are the same (" + DescribeFill(form.fluids.target) + ")");
    // Both records are measured before the step. The substitution is recomputed from the form as
    // passed, so a failure in either measurement throws with nothing added.
    const ReflAttr inSitu = ws.CurrentInterface(inSituName);
    // Measured on the substituted curves at the same picks, in the well's depth unit.
    const ReflAttr substituted = SubstitutedInterface(ws.LogCurves[0], SubstituteWell(ws, form).log, ws.CurrentPicks,
                                                      substitutedName, ws.WellDepthUnit());
    return InStep(document, "Add In-situ and Substituted Interfaces", ChangeInterfaces | ChangeForms,
                  [&](Workspace& workspace) {
                      RecordState state;
                      state.picked = true;
                      state.width = width;
                      state.colour = TakePaletteColour(workspace);
                      const int first = workspace.Interfaces.append(inSitu, state);
                      // A palette turn is taken once per record, in order, so the second interface
                      // gets the turn after the first.
                      state.colour = TakePaletteColour(workspace);
                      const int second = workspace.Interfaces.append(substituted, state);
                      workspace.Fluid = form;
                      return std::make_pair(first, second);
                  });
}

} // namespace brimel::command
