#pragma once
// The options shared by the commands that make seismic: the wavelet
// (--frequency, --dt, --length or --wavelet FILE), the angles and the layers.
#include <string>
#include <vector>

#include "cli/args.h"
#include "core/rock/reflectivity.h"
#include "core/seismic/wavelet.h"

namespace brimel::cli {

// `specs` with the wavelet options every seismic command accepts.
std::vector<OptionSpec> WithWaveletOptions(std::vector<OptionSpec> specs);

// The default wavelet length, as the Synthetic page starts.
constexpr double kDefaultWaveletLength = 0.128;

// A Ricker of --frequency, --dt and --length (`defaultLength` when --length is
// absent), or the wavelet of --wavelet FILE (its own step; --dt, when given,
// must agree with it). Usage errors: both or neither of --frequency and
// --wavelet, --dt missing for a Ricker, --length with --wavelet.
Wavelet WaveletFromOptions(const ParsedArgs& args, double defaultLength = kDefaultWaveletLength);

// "A0:A1:STEP" of `option`, both ends included.
std::vector<int> AnglesFromOption(const ParsedArgs& args, const std::string& option);

// --upper and --lower, each VP,VS,RHO.
ElasticPair LayersFromOptions(const ParsedArgs& args);

} // namespace brimel::cli
