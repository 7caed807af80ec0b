/*
 * Keeps the project-file keys of the derived-curve dialogs' choices and compares their forms field
 * by field. Each enum's value is the index into its key array, so the arrays' order must follow
 * the enum declarations. The *Key functions index forward, and the *FromKey functions search the
 * same arrays backward, so a key written to a project reads back as the same enumerator.
 */
#include "core/forms/derived_curve_forms.h"

#include <iterator>

namespace brimel {

namespace {

// Linear search over the keys: the first equal key gives its index as the enumerator, e.g.
// "mudrock" is index 2. On no match it returns false and leaves `kind` as it was.
template <class Kind, std::size_t N>
bool FromKey(const char* const (&keys)[N], const std::string& key, Kind& kind) {
    for (std::size_t i = 0; i < N; ++i)
        if (key == keys[i]) {
            kind = static_cast<Kind>(i);
            return true;
        }
    return false;
}

// In the order of each enum.
const char* const kMethodKeys[] = {"gc", "gc-in-situ", "mudrock", "line"};
const char* const kIntervalKeys[] = {"well", "layers", "depths"};
const char* const kLithologyKeys[] = {"fractions", "shale-curve", "gamma-ray"};
const char* const kImpedanceKeys[] = {"eei", "ei"};

} // namespace

// Doubles compare exactly; an unset grClean equals only another unset one, never a value.
bool ShearForm::operator==(const ShearForm& o) const {
    return method == o.method && interval == o.interval && top == o.top && base == o.base &&
           lithologySource == o.lithologySource && fractions == o.fractions && shaleCurve == o.shaleCurve &&
           gammaCurve == o.gammaCurve && grClean == o.grClean && grShale == o.grShale && lineA == o.lineA &&
           lineB == o.lineB;
}

// The optional reference values match only when both are unset or both hold the same value.
bool ImpedanceForm::operator==(const ImpedanceForm& o) const {
    return kind == o.kind && angle == o.angle && interval == o.interval && top == o.top && base == o.base &&
           vp0 == o.vp0 && vs0 == o.vs0 && rho0 == o.rho0 && k == o.k && targetCurve == o.targetCurve;
}

// The cast value is used unchecked as the array index, so it must be one of the enum's
// enumerators.
const char* ShearMethodKey(ShearMethod method) {
    return kMethodKeys[static_cast<int>(method)];
}
const char* CurveIntervalKey(CurveInterval interval) {
    return kIntervalKeys[static_cast<int>(interval)];
}
const char* LithologySourceKey(LithologySource source) {
    return kLithologyKeys[static_cast<int>(source)];
}
const char* ImpedanceKindKey(ImpedanceKind kind) {
    return kImpedanceKeys[static_cast<int>(kind)];
}
// An unknown key returns false and leaves `method` untouched, so the caller keeps its default.
bool ShearMethodFromKey(const std::string& key, ShearMethod& method) {
    return FromKey(kMethodKeys, key, method);
}
bool CurveIntervalFromKey(const std::string& key, CurveInterval& interval) {
    return FromKey(kIntervalKeys, key, interval);
}
bool LithologySourceFromKey(const std::string& key, LithologySource& source) {
    return FromKey(kLithologyKeys, key, source);
}
bool ImpedanceKindFromKey(const std::string& key, ImpedanceKind& kind) {
    return FromKey(kImpedanceKeys, key, kind);
}

} // namespace brimel
