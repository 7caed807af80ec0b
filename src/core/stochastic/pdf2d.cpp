#include "core/stochastic/pdf2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/rock/rpp_batch.h"

namespace brimel {

namespace {

// The six fields of the generation dialog, in dialog order.
enum Field { XMin, XMax, XBins, YMin, YMax, YBins };

// The labels the user sees beside the fields. Both bin counts are labelled
// "Nr. of bins", so a message adds the axis they belong to.
std::string FieldLabel(PdfType type, Field field) {
    const bool angle = type == PdfType::RppAngle;
    switch (field) {
    case XMin: return angle ? "Min. angle" : "Min. P";
    case XMax: return angle ? "Max. angle" : "Max. P";
    case XBins: return angle ? "Nr. of bins (angle axis)" : "Nr. of bins (P axis)";
    case YMin: return angle ? "Min. Rpp" : "Min. G";
    case YMax: return angle ? "Max. Rpp" : "Max. G";
    case YBins: return angle ? "Nr. of bins (Rpp axis)" : "Nr. of bins (G axis)";
    }
    return {};
}

[[noreturn]] void FailField(PdfType type, Field field, const std::string& reason) {
    throw Error(FieldLabel(type, field) + ": " + reason);
}

double ParseRange(PdfType type, Field field, const std::string& text, char separator) {
    try {
        return ParseFloat(text, separator);
    } catch (const Error& failure) {
        FailField(type, field, failure.what());
    }
}

int ParseBins(PdfType type, Field field, const std::string& text) {
    try {
        return ParseInteger(text);
    } catch (const Error& failure) {
        FailField(type, field, failure.what());
    }
}

constexpr double kMegabyte = 1024.0 * 1024.0;

void CheckFinite(const PdfRequest& r, char separator) {
    const double values[] = {r.xMin, r.xMax, r.yMin, r.yMax};
    const Field fields[] = {XMin, XMax, YMin, YMax};
    for (int n = 0; n < 4; ++n)
        if (!std::isfinite(values[n]))
            FailField(r.type, fields[n], "\"" + FormatGeneral(values[n], 15, separator) + "\" is not a finite number");
}

void CheckBins(const PdfRequest& r) {
    if (r.xBins < 2) FailField(r.type, XBins, "at least 2 bins are needed (it is " + std::to_string(r.xBins) + ")");
    if (r.yBins < 2) FailField(r.type, YBins, "at least 2 bins are needed (it is " + std::to_string(r.yBins) + ")");
    const double bytes = Pdf2DMemoryBytes(r.xBins, r.yBins);
    if (bytes > kPdfMemoryLimitBytes)
        throw Error("A 2D PDF of " + std::to_string(r.xBins) + " x " + std::to_string(r.yBins) + " bins would need " +
                    std::to_string(static_cast<std::int64_t>(std::ceil(bytes / kMegabyte))) +
                    " MB for its grid and its export text; at most " +
                    std::to_string(static_cast<std::int64_t>(kPdfMemoryLimitBytes / kMegabyte)) +
                    " MB are allowed. Use fewer bins.");
}

void CheckRange(PdfType type, Field minField, double min, Field maxField, double max, char separator) {
    if (min < max) return;
    throw Error(FieldLabel(type, minField) + " (" + FormatGeneral(min, 15, separator) + ") must be below " +
                FieldLabel(type, maxField) + " (" + FormatGeneral(max, 15, separator) + ")");
}

// (max - min) / (bins - 1): the first bin sits at the minimum, the last at the maximum.
double BinWidth(PdfType type, Field minField, Field maxField, double min, double max, int bins) {
    const double width = (max - min) / (bins - 1);
    if (!std::isfinite(width) || !(width > 0))
        throw Error(FieldLabel(type, minField) + " to " + FieldLabel(type, maxField) +
                    ": the range is too large or too small to divide into " + std::to_string(bins) + " bins");
    return width;
}

double XWidth(const PdfRequest& r) {
    return BinWidth(r.type, XMin, XMax, r.xMin, r.xMax, r.xBins);
}
double YWidth(const PdfRequest& r) {
    return BinWidth(r.type, YMin, YMax, r.yMin, r.yMax, r.yBins);
}

void CheckRequest(const PdfRequest& r, char separator) {
    CheckFinite(r, separator);
    CheckBins(r);
    CheckRange(r.type, XMin, r.xMin, XMax, r.xMax, separator);
    CheckRange(r.type, YMin, r.yMin, YMax, r.yMax, separator);
    XWidth(r);
    YWidth(r);
    if (r.selectedNames.empty()) throw Error(kPdfEmptySelectionMessage);
}

using Grid = PdfCells;

// Counts the cell when it lies inside the grid; values outside are dropped.
void CountCell(Grid& grid, double column, double row) {
    if (!(column >= 0 && column < static_cast<double>(grid.size()))) return;
    if (!(row >= 0 && row < static_cast<double>(grid.rows()))) return;
    grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] += 1;
}

[[noreturn]] void FailInterface(const std::string& name, const Error& failure) {
    throw Error("Interface \"" + name + "\": " + failure.what());
}

// The chosen records in the order they are counted: name by name, and for a
// name each of its records.
struct ChosenRecords {
    std::vector<const std::string*> names;
    std::vector<ElasticPair> means;
};

ChosenRecords Chosen(const InterfaceStore& store, const PdfRequest& r) {
    ChosenRecords chosen;
    for (const std::string& name : r.selectedNames) {
        for (int k : store.indicesOf(name)) {
            chosen.names.push_back(&name);
            chosen.means.push_back(store.record(k).means());
        }
    }
    return chosen;
}

// Realizations whose Rpp curves are computed together: enough for the batch
// to run at full speed, few enough for its columns to stay in the cache.
constexpr std::size_t kRppChunk = 4096;

// Type 0: column = angle, row = nearest bin centre, ties to the even bin
// (nearbyint in the default rounding mode).
void CountRppCurves(Grid& grid, const ChosenRecords& chosen, double yMin, double yWidth) {
    for (std::size_t first = 0; first < chosen.means.size(); first += kRppChunk) {
        const std::size_t last = std::min(chosen.means.size(), first + kRppChunk);
        ElasticColumns layers;
        layers.reserve(last - first);
        for (std::size_t i = first; i < last; ++i) layers.push_back(chosen.means[i]);
        const RppGrid rpp = ZoeppritzRppGrid(layers);
        for (std::size_t i = 0; i < rpp.count; ++i)
            if (!rpp.complete(i))
                FailInterface(*chosen.names[first + i], Error(RppFailure(rpp.reached[i], layers.at(i))));
        for (int angle = 0; angle < kAngleCount; ++angle) {
            const double* column = rpp.column(angle);
            for (std::size_t i = 0; i < rpp.count; ++i)
                CountCell(grid, angle, std::nearbyint((column[i] - yMin) / yWidth));
        }
    }
}

// Type 1: both bins by truncation toward zero, so bin 0 also takes values
// less than one width below the minimum.
void CountInterceptGradients(Grid& grid, const ChosenRecords& chosen, const PdfGrid2D& axes) {
    for (std::size_t i = 0; i < chosen.means.size(); ++i) {
        double intercept = 0, gradient = 0;
        try {
            InterceptGradient(chosen.means[i], intercept, gradient);
        } catch (const Error& failure) {
            FailInterface(*chosen.names[i], failure);
        }
        CountCell(grid, std::trunc((intercept - axes.PdfXMin) / axes.PdfXWidth),
                  std::trunc((gradient - axes.PdfYMin) / axes.PdfYWidth));
    }
}

void CountSelection(const InterfaceStore& store, const PdfRequest& r, const PdfGrid2D& axes, Grid& grid) {
    const ChosenRecords chosen = Chosen(store, r);
    if (r.type == PdfType::RppAngle)
        CountRppCurves(grid, chosen, axes.PdfYMin, axes.PdfYWidth);
    else
        CountInterceptGradients(grid, chosen, axes);
}

// Scales the counts so that the fullest cell is 1 (strict-greater scan,
// column by column, row by row).
void Normalise(Grid& grid) {
    std::vector<double>& cells = grid.values();
    double largest = 0;
    for (double cell : cells)
        if (cell > largest) largest = cell;
    if (largest == 0)
        throw Error("No value of the selected interfaces falls inside the ranges of the 2D PDF; "
                    "widen the minimum and maximum.");
    for (double& cell : cells) cell /= largest;
}

} // namespace

