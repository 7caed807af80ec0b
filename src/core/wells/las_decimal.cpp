#include "core/wells/internal/las_decimal.h"

#include <cstdint>

namespace brimel {

namespace {

// Every whole number up to 2^53 and every power of ten up to 1e22 is a
// double exactly, so their quotient is rounded once: correctly.
constexpr int kLargestExactPower = 22;
constexpr double kPowersOfTen[kLargestExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr size_t kMostDigits = 15; // below 10^15 < 2^53, and at most 15 places after the mark
static_assert(kMostDigits <= kLargestExactPower, "every count of places has its power");

// Adds the digits from `p` on to `mantissa`; returns where they stop. More
// than 19 digits wrap around, but such a field is refused by its count.
const char* ReadDigits(const char* p, const char* end, std::uint64_t& mantissa) {
    for (; p < end && static_cast<unsigned char>(*p - '0') <= 9; ++p)
        mantissa = mantissa * 10 + static_cast<unsigned char>(*p - '0');
    return p;
}

} // namespace

bool ReadPlainDecimal(std::string_view field, bool commaMayBeDecimal, PlainDecimal& out) {
    const char* p = field.data();
    const char* const end = p + field.size();
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    std::uint64_t mantissa = 0;
    const char* const wholeBegin = p;
    p = ReadDigits(p, end, mantissa);
    size_t digits = static_cast<size_t>(p - wholeBegin), fractionDigits = 0;
    char mark = 0;
    if (p < end && (*p == '.' || (*p == ',' && commaMayBeDecimal))) {
        mark = *p++;
        const char* const fractionBegin = p;
        p = ReadDigits(p, end, mantissa);
        fractionDigits = static_cast<size_t>(p - fractionBegin);
        digits += fractionDigits;
    }
    // Anything else (an exponent, a second mark, a letter) is for the general reader.
    if (p != end || digits == 0 || digits > kMostDigits) return false;
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    out.value = negative ? -magnitude : magnitude;
    out.mark = mark;
    return true;
}

} // namespace brimel
