#pragma once
// Convolution of a series with a wavelet, "same" length and centred: the
// wavelet's middle sample (index (m - 1) / 2) lands on each spike.
#include <vector>

namespace brimel {

std::vector<double> ConvolveSame(const std::vector<double>& series, const std::vector<double>& wavelet);

} // namespace brimel
