/*
 * Builds, checks and reads sampled wavelets. The Check functions refuse a bad dt, Ricker
 * frequency, length or loaded wavelet before anything is allocated. RickerWavelet samples a Ricker
 * symmetric about t = 0. WaveletAt reads a wavelet at any time, linearly between samples and zero
 * outside them. AmplitudeSpectrum and PeakFrequency evaluate the wavelet's Fourier sum at evenly
 * spaced frequencies up to Nyquist.
 */
#include "core/seismic/wavelet.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/seismic/seismic_limits.h"

namespace brimel {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Number(double value) {
    return FormatGeneral(value, 6);
}

// Steps of printed times carry rounding of the last printed digit.
constexpr double kStepTolerance = 1e-3;

// The half-width n of a Ricker of `length` at `dt`, in double: it may be far
// past any integer.
double RickerHalfWidth(double length, double dt) {
    // Example: a length of 0.1 s at dt 0.002 s gives n = 25, so 51 samples from -0.05 to 0.05 s.
    return std::round(length / (2 * dt));
}

} // namespace

void CheckSampleInterval(double dt) {
    // Written with negations so that a NaN dt fails it.
    if (!(dt > 0) || !std::isfinite(dt))
        throw Error("The sample interval dt must be above 0 s (it is " + Number(dt) + " s)");
}

void CheckRickerFrequency(double frequency, double dt) {
    CheckSampleInterval(dt);
    const double nyquist = 1 / (2 * dt);
    if (!(frequency > 0) || !(frequency < nyquist))
        throw Error("The Ricker frequency " + Number(frequency) +
                    " Hz must be above 0 and below the Nyquist frequency " + Number(nyquist) + " Hz of dt " +
                    Number(dt) + " s");
}

void CheckWaveletLength(double length, double dt) {
    CheckSampleInterval(dt);
    // A length of at least 2 dt rounds to n of at least 1, so three samples at the least; NaN
    // fails the first test.
    if (!(length >= 2 * dt) || !std::isfinite(length))
        throw Error("The wavelet length " + Number(length) + " s must be at least 2 dt (" + Number(2 * dt) + " s)");
    CheckWaveletSampleCount(2 * RickerHalfWidth(length, dt) + 1,
                            "The wavelet length " + Number(length) + " s at dt " + Number(dt) + " s");
}

void CheckWaveletShape(const Wavelet& wavelet) {
    const std::size_t count = wavelet.size();
    if (wavelet.times.size() != count || count < 2)
        throw Error("The wavelet's samples are not at least 2 pairs of a time and an amplitude");
    CheckWaveletSampleCount(static_cast<double>(count),
                            "The wavelet of " + CountText(static_cast<double>(count)) + " samples");
    CheckSampleInterval(wavelet.dt);
    for (std::size_t k = 0; k < count; ++k) {
        // Each time must lie within a thousandth of dt of the first time plus k dt. Times printed
        // to a few digits still pass, but a skipped or repeated sample does not.
        const double expected = wavelet.times.front() + static_cast<double>(k) * wavelet.dt;
        if (!std::isfinite(wavelet.times[k]) ||
            !(std::fabs(wavelet.times[k] - expected) <= kStepTolerance * wavelet.dt))
            throw Error("The wavelet's time " + Number(wavelet.times[k]) + " s (sample " + std::to_string(k + 1) +
                        ") is not " + Number(expected) + " s, its first time plus " + std::to_string(k) +
                        " steps of dt " + Number(wavelet.dt) + " s");
        if (!std::isfinite(wavelet.amplitudes[k]))
            throw Error("The wavelet's amplitude at sample " + std::to_string(k + 1) + " is not a finite number");
    }
}

double RickerAt(double frequency, double t) {
    // With x = (pi f t)^2, (1 - 2x) e^-x peaks at 1 at t = 0 and crosses zero where x = 1/2.
    const double x = kPi * kPi * frequency * frequency * t * t;
    return (1 - 2 * x) * std::exp(-x);
}

