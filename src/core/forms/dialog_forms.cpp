/*
 * Compares the kept dialog forms field by field, so a change to any typed or chosen value makes
 * two workspaces differ.
 */
#include "core/forms/dialog_forms.h"

namespace brimel {

// Unset and set optionals differ; set values compare exactly, with no tolerance.
bool LayerForm::operator==(const LayerForm& o) const {
    return vpMean == o.vpMean && vpStd == o.vpStd && vsMean == o.vsMean && vsStd == o.vsStd &&
           densityMean == o.densityMean && densityStd == o.densityStd && vpVsCorrelation == o.vpVsCorrelation &&
           vpDensityCorrelation == o.vpDensityCorrelation && vsDensityCorrelation == o.vsDensityCorrelation;
}

// Compares both layers with LayerForm's operator and the optional seed, so an unset seed differs
// from any set one.
bool ProbabilisticForm::operator==(const ProbabilisticForm& o) const {
    return upper == o.upper && lower == o.lower && realizations == o.realizations && curvePrefix == o.curvePrefix &&
           seed == o.seed;
}

// The chosen names compare as an ordered vector, so the same names in another order differ.
bool PdfForm::operator==(const PdfForm& o) const {
    return type == o.type && horizontalMin == o.horizontalMin && horizontalMax == o.horizontalMax &&
           horizontalBins == o.horizontalBins && verticalMin == o.verticalMin && verticalMax == o.verticalMax &&
           verticalBins == o.verticalBins && selectedNames == o.selectedNames;
}

bool PercentileForm::operator==(const PercentileForm& o) const {
    return selectedNames == o.selectedNames && level == o.level && p10Ticked == o.p10Ticked &&
           p50Ticked == o.p50Ticked && p90Ticked == o.p90Ticked && curveName == o.curveName && lineWidth == o.lineWidth;
}

// True only when all three forms match.
bool DialogForms::operator==(const DialogForms& o) const {
    return probabilistic == o.probabilistic && pdf == o.pdf && percentiles == o.percentiles;
}

} // namespace brimel
