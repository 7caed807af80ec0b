#pragma once
// Fluid substitution on the loaded well: the chosen Vp, Vs and density
// curves, after their conversions, substituted as the form says, and the
// saturation sweep of the current pick.
#include <string>
#include <vector>

#include "core/fluid/fluid_settings.h"
#include "core/fluid/log_substitution.h"
#include "core/forms/fluid_form.h"
#include "core/rockphysics/layer_model.h"
#include "core/rockphysics/saturation_sweep.h"
#include "core/wells/curve_table.h"

namespace brimel {

class Workspace;

struct WellSubstitution {
    LogSubstitution log; // the three new curves and the counts
    ResolvedFluids fluids;
    double top = 0, base = 0;
    std::vector<std::string> notes; // "Vp unit unknown: read as m/s", "porosity read as percent"
};

// Throws Error, naming the field, unless the three curves are chosen and the
// form obeys its rules; the samples a substitution refuses are counted, not thrown.
WellSubstitution SubstituteWell(const Workspace& ws, const FluidForm& form);

// "Substituted 120 samples (3 refused: at depth 2251: the porosity 1.2 is
// outside (0, 1)); 3000 unchanged; 5 missing. Porosity read as percent."
std::string DescribeSubstitution(const WellSubstitution& substitution);

// The question asked before a substitution that refuses samples is written:
// "31 of the 66 samples from 2249.94 to 2259.94 are refused, the first at depth
// 2250.09: the dry-rock modulus -0.2 GPa is negative. Write the substitution
// with the refused samples missing (-999.25)?"; "" when none is refused.
std::string RefusalQuestion(const WellSubstitution& substitution);

// Adds VP_FRM, VS_FRM and RHO_FRM (m/s, m/s, g/cc) to the well, or replaces
// their values when the well has them; a chosen one is shown anew.
void StoreSubstitutedCurves(Workspace& ws, const LogSubstitution& log);

// The curve chosen for `role` in m/s (Vp, Vs) or g/cc (density); a velocity
// of unknown unit is read as m/s and `unitUnknown` says so. The role must be chosen.
TVector ChosenCurveScaled(const Workspace& ws, CurveRole role, bool* unitUnknown = nullptr);
// The index of the curve named `name` (a whole name line); Error naming `what` otherwise.
int WellCurveNamed(const Workspace& ws, const std::string& name, const char* what);

// The sweep of the current pick: its layer means, the layer's mean porosity
// and mineral over its samples, the form's fluids with its target
// hydrocarbon. Throws Error unless the pick is complete.
SweepInput PickSweepInput(const Workspace& ws, const FluidForm& form, int steps, int angle);

} // namespace brimel
