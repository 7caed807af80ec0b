/*
 * Runs fluid substitution on the loaded well's chosen Vp, Vs and density curves and writes the
 * results back into the well. Each chosen curve is first scaled to m/s or g/cc through a
 * CurveScale built from the workspace's unit state. SubstituteWell gathers those curves, any
 * porosity or clay curve and the form's interval into a LogSubstitution, and DescribeSubstitution
 * and RefusalQuestion turn its counts into text. StoreSubstitutedCurves then adds or replaces the
 * three result curves and refreshes any chosen curve whose values changed. PickSweepInput reduces
 * the current pick's layer to one sample for the saturation sweep, using the same scales.
 */
#include "core/workspace/well_substitution.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/layer_samples.h"
#include "core/wells/curve_names.h"
#include "core/wells/curve_units.h"
#include "core/wells/velocity.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// The interval's top and base: a layer of the picks, or the typed depths.
std::pair<double, double> FluidIntervalOf(const FluidForm& form, const Picks& picks) {
    // The upper layer runs from UpperTop to Marker and the lower from Marker to LowerBase; only
    // Depths falls through to the typed top and base.
    switch (form.interval) {
    case FluidInterval::LowerLayer: return {picks.Marker, picks.LowerBase};
    case FluidInterval::UpperLayer: return {picks.UpperTop, picks.Marker};
    case FluidInterval::Depths: break;
    }
    return {form.top, form.base};
}

constexpr int kMetresPerSecond = 0; // the converter's "To" index of m/s

// What turns a chosen curve's samples into m/s or g/cc.
struct CurveScale {
    VelocityUnitCode velocityCode = VelocityUnitCode::None; // for Vp and Vs
    double densityFactor = 1;                               // for density
    bool unknown = false;
    // A null sample is returned as it is. A known velocity code takes precedence over the density
    // factor. A velocity with no code gets factor 1, so its value passes unchanged.
    double apply(double value) const {
        if (value == kNullValue) return value;
        if (velocityCode != VelocityUnitCode::None) return ConvertVelocity(velocityCode, value);
        return value * densityFactor;
    }
};

// Density is rescaled only when its file unit reads "kg/m3"; for example, 2350 becomes 2.35. A
// velocity's scale comes from the unit the workspace records for the chosen curve.
CurveScale ScaleOf(const Workspace& ws, CurveRole role) {
    const int index = ws.ChosenCurve[static_cast<int>(role)];
    CurveScale scale;
    if (role == CurveRole::Den) {
        const std::string text = index < static_cast<int>(ws.CurveUnits.size()) ? ws.CurveUnits[index] : "";
        if (PlainUnitName(text) == "kg/m3") scale.densityFactor = 0.001;
        return scale;
    }
    const std::optional<int> from = ws.ChosenVelocityUnit(role);
    // A From unit with no conversion code to m/s leaves the code None without setting unknown, so
    // those values pass through unconverted and no note is added.
    if (from)
        scale.velocityCode = UnitCode(*from, kMetresPerSecond).value_or(VelocityUnitCode::None);
    else
        scale.unknown = true;
    return scale;
}

TVector Scaled(const TVector& curve, const CurveScale& scale) {
    TVector out(curve.size());
    std::transform(curve.begin(), curve.end(), out.begin(), [&](double v) { return scale.apply(v); });
    return out;
}

// The match is against the whole name line, not the mnemonic, and the first equal entry wins.
int CurveNamed(const Workspace& ws, const std::string& name, const char* what) {
    const auto found = std::find(ws.CurveNames.begin(), ws.CurveNames.end(), name);
    if (found == ws.CurveNames.end())
        throw Error(std::string("The ") + what + " curve \"" + name + "\" is not in the well");
    return static_cast<int>(found - ws.CurveNames.begin());
}

std::string UnitTextOf(const Workspace& ws, int index) {
    // The size_t cast also turns a negative index into an out-of-range one, which gives an empty
    // unit text.
    return static_cast<size_t>(index) < ws.CurveUnits.size() ? ws.CurveUnits[static_cast<size_t>(index)]
                                                             : std::string();
}

void RequireChosen(const Workspace& ws) {
    // An empty well is refused here as well, even when all three roles are chosen.
    if (!ws.AllChosen() || ws.SampleCount == 0) throw Error("Choose the Vp, Vs and density curves first");
}

