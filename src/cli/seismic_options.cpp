/*
 * Turns the wavelet, angle and layer options into core values. Usage errors about which options go
 * together are raised before any file is read. Values the core refuses are rethrown by
 * NamingOption with the option's name. A wavelet comes either from a file, where an optional --dt
 * must match the file's step, or as a Ricker built from --frequency, --dt and --length.
 */
#include "cli/seismic_options.h"

#include <cmath>

#include "cli/option_errors.h"
#include "core/base/format.h"
#include "core/rock/interface_rules.h"
#include "core/seismic/angles.h"
#include "core/seismic/wavelet_file.h"

namespace brimel::cli {

namespace {

// A file's step and a typed --dt agree within the 0.1% a wavelet file's own
// steps may differ by.
constexpr double kStepTolerance = 1e-3;

Wavelet WaveletFromFile(const ParsedArgs& args, const std::string& path) {
    if (args.has("--length")) throw UsageError("--length goes with --frequency; a --wavelet file has its own length");
    Wavelet wavelet = ReadWaveletFile(path);
    if (const auto dtText = args.get("--dt")) {
        const double dt = ParseNumberArg("--dt", *dtText);
        // The check is relative: a file step of 0.002 s accepts a --dt of 0.002001 (off by 1e-6,
        // within the allowed 2e-6) but refuses 0.00201.
        if (std::abs(dt - wavelet.dt) > kStepTolerance * wavelet.dt)
            throw InputError("--dt: " + FormatGeneral(dt, 10) + " s differs from the step " +
                             FormatGeneral(wavelet.dt, 10) + " s of the wavelet file " + path);
    }
    return wavelet;
}

Wavelet RickerFromOptions(const ParsedArgs& args, double defaultLength) {
    const std::string frequencyText = args.require("--frequency");
    const double dt = ParseNumberArg("--dt", args.require("--dt"));
    const double frequency = ParseNumberArg("--frequency", frequencyText);
    const auto lengthText = args.get("--length");
    const double length = lengthText ? ParseNumberArg("--length", *lengthText) : defaultLength;
    // --dt is checked first because the frequency and length checks are made against it.
    NamingOption("--dt", [&] { CheckSampleInterval(dt); });
    NamingOption("--frequency", [&] { CheckRickerFrequency(frequency, dt); });
    NamingOption("--length", [&] { CheckWaveletLength(length, dt); });
    return RickerWavelet(frequency, dt, length);
}

} // namespace

std::vector<OptionSpec> WithWaveletOptions(std::vector<OptionSpec> specs) {
    for (const char* option : {"--frequency", "--dt", "--length", "--wavelet"}) specs.push_back({option});
    return specs;
}

Wavelet WaveletFromOptions(const ParsedArgs& args, double defaultLength) {
    const auto file = args.get("--wavelet");
    // When both are given, the command is refused before either is used, so the file is never
    // read.
    if (file && args.has("--frequency")) throw UsageError("give --frequency or --wavelet, not both");
    if (file) return WaveletFromFile(args, *file);
    if (!args.has("--frequency")) throw UsageError("missing option --frequency (or --wavelet FILE)");
    return RickerFromOptions(args, defaultLength);
}

std::vector<int> AnglesFromOption(const ParsedArgs& args, const std::string& option) {
    const std::string text = args.require(option);
    return NamingOption(option, [&] { return ParseAngles(text); });
}

ElasticPair LayersFromOptions(const ParsedArgs& args) {
    const auto upper = ParseTripleArg("--upper", args.require("--upper"));
    const auto lower = ParseTripleArg("--lower", args.require("--lower"));
    NamingOption("--upper", [&] { RequireElasticLayer(upper[0], upper[1], upper[2]); });
    NamingOption("--lower", [&] { RequireElasticLayer(lower[0], lower[1], lower[2]); });
    // Three values per layer in the order VP, VS, RHO, upper layer first; both layers are parsed
    // before either is checked.
    return {upper[0], upper[1], upper[2], lower[0], lower[1], lower[2]};
}

} // namespace brimel::cli
