#pragma once
// An angle gather: one trace per incidence angle on one time axis, and the
// notes of what was left out or bridged on the way.
#include <cstddef>
#include <string>
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/seismic/wavelet.h"

namespace brimel {

struct Gather {
    std::vector<int> angles;                 // degrees
    std::vector<double> times;               // s
    std::vector<std::vector<double>> traces; // traces[a][k] at angles[a], times[k]
    std::vector<std::string> notes;
};

// Past this a gather is refused rather than made: it would not fit the
// memory of an ordinary machine many times over once drawn.
constexpr std::size_t kMaxGatherSamples = 10'000'000;
// Throws Error, saying how many samples were asked (the true figure, computed
// in double), above kMaxGatherSamples.
void CheckGatherSize(double traces, double samples);
// "10,000,001": counts in the messages of sizes.
std::string GroupedDigits(std::size_t value);

// True when `angle` is past a critical angle of the upper layer's P wave into
// the lower P, the upper S or the lower S wave, where ZoeppritzRpp refuses.
bool PastCriticalAngle(int angle, const ElasticPair& layers);

// trace_a(t) = Rpp(angles[a]) w(t) on the wavelet's times, t = 0 at the
// interface. An angle past a critical angle gets an empty (zero) trace and a
// note; any other Rpp failure throws.
Gather InterfaceGather(const ElasticPair& layers, const Wavelet& wavelet, const std::vector<int>& angles);

// The same interface placed at `interfaceTime` on the given times:
// trace_a(t) = Rpp(angles[a]) w(t - interfaceTime), the wavelet taken linearly
// between its samples. The blocked gather of a pick.
Gather InterfaceGatherAt(const ElasticPair& layers, const Wavelet& wavelet, const std::vector<int>& angles,
                         const std::vector<double>& times, double interfaceTime);

} // namespace brimel