LogSubstitutionSettings SettingsOf(const FluidForm& form, const ResolvedFluids& fluids, std::pair<double, double> at) {
    LogSubstitutionSettings s;
    s.top = at.first;
    s.base = at.second;
    s.porositySource = form.porositySource;
    s.porosity = form.porosity;
    s.mineralSource = form.mineralSource;
    s.minerals = form.minerals;
    s.fractions = form.fractions;
    s.fluidBefore = fluids.before;
    s.fluidAfter = fluids.after;
    return s;
}

// The new curve takes the unit spelling of the curve it is made from.
void PutCurve(Workspace& ws, int role, TVector values) {
    // Role 0, 1 and 2 selects the Vp, Vs and density entry of the substituted names. The unit is
    // derived from the unit state of the curve chosen for that role.
    const SubstitutedCurveName& name = SubstitutedCurveNames().at(static_cast<std::size_t>(role));
    const auto source = static_cast<std::size_t>(ws.ChosenCurve[role]);
    const std::string unit =
        SubstitutedCurveUnit(role, source < ws.CurveUnitStates.size() ? ws.CurveUnitStates[source] : CurveUnit{});
    // The unit lists are padded to the name count first, so the index of an existing curve, or the
    // appended one, lines up across names, units and unit states.
    if (ws.CurveUnitStates.size() < ws.CurveNames.size()) ws.CurveUnitStates.resize(ws.CurveNames.size());
    if (ws.CurveUnits.size() < ws.CurveNames.size()) ws.CurveUnits.resize(ws.CurveNames.size());
    const int found = FindCurveByMnemonic(ws.CurveNames, name.mnemonic);
    // Only an index above 0 is replaced. Index 0 holds the depths that LogCurves[0] supplies
    // elsewhere, so a match there is never overwritten and a new curve is appended instead. The
    // name line of a replaced curve keeps its old unit suffix.
    if (found > 0) {
        const auto i = static_cast<std::size_t>(found);
        ws.LogCurves.edit(i) = std::move(values);
        ws.CurveUnits[i] = unit;
        ws.CurveUnitStates[i] = UnitFromFile(unit);
        return;
    }
    // A new curve's name line is the mnemonic and the unit joined by a dot.
    ws.CurveNames.push_back(std::string(name.mnemonic) + "." + unit);
    ws.CurveUnits.push_back(unit);
    ws.CurveUnitStates.push_back(UnitFromFile(unit));
    ws.LogCurves.append(std::move(values));
}

} // namespace

TVector ChosenCurveScaled(const Workspace& ws, CurveRole role, bool* unitUnknown) {
    const CurveScale scale = ScaleOf(ws, role);
    if (unitUnknown) *unitUnknown = scale.unknown;
    return Scaled(ws.LogCurves.at(static_cast<std::size_t>(ws.ChosenCurve[static_cast<int>(role)])), scale);
}

int WellCurveNamed(const Workspace& ws, const std::string& name, const char* what) {
    return CurveNamed(ws, name, what);
}

WellSubstitution SubstituteWell(const Workspace& ws, const FluidForm& form) {
    // Both checks run before any curve is read, so a bad form or an unchosen curve throws before
    // anything is computed.
    RequireChosen(ws);
    CheckFluidForm(form);
    WellSubstitution out;
    out.fluids = ResolveFluids(form.fluids);
    const auto interval = FluidIntervalOf(form, ws.CurrentPicks);
    out.top = interval.first;
    out.base = interval.second;
    const CurveScale vp = ScaleOf(ws, CurveRole::Vp), vs = ScaleOf(ws, CurveRole::Vs);
    if (vp.unknown) out.notes.emplace_back("the Vp unit is unknown: read as m/s");
    if (vs.unknown) out.notes.emplace_back("the Vs unit is unknown: read as m/s");
    LogCurves curves;
    curves.depth = ws.LogCurves[0];
    // ChosenCurve slots 0, 1 and 2 are the Vp, Vs and density roles, the same order as CurveRole's
    // casts elsewhere.
    curves.vp = Scaled(ws.LogCurves[ws.ChosenCurve[0]], vp);
    curves.vs = Scaled(ws.LogCurves[ws.ChosenCurve[1]], vs);
    curves.density = Scaled(ws.LogCurves[ws.ChosenCurve[2]], ScaleOf(ws, CurveRole::Den));
    LogSubstitutionSettings settings = SettingsOf(form, out.fluids, interval);
    if (form.porositySource == PorositySource::Curve) {
        const int porosity = CurveNamed(ws, form.porosityCurve, "porosity");
        curves.porosity = ws.LogCurves[porosity];
        // The porosity curve's unit text goes with the settings, so the substitution can tell
        // percent from fraction.
        settings.porosityUnit = UnitTextOf(ws, porosity);
    }
    if (form.mineralSource == MineralSource::ClayCurve)
        curves.clay = ws.LogCurves[CurveNamed(ws, form.clayCurve, "clay")];
    // Samples the substitution refuses only raise its counts; they are not thrown, and the caller
    // decides through RefusalQuestion whether to store them.
    out.log = SubstituteLog(curves, settings);
    const std::string scale = DescribePorosityScale(out.log, settings);
    if (!scale.empty()) out.notes.push_back(scale);
    return out;
}

