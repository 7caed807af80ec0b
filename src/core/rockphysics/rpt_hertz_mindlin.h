#pragma once
// The Hertz-Mindlin pack: identical spheres at the critical porosity under an
// effective pressure, with a slip factor that softens the tangential contacts.
#include "core/rockphysics/rpt_inputs.h"

namespace brimel {

struct DryModuli {
    double modulus = 0;      // Kdry, GPa
    double shearModulus = 0; // Gdry, GPa
};

// K_HM = [n^2 (1-phic)^2 G^2 P / (18 pi^2 (1-nu)^2)]^(1/3),
// G_HM = (2 + 3f - nu(1 + 3f)) / (5(2 - nu)) [3 n^2 (1-phic)^2 G^2 P / (2 pi^2 (1-nu)^2)]^(1/3),
// nu the mineral's Poisson ratio, P in GPa. Throws Error naming a field the
// pack refuses.
DryModuli HertzMindlin(const GrainPack& pack);

} // namespace brimel
