// The Fluid substitution form in a project: written once a substitution or
// its interfaces were made, read when present (projects before it have none).
#include "core/project/internal/project_fluid.h"

#include "core/project/internal/project_read_parts.h"

namespace brimel {

namespace {

using Json = nlohmann::ordered_json;

// Writes the Fluid substitution form as one JSON object and reads it back, refusing through Error
// with the field's path whatever the window itself would refuse. The reader builds the form member
// by member and runs the window's own checks through Obey: saturations as each fill is read, the
// mineral list before its fractions, and CheckFluidForm over the whole form last. This way a fault
// is named at the narrowest field that shows it. Here an empty optional is written as JSON null.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A typed override keeps modulus and density apart, and either one may be null.
Json OverrideJson(const FluidOverride& typed) {
    return Json{{"modulus", Optional(typed.modulus)}, {"density", Optional(typed.density)}};
}

Json FillJson(const PoreFill& fill) {
    return Json{{"hydrocarbon", HydrocarbonKey(fill.hydrocarbon)}, {"sw", fill.sw}};
}

// The reading side of Optional: JSON null gives an empty optional, and anything else must be a
// number.
std::optional<double> OptionalOf(const JsonField& field) {
    if (field.isNull()) return std::nullopt;
    return field.number();
}

FluidOverride OverrideOf(const JsonField& field) {
    return {OptionalOf(field["modulus"]), OptionalOf(field["density"])};
}

// Refuses a hydrocarbon key HydrocarbonFromKey does not know before it is dereferenced; fail does
// not return, so *kind is reached only when it holds a value.
PoreFill FillOf(const JsonField& field) {
    PoreFill fill;
    const JsonField hydrocarbon = field["hydrocarbon"];
    const auto kind = HydrocarbonFromKey(hydrocarbon.text());
    if (!kind) hydrocarbon.fail("\"" + hydrocarbon.text() + "\" is not a hydrocarbon (gas or oil)");
    fill.hydrocarbon = *kind;
    fill.sw = field["sw"].number();
    // CheckSaturation's Error is rethrown with the path of this sw, so a bad saturation in inSitu
    // and one in target are told apart.
    Obey(field["sw"], [&fill] { CheckSaturation(fill.sw, "Sw"); });
    return fill;
}

template <class Kind, class FromKey>
Kind KindOf(const JsonField& field, FromKey fromKey, const char* what) {
    Kind kind{};
    if (!fromKey(field.text(), kind)) field.fail("\"" + field.text() + "\" is not " + what);
    return kind;
}

// All six conditions are required numbers; no range is checked at this step.
FluidConditions ConditionsOf(const JsonField& field) {
    FluidConditions c;
    c.pressure = field["pressure"].number();
    c.temperature = field["temperature"].number();
    c.salinity = field["salinity"].number();
    c.gasGravity = field["gasGravity"].number();
    c.api = field["api"].number();
    c.gor = field["gor"].number();
    return c;
}

// MixingFromKey gives an empty optional for an unknown law; the refusal lists the spellings it
// accepts.
Mixing MixingOf(const JsonField& field) {
    const auto mixing = MixingFromKey(field.text());
    if (!mixing) field.fail("\"" + field.text() + "\" is not a mixing law (wood, patchy, brie or brie:E)");
    return *mixing;
}

} // namespace

// Minerals go as an array of objects in list order; fractions is a plain array whose length the
// reader requires to match the mineral count.
nlohmann::ordered_json FluidFormJson(const FluidForm& form) {
    const FluidSettings& f = form.fluids;
    const FluidConditions& c = f.conditions;
    Json minerals = Json::array();
    for (const Mineral& m : form.minerals)
        minerals.push_back(Json{{"name", m.name}, {"modulus", m.modulus}, {"density", m.density}});
    return Json{{"interval", FluidIntervalKey(form.interval)},
                {"top", form.top},
                {"base", form.base},
                {"porositySource", PorositySourceKey(form.porositySource)},
                {"porosityCurve", form.porosityCurve},
                {"porosity", form.porosity},
                {"mineralSource", MineralSourceKey(form.mineralSource)},
                {"minerals", std::move(minerals)},
                {"fractions", form.fractions},
                {"clayCurve", form.clayCurve},
                {"conditions",
                 {{"pressure", c.pressure},
                  {"temperature", c.temperature},
                  {"salinity", c.salinity},
                  {"gasGravity", c.gasGravity},
                  {"api", c.api},
                  {"gor", c.gor}}},
                {"typed",
                 {{"brine", OverrideJson(f.overrides.brine)},
                  {"gas", OverrideJson(f.overrides.gas)},
                  {"oil", OverrideJson(f.overrides.oil)}}},
                {"inSitu", FillJson(f.inSitu)},
                {"target", FillJson(f.target)},
                {"mixing", MixingKey(f.mixing)}};
}

FluidForm FluidFormOf(const JsonField& field) {
    FluidForm form;
    form.interval =
        KindOf<FluidInterval>(field["interval"], FluidIntervalFromKey, "an interval (lower, upper, depths)");
    form.top = field["top"].number();
    form.base = field["base"].number();
    form.porositySource = KindOf<PorositySource>(field["porositySource"], PorositySourceFromKey,
                                                 "a porosity source (curve, constant, density)");
    form.porosityCurve = field["porosityCurve"].text();
    form.porosity = field["porosity"].number();
    form.mineralSource =
        KindOf<MineralSource>(field["mineralSource"], MineralSourceFromKey, "a mineral source (fractions, clay-curve)");
    const JsonField minerals = field["minerals"];
    // Cleared so the list holds exactly the file's minerals, whatever a new form starts with.
    form.minerals.clear();
    for (std::size_t i = 0; i < minerals.size(); ++i) {
        const JsonField m = minerals.at(i);
        form.minerals.push_back({m["name"].text(), m["modulus"].number(), m["density"].number()});
    }
    // Checked before the fractions are read, so a faulty list is named at minerals and is not
    // reported as a length mismatch further on.
    Obey(minerals, [&form] { CheckMinerals(form.minerals); });
    // Requires exactly one fraction per mineral: with three minerals, an array of two or four
    // numbers is refused.
    form.fractions = field["fractions"].numbers(form.minerals.size());
    form.clayCurve = field["clayCurve"].text();
    form.fluids.conditions = ConditionsOf(field["conditions"]);
    const JsonField typed = field["typed"];
    // The order brine, gas, oil matches the members the writer names under typed.
    form.fluids.overrides = {OverrideOf(typed["brine"]), OverrideOf(typed["gas"]), OverrideOf(typed["oil"])};
    form.fluids.inSitu = FillOf(field["inSitu"]);
    form.fluids.target = FillOf(field["target"]);
    form.fluids.mixing = MixingOf(field["mixing"]);
    // What the window refuses to apply, a project cannot bring in either.
    Obey(field, [&form] { CheckFluidForm(form); });
    return form;
}

} // namespace brimel
