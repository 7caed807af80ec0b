/*
 * Convolves a series with a wavelet and keeps the series' length. It adds a scaled copy of the
 * wavelet at each non-zero sample, with wavelet sample (m - 1) / 2 landing on that sample. Any
 * part of a copy that falls past either end of the series is dropped.
 */
#include "core/seismic/convolution.h"

#include <algorithm>
#include <cstddef>

namespace brimel {

std::vector<double> ConvolveSame(const std::vector<double>& series, const std::vector<double>& wavelet) {
    const auto n = static_cast<std::ptrdiff_t>(series.size());
    const auto m = static_cast<std::ptrdiff_t>(wavelet.size());
    const std::ptrdiff_t centre = (m - 1) / 2;
    std::vector<double> out(series.size(), 0.0);
    // A reflectivity series is mostly zeros where the log is flat: spread
    // only the spikes.
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const double spike = series[static_cast<std::size_t>(i)];
        if (spike == 0) continue;
        // first and last clip the wavelet's span, i - centre to i - centre + m - 1, to the output.
        // Example: m = 5 gives centre 2, and i = 0 writes out[0..2] from wavelet[2..4].
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, i - centre);
        const std::ptrdiff_t last = std::min<std::ptrdiff_t>(n - 1, i - centre + m - 1);
        for (std::ptrdiff_t k = first; k <= last; ++k)
            out[static_cast<std::size_t>(k)] += spike * wavelet[static_cast<std::size_t>(k - i + centre)];
    }
    return out;
}

} // namespace brimel
