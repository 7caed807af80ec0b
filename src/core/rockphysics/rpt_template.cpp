/*
 * Builds rock-physics templates. BuildTemplate checks every input up front and computes the dry
 * frame once per porosity through DryRock. Then, for each Sw, it mixes brine and hydrocarbon into
 * one fluid and fills every frame with it by Gassmann. Each filled point gets its crossplot
 * quantities from DeriveElastic. PorosityGrid makes a porosity list that ends exactly on its upper
 * limit.
 */
#include "core/rockphysics/rpt_template.h"

#include <cmath>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/fluid/gassmann.h"

namespace brimel {

namespace {

std::string N(double value) {
    return FormatGeneral(value, 6);
}

// A grid this close to a whole number of steps ends on TO by that many steps.
constexpr double kStepTolerance = 1e-9;

void RequireInputs(const RockModel& rock, const TemplateFluids& fluids, const std::vector<double>& porosities,
                   const std::vector<double>& saturations) {
    RequireRockModel(rock);
    if (porosities.empty()) throw Error("The template needs at least one porosity");
    if (saturations.empty()) throw Error("The template needs at least one Sw");
    if (porosities.size() > kMaxTemplatePorosities)
        throw Error("The template has " + std::to_string(porosities.size()) + " porosities; at most " +
                    std::to_string(kMaxTemplatePorosities));
    if (saturations.size() > kMaxTemplateSaturations)
        throw Error("The template has " + std::to_string(saturations.size()) + " Sw values; at most " +
                    std::to_string(kMaxTemplateSaturations));
    for (const double phi : porosities) RequirePorosity(rock, phi);
    // A fluid is checked only when some Sw uses it: brine when any Sw is above 0, the hydrocarbon
    // when any Sw is below 1. A list holding only Sw = 1 therefore never checks the hydrocarbon.
    bool needsBrine = false, needsHydrocarbon = false;
    for (const double sw : saturations) {
        CheckSaturation(sw, "Sw");
        needsBrine = needsBrine || sw > 0;
        needsHydrocarbon = needsHydrocarbon || sw < 1;
    }
    const double k0 = rock.pack.mineral.modulus;
    if (needsBrine) RequirePoreFluid(fluids.brine, k0, "brine");
    if (needsHydrocarbon) RequirePoreFluid(fluids.hydrocarbon, k0, "hydrocarbon");
}

} // namespace

void DeriveElastic(TemplatePoint& p) {
    p.ai = p.density * p.vp;
    p.si = p.density * p.vs;
    p.vpvs = CheckedDivide(p.vp, p.vs, "Vp/Vs of the template");
    const double vp2 = p.vp * p.vp, vs2 = p.vs * p.vs;
    p.poissonRatio = CheckedDivide(vp2 - 2.0 * vs2, 2.0 * (vp2 - vs2), "Poisson's ratio of the template");
    // Dividing by 1000 puts the impedances in km/s g/cc, so lambda-rho and mu-rho come out in GPa
    // g/cc. For Vp 3000, Vs 1500 and density 2.0, this gives AI 6000, SI 3000, Vp/Vs 2, Poisson
    // ratio 1/3, lambda-rho 36 - 18 = 18 and mu-rho 9.
    const double aiKm = p.ai / 1000.0, siKm = p.si / 1000.0;
    p.lambdaRho = aiKm * aiKm - 2.0 * siKm * siKm;
    p.muRho = siKm * siKm;
}

TemplatePoint FillFrame(const ElasticMineral& mineral, const DryModuli& dry, double porosity,
                        const FluidProperties& fluid) {
    // With no pore space Gassmann's form is 0/0; the rock is its frame.
    const double saturated =
        porosity > 0 ? SaturatedModulus(dry.modulus, mineral.modulus, porosity, fluid.modulus) : dry.modulus;
    TemplatePoint point;
    point.porosity = porosity;
    // The bulk density is a linear mix of mineral and fluid weighted by porosity.
    point.density = (1.0 - porosity) * mineral.density + porosity * fluid.density;
    const double pModulus = saturated + 4.0 / 3.0 * dry.shearModulus;
    // GPa over g/cc is (km/s)^2, so the root is in km/s and the factor 1000 converts it to m/s. A
    // P modulus of 20 GPa at 2.0 g/cc gives sqrt(10), about 3162 m/s.
    point.vp = 1000.0 * CheckedSqrt(CheckedDivide(pModulus, point.density, "Vp of the template"), "Vp of the template");
    point.vs = 1000.0 *
               CheckedSqrt(CheckedDivide(dry.shearModulus, point.density, "Vs of the template"), "Vs of the template");
    DeriveElastic(point);
    return point;
}

std::vector<double> PorosityGrid(double from, double to, double step) {
    if (!std::isfinite(from) || !std::isfinite(to)) throw Error("The porosity range must be finite numbers");
    if (!(step > 0) || !std::isfinite(step)) throw Error("The porosity step " + N(step) + " is not above 0");
    if (from > to) throw Error("The porosity range starts at " + N(from) + ", above its end " + N(to));
    const double steps = (to - from) / step;
    // Example: 0 to 0.35 by 0.1 gives steps 3.5 and whole 3, which is not on a step, so count is 5
    // and the grid is 0, 0.1, 0.2, 0.3, then 0.35. For 0 to 0.4 by 0.1, rounding may leave steps
    // just under 4, but the tolerance still floors it to 4.
    const double whole = std::floor(steps + kStepTolerance);
    // A slightly negative difference, where steps falls just below whole, also counts as ending on
    // a step.
    const bool endsOnStep = steps - whole < kStepTolerance;
    const double count = whole + 1.0 + (endsOnStep ? 0.0 : 1.0);
    if (count > static_cast<double>(kMaxTemplatePorosities))
        throw Error("The porosity range " + N(from) + " to " + N(to) + " by " + N(step) + " has " + N(count) +
                    " points; at most " + std::to_string(kMaxTemplatePorosities));
    std::vector<double> grid;
    grid.reserve(static_cast<std::size_t>(count));
    const auto stepCount = static_cast<std::size_t>(whole); // checked against the limit above
    for (std::size_t i = 0; i <= stepCount; ++i) grid.push_back(from + static_cast<double>(i) * step);
    // On a step, the last computed point is replaced by TO itself, so rounding in from + i * step
    // cannot leave it short or past. When FROM equals TO, the grid is the single point TO.
    if (endsOnStep)
        grid.back() = to;
    else
        grid.push_back(to);
    return grid;
}

RockTemplate BuildTemplate(const RockModel& rock, const TemplateFluids& fluids, const std::vector<double>& porosities,
                           const std::vector<double>& saturations) {
    RequireInputs(rock, fluids, porosities, saturations);
    RockTemplate result;
    result.dry.reserve(porosities.size());
    // Dry moduli depend on porosity alone, so they are computed once here and reused by every Sw
    // line.
    for (const double phi : porosities) result.dry.push_back({phi, DryRock(rock, phi)});
    result.lines.reserve(saturations.size());
    for (const double sw : saturations) {
        // One mixed fluid per Sw is shared by every porosity of that line.
        const FluidProperties fluid = MixFluids(fluids.brine, fluids.hydrocarbon, sw, fluids.mixing);
        TemplateLine line;
        line.sw = sw;
        line.points.reserve(result.dry.size());
        for (const DryPoint& dry : result.dry) {
            TemplatePoint point = FillFrame(rock.pack.mineral, dry.moduli, dry.porosity, fluid);
            point.sw = sw;
            line.points.push_back(point);
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

} // namespace brimel
