#pragma once
// Commands of the Fluid substitution window.
#include <cstdint>
#include <string>

#include "core/forms/fluid_form.h"
#include "core/workspace/document.h"
#include "core/workspace/well_substitution.h"

namespace brimel::command {

// "Substitute Fluid": the chosen Vp, Vs and density curves substituted as the
// form says, written as VP_FRM, VS_FRM and RHO_FRM (added, or replaced when
// the well has them), the form kept. Returns the substitution for the
// window's note. Throws the refusal, changing nothing.
WellSubstitution SubstituteFluid(Document& document, const FluidForm& form);

// "Add In-situ and Substituted Interfaces": the current pick as two
// interfaces, "NAME (brine)" from the chosen curves and "NAME (gas Sw 0.3)"
// from them substituted as the form says, in the palette's next colours.
// Returns the two record indices. Throws, adding nothing, unless the pick is
// complete, both names are valid and untaken, the list has room for two and
// the substituted layers give a complete model.
std::pair<int, int> AddFluidInterfaces(Document& document, const FluidForm& form, const std::string& pickName,
                                       int width = 1);

} // namespace brimel::command
