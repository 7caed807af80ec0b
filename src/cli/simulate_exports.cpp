/*
 * Parses the simulate command's export options and writes the files. ParseExportOptions refuses
 * any PDF setting given without --pdf and otherwise builds the PDF request. WriteExports later
 * adds the chosen realizations' names to that request, computes the grid, and builds both texts
 * before writing either file.
 */
#include "cli/simulate_exports.h"

#include <ctime>

#include "core/exports/text_export.h"
#include "core/rock/reflectivity.h"

namespace brimel::cli {

namespace {

// The bin count used when --x-bins or --y-bins is absent.
constexpr int kDefaultBins = 50;
const char* const kRangeOptions[] = {"--x-min", "--x-max", "--x-bins", "--y-min", "--y-max", "--y-bins"};

PdfType ParsePdfType(const ParsedArgs& args) {
    const std::string type = args.require("--pdf-type");
    if (type == "rpp") return PdfType::RppAngle;
    if (type == "ig") return PdfType::InterceptGradient;
    throw UsageError("--pdf-type must be rpp or ig, not \"" + type + "\"");
}

int BinsOption(const ParsedArgs& args, const std::string& option) {
    const auto text = args.get(option);
    return text ? ParseIntegerArg(option, *text) : kDefaultBins;
}

PdfRequest PdfRequestFromArgs(const ParsedArgs& args) {
    PdfRequest request;
    request.type = ParsePdfType(args);
    if (request.type == PdfType::RppAngle) {
        // With rpp the x axis is the angle index, so the x range and bin options are refused
        // rather than ignored.
        for (const char* option : {"--x-min", "--x-max", "--x-bins"}) {
            if (args.has(option)) {
                throw UsageError(std::string(option) + " is for --pdf-type ig; rpp uses the angles 0 to 45");
            }
        }
        // One bin per angle, from the first index to the last.
        request.xMin = 0;
        request.xMax = kAngleCount - 1;
        request.xBins = kAngleCount;
    } else {
        // For ig the x range is required, and only the bin count has a default.
        request.xMin = ParseNumberArg("--x-min", args.require("--x-min"));
        request.xMax = ParseNumberArg("--x-max", args.require("--x-max"));
        request.xBins = BinsOption(args, "--x-bins");
    }
    request.yMin = ParseNumberArg("--y-min", args.require("--y-min"));
    request.yMax = ParseNumberArg("--y-max", args.require("--y-max"));
    request.yBins = BinsOption(args, "--y-bins");
    return request;
}

// "dd.MM.yyyy,HH:mm:ss" of the local time now, as the file header wants it.
std::string NowForHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct rather than a shared static one.
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y,%H:%M:%S", &local);
    return buffer;
}

} // namespace

std::vector<OptionSpec> ExportOptionSpecs() {
    std::vector<OptionSpec> specs = {{"--table"}, {"--pdf"}, {"--pdf-type"}};
    for (const char* option : kRangeOptions) specs.push_back({option});
    return specs;
}

SimulateExports ParseExportOptions(const ParsedArgs& args) {
    SimulateExports exports;
    exports.tablePath = args.get("--table");
    if (!args.has("--pdf")) {
        if (args.has("--pdf-type")) throw UsageError("--pdf-type needs --pdf FILE");
        for (const char* option : kRangeOptions) {
            if (args.has(option)) throw UsageError(std::string(option) + " needs --pdf FILE");
        }
        return exports;
    }
    // --pdf-type and the y range become required only here, once --pdf is given.
    exports.pdf = PdfExport{args.require("--pdf"), PdfRequestFromArgs(args)};
    return exports;
}

// `exports` is taken by value, so appending names to its request leaves the caller's copy
// unchanged.
void WriteExports(const InterfaceStore& store, const std::vector<int>& records, SimulateExports exports) {
    std::string tableText, pdfText;
    if (exports.tablePath) {
        const TableSettings standard{30, 20, 4, 8};
        tableText = BuildInterfaceTable(store, records, standard, '.');
    }
    if (exports.pdf) {
        // The names follow the order of `records`.
        for (int k : records) exports.pdf->request.selectedNames.push_back(store.record(k).Name);
        PdfGrid2D grid;
        Calc2DPDF(store, exports.pdf->request, grid);
        pdfText = BuildPdfText(grid, NowForHeader(), '.');
    }
    if (exports.tablePath) WriteFileAtomically(*exports.tablePath, tableText);
    if (exports.pdf) WriteFileAtomically(exports.pdf->path, pdfText);
}

} // namespace brimel::cli
