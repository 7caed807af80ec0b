/*
 * Models a thin-bed wedge at one angle. WedgeTuning takes the reflection coefficient at the top
 * (upper over lower) and at the base (the pair swapped). For each two-way thickness tau, from 0 to
 * the maximum in steps of dt, it adds the top's wavelet at t = 0 to the base's delayed by tau,
 * then marks the thickness with the largest magnitude. WedgeSectionOf reuses the Wedge's
 * coefficients and thicknesses to build one full trace per thickness over time.
 */
#include "core/seismic/wedge.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/seismic/angles.h"
#include "core/seismic/gather.h"
#include "core/seismic/seismic_limits.h"

namespace brimel {

namespace {

ElasticPair Reversed(const ElasticPair& m) {
    // Swapping the upper and lower properties lets the same Rpp call give the base reflection,
    // lower layer over upper.
    return {m.VpLower, m.VsLower, m.DenLower, m.VpUpper, m.VsUpper, m.DenUpper};
}

std::size_t ThicknessCount(double maxThickness, double dt) {
    // The negated test also refuses NaN.
    if (!(maxThickness >= 0) || !std::isfinite(maxThickness))
        throw Error("The maximum thickness must be 0 s or more (it is " + FormatGeneral(maxThickness, 6) + " s)");
    // For example, a maximum of 0.05 s with dt 0.004 s gives 12.5, which rounds to 13. That makes
    // 14 thicknesses, the last 0.052 s.
    const double steps = std::round(maxThickness / dt);
    if (steps >= static_cast<double>(kMaxGatherSamples))
        throw Error("The wedge would have " + CountText(steps + 1) + " thicknesses; at most " +
                    CountText(static_cast<double>(kMaxGatherSamples)) + " are made");
    return static_cast<std::size_t>(steps) + 1;
}

void MarkTuning(Wedge& wedge) {
    std::size_t best = 0;
    for (std::size_t j = 1; j < wedge.amplitude.size(); ++j)
        if (std::fabs(wedge.amplitude[j]) > std::fabs(wedge.amplitude[best])) best = j;
    wedge.tuningThickness = wedge.thickness[best];
    wedge.tuningAmplitude = wedge.amplitude[best];
}

} // namespace

Wedge WedgeTuning(const ElasticPair& layers, const Wavelet& wavelet, double maxThickness, int angle) {
    CheckSampleInterval(wavelet.dt);
    AngleRange(angle, angle, 1);
    const std::size_t count = ThicknessCount(maxThickness, wavelet.dt);
    Wedge wedge;
    wedge.angle = angle;
    wedge.topRpp = ZoeppritzRpp(angle, layers);
    wedge.baseRpp = ZoeppritzRpp(angle, Reversed(layers));
    // At t = 0 the top term is w(0) for every thickness and the base term is w(0 - tau), so only
    // the base term changes along the wedge.
    const double atTop = WaveletAt(wavelet, 0);
    wedge.thickness.reserve(count);
    wedge.amplitude.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const double tau = static_cast<double>(j) * wavelet.dt;
        wedge.thickness.push_back(tau);
        wedge.amplitude.push_back(wedge.topRpp * atTop + wedge.baseRpp * WaveletAt(wavelet, -tau));
    }
    MarkTuning(wedge);
    return wedge;
}

WedgeSection WedgeSectionOf(const Wedge& wedge, const Wavelet& wavelet) {
    WedgeSection section;
    // An empty wavelet or wedge gives an empty section without any error.
    if (wavelet.size() == 0 || wedge.thickness.empty()) return section;
    const double first = wavelet.times.front();
    // For example, wavelet times -0.05 to 0.05 s, a thickest tau of 0.052 s and dt 0.004 s give a
    // span of 0.152 s, which is 38 steps and so 39 samples.
    const double span = wedge.thickness.back() + wavelet.times.back() - first;
    const double samplesAsked = std::round(span / wavelet.dt) + 1;
    // The size is checked before any trace is allocated.
    CheckGatherSize(static_cast<double>(wedge.thickness.size()), samplesAsked);
    const auto samples = static_cast<std::size_t>(samplesAsked);
    for (std::size_t k = 0; k < samples; ++k) section.times.push_back(first + static_cast<double>(k) * wavelet.dt);
    for (double tau : wedge.thickness) {
        std::vector<double> trace(samples);
        for (std::size_t k = 0; k < samples; ++k) {
            const double t = section.times[k];
            trace[k] = wedge.topRpp * WaveletAt(wavelet, t) + wedge.baseRpp * WaveletAt(wavelet, t - tau);
        }
        section.traces.push_back(std::move(trace));
    }
    return section;
}

} // namespace brimel