double Pdf2DMemoryBytes(int xBins, int yBins) {
    const double columns = xBins, rows = yBins;
    const double grid = columns * rows * sizeof(double);
    // The export: a header, the column names (28 characters each) and one
    // line of 20-character cells per row, each line ending in CR LF.
    const double text = 1024 + columns * 28 + 2 + rows * (columns * 20 + 2);
    return grid + text;
}

const char* PdfXTitle(PdfType type) {
    return type == PdfType::RppAngle ? "Incident Angle" : "Intercept";
}
const char* PdfYTitle(PdfType type) {
    return type == PdfType::RppAngle ? "Rpp" : "Gradient";
}

std::string PdfXAxisLabel(const PdfGrid2D& grid) {
    return grid.type == PdfType::RppAngle ? grid.xTitle + " (degrees)" : grid.xTitle;
}

PdfRequest ParsePdfRequest(PdfType type, const PdfRequestText& text, char decimalSeparator) {
    PdfRequest request;
    request.type = type;
    request.xMin = ParseRange(type, XMin, text.xMin, decimalSeparator);
    request.xMax = ParseRange(type, XMax, text.xMax, decimalSeparator);
    request.xBins = ParseBins(type, XBins, text.xBins);
    request.yMin = ParseRange(type, YMin, text.yMin, decimalSeparator);
    request.yMax = ParseRange(type, YMax, text.yMax, decimalSeparator);
    request.yBins = ParseBins(type, YBins, text.yBins);
    return request;
}

void Calc2DPDF(const InterfaceStore& store, const PdfRequest& request, PdfGrid2D& out, char decimalSeparator) {
    CheckRequest(request, decimalSeparator);

    PdfGrid2D fresh;
    fresh.type = request.type;
    fresh.PdfXBins = request.xBins;
    fresh.PdfYBins = request.yBins;
    fresh.PdfXMin = request.xMin;
    fresh.PdfXMax = request.xMax;
    fresh.PdfYMin = request.yMin;
    fresh.PdfYMax = request.yMax;
    fresh.PdfXWidth = XWidth(request);
    fresh.PdfYWidth = YWidth(request);
    fresh.xTitle = PdfXTitle(request.type);
    fresh.yTitle = PdfYTitle(request.type);

    Grid grid(static_cast<std::size_t>(request.xBins), static_cast<std::size_t>(request.yBins));
    CountSelection(store, request, fresh, grid);
    Normalise(grid);
    fresh.PdfGrid = std::move(grid);
    out = std::move(fresh);
}

} // namespace brimel
