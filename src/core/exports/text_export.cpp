/*
 * Builds the two text exports in memory, ending each line in CR LF. BuildPdfText checks the grid's
 * shape and writes a dated header and a four-line block per axis. It then writes a column-name
 * line and the densities, highest y bin first. BuildInterfaceTable computes the Rpp of every
 * listed record in one batch. It then writes a header and one padded row per record, whose batch
 * index is its position in the list.
 */
#include "core/exports/text_export.h"

#include <cstddef>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/windows1252.h"
#include "core/rock/rpp_batch.h"

namespace brimel {

namespace {

const char* const kLineEnd = "\r\n";

// ---- 2D PDF in the RokDoc layout -------------------------------------------

constexpr int kPdfKeyWidth = 18;      // the key, then ": " -> values start in column 21
constexpr int kPdfNameCellWidth = 28; // "X Bin i" cells of the column-name line
constexpr int kPdfDataCellWidth = 20; // density cells of the data lines

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += kLineEnd;
}

void AppendHeaderLine(std::string& text, const char* key, const std::string& value) {
    AppendLine(text, PadRight(key, kPdfKeyWidth) + ": " + value);
}

// Refuses an empty grid, and a grid whose column or row count differs from the stored x or y bin
// counts, because the data lines index PdfGrid[i][j] by those counts.
void CheckGridShape(const PdfGrid2D& grid) {
    if (grid.empty()) throw Error("There is no 2D PDF to export yet: create one first.");
    const bool consistent = grid.PdfXBins == static_cast<int>(grid.PdfGrid.size()) &&
                            grid.PdfYBins == static_cast<int>(grid.PdfGrid.rows());
    if (!consistent) throw Error("The 2D PDF grid does not match its bin counts; create it again.");
}

// Writes four header lines for one axis, each key led by the axis letter, e.g. "X Log Type" or "Y
// Bin Width".
void AppendAxis(std::string& text, char axis, const std::string& title, double mid, double width, int bins,
                char separator) {
    const std::string prefix(1, axis);
    AppendHeaderLine(text, (prefix + " Log Type").c_str(), title);
    AppendHeaderLine(text, (prefix + " Mid Bin Minimum").c_str(), FormatGeneral(mid, 8, separator));
    AppendHeaderLine(text, (prefix + " Bin Width").c_str(), FormatGeneral(width, 8, separator));
    AppendHeaderLine(text, (prefix + " No of Bins").c_str(), std::to_string(bins));
}

// ---- Interface table ---------------------------------------------------------

constexpr int kMaxDigits = 17;
const char* const kTableHeadings[] = {"Vp1", "Vs1", "d1", "Vp2", "Vs2", "d2", "P", "G"};

// The name heading, the eight value headings, then one column per angle labelled 0 to kAngleCount
// - 1, right-aligned to the same widths the rows use.
std::string TableHeader(const TableSettings& settings) {
    std::string line = PadLeft("Name", settings.nameColumnWidth);
    for (const char* heading : kTableHeadings) line += PadLeft(heading, settings.dataColumnWidth);
    for (int angle = 0; angle < kAngleCount; ++angle) line += PadLeft(std::to_string(angle), settings.dataColumnWidth);
    return line;
}

// Row `i` of the table, record `record`, whose Rpp is realization i of `rpp`.
std::string TableRow(const ReflAttr& record, const RppGrid& rpp, std::size_t i, const TableSettings& settings,
                     int digits, char separator) {
    const ElasticPair m = record.means();
    double intercept = 0, gradient = 0;
    // An intercept/gradient failure and an incomplete Rpp realization are caught together, so
    // either one throws an error prefixed with the interface's name.
    try {
        InterceptGradient(m, intercept, gradient);
        if (!rpp.complete(i)) throw Error(RppFailure(rpp.reached[i], m));
    } catch (const Error& failure) {
        throw Error("Cannot export interface \"" + record.Name + "\": " + failure.what());
    }
    auto cell = [&](double value) {
        return PadLeft(FormatGeneral(value, digits, separator), settings.dataColumnWidth);
    };

    // Encoded before padding, so the width counts characters, not UTF-8 bytes.
    const std::string name = EncodeWindows1252(record.Name, "Cannot export interface \"" + record.Name + "\"");
    std::string line = PadLeft(name, settings.nameColumnWidth);
    for (double value : {m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower, intercept, gradient})
        line += cell(value);
    // Realization i holds one Rpp per angle, read in the order of the header's angle columns.
    for (int angle = 0; angle < kAngleCount; ++angle) line += cell(rpp.at(i, angle));
    return line;
}

} // namespace

std::string BuildPdfText(const PdfGrid2D& grid, const std::string& dateTime, char decimalSeparator) {
    CheckGridShape(grid);
    std::string text;
    AppendLine(text, "Probability Density Function 2D output by brimel on " +
                         EncodeWindows1252(dateTime, "The date of the 2D PDF file"));
    AppendLine(text, "");
    AppendAxis(text, 'X', grid.xTitle, grid.PdfXMin, grid.PdfXWidth, grid.PdfXBins, decimalSeparator);
    AppendLine(text, "");
    AppendAxis(text, 'Y', grid.yTitle, grid.PdfYMin, grid.PdfYWidth, grid.PdfYBins, decimalSeparator);
    AppendLine(text, "");

    std::string names;
    for (int i = 0; i < grid.PdfXBins; ++i) names += PadRight("X Bin " + std::to_string(i), kPdfNameCellWidth);
    AppendLine(text, names);

    // From the top row (the highest Rpp or gradient) down to row 0.
    for (int j = grid.PdfYBins - 1; j >= 0; --j) {
        std::string line;
        for (int i = 0; i < grid.PdfXBins; ++i)
            line += PadRight(FormatGeneral(grid.PdfGrid[i][j], 3, decimalSeparator), kPdfDataCellWidth);
        AppendLine(text, line);
    }
    return text;
}

std::string BuildInterfaceTable(const InterfaceStore& store, const std::vector<int>& listedRecords,
                                const TableSettings& settings, char decimalSeparator) {
    if (settings.digitCount < 1)
        throw Error("Full number of digits: at least 1 digit is needed (it is " + std::to_string(settings.digitCount) +
                    ")");
    // Counts above 17 are clamped rather than refused: 20 digits gives 17.
    const int digits = settings.digitCount > kMaxDigits ? kMaxDigits : settings.digitCount;

    // The Rpp of every listed record in one batch, the same values as record by record.
    ElasticColumns means;
    means.reserve(listedRecords.size());
    // Means are pushed in list order, so batch realization i belongs to listedRecords[i]; a record
    // listed twice gets two rows.
    for (int k : listedRecords) means.push_back(store.record(k).means());
    const RppGrid rpp = ZoeppritzRppGrid(means);

    std::string text;
    AppendLine(text, TableHeader(settings));
    for (std::size_t i = 0; i < listedRecords.size(); ++i)
        AppendLine(text, TableRow(store.record(listedRecords[i]), rpp, i, settings, digits, decimalSeparator));
    return text;
}

} // namespace brimel
