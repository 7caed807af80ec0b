/*
 * Checks the text-to-number readers: ParseFloat with a chosen decimal separator, its non-throwing
 * twin TryParseFloat, the range-based ParseFloatField and ParseInteger. A refused field raises
 * brimel::Error whose message quotes the whole field, and every field ParseFloat refuses must also
 * make TryParseFloat return false.
 */
#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/base/numbers.h"

namespace {

using brimel::ParseFloat;

// One accepted field: its text, the decimal separator, and the value it must yield.
struct GoodFloat {
    const char* text;
    char separator;
    double expected;
};

// Names each case by its quoted text and separator in the test output.
void PrintTo(const GoodFloat& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << " sep " << c.separator;
}

class ParseFloatAccepts : public ::testing::TestWithParam<GoodFloat> {};

TEST_P(ParseFloatAccepts, ReadsTheNumber) {
    const GoodFloat& c = GetParam();
    EXPECT_DOUBLE_EQ(ParseFloat(c.text, c.separator), c.expected) << c.text;
}

// Blanks and tabs around the number are trimmed, a leading '+' is allowed, either side of the
// separator may be empty but not both, and with ',' the exponent form still reads.
INSTANTIATE_TEST_SUITE_P(Fields, ParseFloatAccepts,
                         ::testing::Values(GoodFloat{"1670.000", '.', 1670}, GoodFloat{"-999.25", '.', -999.25},
                                           GoodFloat{"+2.5", '.', 2.5}, GoodFloat{"  42  ", '.', 42},
                                           GoodFloat{"\t7\t", '.', 7}, GoodFloat{"1e30", '.', 1e30},
                                           GoodFloat{"1.0000000150E+30", '.', 1.0000000150e30},
                                           GoodFloat{"2.5e-3", '.', 0.0025}, GoodFloat{".5", '.', 0.5},
                                           GoodFloat{"5.", '.', 5}, GoodFloat{"2,5", ',', 2.5},
                                           GoodFloat{"-1,25E2", ',', -125}, GoodFloat{"0", '.', 0}));

struct BadFloat {
    const char* text;
    char separator;
};

void PrintTo(const BadFloat& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << " sep " << c.separator;
}

class ParseFloatRejects : public ::testing::TestWithParam<BadFloat> {};

TEST_P(ParseFloatRejects, WithTheQuotedField) {
    const BadFloat& c = GetParam();
    try {
        ParseFloat(c.text, c.separator);
        FAIL() << "accepted \"" << c.text << "\"";
    } catch (const brimel::Error& error) {
        EXPECT_EQ(std::string(error.what()), "\"" + std::string(c.text) + "\" is an invalid float");
    }
    // The same input through the non-throwing reader, which must agree with the throwing one.
    double value = 0;
    EXPECT_FALSE(brimel::TryParseFloat(c.text, value, c.separator));
}

// Refused: the other separator, grouping marks, inner blanks or tabs, inf and nan, hex, an
// exponent without digits, two signs, and 1e400, which overflows a double.
INSTANTIATE_TEST_SUITE_P(Fields, ParseFloatRejects,
                         ::testing::Values(BadFloat{"", '.'}, BadFloat{"   ", '.'}, BadFloat{"abc", '.'},
                                           BadFloat{"1.5", ','}, BadFloat{"2,5", '.'}, BadFloat{"1,000.5", '.'},
                                           BadFloat{"1.000,5", ','}, BadFloat{"1000\t2000", '.'}, BadFloat{"1 2", '.'},
                                           BadFloat{"inf", '.'}, BadFloat{"nan", '.'}, BadFloat{"1e", '.'},
                                           BadFloat{"1e+", '.'}, BadFloat{".", '.'}, BadFloat{"+-1", '.'},
                                           BadFloat{"--1", '.'}, BadFloat{"0x10", '.'}, BadFloat{"1e400", '.'},
                                           BadFloat{"1.2.3", '.'}, BadFloat{"12a", '.'}));

TEST(ParseFloatField, TakesNoBlanks) {
    const std::string text = " 1.5";
    double value = 0;
    // Unlike ParseFloat, the range-based reader does not trim, so a leading blank fails while the
    // same text from its second character reads.
    EXPECT_FALSE(brimel::ParseFloatField(text.data(), text.data() + text.size(), '.', value));
    EXPECT_TRUE(brimel::ParseFloatField(text.data() + 1, text.data() + text.size(), '.', value));
    EXPECT_EQ(value, 1.5);
}

TEST(ParseInteger, ReadsWholeNumbersOnly) {
    EXPECT_EQ(brimel::ParseInteger("50"), 50);
    EXPECT_EQ(brimel::ParseInteger(" -3 "), -3);
    EXPECT_EQ(brimel::ParseInteger("+8"), 8);
    // Fractions, exponents, inner blanks and 99999999999, beyond a 32-bit int, are each refused
    // with the quoted text.
    for (const char* bad : {"", "2.5", "1e3", "abc", "99999999999", "+-1", "4 4"}) {
        try {
            brimel::ParseInteger(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const brimel::Error& error) {
            EXPECT_EQ(std::string(error.what()), "\"" + std::string(bad) + "\" is an invalid integer");
        }
    }
}

} // namespace
