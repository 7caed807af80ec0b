// brimel-cli gather: the synthetic angle gather of one interface.
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/gather_output.h"
#include "cli/output.h"
#include "cli/seismic_options.h"

namespace brimel::cli {

// Help text for gather; the wavelet options are shared with the wavelet command through
// WithWaveletOptions.
const char* const kGatherUsage = "Usage: brimel-cli gather --upper VP,VS,RHO --lower VP,VS,RHO --angles A0:A1:STEP\n"
                                 "                         (--frequency F --dt DT --length L | --wavelet FILE)\n"
                                 "\n"
                                 "Prints {\"angles\", \"times\", \"traces\": [[...], ...], \"notes\"}: one trace per\n"
                                 "angle, Rpp(angle) times the wavelet, time 0 at the interface; Rpp is the exact\n"
                                 "Zoeppritz value of the upper layer over the lower. An angle past a critical\n"
                                 "angle gets a trace of zeros and a note.\n"
                                 "\n"
                                 "  --upper, --lower VP,VS,RHO   each layer's velocities (one unit) and density\n"
                                 "  --angles A0:A1:STEP          whole degrees from 0 to 89, both ends included\n"
                                 "  --frequency, --dt, --length, --wavelet   the wavelet, as in 'brimel-cli wavelet'\n";

int RunGather(const std::vector<std::string>& args) {
    // The three interface options are added to the shared wavelet option set.
    const ParsedArgs parsed = ParseArgs(args, WithWaveletOptions({{"--upper"}, {"--lower"}, {"--angles"}}));
    if (!parsed.positional.empty()) throw UsageError("gather takes no FILE");
    // require throws for a missing option, so all three must be present before any value is
    // parsed.
    for (const char* option : {"--upper", "--lower", "--angles"}) parsed.require(option);
    // Without a --wavelet file only --length is demanded here; the other wavelet options are left
    // to WaveletFromOptions to check.
    if (!parsed.has("--wavelet")) parsed.require("--length");
    const ElasticPair layers = LayersFromOptions(parsed);
    // Angles arrive as a list of whole degrees parsed from the A0:A1:STEP form.
    const std::vector<int> angles = AnglesFromOption(parsed, "--angles");
    const Wavelet wavelet = WaveletFromOptions(parsed);

    // InterfaceGather builds one trace per angle; the handling of angles past a critical angle is
    // its own, and the output only reports it.
    const Gather gather = InterfaceGather(layers, wavelet, angles);
    JsonWriter json;
    json.beginObject();
    // The gather's members are written inside the object opened here, so the output is one JSON
    // object.
    WriteGatherMembers(json, gather);
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
