/*
 * Builds two plain-text exports and writes text to disk. BuildPdfText checks the grid's shape,
 * then writes the X and Y axis headers, a line of bin names and the density rows from the highest
 * y bin down. BuildInterfaceTable checks the digit count, then writes a heading line and one row
 * per listed interface: six elastic means, intercept, gradient and one Rpp value per angle. Every
 * line goes through AppendLine. WriteFileAtomically puts the text into a new temporary file beside
 * the target and renames it over the target, removing the temporary file and throwing Error on any
 * failure.
 */
#include "text_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "error.h"
#include "format.h"

namespace brimel {

namespace {

// Every line, the last one included, ends in CR LF on any platform; WriteFileAtomically opens its
// file in binary mode, so these bytes reach the disk as built.
const char* const kLineEnd = "\r\n";

// ---- 2D PDF in the RokDoc layout -------------------------------------------

constexpr int kPdfKeyWidth = 18;      // the key, then ": " -> values start in column 21
constexpr int kPdfNameCellWidth = 28; // "X Bin i" cells of the column-name line
constexpr int kPdfDataCellWidth = 20; // density cells of the data lines

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += kLineEnd;
}

// Example: the key "X Bin Width" has 11 characters and gets 7 blanks, so after ": " its value
// starts past character 20.
void AppendHeaderLine(std::string& text, const char* key, const std::string& value) {
    AppendLine(text, PadRight(key, kPdfKeyWidth) + ": " + value);
}

// PdfGrid is indexed [x bin][y bin]. BuildPdfText reads PdfGrid[i][j] for every i below PdfXBins
// and j below PdfYBins, so it needs exactly PdfXBins columns of PdfYBins values each; a negative
// count never equals a size, so it is refused too.
void CheckGridShape(const PdfGrid2D& grid) {
    if (grid.empty()) throw Error("There is no 2D PDF to export yet: create one first.");
    bool consistent = grid.PdfXBins == static_cast<int>(grid.PdfGrid.size());
    for (const auto& column : grid.PdfGrid) consistent = consistent && grid.PdfYBins == static_cast<int>(column.size());
    if (!consistent) throw Error("The 2D PDF grid does not match its bin counts; create it again.");
}

// Writes four header lines per axis, each key led by the axis letter ("X Log Type", "X Mid Bin
// Minimum", ...). Minimum and width are written with 8 digits and the caller's decimal separator.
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
// These are the first eight value columns; their order must match the values TableRow writes in
// its first loop.
const char* const kTableHeadings[] = {"Vp1", "Vs1", "d1", "Vp2", "Vs2", "d2", "P", "G"};

std::string TableHeader(const TableSettings& settings) {
    std::string line = PadLeft("Name", settings.nameColumnWidth);
    for (const char* heading : kTableHeadings) line += PadLeft(heading, settings.dataColumnWidth);
    // Adds one column per angle from 0 to kAngleCount - 1, headed by the angle itself; TableRow
    // fills these columns from the Rpp curve.
    for (int angle = 0; angle < kAngleCount; ++angle) line += PadLeft(std::to_string(angle), settings.dataColumnWidth);
    return line;
}

std::string TableRow(const ReflAttr& record, const TableSettings& settings, int digits, char separator) {
    const ElasticPair m = record.means();
    double intercept = 0, gradient = 0;
    RppCurve rpp;
    // Both computations sit in one try, so a failure on any record stops the whole table with a
    // message naming that interface.
    try {
        InterceptGradient(m, intercept, gradient);
        rpp = ComputeRppCurve(m);
    } catch (const Error& failure) {
        throw Error("Cannot export interface \"" + record.Name + "\": " + failure.what());
    }
    auto cell = [&](double value) {
        return PadLeft(FormatGeneral(value, digits, separator), settings.dataColumnWidth);
    };

    std::string line = PadLeft(record.Name, settings.nameColumnWidth);
    for (double value : {m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower, intercept, gradient})
        line += cell(value);
    for (double value : rpp) line += cell(value);
    return line;
}

// ---- Atomic write ------------------------------------------------------------

[[noreturn]] void FailWrite(const std::string& path, int error) {
    throw Error("Cannot write \"" + path + "\": " + std::strerror(error));
}

// A name beside the target that does not exist yet, so that the final rename
// stays within one file system.
std::string TemporaryPathBeside(const std::string& path) {
    const std::filesystem::path target(path);
    // The generator is seeded once per process, and each call draws the next number. Example:
    // "out/pdf.txt" becomes "out/.pdf.txt.tmp" followed by that number. If that name exists, the
    // exclusive open fails and the write is reported as failed; no second name is tried.
    static std::mt19937 names{std::random_device{}()};
    return (target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(names()))).string();
}

// Writes `content` whole into the freshly created `file` and closes it;
// returns 0 or the system's error number.
int WriteAndClose(std::FILE* file, const std::string& content) {
    // Only the first error is kept, and fclose runs even after a failed write, so the stream is
    // always closed.
    int error = 0;
    // A short fwrite need not set errno. The caller clears errno beforehand, and EIO is reported
    // when errno is still 0.
    if (std::fwrite(content.data(), 1, content.size(), file) != content.size()) error = errno ? errno : EIO;
    if (std::fflush(file) != 0 && error == 0) error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    return error;
}

} // namespace

std::string BuildPdfText(const PdfGrid2D& grid, const std::string& dateTime, char decimalSeparator) {
    CheckGridShape(grid);
    std::string text;
    AppendLine(text, "Probability Density Function 2D output by brimel on " + dateTime);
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
    // Counts above 17 are cut to 17, the number of significant digits that always identifies a
    // double; counts below 1 were refused above.
    const int digits = settings.digitCount > kMaxDigits ? kMaxDigits : settings.digitCount;

    std::string text;
    AppendLine(text, TableHeader(settings));
    // Rows follow listedRecords in its order. A repeated index gives a repeated row, and an empty
    // list gives the heading alone.
    for (int k : listedRecords) AppendLine(text, TableRow(store.record(k), settings, digits, decimalSeparator));
    return text;
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
    const std::string temp = TemporaryPathBeside(path);
    std::FILE* file = std::fopen(temp.c_str(), "wbx"); // "x": never take over an existing file
    if (!file) FailWrite(path, errno);
    // errno is cleared so that WriteAndClose cannot report a value left over from earlier calls.
    errno = 0;
    if (const int error = WriteAndClose(file, content)) {
        std::remove(temp.c_str());
        FailWrite(path, error);
    }
    // The target is touched only here, after the whole text is on disk.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // The error number is saved first, since remove may change errno.
        const int error = errno;
        std::remove(temp.c_str());
        FailWrite(path, error);
    }
}

} // namespace brimel
