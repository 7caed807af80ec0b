/*
 * Derives new well curves from the workspace's logs: a predicted Vs, an EI or EEI impedance, and a
 * chi sweep. It can also store a derived curve back into the workspace. Each compute function
 * first requires its curves to be chosen, then reads the scaled chosen curves and the form's depth
 * interval. It throws an Error with a reason when nothing usable comes out. StoreDerivedCurve
 * replaces the curve with the same mnemonic or appends a new one, keeping names, units, unit
 * states and values at one index.
 */
#include "core/workspace/well_derived_curves.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/fluid/fluid_settings.h"
#include "core/wells/curve_names.h"
#include "core/wells/curve_units.h"
#include "core/workspace/well_substitution.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// Six significant digits are used for messages and summaries.
std::string N(double value) {
    return FormatGeneral(value, 6);
}

bool Chosen(const Workspace& ws, CurveRole role) {
    const int index = ws.ChosenCurve[static_cast<int>(role)];
    // Index 0, which is read as the depth column here, does not count as a chosen curve, nor does
    // an out-of-range index.
    return index > 0 && index < static_cast<int>(ws.LogCurves.size());
}

void RequireRole(const Workspace& ws, CurveRole role, const char* what) {
    // An empty well fails too, for example with "No Vp: choose the Vp curve first".
    if (ws.SampleCount == 0 || !Chosen(ws, role))
        throw Error(std::string("No ") + what + ": choose the " + what + " curve first");
}

const TVector& NamedCurve(const Workspace& ws, const std::string& name, const char* what) {
    // An empty name is refused before the lookup, with its own message.
    if (name.empty()) throw Error(std::string("Choose the ") + what + " curve");
    return ws.LogCurves[static_cast<std::size_t>(WellCurveNamed(ws, name, what))];
}

// The in-situ iteration's rock and fluids: the Fluid substitution form.
void AddInSituRock(const Workspace& ws, ShearCurves& curves, ShearSettings& settings) {
    RequireRole(ws, CurveRole::Den, "density");
    // With no fluid form held, the default form is used, and it is still checked.
    const FluidForm fluid = ws.Fluid.value_or(FluidForm{});
    CheckFluidForm(fluid);
    const ResolvedFluids fluids = ResolveFluids(fluid.fluids);
    LogSubstitutionSettings& rock = settings.rock;
    rock.porositySource = fluid.porositySource;
    rock.porosity = fluid.porosity;
    rock.mineralSource = fluid.mineralSource;
    rock.minerals = fluid.minerals;
    rock.fractions = fluid.fractions;
    rock.fluidBefore = fluids.before;
    // The fluid after substitution is the brine, so the in-situ rock runs from the form's
    // before-fluid to brine.
    rock.fluidAfter = fluids.brine;
    curves.density = ChosenCurveScaled(ws, CurveRole::Den);
    if (fluid.porositySource == PorositySource::Curve) {
        const int index = WellCurveNamed(ws, fluid.porosityCurve, "porosity");
        curves.porosity = ws.LogCurves[static_cast<std::size_t>(index)];
        // The porosity curve's unit goes with it in rock.porosityUnit.
        rock.porosityUnit = ws.CurveUnits.at(static_cast<std::size_t>(index));
    }
    if (fluid.mineralSource == MineralSource::ClayCurve) curves.clay = NamedCurve(ws, fluid.clayCurve, "clay");
}

ShearSettings SettingsOf(const Workspace& ws, const ShearForm& form) {
    ShearSettings s;
    s.method = form.method;
    // A Depths interval with its top below its base throws here, before any curve is read.
    s.interval = IntervalOfForm(ws, form.interval, form.top, form.base);
    s.lithologySource = form.lithologySource;
    s.fractions = form.fractions;
    s.gammaRay = {form.grClean, form.grShale};
    s.line = {form.lineA, form.lineB};
    return s;
}

bool UsesLithology(ShearMethod method) {
    // Only the two Greenberg-Castagna methods read a shale or gamma-ray curve.
    return method == ShearMethod::GreenbergCastagna || method == ShearMethod::GreenbergCastagnaInSitu;
}

std::string CurveNameLine(const Workspace& ws, const DerivedCurve& curve) {
    // A LAS name line carries the unit and description, as the reader keeps them.
    if (ws.LoadedFormat != LogFormat::Las) return curve.mnemonic;
    // For example, mnemonic "X", unit "m/s" and a description give "X.m/s  : description", with
    // two spaces before the colon. Other formats get the bare mnemonic.
    return curve.mnemonic + "." + curve.unit + "  : " + curve.description;
}

} // namespace

