#pragma once
// What the user typed and chose in the dialogs that keep their contents
// between openings (the probabilistic model, the 2D PDF and P10P50P90
// windows), as values: kept in the workspace so that a project brings them
// back and undo restores them. A number the user left blank, or typed as no
// number, is none. The defaults are what each dialog shows when it opens
// for the first time.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/stochastic/pdf2d.h"

namespace brimel {

// One layer of "Create Probabilistic Models": the means and standard
// deviations typed, and the correlations of its grid.
struct LayerForm {
    std::optional<double> vpMean, vpStd, vsMean, vsStd, densityMean, densityStd;
    std::optional<double> vpVsCorrelation = 0.8;
    std::optional<double> vpDensityCorrelation = 0.7;
    std::optional<double> vsDensityCorrelation = 0.7;
    bool operator==(const LayerForm& o) const;
};

struct ProbabilisticForm {
    LayerForm upper, lower;
    std::optional<int> realizations = 500; // "No. of realizations"
    std::string curvePrefix = "Prob_";     // "Curves name", free text
    std::optional<std::uint32_t> seed;     // none: a new seed each run
    bool operator==(const ProbabilisticForm& o) const;
};

// "2D PDF generation": the type, the range and bins of each axis (the
// horizontal one is the angle for Rpp, the intercept otherwise), and the
// interfaces chosen. The available ones are every other interface, so they
// are not kept.
struct PdfForm {
    PdfType type = PdfType::RppAngle;
    std::optional<double> horizontalMin, horizontalMax;
    std::optional<int> horizontalBins;
    std::optional<double> verticalMin, verticalMax;
    std::optional<int> verticalBins;
    std::vector<std::string> selectedNames;
    bool operator==(const PdfForm& o) const;
};

// The widths the P10P50P90 window offers for a curve.
inline constexpr std::pair<int, int> kPercentileLineWidths{1, 10};

// "P10P50P90": the interfaces chosen, the P field, the ticked levels and the
// look of the curve. As in the PDF form, the available names are not kept.
struct PercentileForm {
    std::vector<std::string> selectedNames;
    std::optional<double> level = 10; // the P field; blank when the ticked levels are enough
    bool p10Ticked = false, p50Ticked = false, p90Ticked = false;
    std::string curveName; // free text; blank for the default name
    int lineWidth = 1;
    bool operator==(const PercentileForm& o) const;
};

struct DialogForms {
    ProbabilisticForm probabilistic;
    PdfForm pdf;
    PercentileForm percentiles;
    bool operator==(const DialogForms& o) const;
    bool operator!=(const DialogForms& o) const { return !(*this == o); }
};

} // namespace brimel
