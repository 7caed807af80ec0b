/*
 * Computes a derived curve from the unchanged workspace before any step opens, so a refusal throws
 * with nothing stored. The curve is then stored and the dialog's form kept inside one named undo
 * step; for Vs the new curve is also chosen.
 */
#include "core/workspace/commands/derived_curve_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

WellShear PredictVs(Document& document, const ShearForm& form) {
    WellShear shear = PredictWellShear(document.workspace(), form);
    InStep(document, "Predict Vs", ChangeCurves | ChangePicks | ChangeForms, [&](Workspace& workspace) {
        const int index = StoreDerivedCurve(workspace, shear.curve());
        workspace.Shear = form;
        workspace.ChooseCurve(CurveRole::Vs, index);
        // The new Vs changes what the current picks measure, so the update reruns on them, but
        // only when the workspace reports it is ready.
        if (workspace.ReadyForUpdate()) workspace.UpdatePicks(workspace.CurrentPicks);
    });
    return shear;
}

WellImpedance AddImpedanceCurve(Document& document, const ImpedanceForm& form) {
    WellImpedance impedance = ComputeWellImpedance(document.workspace(), form);
    InStep(document, "Add " + impedance.derived.mnemonic + " Curve", ChangeCurves | ChangeForms,
           [&](Workspace& workspace) {
               StoreDerivedCurve(workspace, impedance.derived);
               workspace.Impedance = form;
           });
    return impedance;
}

} // namespace brimel::command
