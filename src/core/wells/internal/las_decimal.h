#pragma once
// The shape nearly every LAS data field has, "-1669.875" or "123,45": a sign,
// digits and one decimal mark, short enough to be converted exactly with one
// division. Reading it directly spares the general reader's passes over the
// field; any other field goes to the general reader, which gives the same
// value for this shape, since both round the decimal once, correctly.
#include <string_view>

namespace brimel {

struct PlainDecimal {
    double value = 0;
    char mark = 0; // the decimal mark written, '.' or ','; 0 for a whole number
};

// False when `field` is not of that shape or too long for the exact division.
// A comma counts as a mark only when `commaMayBeDecimal`.
bool ReadPlainDecimal(std::string_view field, bool commaMayBeDecimal, PlainDecimal& out);

} // namespace brimel
