// brimel-cli wedge: the tuning of a thin layer of the lower rock inside the upper.
#include <algorithm>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/seismic_options.h"
#include "core/base/format.h"
#include "core/seismic/angles.h"
#include "core/seismic/wedge.h"
#include "core/workspace/synthetic_settings.h"

namespace brimel::cli {

// Runs the wedge command, which models tuning for a thin layer. It parses both layers and the
// maximum thickness and validates the thickness before building the wavelet, because the default
// Ricker length depends on it. It then checks the angle, calls WedgeTuning with the layers,
// wavelet, thickness and angle, and prints its arrays and scalars as one JSON object.
const char* const kWedgeUsage =
    "Usage: brimel-cli wedge --upper VP,VS,RHO --lower VP,VS,RHO --max-thickness T\n"
    "                        (--frequency F --dt DT [--length L] | --wavelet FILE) [--angle A]\n"
    "\n"
    "The lower layer's rock as a wedge inside the upper layer's. At two-way\n"
    "thickness tau the trace is R_top w(t) + R_base w(t - tau), R_top = Rpp(upper\n"
    "over lower), R_base = Rpp(lower over upper), both at the one angle A (no\n"
    "refraction). Prints {\"thickness\": [tau, s], \"amplitude\": [the trace at t = 0],\n"
    "\"tuning_thickness\", \"tuning_amplitude\", \"angle\", \"top_rpp\", \"base_rpp\"}: tau runs\n"
    "from 0 to T by DT; the tuning thickness is the tau of the largest |amplitude|.\n"
    "\n"
    "  --max-thickness T   the thickest wedge, two-way time in seconds\n"
    "  --angle A           whole degrees from 0 to 89 (default 0)\n"
    "  --length L          the Ricker's length (default 0.128 s, or 2 T + 2 DT when that\n"
    "                      is longer, so that the base's wavelet is whole at every tau)\n"
    "  --frequency, --dt, --wavelet   the wavelet, as in 'brimel-cli wavelet'\n";

int RunWedge(const std::vector<std::string>& args) {
    const ParsedArgs parsed =
        ParseArgs(args, WithWaveletOptions({{"--upper"}, {"--lower"}, {"--max-thickness"}, {"--angle"}}));
    if (!parsed.positional.empty()) throw UsageError("wedge takes no FILE");
    // All three are required before any of them is parsed, so a missing option is reported as a
    // usage error first.
    for (const char* option : {"--upper", "--lower", "--max-thickness"}) parsed.require(option);
    const ElasticPair layers = LayersFromOptions(parsed);
    const double maxThickness = ParseNumberArg("--max-thickness", parsed.require("--max-thickness"));
    const auto angleText = parsed.get("--angle");
    const int angle = angleText ? ParseIntegerArg("--angle", *angleText) : 0;
    // The thickness sets the default length: checked before any wavelet is made.
    if (maxThickness < 0) throw InputError("--max-thickness: the thickness cannot be negative");
    // The negated comparison also rejects NaN, which would pass a plain "> max" test.
    if (!(maxThickness <= kMaxWedgeThickness))
        throw InputError("--max-thickness: " + parsed.require("--max-thickness") + " s is past the " +
                         FormatGeneral(kMaxWedgeThickness, 6) + " s of the thickest wedge made");
    double defaultLength = kDefaultWaveletLength;
    // Only a Ricker wavelet gets the longer default: T 0.1 s and DT 0.004 s give 2*0.1 + 2*0.004 =
    // 0.208 s, which replaces 0.128 s; with --wavelet the file sets the length.
    if (const auto dt = parsed.get("--dt"); dt && !parsed.has("--wavelet"))
        defaultLength = std::max(defaultLength, 2 * maxThickness + 2 * ParseNumberArg("--dt", *dt));
    const Wavelet wavelet = WaveletFromOptions(parsed, defaultLength);

    // The angle is checked after the wavelet, so a bad wavelet option is reported ahead of a bad
    // angle.
    if (angle < 0 || angle > kMaxGatherAngle)
        throw InputError("--angle: " + std::to_string(angle) + " is outside 0 to " + std::to_string(kMaxGatherAngle));

    const Wedge wedge = WedgeTuning(layers, wavelet, maxThickness, angle);
    JsonWriter json;
    json.beginObject();
    json.key("thickness");
    json.numberArray(wedge.thickness);
    json.key("amplitude");
    json.numberArray(wedge.amplitude);
    json.member("tuning_thickness", wedge.tuningThickness);
    json.member("tuning_amplitude", wedge.tuningAmplitude);
    json.member("angle", wedge.angle);
    json.member("top_rpp", wedge.topRpp);
    json.member("base_rpp", wedge.baseRpp);
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
