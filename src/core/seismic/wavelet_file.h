#pragma once
// A wavelet kept as text: one sample a line, time in s then amplitude, the two
// separated by blanks, a tab or a comma. Blank lines and lines starting with
// '#' are skipped.
#include <string>

#include "core/seismic/wavelet.h"

namespace brimel {

// `name` is the file name the messages give. Throws Error naming the line when
// a line is not two numeric columns, when there are fewer than two samples, or
// when the times do not increase by an even step (each within 0.1% of the
// first), when a step is not finite, or past kMaxWaveletSamples samples
// (refused at the first line past it).
Wavelet ParseWaveletText(const std::string& text, const std::string& name);
// Reads the file whole, then parses it; a file that cannot be read, or of
// more than 16 MiB, is named.
Wavelet ReadWaveletFile(const std::string& path);

} // namespace brimel
