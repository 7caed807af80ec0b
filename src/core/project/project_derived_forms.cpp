// The forms of the derived-curve dialogs in a project: written once a curve
// was made from them, read when present (older projects have none).
#include "core/project/internal/project_derived_forms.h"

namespace brimel {

namespace {

using Json = nlohmann::ordered_json;

// Turns the Predict Vs and Impedance curves dialog forms into JSON objects and back. The writers
// put each form member under a fixed key, storing choices by their text keys and blank optional
// numbers as null. The readers fetch the same keys through JsonField, so a missing member, a wrong
// type or an unknown key throws Error naming the field's path. KindOf is the shared step that
// turns a key string into its value. Here an empty optional becomes JSON null, which the readers
// take back through numberOrNull.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Looks the field's text up through `fromKey`, which fills `kind` and returns false for an unknown
// key. The field then fails with a message such as "xyz" is not an interval (...), which fail
// prefixes with the path; `what` only shapes that message.
template <class Kind, class FromKey>
Kind KindOf(const JsonField& field, FromKey fromKey, const char* what) {
    Kind kind{};
    if (!fromKey(field.text(), kind)) field.fail("\"" + field.text() + "\" is not " + what);
    return kind;
}

// Shared by both forms, so the two readers refuse an unknown interval key with the same message.
CurveInterval IntervalOf(const JsonField& field) {
    return KindOf<CurveInterval>(field, CurveIntervalFromKey, "an interval (well, layers or depths)");
}

} // namespace

// The four fractions are written as named members in index order (0 sandstone to 3 shale);
// ShearFormOf reads them back by the same names into the same indices.
nlohmann::ordered_json ShearFormJson(const ShearForm& form) {
    const LithologyFractions& x = form.fractions;
    return Json{{"method", ShearMethodKey(form.method)},
                {"interval", CurveIntervalKey(form.interval)},
                {"top", form.top},
                {"base", form.base},
                {"lithology", LithologySourceKey(form.lithologySource)},
                {"fractions", Json{{"sandstone", x[0]}, {"limestone", x[1]}, {"dolomite", x[2]}, {"shale", x[3]}}},
                {"shaleCurve", form.shaleCurve},
                {"gammaCurve", form.gammaCurve},
                {"grClean", Optional(form.grClean)},
                {"grShale", Optional(form.grShale)},
                {"lineA", form.lineA},
                {"lineB", form.lineB}};
}

nlohmann::ordered_json ImpedanceFormJson(const ImpedanceForm& form) {
    return Json{{"kind", ImpedanceKindKey(form.kind)},
                {"angle", form.angle},
                {"interval", CurveIntervalKey(form.interval)},
                {"top", form.top},
                {"base", form.base},
                {"vp0", Optional(form.vp0)},
                {"vs0", Optional(form.vs0)},
                {"rho0", Optional(form.rho0)},
                {"k", Optional(form.k)},
                {"targetCurve", form.targetCurve}};
}

// Members are found by name, not position, so their order in the file does not matter; an absent
// member is refused by operator[], so a shear object has to be complete.
ShearForm ShearFormOf(const JsonField& field) {
    ShearForm form;
    form.method =
        KindOf<ShearMethod>(field["method"], ShearMethodFromKey, "a shear method (gc, gc-in-situ, mudrock or line)");
    form.interval = IntervalOf(field["interval"]);
    form.top = field["top"].number();
    form.base = field["base"].number();
    form.lithologySource = KindOf<LithologySource>(field["lithology"], LithologySourceFromKey,
                                                   "a lithology source (fractions, shale-curve or gamma-ray)");
    const JsonField fractions = field["fractions"];
    const char* names[kLithologyCount] = {"sandstone", "limestone", "dolomite", "shale"};
    for (int i = 0; i < kLithologyCount; ++i)
        form.fractions[static_cast<std::size_t>(i)] = fractions[names[i]].number();
    form.shaleCurve = field["shaleCurve"].text();
    form.gammaCurve = field["gammaCurve"].text();
    // A null here gives an empty grClean or grShale, the state Optional writes for a blank field.
    form.grClean = field["grClean"].numberOrNull();
    form.grShale = field["grShale"].numberOrNull();
    form.lineA = field["lineA"].number();
    form.lineB = field["lineB"].number();
    return form;
}

// Mirrors ImpedanceFormJson key for key; vp0, vs0, rho0 and k may each be null, and every other
// member must hold a value of its type.
ImpedanceForm ImpedanceFormOf(const JsonField& field) {
    ImpedanceForm form;
    form.kind = KindOf<ImpedanceKind>(field["kind"], ImpedanceKindFromKey, "an impedance kind (eei or ei)");
    form.angle = field["angle"].number();
    form.interval = IntervalOf(field["interval"]);
    form.top = field["top"].number();
    form.base = field["base"].number();
    form.vp0 = field["vp0"].numberOrNull();
    form.vs0 = field["vs0"].numberOrNull();
    form.rho0 = field["rho0"].numberOrNull();
    form.k = field["k"].numberOrNull();
    form.targetCurve = field["targetCurve"].text();
    return form;
}

} // namespace brimel
