// brimel-cli wavelet: the wavelet the seismic commands convolve with.
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/seismic_options.h"

namespace brimel::cli {

// Runs the wavelet command, which takes options only. WaveletFromOptions builds a Ricker wavelet
// from --frequency, --dt and --length, or reads one from --wavelet FILE, and the result's times
// and amplitudes are printed as two parallel JSON arrays.
const char* const kWaveletUsage =
    "Usage: brimel-cli wavelet (--frequency F --dt DT --length L | --wavelet FILE)\n"
    "\n"
    "Prints {\"times\": [...], \"amplitudes\": [...]}, times in seconds.\n"
    "\n"
    "  --frequency F  the Ricker wavelet of peak frequency F (Hz), below the Nyquist\n"
    "                 frequency 1/(2 DT): (1 - 2 pi^2 F^2 t^2) exp(-pi^2 F^2 t^2) at\n"
    "                 t = k DT, k = -n..n, n = round(L / (2 DT)); its peak is 1 at t = 0\n"
    "  --dt DT        the sample interval in seconds, above 0\n"
    "  --length L     the length in seconds, at least 2 DT\n"
    "  --wavelet FILE a wavelet of two columns, time (s) and amplitude, evenly\n"
    "                 spaced; --dt, when given, must be its step\n";

int RunWavelet(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, WithWaveletOptions({}));
    if (!parsed.positional.empty()) throw UsageError("wavelet takes no FILE; give --wavelet FILE");
    // --length is required only for a Ricker wavelet here; the wedge command passes its own
    // default length instead. For example, L 0.128 with DT 0.004 gives n = 16, so 33 samples.
    if (!parsed.has("--wavelet")) parsed.require("--length");
    const Wavelet wavelet = WaveletFromOptions(parsed);
    JsonWriter json;
    json.beginObject();
    json.key("times");
    json.numberArray(wavelet.times);
    json.key("amplitudes");
    json.numberArray(wavelet.amplitudes);
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
