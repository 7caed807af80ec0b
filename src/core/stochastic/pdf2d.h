#pragma once
// The 2D PDF: a count histogram of chosen interfaces, scaled so that its
// fullest cell is 1. Either Rpp against angle (type 0) or gradient against
// intercept (type 1).
#include <string>
#include <vector>

#include "core/rock/interface_store.h"
#include "core/stochastic/pdf_cells.h"

namespace brimel {

enum class PdfType { RppAngle = 0, InterceptGradient = 1 };

struct PdfGrid2D {
    int PdfXBins = 0, PdfYBins = 0;
    double PdfXMin = 0, PdfXMax = 0, PdfYMin = 0, PdfYMax = 0;
    double PdfXWidth = 0, PdfYWidth = 0;
    PdfCells PdfGrid; // [x bin][y bin]
    PdfType type = PdfType::RppAngle;
    std::string xTitle, yTitle; // "Incident Angle"/"Rpp" or "Intercept"/"Gradient"
    bool empty() const { return PdfGrid.empty(); }
};

// The six fields of the generation dialog as the user typed them.
struct PdfRequestText {
    std::string xMin, xMax, xBins, yMin, yMax, yBins;
};

struct PdfRequest {
    PdfType type = PdfType::RppAngle;
    double xMin = 0, xMax = 45, yMin = 0, yMax = 0;
    int xBins = 46, yBins = 50;
    std::vector<std::string> selectedNames;
};

// Reads the six texts (decimal separator of the user), naming the field of a
// bad one: "Min. angle", "Max. angle", "Nr. of bins" ... as labelled for the type.
PdfRequest ParsePdfRequest(PdfType type, const PdfRequestText& text, char decimalSeparator);

// What a grid of these bins and its export text take in memory, in bytes;
// Calc2DPDF refuses a grid above the limit before it allocates anything.
double Pdf2DMemoryBytes(int xBins, int yBins);
constexpr double kPdfMemoryLimitBytes = 512.0 * 1024 * 1024;

inline const char* kPdfEmptySelectionMessage = "Please Add interfaces!";

// Checks every input first, then bins into a fresh grid; only a complete grid
// replaces `out`. Throws Error (and leaves `out` untouched) on any fault;
// numbers quoted in a message use `decimalSeparator`.
void Calc2DPDF(const InterfaceStore& store, const PdfRequest& request, PdfGrid2D& out, char decimalSeparator = '.');

// The axis titles of a type, as the export names them.
const char* PdfXTitle(PdfType type);
const char* PdfYTitle(PdfType type);
// The viewer's horizontal axis label: the title with its unit where it has one,
// "Incident Angle (degrees)".
std::string PdfXAxisLabel(const PdfGrid2D& grid);
// What the viewer's colour scale measures.
inline const char* kPdfScaleLabel = "Relative density (fullest cell = 1)";

} // namespace brimel