Wavelet RickerWavelet(double frequency, double dt, double length) {
    CheckRickerFrequency(frequency, dt);
    CheckWaveletLength(length, dt);
    const long n = static_cast<long>(RickerHalfWidth(length, dt)); // within kMaxWaveletSamples
    Wavelet wavelet;
    wavelet.dt = dt;
    wavelet.times.reserve(static_cast<std::size_t>(2 * n + 1));
    wavelet.amplitudes.reserve(static_cast<std::size_t>(2 * n + 1));
    for (long k = -n; k <= n; ++k) {
        // k times dt rather than a running sum keeps t = 0 exact at the centre and the times
        // symmetric.
        const double t = static_cast<double>(k) * dt;
        wavelet.times.push_back(t);
        wavelet.amplitudes.push_back(RickerAt(frequency, t));
    }
    return wavelet;
}

double WaveletAt(const Wavelet& wavelet, double t) {
    if (wavelet.size() == 0) return 0;
    // position is the fractional sample index. Example: times[0] = -0.05 and dt 0.002 with t =
    // 0.001 give 25.5, halfway between samples 25 and 26.
    const double position = (t - wavelet.times.front()) / wavelet.dt;
    const double last = static_cast<double>(wavelet.size() - 1);
    // Within a hair of a sample it is that sample: times built as k * dt
    // come back through this division with a rounding error.
    const double nearest = std::round(position);
    if (std::fabs(position - nearest) < 1e-9) {
        if (nearest < 0 || nearest > last) return 0;
        return wavelet.amplitudes[static_cast<std::size_t>(nearest)];
    }
    // Off a sample, any time before the first or after the last sample reads as zero. Here
    // position is below last and not whole, so below + 1 stays in range.
    if (position < 0 || position > last) return 0;
    const auto below = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(below);
    return wavelet.amplitudes[below] * (1 - fraction) + wavelet.amplitudes[below + 1] * fraction;
}

Spectrum AmplitudeSpectrum(const Wavelet& wavelet, int count) {
    Spectrum spectrum;
    if (count < 2 || wavelet.size() == 0) return spectrum;
    const double nyquist = 1 / (2 * wavelet.dt);
    for (int i = 0; i < count; ++i) {
        // count frequencies from 0 to Nyquist inclusive. Example: count 3 at dt 0.002 s gives 0,
        // 125 and 250 Hz.
        const double f = nyquist * i / (count - 1);
        std::complex<double> sum = 0;
        for (std::size_t k = 0; k < wavelet.size(); ++k)
            sum += wavelet.amplitudes[k] * std::polar(1.0, -2 * kPi * f * wavelet.times[k]);
        spectrum.frequencies.push_back(f);
        spectrum.amplitudes.push_back(std::abs(sum));
    }
    double peak = 0;
    for (double a : spectrum.amplitudes) peak = std::max(peak, a);
    // Normalised so that the largest amplitude is 1; an all-zero wavelet stays all zero.
    if (peak > 0)
        for (double& a : spectrum.amplitudes) a /= peak;
    return spectrum;
}

double PeakFrequency(const Wavelet& wavelet) {
    constexpr int kSteps = 1025;
    // 1025 points make the frequency step Nyquist / 1024, and max_element takes the first maximum
    // when amplitudes tie.
    const Spectrum spectrum = AmplitudeSpectrum(wavelet, kSteps);
    const auto peak = std::max_element(spectrum.amplitudes.begin(), spectrum.amplitudes.end());
    // The spectrum is empty only when the wavelet has no samples, since the count here is fixed
    // above 2.
    if (peak == spectrum.amplitudes.end()) return 0;
    return spectrum.frequencies[static_cast<std::size_t>(peak - spectrum.amplitudes.begin())];
}

double WaveletSpan(const Wavelet& wavelet) {
    return wavelet.times.empty() ? 0 : wavelet.times.back() - wavelet.times.front();
}

} // namespace brimel
