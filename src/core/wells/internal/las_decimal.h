#pragma once
// The shape nearly every LAS data field has, "-1669.875" or "123,45": a sign,
// digits and one decimal mark, short enough to be converted exactly with one
// division. Reading it directly spares the general reader's passes over the
// field; any other field goes to the general reader, which gives the same
// value for this shape, since both round the decimal once, correctly.
// Inline, since it runs once for every field of a file.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brimel {

struct PlainDecimal {
    double value = 0;
    char mark = 0; // the decimal mark written, '.' or ','; 0 for a whole number
};

namespace las_decimal {

// Every whole number up to 2^53 and every power of ten up to 1e22 is a
// double exactly, so their quotient is rounded once: correctly.
constexpr int kLargestExactPower = 22;
constexpr double kPowersOfTen[kLargestExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::size_t kMostDigits = 15; // below 10^15 < 2^53, and at most 15 places after the mark
static_assert(kMostDigits <= kLargestExactPower, "every count of places has its power");

// Adds the digits from `p` on to `mantissa`; returns where they stop. More
// than 19 digits wrap around, but such a field is refused by its count.
inline const char* ReadDigits(const char* p, const char* end, std::uint64_t& mantissa) {
    for (; p < end && static_cast<unsigned char>(*p - '0') <= 9; ++p)
        mantissa = mantissa * 10 + static_cast<unsigned char>(*p - '0');
    return p;
}

} // namespace las_decimal

// Reads the plain decimal that begins at `p`, and returns where its shape
// ends: the field is a plain decimal, in `out`, when it ends there and
// `valid` is set. The bytes before the returned place are all sign, digits
// or mark, so a caller looking for the field's end may go on from there.
inline const char* ScanPlainDecimal(const char* p, const char* end, bool commaMayBeDecimal, PlainDecimal& out,
                                    bool& valid) {
    using namespace las_decimal;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    std::uint64_t mantissa = 0;
    const char* const wholeBegin = p;
    p = ReadDigits(p, end, mantissa);
    std::size_t digits = static_cast<std::size_t>(p - wholeBegin), fractionDigits = 0;
    char mark = 0;
    if (p < end && (*p == '.' || (*p == ',' && commaMayBeDecimal))) {
        mark = *p++;
        const char* const fractionBegin = p;
        p = ReadDigits(p, end, mantissa);
        fractionDigits = static_cast<std::size_t>(p - fractionBegin);
        digits += fractionDigits;
    }
    valid = digits != 0 && digits <= kMostDigits;
    if (!valid) return p;
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    out.value = negative ? -magnitude : magnitude;
    out.mark = mark;
    return p;
}

// False when `field` is not of that shape or too long for the exact division.
// A comma counts as a mark only when `commaMayBeDecimal`. Anything else in
// the field (an exponent, a second mark, a letter) is for the general reader.
inline bool ReadPlainDecimal(std::string_view field, bool commaMayBeDecimal, PlainDecimal& out) {
    const char* const end = field.data() + field.size();
    bool valid = false;
    return ScanPlainDecimal(field.data(), end, commaMayBeDecimal, out, valid) == end && valid;
}

} // namespace brimel
