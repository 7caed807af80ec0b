/*
 * Formats counts for messages and refuses wavelet sizes and convolution work above the limits.
 * Every figure is taken in double, so a huge or non-finite request is reported with its true
 * value.
 */
#include "core/seismic/seismic_limits.h"

#include <cmath>
#include <cstdint>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

// Whole numbers up to here print every digit exactly.
constexpr double kLargestGroupedCount = 1e15;

} // namespace

std::string CountText(double count) {
    // A count at or past kLargestGroupedCount, or one that is not finite (NaN fails the
    // comparison), falls back to four significant digits.
    if (!(std::fabs(count) < kLargestGroupedCount)) return FormatGeneral(count, 4);
    const auto whole = static_cast<std::int64_t>(std::llround(count));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Commas go in from the right every three digits: 10000001 gives 10,000,001, and a count of
    // three digits or fewer gets none.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (whole < 0 ? "-" : "") + digits;
}

void CheckWaveletSampleCount(double samples, const std::string& what) {
    // A NaN count fails this comparison and so throws.
    if (samples <= kMaxWaveletSamples) return;
    throw Error(what + " makes a wavelet of " + CountText(samples) + " samples; at most " +
                CountText(kMaxWaveletSamples) + " are made");
}

void CheckConvolutionWork(double samples, double waveletSamples, double traces) {
    const double work = samples * waveletSamples * traces;
    // As above, a NaN product fails the comparison and is refused.
    if (work <= kMaxConvolutionWork) return;
    throw Error("The synthetic would take " + CountText(work) + " multiply-adds (" + CountText(traces) +
                (traces == 1 ? " trace of " : " traces of ") + CountText(samples) + " samples, a wavelet of " +
                CountText(waveletSamples) + " samples); at most " + CountText(kMaxConvolutionWork) +
                " keep a redraw under a second: use a larger dt, a shorter wavelet or fewer angles");
}

} // namespace brimel
