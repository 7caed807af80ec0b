/*
 * Builds the angle gather of a single interface: each trace is the interface's Rpp at one angle
 * times the wavelet shifted to the interface time, on a given time axis. InterfaceGatherAt checks
 * the size first, then computes one Rpp per angle. It samples the wavelet once into a shared shape
 * and scales that shape for each trace. Angles past a critical angle get zero traces and one note
 * spanning them. InterfaceGather does the same on the wavelet's own times with the interface at 0.
 */
#include "core/seismic/gather.h"

#include <cmath>
#include <limits>

#include "core/base/error.h"
#include "core/seismic/seismic_limits.h"

namespace brimel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rpp at each angle; nothing where the angle is past a critical angle.
std::vector<double> RppOfAngles(const ElasticPair& layers, const std::vector<int>& angles,
                                std::vector<int>& pastCritical) {
    // Angles past a critical angle are appended to pastCritical in the order given, and a 0 keeps
    // rpp aligned with angles.
    std::vector<double> rpp;
    rpp.reserve(angles.size());
    for (int angle : angles) {
        if (PastCriticalAngle(angle, layers)) {
            pastCritical.push_back(angle);
            rpp.push_back(0);
        } else {
            rpp.push_back(ZoeppritzRpp(angle, layers));
        }
    }
    return rpp;
}

// Takes the first and last entries as given, so 30, 33, 36 reads "at 30 to 36 degrees"; the caller
// only calls this with a non-empty list.
std::string PastCriticalNote(const std::vector<int>& angles) {
    return "Past the critical angle at " + std::to_string(angles.front()) +
           (angles.size() > 1 ? " to " + std::to_string(angles.back()) : std::string()) +
           " degrees: those traces are left empty";
}

} // namespace

std::string GroupedDigits(std::size_t value) {
    return CountText(static_cast<double>(value));
}

void CheckGatherSize(double traces, double samples) {
    const double total = traces * samples;
    // The product is taken in double, so it cannot wrap: 1e6 traces of 1e6 samples is reported as
    // 1e12.
    if (total <= static_cast<double>(kMaxGatherSamples)) return;
    throw Error("The gather would hold " + CountText(total) + " samples (" + CountText(traces) +
                (traces == 1 ? " trace of " : " traces of ") + CountText(samples) + " samples); at most " +
                CountText(static_cast<double>(kMaxGatherSamples)) + " are made");
}

bool PastCriticalAngle(int angle, const ElasticPair& layers) {
    const ElasticPair& m = layers;
    // A zero velocity would make vpSquared below zero or leave the ratios meaningless, so this
    // test answers false and leaves the failure to ZoeppritzRpp.
    if (m.VpUpper == 0 || m.VsUpper == 0 || m.VpLower == 0 || m.VsLower == 0) return false; // Rpp names it
    // The radicands of ZoeppritzRpp, in its own arithmetic, so that both agree at the edge.
    const double s = std::sin(angle * kPi / 180.0);
    const double sSquared = s * s, vpSquared = m.VpUpper * m.VpUpper;
    // Each radicand is 1 - (v / VpUpper)^2 sin^2 of the angle, which turns negative once sin
    // exceeds VpUpper / v. Example: VpUpper 2000 and VpLower 4000 turn critical just past 30
    // degrees.
    for (double velocity : {m.VpLower, m.VsUpper, m.VsLower})
        if (1 - (velocity * velocity / vpSquared) * sSquared < 0) return true;
    return false;
}

Gather InterfaceGather(const ElasticPair& layers, const Wavelet& wavelet, const std::vector<int>& angles) {
    return InterfaceGatherAt(layers, wavelet, angles, wavelet.times, 0);
}

Gather InterfaceGatherAt(const ElasticPair& layers, const Wavelet& wavelet, const std::vector<int>& angles,
                         const std::vector<double>& times, double interfaceTime) {
    CheckGatherSize(static_cast<double>(angles.size()), static_cast<double>(times.size()));
    Gather gather;
    gather.angles = angles;
    gather.times = times;
    std::vector<int> pastCritical;
    const std::vector<double> rpp = RppOfAngles(layers, angles, pastCritical);
    std::vector<double> shape(times.size());
    // The wavelet is sampled once at each time minus the interface time; every trace reuses this
    // shape, scaled by its own Rpp.
    for (std::size_t k = 0; k < times.size(); ++k) shape[k] = WaveletAt(wavelet, times[k] - interfaceTime);
    for (double r : rpp) {
        std::vector<double> trace(times.size());
        for (std::size_t k = 0; k < times.size(); ++k) trace[k] = r * shape[k];
        gather.traces.push_back(std::move(trace));
    }
    if (!pastCritical.empty()) gather.notes.push_back(PastCriticalNote(pastCritical));
    return gather;
}

} // namespace brimel
