/*
 * FormatGeneral writes a double with a given count of significant digits, in plain notation or
 * with an "E" exponent, and PadLeft and PadRight fill text with spaces. A table of exact value,
 * digit-count and string triples pins down where notation switches, how rounding carries and how
 * signs are handled; two plain tests cover the separator and padding.
 */
#include <gtest/gtest.h>

#include "core/base/format.h"

namespace {

using brimel::FormatGeneral;

// One row of the table: the value, the count of significant digits asked for, and the exact text
// expected.
struct FormatCase {
    double value;
    int digits;
    const char* expected;
};

// gtest uses this to print the parameter when a row fails, so the row shows value and digits
// instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " with " << c.digits << " digits";
}

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, WritesTheGeneralNumberFormat) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.digits), c.expected) << c.value << " with " << c.digits;
}

// Plain notation holds while the integer digits fit the digit count and the value is at least
// 1e-5: 2438 at 3 digits becomes 2.44E3, and 0.000001 becomes 1E-6. Rounding can carry into a new
// decade (999.96 at 4 becomes 1000, 9999.6 becomes 1E4). Trailing zeros are dropped, -0.0 prints
// as "0", digits above 17 act as 17, and 0 acts as 1.
INSTANTIATE_TEST_SUITE_P(Examples, FormatGeneralTest,
                         ::testing::Values(
                             // The worked examples of the number format.
                             FormatCase{0.4 / 49, 8, "0.0081632653"}, FormatCase{2.0 / 3, 3, "0.667"},
                             FormatCase{45, 15, "45"}, FormatCase{123456789, 8, "1.2345679E8"},
                             FormatCase{0.000012345, 3, "0.0000123"}, FormatCase{0.0000012345, 3, "1.23E-6"},
                             FormatCase{2438, 3, "2.44E3"},
                             // Zero, signs, and the bounds of plain notation.
                             FormatCase{0, 4, "0"}, FormatCase{-0.0, 4, "0"}, FormatCase{-2.5, 4, "-2.5"},
                             FormatCase{-2438, 3, "-2.44E3"}, FormatCase{999.96, 4, "1000"},
                             FormatCase{9999.6, 4, "1E4"}, FormatCase{1000, 4, "1000"}, FormatCase{10000, 4, "1E4"},
                             FormatCase{0.00001, 4, "0.00001"}, FormatCase{0.000001, 4, "1E-6"},
                             FormatCase{1e30, 4, "1E30"}, FormatCase{-1e-30, 15, "-1E-30"}, FormatCase{2100, 4, "2100"},
                             FormatCase{141.4213562, 4, "141.4"}, FormatCase{-999.26, 4, "-999.3"},
                             FormatCase{3048, 15, "3048"}, FormatCase{0.1, 17, "0.10000000000000001"},
                             FormatCase{0.1, 30, "0.10000000000000001"}, FormatCase{1.6, 0, "2"}));

// The separator replaces only the decimal point; an integer such as 45 has none to replace.
TEST(FormatGeneral, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(FormatGeneral(2.0 / 3, 3, ','), "0,667");
    EXPECT_EQ(FormatGeneral(0.0000012345, 3, ','), "1,23E-6");
    EXPECT_EQ(FormatGeneral(45, 15, ','), "45");
}

// Padding fills up to the width with spaces, and text already at or past the width comes back
// whole, even with width 0.
TEST(Padding, FillsWithSpacesAndNeverCuts) {
    EXPECT_EQ(brimel::PadLeft("12", 5), "   12");
    EXPECT_EQ(brimel::PadRight("12", 5), "12   ");
    EXPECT_EQ(brimel::PadLeft("123456", 3), "123456");
    EXPECT_EQ(brimel::PadRight("123456", 3), "123456");
    EXPECT_EQ(brimel::PadLeft("", 0), "");
}

} // namespace
