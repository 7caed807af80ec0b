#pragma once
// A wavelet sampled every dt: the Ricker of a peak frequency, or one read from
// a file. Times are in seconds.
#include <cstddef>
#include <vector>

namespace brimel {

struct Wavelet {
    double dt = 0;
    std::vector<double> times;      // times[k] = times[0] + k * dt
    std::vector<double> amplitudes; // one per time
    std::size_t size() const { return amplitudes.size(); }
};

// Refusals shared by every wavelet and gather (Error, with the values named).
void CheckSampleInterval(double dt);                    // dt > 0
void CheckRickerFrequency(double frequency, double dt); // 0 < f < 1/(2 dt)
// length >= 2 dt, and a Ricker of it at dt within kMaxWaveletSamples.
void CheckWaveletLength(double length, double dt);
// A wavelet as kept (from a file or a project): 2 to kMaxWaveletSamples
// samples, a finite dt above 0, and times[k] = times[0] + k dt (within 0.1% of
// dt, the rounding of printed times), every value finite.
void CheckWaveletShape(const Wavelet& wavelet);

// w(t) = (1 - 2 pi^2 f^2 t^2) exp(-pi^2 f^2 t^2) at t = k dt, k = -n..n,
// n = round(length / (2 dt)): an odd count with the peak 1 at t = 0.
double RickerAt(double frequency, double t);
Wavelet RickerWavelet(double frequency, double dt, double length);

// The wavelet at any time, linear between its samples and 0 outside them.
double WaveletAt(const Wavelet& wavelet, double t);

// The amplitude spectrum |W(f)| at `count` frequencies from 0 to the Nyquist
// frequency, relative to its peak, for the wavelet's small plot.
struct Spectrum {
    std::vector<double> frequencies, amplitudes;
};
Spectrum AmplitudeSpectrum(const Wavelet& wavelet, int count = 129);

// What a wavelet file stands for in the Ricker's fields: the frequency of
// its spectrum's peak (to a Nyquist / 1024 step; a Ricker's is its
// frequency) and its length, first sample to last.
double PeakFrequency(const Wavelet& wavelet);
double WaveletSpan(const Wavelet& wavelet);

} // namespace brimel
