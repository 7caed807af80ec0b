#pragma once
// What the "Predict Vs..." and "Impedance curves..." dialogs hold, as values:
// kept with the work once a curve is made from them, so that a project
// brings the form back with the curve.
#include <optional>
#include <string>

#include "core/rockphysics/shear_prediction.h"

namespace brimel {

// The depths a derived curve covers: the whole well, the picks' two layers
// (upper top to lower base), or typed depths.
enum class CurveInterval { WholeWell, PickedLayers, Depths };

struct ShearForm {
    ShearMethod method = ShearMethod::GreenbergCastagna;
    CurveInterval interval = CurveInterval::WholeWell;
    double top = 0, base = 0; // the typed depths
    LithologySource lithologySource = LithologySource::Fractions;
    LithologyFractions fractions{1, 0, 0, 0};
    std::string shaleCurve, gammaCurve;            // curve names in the well
    std::optional<double> grClean, grShale;        // none: the 5th and 95th percentiles
    double lineA = 1 / 1.16, lineB = -1360 / 1.16; // the mudrock line as a start
    bool operator==(const ShearForm& o) const;
    bool operator!=(const ShearForm& o) const { return !(*this == o); }
};

enum class ImpedanceKind { Eei, Ei };

struct ImpedanceForm {
    ImpedanceKind kind = ImpedanceKind::Eei;
    double angle = 0; // chi for EEI, theta for EI, degrees
    CurveInterval interval = CurveInterval::WholeWell;
    double top = 0, base = 0;
    std::optional<double> vp0, vs0, rho0, k; // none: the interval's means
    std::string targetCurve;                 // of the chi sweep; "" for none
    bool operator==(const ImpedanceForm& o) const;
    bool operator!=(const ImpedanceForm& o) const { return !(*this == o); }
};

// Project keys: "gc", "gc-in-situ", "mudrock", "line"; "well", "layers",
// "depths"; "fractions", "shale-curve", "gamma-ray"; "eei", "ei".
const char* ShearMethodKey(ShearMethod method);
const char* CurveIntervalKey(CurveInterval interval);
const char* LithologySourceKey(LithologySource source);
const char* ImpedanceKindKey(ImpedanceKind kind);
bool ShearMethodFromKey(const std::string& key, ShearMethod& method);
bool CurveIntervalFromKey(const std::string& key, CurveInterval& interval);
bool LithologySourceFromKey(const std::string& key, LithologySource& source);
bool ImpedanceKindFromKey(const std::string& key, ImpedanceKind& kind);

} // namespace brimel
