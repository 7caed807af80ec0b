#pragma once
// How much work a seismic computation may ask for. Every size is computed in
// double from the settings and checked here before anything is allocated, so
// that a step of 1e-300 s or a length of 1e9 s is refused with its true
// figure, never allocated, overflowed or convolved for minutes.
#include <string>

namespace brimel {

// A wavelet of a second at 0.1 ms has 10,001 samples; ordinary ones have a
// few hundred. A file or a Ricker past it is refused.
constexpr double kMaxWaveletSamples = 10001;
// Multiply-adds of one gather's convolutions (samples x wavelet samples x
// traces). ConvolveSame does about 4e8 a second on one busy core of a shared
// machine; the Synthetic page convolves two gathers a redraw, so 1e8 each
// keeps a redraw near half a second.
constexpr double kMaxConvolutionWork = 1e8;

// "10,000,001" for a whole count; "1.28e+299" past what digits can show.
std::string CountText(double count);

// Throws Error when `samples` (a count computed in double, possibly not even
// finite) is above kMaxWaveletSamples; `what` says whose samples they are
// ("The wavelet length 1e+09 s at dt 0.001 s").
void CheckWaveletSampleCount(double samples, const std::string& what);

// Throws Error when samples x waveletSamples x traces is above
// kMaxConvolutionWork, naming the three figures.
void CheckConvolutionWork(double samples, double waveletSamples, double traces);

} // namespace brimel
