// brimel-cli rpp: the reflectivity of one interface given by its six layer values.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/option_errors.h"
#include "cli/output.h"
#include "core/base/error.h"
#include "core/rock/approximations.h"
#include "core/rock/interface_rules.h"
#include "core/rock/reflectivity.h"

namespace brimel::cli {

// Help text for rpp; its promise of partial output with "error" and "errors" is kept by Compute
// catching each step on its own.
const char* const kRppUsage = "Usage: brimel-cli rpp VP1 VS1 RHO1 VP2 VS2 RHO2 [--approx NAME,...]\n"
                              "\n"
                              "Upper layer (1) over lower layer (2); velocities in one unit, densities in\n"
                              "one unit. Prints {\"rpp\": [Rpp at 0..45 degrees], \"intercept\", \"gradient\",\n"
                              "\"critical_angle\"} (critical_angle null when VP2 <= VP1). Past the critical\n"
                              "angle the Rpp values computed so far are printed with \"error\" (the first\n"
                              "failure) and \"errors\" (every failure), exit code 1.\n"
                              "\n"
                              "  --approx NAMES  adds \"approx\": {NAME: [46 values for 0..45 degrees]} for each\n"
                              "                  of aki-richards, shuey2 (Shuey two-term), shuey3 (Shuey\n"
                              "                  three-term) named; null where a value is undefined (Aki-Richards\n"
                              "                  past the critical angle)\n";

namespace {

// Collects what Compute managed to work out; anything that failed is left empty and its message is
// added to errors.
struct RppResult {
    std::vector<double> rpp; // angle k at index k, up to the first failure
    // Each is empty when its own computation threw.
    std::optional<double> intercept, gradient, criticalAngle;
    std::vector<std::string> errors;                                           // every failure, in the order computed
    std::vector<std::pair<Approximation, std::vector<double>>> approximations; // NaN: undefined
};

// Turns "--approx" into a list of kinds; no option gives an empty list, an unknown key is a usage
// error, and repeats are dropped.
std::vector<Approximation> ApproximationsFromArg(const std::optional<std::string>& text) {
    std::vector<Approximation> kinds;
    if (!text) return kinds;
    for (const std::string& key : SplitAtCommas(*text)) {
        const std::optional<Approximation> kind = ApproximationFromKey(key);
        if (!kind)
            throw UsageError("--approx: unknown approximation \"" + key + "\" (use aki-richards, shuey2, shuey3)");
        // Only the first time a kind appears is kept, so "shuey2,aki-richards,shuey2" gives shuey2
        // then aki-richards.
        if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
    }
    return kinds;
}

// Each undefined value of the approximation curve becomes a NaN, so the vector keeps one entry per
// angle.
std::vector<double> ApproximationValues(Approximation kind, const ElasticPair& layers) {
    std::vector<double> values;
    for (const std::optional<double>& value : ApproximationCurve(kind, layers))
        values.push_back(value.value_or(std::numeric_limits<double>::quiet_NaN()));
    return values;
}

// Each value independently, so a failure past the critical angle still leaves
// the intercept and gradient, which do not depend on the angle.
RppResult Compute(const ElasticPair& layers, const std::vector<Approximation>& approximations) {
    RppResult result;
    try {
        // A thrown Error leaves criticalAngle empty and records the message; the later steps still
        // run.
        result.criticalAngle = CriticalAngle(layers.VpUpper, layers.VpLower);
    } catch (const Error& e) {
        result.errors.push_back(e.what());
    }
    try {
        double intercept = 0, gradient = 0;
        InterceptGradient(layers, intercept, gradient);
        result.intercept = intercept;
        result.gradient = gradient;
    } catch (const Error& e) {
        result.errors.push_back(e.what());
    }
    try {
        // Values are pushed one angle at a time, so a throw at angle 30 leaves the 30 values for
        // angles 0 to 29.
        for (int angle = 0; angle < kAngleCount; ++angle) result.rpp.push_back(ZoeppritzRpp(angle, layers));
    } catch (const Error& e) {
        result.errors.push_back(e.what());
    }
    for (Approximation kind : approximations) {
        // A failing approximation still gets an entry, with an empty vector, so the order of
        // requested kinds is kept.
        try {
            result.approximations.emplace_back(kind, ApproximationValues(kind, layers));
        } catch (const Error& e) {
            result.approximations.emplace_back(kind, std::vector<double>());
            result.errors.push_back(e.what());
        }
    }
    return result;
}

} // namespace

int RunRpp(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {{"--approx"}});
    // The interface is given by exactly six positional numbers, upper layer first.
    if (parsed.positional.size() != 6) throw UsageError("rpp takes exactly six numbers");
    const char* const names[] = {"VP1", "VS1", "RHO1", "VP2", "VS2", "RHO2"};
    double v[6];
    // Each number is parsed under its own name, so a bad value says which of the six it was.
    for (int k = 0; k < 6; ++k) v[k] = ParseNumberArg(names[k], parsed.positional[k]);
    // NamingOption puts the layer's names in front of a check error, so the message says which
    // layer is wrong.
    NamingOption("VP1, VS1, RHO1", [&] { RequireElasticLayer(v[0], v[1], v[2]); });
    NamingOption("VP2, VS2, RHO2", [&] { RequireElasticLayer(v[3], v[4], v[5]); });
    const ElasticPair layers{v[0], v[1], v[2], v[3], v[4], v[5]};

    // The approximation names are checked before any reflectivity is computed, so a bad name is a
    // usage error with no output.
    const RppResult result = Compute(layers, ApproximationsFromArg(parsed.get("--approx")));
    JsonWriter json;
    json.beginObject();
    json.key("rpp");
    json.numberArray(result.rpp);
    json.member("intercept", result.intercept);
    json.member("gradient", result.gradient);
    json.member("critical_angle", result.criticalAngle);
    // The "approx" object is written only when the option was given.
    if (parsed.has("--approx")) {
        json.key("approx").beginObject();
        for (const auto& [kind, values] : result.approximations) {
            json.key(ApproximationKey(kind));
            // An empty vector means the whole approximation failed, and it is written as null.
            if (values.empty())
                json.null();
            else
                json.numberArray(values);
        }
        json.endObject();
    }
    if (!result.errors.empty()) {
        // "error" repeats the first failure; "errors" lists every failure in the order Compute met
        // them.
        json.member("error", result.errors.front());
        json.key("errors").beginArray();
        for (const std::string& error : result.errors) json.value(error);
        json.endArray();
    }
    json.endObject();
    PrintJson(json);
    // Every failure is also reported after the JSON, and any failure makes the exit code 1.
    for (const std::string& error : result.errors) ReportError(error);
    return result.errors.empty() ? 0 : 1;
}

} // namespace brimel::cli
