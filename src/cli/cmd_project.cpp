// brimel-cli project: what a project file holds, with each interface's
// reflectivity computed again from its means.
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/rock/reflectivity.h"
#include "core/rock/rpp_batch.h"

namespace brimel::cli {

// Help text for project; deleted records are listed too, marked by "live".
const char* const kProjectUsage =
    "Usage: brimel-cli project FILE\n"
    "\n"
    "Opens a project (.brimel) and prints {\"version\", \"well\": {\"path\", \"format\",\n"
    "\"curves\": [names], \"samples\"}, \"picks\": {\"top\", \"marker\", \"base\"},\n"
    "\"interfaces\": [...]}. Each interface record, deleted ones included, has \"k\"\n"
    "(its record number), \"name\", \"live\", \"shown\", \"means\" ([VpUpper, VsUpper,\n"
    "DenUpper, VpLower, VsLower, DenLower]), \"intercept\", \"gradient\" and \"rpp\"\n"
    "(46 values at 0..45 degrees), or \"error\" where these cannot be computed.\n"
    "A project that cannot be opened exits 1 with the reason.\n";

namespace {

// Writes the well the project points to: its path, format name, curve names and sample count.
void WriteWell(JsonWriter& json, const Workspace& ws) {
    json.key("well").beginObject();
    json.member("path", ws.LoadedPath);
    json.member("format", FormatName(ws.LoadedFormat));
    json.key("curves").beginArray();
    // Curve names are written in the workspace's order.
    for (const std::string& name : ws.CurveNames) json.value(name);
    json.endArray();
    json.member("samples", ws.SampleCount);
    json.endObject();
}

// Writes the project's current picks under the same key names that model uses.
void WritePicks(JsonWriter& json, const Picks& picks) {
    json.key("picks").beginObject();
    json.member("top", picks.UpperTop);
    json.member("marker", picks.Marker);
    json.member("base", picks.LowerBase);
    json.endObject();
}

// Intercept, gradient and Rpp of one record (its curve taken from `rpp`);
// what cannot be computed is null and the first failure is the record's "error".
void WriteReflectivity(JsonWriter& json, const ElasticPair& means, const RppGrid& rpp, std::size_t k) {
    // Intercept and gradient are tried first; an Error here becomes the record's error, and other
    // exception types are not caught.
    std::optional<std::string> error;
    std::optional<double> intercept, gradient;
    try {
        double a = 0, b = 0;
        InterceptGradient(means, a, b);
        intercept = a;
        gradient = b;
    } catch (const Error& e) {
        error = e.what();
    }
    json.member("intercept", intercept);
    json.member("gradient", gradient);
    // Rpp is printed only when the grid finished every angle for record k; otherwise the key is
    // left out.
    if (rpp.complete(k)) {
        const RppCurve curve = rpp.curve(k);
        json.key("rpp");
        // The curve is copied into a vector because numberArray is given a std::vector here.
        json.numberArray(std::vector<double>(curve.begin(), curve.end()));
    } else if (!error) {
        // RppFailure explains the failure from how far the grid got for this record; it is used
        // only when the intercept did not fail first, so the first failure is the one kept.
        error = RppFailure(rpp.reached[k], means);
    }
    if (error) json.member("error", *error);
}

// Writes one record: its number, name, live and shown flags, its six means, then the reflectivity
// worked out from those means.
void WriteInterface(JsonWriter& json, const InterfaceStore& store, const RppGrid& rpp, int k) {
    const ReflAttr& record = store.record(k);
    const RecordState& state = store.state(k);
    // The same means are printed and used for the reflectivity, so the two always match.
    const ElasticPair m = record.means();
    json.beginObject();
    json.member("k", k);
    json.member("name", record.Name);
    json.key("live");
    json.boolean(state.live);
    json.key("shown");
    json.boolean(state.shown);
    json.key("means");
    json.numberArray({m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower});
    // Grid row k was built from record k, so the record number indexes the grid directly.
    WriteReflectivity(json, m, rpp, static_cast<std::size_t>(k));
    json.endObject();
}

// Every record's Rpp curve at once, deleted records included.
RppGrid RppOfEveryRecord(const InterfaceStore& store) {
    // Columns are pushed in record order, 0 to InterfaceCount() - 1, so grid row k belongs to
    // record k.
    ElasticColumns layers;
    layers.reserve(static_cast<std::size_t>(store.InterfaceCount()));
    for (int k = 0; k < store.InterfaceCount(); ++k) layers.push_back(store.record(k).means());
    // The Zoeppritz grid is computed for all records in one call rather than once per record.
    return ZoeppritzRppGrid(layers);
}

} // namespace

int RunProject(const std::vector<std::string>& args) {
    // project takes no options, only the FILE.
    const ParsedArgs parsed = ParseArgs(args, {});
    if (parsed.positional.size() != 1) throw UsageError("project takes exactly one FILE");
    // A project that cannot be opened fails in LoadProject, before anything is printed.
    const Workspace ws = LoadProject(parsed.positional[0]);

    JsonWriter json;
    json.beginObject();
    json.member("version", kProjectVersion);
    WriteWell(json, ws);
    WritePicks(json, ws.CurrentPicks);
    json.key("interfaces").beginArray();
    // The grid is computed once, before the loop that writes each record.
    const RppGrid rpp = RppOfEveryRecord(ws.Interfaces);
    for (int k = 0; k < ws.Interfaces.InterfaceCount(); ++k) WriteInterface(json, ws.Interfaces, rpp, k);
    json.endArray();
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
