// brimel-cli curves: what a log file holds, curve by curve.
#include <optional>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/log_format_option.h"
#include "cli/output.h"
#include "core/wells/log_file.h"

namespace brimel::cli {

// The keys listed here are the ones RunCurves writes, so the text and the code change together.
const char* const kCurvesUsage =
    "Usage: brimel-cli curves FILE [--format las|opendtect]\n"
    "\n"
    "Reads a LAS file or an OpendTect well-log export and prints\n"
    "{\"file\", \"format\", \"samples\", \"curves\": [{\"index\", \"name\", \"min\", \"max\", \"missing\"}],\n"
    "and, when the reader left something out (text columns, LAS 3.0 data sets),\n"
    "\"notes\": [...]}.\n"
    "min and max skip missing samples (-999.25) and are null when every sample is\n"
    "missing; \"missing\" counts them.\n"
    "\n"
    "  --format F   las or opendtect; by default a .las file is LAS, any other an\n"
    "               OpendTect export\n";

namespace {

// min and max stay empty until a present sample is seen; an empty one is written as the null the
// usage describes.
struct CurveSummary {
    std::optional<double> min, max;
    int missing = 0;
};

CurveSummary Summarize(const TVector& curve) {
    CurveSummary summary;
    for (double sample : curve) {
        // Only samples exactly equal to the null marker count as missing, and they take no part in
        // min or max.
        if (sample == kNullValue) {
            ++summary.missing;
            continue;
        }
        // The first present sample sets both ends and later ones widen them; 3, -999.25, 1, 5
        // gives min 1, max 5 and missing 1.
        if (!summary.min || sample < *summary.min) summary.min = sample;
        if (!summary.max || sample > *summary.max) summary.max = sample;
    }
    return summary;
}

} // namespace

int RunCurves(const std::vector<std::string>& args) {
    // Only --format is known, and it takes a value; any other option is a usage error.
    const ParsedArgs parsed = ParseArgs(args, {{"--format"}});
    if (parsed.positional.size() != 1) throw UsageError("curves takes exactly one FILE");
    const std::string& path = parsed.positional[0];
    // Either --format or, without it, the file's extension decides the format, as the usage text
    // says.
    const LogFormat format = ChooseLogFormat(parsed, path);
    const LogData log = LoadLogFile(path, format);

    JsonWriter json;
    json.beginObject();
    json.member("file", path);
    json.member("format", FormatName(format));
    json.member("samples", log.sampleCount());
    json.key("curves").beginArray();
    // The loop runs over the names list and reads curves at the same k, so names and curves must
    // be equally long.
    for (std::size_t k = 0; k < log.names.size(); ++k) {
        const CurveSummary summary = Summarize(log.curves[k]);
        json.beginObject();
        json.member("index", static_cast<int>(k));
        json.member("name", log.names[k]);
        json.member("min", summary.min);
        json.member("max", summary.max);
        json.member("missing", summary.missing);
        json.endObject();
    }
    json.endArray();
    // The notes key is written only when the reader left something out.
    if (!log.notes.empty()) {
        json.key("notes").beginArray();
        for (const std::string& note : log.notes) json.value(note);
        json.endArray();
    }
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
