#pragma once
// One pass over many values for up to four value ranges at once: for each
// range, how many values lie below it, and the values inside it, kept in
// their order of reading. The percentiles of large inputs use it to find a
// few ranks among the values without reordering or sorting them.
#include <cstddef>

namespace brimel {

struct ValueRange {
    double lo = 0, hi = 0; // inside: lo <= x <= hi; below: x < lo (a NaN is neither)
};

constexpr std::size_t kRangesPerPass = 4;

// The widest instructions the processor has (AVX2, four values at a time),
// or the portable ones; both give the same result, and the choice exists so
// that both can be checked.
enum class PassInstructions { Best, Portable };

// For ranges[0 .. count) (count <= kRangesPerPass): below[r] and inside[r],
// the inside values of range r written to kept + r * n. `kept` holds
// count * n values; only the first inside[r] of each part mean anything.
void CountAndKeepInRanges(const double* values, std::size_t n, const ValueRange* ranges, std::size_t count,
                          double* kept, std::size_t* below, std::size_t* inside,
                          PassInstructions instructions = PassInstructions::Best);

} // namespace brimel