DepthInterval IntervalOfForm(const Workspace& ws, CurveInterval interval, double top, double base) {
    DepthInterval out;
    switch (interval) {
    // WholeWell returns the default DepthInterval untouched.
    case CurveInterval::WholeWell: return out;
    case CurveInterval::PickedLayers: out = {ws.CurrentPicks.UpperTop, ws.CurrentPicks.LowerBase}; break;
    case CurveInterval::Depths:
        // The test is negated so that a NaN top or base also fails; equal depths pass.
        if (!(top <= base)) throw Error("Top: the top " + N(top) + " is below the base " + N(base));
        out = {top, base};
        break;
    }
    return out;
}

DerivedCurve WellShear::curve() const {
    return {kPredictedVsMnemonic, "m/s", "Vs predicted from Vp", prediction.vs};
}

WellShear PredictWellShear(const Workspace& ws, const ShearForm& form) {
    RequireRole(ws, CurveRole::Vp, "Vp");
    ShearCurves curves;
    ShearSettings settings = SettingsOf(ws, form);
    WellShear out;
    bool vpUnknown = false;
    curves.depth = ws.LogCurves[0];
    // ChosenCurveScaled sets vpUnknown. The prediction still goes on with the values read as m/s,
    // and a note is kept for the summary.
    curves.vp = ChosenCurveScaled(ws, CurveRole::Vp, &vpUnknown);
    if (vpUnknown) out.notes.emplace_back("the Vp unit is unknown: read as m/s");
    if (UsesLithology(form.method)) {
        if (form.lithologySource == LithologySource::ShaleCurve)
            curves.shale = NamedCurve(ws, form.shaleCurve, "shale fraction");
        if (form.lithologySource == LithologySource::GammaRay)
            curves.gammaRay = NamedCurve(ws, form.gammaCurve, "gamma-ray");
    }
    // This also requires density, and may throw on the fluid form, before anything is predicted.
    if (form.method == ShearMethod::GreenbergCastagnaInSitu) AddInSituRock(ws, curves, settings);
    out.prediction = PredictShear(curves, settings);
    const ShearPrediction& p = out.prediction;
    // Zero predicted samples is a failure, and the first problem, when one is reported, gives the
    // reason.
    if (p.predicted == 0) {
        std::string why = "No Vs sample could be predicted";
        if (p.firstProblem) why += ": " + DescribeProblem(*p.firstProblem);
        throw Error(why);
    }
    const int vsIndex = ws.ChosenCurve[static_cast<int>(CurveRole::Vs)];
    // No RMS difference is given when no Vs is chosen, or when the chosen Vs carries the
    // predicted-Vs mnemonic and is itself a stored prediction.
    const bool measured = Chosen(ws, CurveRole::Vs) &&
                          MnemonicKey(ws.CurveNames.at(static_cast<std::size_t>(vsIndex))) != kPredictedVsMnemonic;
    if (measured) out.rmsDifference = RmsDifference(p.vs, ChosenCurveScaled(ws, CurveRole::Vs));
    return out;
}

std::string DescribeWellShear(const WellShear& shear) {
    const ShearPrediction& p = shear.prediction;
    // For example, "Predicted 950 of 1000 samples (40 missing, 10 refused)", followed by any shale
    // limits, RMS difference and notes, each after "; ".
    std::string text = "Predicted " + std::to_string(p.predicted) + " of " + std::to_string(p.samples) + " samples";
    text += " (" + std::to_string(p.missing) + " missing, " + std::to_string(p.refused) + " refused";
    if (p.firstProblem) text += ", first " + DescribeProblem(*p.firstProblem);
    text += ")";
    if (p.shale) text += "; GR clean " + N(p.shale->grClean) + ", GR shale " + N(p.shale->grShale);
    if (shear.rmsDifference) text += "; RMS difference from the measured Vs " + N(*shear.rmsDifference) + " m/s";
    for (const std::string& note : shear.notes) text += "; " + note;
    return text;
}

ElasticLogs ChosenElasticLogs(const Workspace& ws) {
    // The roles are checked in the order Vp, Vs, density, so the first missing role names the
    // error.
    RequireRole(ws, CurveRole::Vp, "Vp");
    RequireRole(ws, CurveRole::Vs, "Vs");
    RequireRole(ws, CurveRole::Den, "density");
    return {ws.LogCurves[0], ChosenCurveScaled(ws, CurveRole::Vp), ChosenCurveScaled(ws, CurveRole::Vs),
            ChosenCurveScaled(ws, CurveRole::Den)};
}

