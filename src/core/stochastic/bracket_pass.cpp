#include "core/stochastic/bracket_pass.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace brimel {

namespace {

// R ranges in one pass, without branches on the data, which would
// mispredict about half the time.
template <std::size_t R>
// NOLINTNEXTLINE(readability-non-const-parameter): `kept` is written; a dependent index hides the write
void PassPortable(const double* values, std::size_t n, const ValueRange* ranges, double* kept, std::size_t* below,
                  std::size_t* inside) {
    std::array<std::size_t, R> countBelow{}, countInside{};
    for (std::size_t i = 0; i < n; ++i) {
        const double x = values[i];
        // Unrolled, the counts stay in registers.
#pragma GCC unroll 4
        for (std::size_t r = 0; r < R; ++r) {
            countBelow[r] += x < ranges[r].lo;
            kept[r * n + countInside[r]] = x;
            countInside[r] += (x >= ranges[r].lo) & // NOLINT(clang-diagnostic-bitwise-instead-of-logical): no branch
                              (x <= ranges[r].hi);
        }
    }
    for (std::size_t r = 0; r < R; ++r) {
        below[r] = countBelow[r];
        inside[r] = countInside[r];
    }
}

#if defined(__x86_64__)

// For each 4-bit mask of kept lanes, the 32-bit lane indices that move the
// kept doubles to the front, in order.
struct PackTable {
    alignas(32) std::int32_t lanes[16][8];
};

constexpr PackTable MakePackTable() {
    PackTable table{};
    for (int mask = 0; mask < 16; ++mask) {
        std::size_t next = 0;
        for (int lane = 0; lane < 4; ++lane) {
            if (((mask >> lane) & 1) == 0) continue;
            table.lanes[mask][2 * next] = 2 * lane;
            table.lanes[mask][2 * next + 1] = 2 * lane + 1;
            ++next;
        }
    }
    return table;
}

constexpr PackTable kPackTable = MakePackTable();

// Four values at a time: each range's inside values are packed to the front
// of a vector and stored whole at the range's next free place. Its lanes
// past the kept ones land where later values will be written, and never
// past the part: the kept count never exceeds the values read.
template <std::size_t R>
[[gnu::target("avx2,popcnt")]] void PassAvx2(const double* values, std::size_t n, const ValueRange* ranges,
                                             double* kept, std::size_t* below, std::size_t* inside) {
    __m256d lo[R], hi[R];  // NOLINT(modernize-avoid-c-arrays): std::array drops the vector types' attributes
    __m256i belowLanes[R]; // NOLINT(modernize-avoid-c-arrays): per lane, the count below (less a true compare, -1)
    std::array<std::size_t, R> countInside{};
    for (std::size_t r = 0; r < R; ++r) {
        lo[r] = _mm256_set1_pd(ranges[r].lo);
        hi[r] = _mm256_set1_pd(ranges[r].hi);
        belowLanes[r] = _mm256_setzero_si256();
    }
    const std::size_t whole = n - n % 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        const __m256d x = _mm256_loadu_pd(values + i);
#pragma GCC unroll 4
        for (std::size_t r = 0; r < R; ++r) {
            const __m256d isBelow = _mm256_cmp_pd(x, lo[r], _CMP_LT_OQ);
            belowLanes[r] = _mm256_sub_epi64(belowLanes[r], _mm256_castpd_si256(isBelow));
            const __m256d isInside =
                _mm256_and_pd(_mm256_cmp_pd(x, lo[r], _CMP_GE_OQ), _mm256_cmp_pd(x, hi[r], _CMP_LE_OQ));
            const int mask = _mm256_movemask_pd(isInside);
            const __m256i order = _mm256_load_si256(reinterpret_cast<const __m256i*>(kPackTable.lanes[mask]));
            const __m256d packed = _mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(x), order));
            _mm256_storeu_pd(kept + r * n + countInside[r], packed);
            countInside[r] += static_cast<std::size_t>(_mm_popcnt_u32(static_cast<unsigned>(mask)));
        }
    }
    for (std::size_t r = 0; r < R; ++r) {
        alignas(32) std::int64_t lanes[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), belowLanes[r]);
        std::size_t countBelow = static_cast<std::size_t>(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
        for (std::size_t i = whole; i < n; ++i) {
            const double x = values[i];
            countBelow += x < ranges[r].lo;
            if (x >= ranges[r].lo && x <= ranges[r].hi) kept[r * n + countInside[r]++] = x;
        }
        below[r] = countBelow;
        inside[r] = countInside[r];
    }
}

bool HasAvx2() {
    static const bool available = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    return available;
}

#endif

template <std::size_t R>
void Pass(const double* values, std::size_t n, const ValueRange* ranges, double* kept, std::size_t* below,
          std::size_t* inside, PassInstructions instructions) {
#if defined(__x86_64__)
    if (instructions == PassInstructions::Best && HasAvx2()) return PassAvx2<R>(values, n, ranges, kept, below, inside);
#else
    (void)instructions;
#endif
    PassPortable<R>(values, n, ranges, kept, below, inside);
}

} // namespace

void CountAndKeepInRanges(const double* values, std::size_t n, const ValueRange* ranges, std::size_t count,
                          double* kept, std::size_t* below, std::size_t* inside, PassInstructions instructions) {
    switch (count) {
    case 0: return;
    case 1: return Pass<1>(values, n, ranges, kept, below, inside, instructions);
    case 2: return Pass<2>(values, n, ranges, kept, below, inside, instructions);
    case 3: return Pass<3>(values, n, ranges, kept, below, inside, instructions);
    default: return Pass<kRangesPerPass>(values, n, ranges, kept, below, inside, instructions);
    }
}

} // namespace brimel
