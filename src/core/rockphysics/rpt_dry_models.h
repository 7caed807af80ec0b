#pragma once
// The dry frames of the rock-physics templates (Avseth, Mukerji and Mavko):
// sands that join the Hertz-Mindlin pack at phi_c to the mineral at 0, and
// cemented sands (Dvorkin and Nur 1996; Avseth et al. 2000). Moduli in GPa.
// Each throws Error naming a field the model refuses, the porosity included.
#include "core/rockphysics/rpt_hertz_mindlin.h"

namespace brimel {

// The modified lower Hashin-Shtrikman bound from the pack at phi_c to the mineral.
DryModuli SoftSand(const GrainPack& pack, double porosity);
// The modified upper bound: the mineral's G in the 4/3 G and z terms.
DryModuli StiffSand(const GrainPack& pack, double porosity);
// Cement at the grain contacts or coating the grains of a pack at phi_c.
DryModuli ContactCement(const GrainPack& pack, const Cement& cement, double porosity);
// The contact-cement rock at phi_b, joined to the mineral by the lower bound.
DryModuli ConstantCement(const GrainPack& pack, const Cement& cement, double porosity);

// The model the rock names.
DryModuli DryRock(const RockModel& rock, double porosity);

} // namespace brimel