std::string DescribeSubstitution(const WellSubstitution& substitution) {
    const WellSubstitution& s = substitution;
    const LogSubstitution& log = s.log;
    std::string text = "Substituted " + std::to_string(log.substituted) + " samples";
    if (log.refused > 0) {
        text += " (" + std::to_string(log.refused) + " refused";
        if (log.firstProblem) text += ", first " + DescribeProblem(*log.firstProblem);
        text += ")";
    }
    // For example, 120 substituted and 3 refused with a first problem give "Substituted 120
    // samples (3 refused, first …); 3000 unchanged; 5 missing", followed by each note after a
    // semicolon.
    text += "; " + std::to_string(log.unchanged) + " unchanged; " + std::to_string(log.missing) + " missing";
    for (const std::string& note : s.notes) text += "; " + note;
    return text;
}

std::string RefusalQuestion(const WellSubstitution& substitution) {
    const LogSubstitution& log = substitution.log;
    if (log.refused == 0) return {};
    // Only attempted samples count as inside the interval: unchanged and missing ones are left
    // out. For example, 35 substituted and 31 refused give "31 of the 66 samples".
    const int inside = log.substituted + log.refused;
    std::string text = std::to_string(log.refused) + " of the " + std::to_string(inside) + " samples from " +
                       FormatGeneral(substitution.top, 8) + " to " + FormatGeneral(substitution.base, 8) +
                       (log.refused == 1 ? " is refused" : " are refused");
    if (log.firstProblem) text += (log.refused == 1 ? ", " : ", the first ") + DescribeProblem(*log.firstProblem);
    return text + ". Write the substitution with the refused samples missing (" + FormatGeneral(kMissingSample, 8) +
           ")?";
}

void StoreSubstitutedCurves(Workspace& ws, const LogSubstitution& log) {
    // Each call either replaces the result curve of that role or appends it. Appending leaves the
    // indices of existing curves unchanged, so ChosenCurve stays valid.
    PutCurve(ws, 0, log.vp);
    PutCurve(ws, 1, log.vs);
    PutCurve(ws, 2, log.density);
    // A chosen curve whose values changed is shown and measured anew.
    Shared<CurvePoints>* sources[3] = {&ws.VPSource, &ws.VSSource, &ws.DENSource};
    bool refreshed = false;
    for (int role = 0; role < 3; ++role) {
        const int index = ws.ChosenCurve[role];
        // Unchosen roles (-1) and the depth column are skipped. A curve is redrawn only when its
        // displayed values differ from the stored ones, for example when the chosen Vp is the
        // VP_FRM just replaced.
        if (index <= 0 || index >= static_cast<int>(ws.LogCurves.size())) continue;
        if (sources[role]->get().x == ws.LogCurves[index]) continue;
        sources[role]->set(CurvePoints{ws.LogCurves[index], ws.LogCurves[0]});
        refreshed = true;
    }
    // The layer statistics are recomputed from the new values only when a model exists and every
    // chosen curve still has two present samples. Without this check, UpdatePicks would throw.
    if (refreshed && ws.CurrentModel && ws.ReadyForUpdate()) ws.UpdatePicks(ws.CurrentPicks);
}

