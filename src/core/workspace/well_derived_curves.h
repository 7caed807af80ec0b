#pragma once
// Curves derived from the loaded well's chosen logs: Vs predicted from Vp
// (VS_PRED) and the impedance curves EI_theta and EEI_chi with the chi sweep.
// Pure reads of the workspace; the commands store what they return.
#include <optional>
#include <string>
#include <vector>

#include "core/forms/derived_curve_forms.h"
#include "core/rockphysics/elastic_impedance.h"
#include "core/rockphysics/elastic_impedance_sweep.h"
#include "core/rockphysics/shear_prediction.h"

namespace brimel {

class Workspace;

// A curve to add to the well, or to replace when it has one of that mnemonic.
struct DerivedCurve {
    std::string mnemonic, unit, description;
    std::vector<double> values;
};

inline constexpr const char* kPredictedVsMnemonic = "VS_PRED";

// The form's depths: the picks' layers are the upper top to the lower base.
// Throws Error naming the top when typed depths are upside down.
DepthInterval IntervalOfForm(const Workspace& ws, CurveInterval interval, double top, double base);

struct WellShear {
    ShearPrediction prediction;
    std::optional<double> rmsDifference; // against the chosen Vs, over the samples both have
    std::vector<std::string> notes;      // "the Vp unit is unknown: read as m/s"
    DerivedCurve curve() const;
};

// Throws Error naming the field: no Vp chosen, a curve the form names that
// the well lacks, the fractions, GR limits, the interval; for the in-situ
// iteration no density chosen or a fluid form that breaks its rules (the
// Fluid substitution form last applied is used, its defaults before one).
// Also refused: no sample predicted, naming the first problem's depth.
WellShear PredictWellShear(const Workspace& ws, const ShearForm& form);

// "Predicted 950 of 1001 samples (40 missing, 11 refused, first at depth
// 1203.5: ...); RMS difference from the measured Vs 85.3 m/s".
std::string DescribeWellShear(const WellShear& shear);

struct WellImpedance {
    ImpedanceNormalisation normalisation; // typed values over the interval's means
    ImpedanceCurve curve;
    DerivedCurve derived;
};

// The chosen Vp, Vs and density in m/s and g/cc.
ElasticLogs ChosenElasticLogs(const Workspace& ws);
// The interval's means with the form's typed values over them; checked.
ImpedanceNormalisation FormNormalisation(const Workspace& ws, const ImpedanceForm& form);
// Throws Error naming the field (the three curves unchosen, the angle, K, a
// normaliser) or when no sample could be computed.
WellImpedance ComputeWellImpedance(const Workspace& ws, const ImpedanceForm& form);
// The chi sweep against the form's target curve. Throws Error naming the
// target when it is none or not in the well, or the sweep's refusal.
ChiSweep WellChiSweep(const Workspace& ws, const ImpedanceForm& form);

// Adds the curve, or replaces the values, unit and description of the
// well's curve of the same mnemonic; returns its index.
int StoreDerivedCurve(Workspace& ws, const DerivedCurve& curve);

} // namespace brimel