namespace {

ImpedanceNormalisation NormalisationOf(const ElasticLogs& logs, const DepthInterval& interval,
                                       const ImpedanceForm& form) {
    ImpedanceNormalisation n;
    // Defaults are computed from the logs only when at least one of the four values is left empty.
    // The typed values then override them, and the resulting set is checked.
    if (!form.vp0 || !form.vs0 || !form.rho0 || !form.k) n = DefaultNormalisation(logs, interval);
    if (form.vp0) n.vp0 = *form.vp0;
    if (form.vs0) n.vs0 = *form.vs0;
    if (form.rho0) n.rho0 = *form.rho0;
    if (form.k) n.k = *form.k;
    CheckNormalisation(n);
    return n;
}

} // namespace

ImpedanceNormalisation FormNormalisation(const Workspace& ws, const ImpedanceForm& form) {
    return NormalisationOf(ChosenElasticLogs(ws), IntervalOfForm(ws, form.interval, form.top, form.base), form);
}

WellImpedance ComputeWellImpedance(const Workspace& ws, const ImpedanceForm& form) {
    const bool eei = form.kind == ImpedanceKind::Eei;
    // The angle first: it is refused whatever the well holds.
    const ImpedanceExponents check = eei ? EeiExponents(form.angle, 0.5) : EiExponents(form.angle, 0.5);
    static_cast<void>(check);
    const ElasticLogs logs = ChosenElasticLogs(ws);
    const DepthInterval interval = IntervalOfForm(ws, form.interval, form.top, form.base);
    WellImpedance out;
    out.normalisation = NormalisationOf(logs, interval, form);
    const ImpedanceNormalisation& n = out.normalisation;
    // The exponents use the normalisation's k, which may itself come from the logs' defaults.
    const ImpedanceExponents exponents = eei ? EeiExponents(form.angle, n.k) : EiExponents(form.angle, n.k);
    out.curve = ComputeImpedance(logs, interval, n, exponents);
    if (out.curve.computed == 0) {
        std::string why = "No impedance sample could be computed";
        if (out.curve.firstProblem) why += ": " + DescribeProblem(*out.curve.firstProblem);
        throw Error(why);
    }
    // The name and description follow the kind and the angle; the unit is fixed.
    out.derived = {eei ? EeiCurveName(form.angle) : EiCurveName(form.angle), "m/s*g/cc",
                   eei ? EeiDescription(form.angle, n) : EiDescription(form.angle, n), out.curve.values};
    return out;
}

ChiSweep WellChiSweep(const Workspace& ws, const ImpedanceForm& form) {
    // The target is looked up first, so a missing target is reported before any missing chosen
    // curve.
    const TVector& target = NamedCurve(ws, form.targetCurve, "target");
    const ElasticLogs logs = ChosenElasticLogs(ws);
    const DepthInterval interval = IntervalOfForm(ws, form.interval, form.top, form.base);
    return SweepChi(logs, target, interval, NormalisationOf(logs, interval, form));
}

int StoreDerivedCurve(Workspace& ws, const DerivedCurve& curve) {
    // The parallel arrays are padded to the names' length first, so every index written below
    // exists in each of them.
    if (ws.CurveUnitStates.size() < ws.CurveNames.size()) ws.CurveUnitStates.resize(ws.CurveNames.size());
    if (ws.CurveUnits.size() < ws.CurveNames.size()) ws.CurveUnits.resize(ws.CurveNames.size());
    const std::string nameLine = CurveNameLine(ws, curve);
    const int found = FindCurveByMnemonic(ws.CurveNames, curve.mnemonic);
    // A match at index 0 is not replaced; a new curve is appended instead.
    if (found > 0) {
        const auto i = static_cast<std::size_t>(found);
        ws.CurveNames[i] = nameLine;
        ws.LogCurves.edit(i) = curve.values;
        ws.CurveUnits[i] = curve.unit;
        // The unit state is reset from the new unit text, replacing whatever state the replaced
        // curve had.
        ws.CurveUnitStates[i] = UnitFromFile(curve.unit);
        return found;
    }
    ws.CurveNames.push_back(nameLine);
    ws.CurveUnits.push_back(curve.unit);
    ws.CurveUnitStates.push_back(UnitFromFile(curve.unit));
    ws.LogCurves.append(curve.values);
    // Returns the appended curve's index, the last one in LogCurves.
    return static_cast<int>(ws.LogCurves.size()) - 1;
}

} // namespace brimel
