#pragma once
// Commands of the "Predict Vs..." and "Impedance curves..." dialogs: each
// adds one curve to the well (or replaces the one of its name) as one step.
#include "core/forms/derived_curve_forms.h"
#include "core/workspace/document.h"
#include "core/workspace/well_derived_curves.h"

namespace brimel::command {

// "Predict Vs": VS_PRED (m/s) from the chosen Vp as the form says, chosen as
// Vs (the pick update runs when the three curves are chosen), the form kept.
// Returns the prediction for the window's note. Throws the refusal, changing nothing.
WellShear PredictVs(Document& document, const ShearForm& form);

// "Add EEI_20 Curve", "Add EI_30 Curve": the impedance curve, its
// normalisation in its description, the form kept. Throws the refusal,
// changing nothing.
WellImpedance AddImpedanceCurve(Document& document, const ImpedanceForm& form);

} // namespace brimel::command