SweepInput PickSweepInput(const Workspace& ws, const FluidForm& form, int steps, int angle) {
    // The sweep starts from the current model's layer means, so an incomplete model is refused
    // before the form is checked.
    ws.RequireCompleteModel();
    CheckFluidForm(form);
    SweepInput in;
    in.steps = steps;
    in.angle = angle;
    // Only UpperLayer selects the upper layer; LowerLayer and Depths both sweep the lower layer
    // between Marker and LowerBase.
    in.substituteUpper = form.interval == FluidInterval::UpperLayer;
    const CurveScale vp = ScaleOf(ws, CurveRole::Vp), vs = ScaleOf(ws, CurveRole::Vs);
    const CurveScale den = ScaleOf(ws, CurveRole::Den);
    const ElasticPair means = ws.CurrentLayerStats.means();
    // The layer means are taken over the chosen curves' own units. The same scales as the
    // substitution put them in m/s and g/cc.
    in.inSitu = {vp.apply(means.VpUpper), vs.apply(means.VsUpper), den.apply(means.DenUpper),
                 vp.apply(means.VpLower), vs.apply(means.VsLower), den.apply(means.DenLower)};
    const ResolvedFluids fluids = ResolveFluids(form.fluids);
    in.fluidBefore = fluids.before;
    in.brine = fluids.brine;
    const FluidSettings& f = form.fluids;
    in.hydrocarbon = f.target.hydrocarbon == Hydrocarbon::Gas ? ResolveGas(f.conditions, f.overrides.gas)
                                                              : ResolveOil(f.conditions, f.overrides.oil);
    // The layer's rock as one sample: its mean porosity and mineral.
    const Picks& p = ws.CurrentPicks;
    const double top = in.substituteUpper ? p.UpperTop : p.Marker, base = in.substituteUpper ? p.Marker : p.LowerBase;
    const double density = in.substituteUpper ? in.inSitu.DenUpper : in.inSitu.DenLower;
    // The mean is over the layer's samples that are not null. It throws when there are none, so
    // the porosity or mineral is never computed from an empty layer.
    const auto layerMean = [&](const TVector& curve, double scale) {
        double sum = 0;
        int count = 0;
        const TVector& depth = ws.LogCurves[0];
        const SampleRange layer = LayerSamples(depth, top, base);
        for (size_t i = 0; i < depth.size(); ++i) {
            if (!layer.contains(i) || curve[i] == kNullValue) continue;
            sum += curve[i];
            ++count;
        }
        if (count == 0) throw Error("The layer has no sample of the porosity or clay curve");
        return sum / count * scale;
    };
    MineralMix mineral;
    if (form.mineralSource == MineralSource::Fractions) {
        mineral = VoigtReussHill(form.minerals, form.fractions);
    } else {
        const double clay = layerMean(ws.LogCurves[CurveNamed(ws, form.clayCurve, "clay")], 1.0);
        mineral = ClayQuartzMix(MineralNamed(form.minerals, "quartz"), MineralNamed(form.minerals, "clay"), clay);
    }
    in.mineralModulus = mineral.modulus;
    switch (form.porositySource) {
    case PorositySource::Constant: in.porosity = form.porosity; break;
    case PorositySource::Curve: {
        const int porosity = CurveNamed(ws, form.porosityCurve, "porosity");
        const double mean = layerMean(ws.LogCurves[porosity], 1.0);
        // A curve whose unit is a percent unit, or whose mean is above 1, is read as percent; for
        // example, a mean of 23 gives 0.23.
        in.porosity = IsPercentUnit(UnitTextOf(ws, porosity)) || mean > 1 ? mean / 100 : mean;
        break;
    }
    case PorositySource::FromDensity:
        // Equal densities would make the denominator zero, so they are refused.
        if (mineral.density == fluids.before.density) throw Error("The mineral density equals the in-situ fluid's");
        // Porosity comes from density as (mineral − bulk) / (mineral − fluid). For example, 2.65,
        // 2.32 and 1.0 give 0.33 / 1.65 = 0.2.
        in.porosity = (mineral.density - density) / (mineral.density - fluids.before.density);
        break;
    }
    return in;
}

} // namespace brimel
