#pragma once
// A rock-physics template: a dry-rock model filled by Gassmann with brine and
// a hydrocarbon mixed at each Sw, over a grid of porosities. Velocities in m/s,
// densities in g/cc, moduli in GPa.
#include <cstddef>
#include <vector>

#include "core/fluid/fluid_mix.h"
#include "core/rockphysics/rpt_dry_models.h"

namespace brimel {

struct TemplateFluids {
    FluidProperties brine{2.8, 1.05};
    FluidProperties hydrocarbon{0.05, 0.2}; // read only when an Sw is below 1
    Mixing mixing;                          // Wood's by default
};

// One rock of the template and what the crossplot's axes derive from it.
struct TemplatePoint {
    double porosity = 0, sw = 1;
    double vp = 0, vs = 0, density = 0;
    double ai = 0, si = 0;             // rho V, in m/s g/cc
    double vpvs = 0, poissonRatio = 0; // dimensionless
    double lambdaRho = 0, muRho = 0;   // in GPa g/cc (velocities in km/s)
};

struct TemplateLine {
    double sw = 1;
    std::vector<TemplatePoint> points; // one per porosity of the grid
};

struct DryPoint {
    double porosity = 0;
    DryModuli moduli;
};

struct RockTemplate {
    std::vector<DryPoint> dry;       // one per porosity
    std::vector<TemplateLine> lines; // one per Sw, in the order asked
};

// The frame filled with one fluid: Ksat by Gassmann (the frame itself at
// porosity 0), mu = Gdry, rho = (1 - phi) rho_min + phi rho_fl. Throws Error
// when a velocity would not be a real number.
TemplatePoint FillFrame(const ElasticMineral& mineral, const DryModuli& dry, double porosity,
                        const FluidProperties& fluid);

// AI, SI, Vp/Vs, Poisson's ratio, lambda-rho and mu-rho of vp, vs, density.
void DeriveElastic(TemplatePoint& point);

constexpr std::size_t kMaxTemplatePorosities = 10001;
constexpr std::size_t kMaxTemplateSaturations = 1001;

// FROM, FROM + STEP, ... up to TO, the last point TO exactly (a shorter last
// step when the range is not a whole number of steps). Refuses a step not
// above 0, FROM above TO, and more than kMaxTemplatePorosities points.
std::vector<double> PorosityGrid(double from, double to, double step);

// Refuses the model and fluids (naming the field), each porosity outside the
// model's range, each Sw outside [0, 1], an empty grid or Sw list, and grids
// larger than the limits above. Nothing is built when anything is refused.
RockTemplate BuildTemplate(const RockModel& rock, const TemplateFluids& fluids, const std::vector<double>& porosities,
                           const std::vector<double>& saturations);

} // namespace brimel
