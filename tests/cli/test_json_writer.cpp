// The batch program's JSON text: string escaping, numbers that read back to
// the same double, and commas placed by the writer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "cli/json_writer.h"

namespace brimel::cli {
namespace {

// Raw bytes in and the exact JSON text expected out, quotes included.
struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class JsonQuoteText : public testing::TestWithParam<QuoteCase> {};

TEST_P(JsonQuoteText, EscapesWhatJsonRequires) {
    EXPECT_EQ(JsonQuote(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonQuoteText,
                         testing::Values(QuoteCase{"Empty", "", "\"\""}, QuoteCase{"Plain", "Vp upper", "\"Vp upper\""},
                                         QuoteCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                                         QuoteCase{"SlashStaysAsIs", "us/ft", "\"us/ft\""},
                                         QuoteCase{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                                         QuoteCase{"NulByte", std::string("a\0b", 3), "\"a\\u0000b\""},
                                         QuoteCase{"OtherControls", "\x01\x1f", "\"\\u0001\\u001f\""},
                                         QuoteCase{"Delete", "\x7f", "\"\\u007f\""},
                                         QuoteCase{"TwoByteUtf8", "\xc2\xb5s/ft", "\"\xc2\xb5s/ft\""},
                                         QuoteCase{"ThreeByteUtf8", "\xe2\x82\xac", "\"\xe2\x82\xac\""},
                                         QuoteCase{"FourByteUtf8", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
                                         QuoteCase{"Latin1Byte", "\xb5s/ft", "\"\\u00b5s/ft\""},
                                         QuoteCase{"Latin1Letters", "Bl\xe5v\xe5g", "\"Bl\\u00e5v\\u00e5g\""},
                                         QuoteCase{"CutUtf8Sequence", "\xe2\x82", "\"\\u00e2\\u0082\""},
                                         QuoteCase{"OverlongUtf8", "\xc0\xaf", "\"\\u00c0\\u00af\""},
                                         QuoteCase{"Utf8Surrogate", "\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},
                                         QuoteCase{"BeyondUnicode", "\xf4\x90\x80\x80",
                                                   "\"\\u00f4\\u0090\\u0080\\u0080\""},
                                         QuoteCase{"StrayContinuationByte", "a\x80", "\"a\\u0080\""}),
                         [](const testing::TestParamInfo<QuoteCase>& test) { return std::string(test.param.name); });

// A double and the exact text JsonNumber must give for it.
struct NumberCase {
    const char* name;
    double number;
    std::string text;
};

class JsonNumberText : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberText, WritesSeventeenSignificantDigits) {
    EXPECT_EQ(JsonNumber(GetParam().number), GetParam().text);
}

// Seventeen significant digits show 0.1 as 0.10000000000000001. Whole values drop any fraction
// ("2438"), very small and very large ones use exponent form, and NaN and both infinities become
// null, since JSON has no numbers for them.
INSTANTIATE_TEST_SUITE_P(Cases, JsonNumberText,
                         testing::Values(NumberCase{"Zero", 0.0, "0"}, NumberCase{"Whole", 2438.0, "2438"},
                                         NumberCase{"Negative", -0.25, "-0.25"},
                                         NumberCase{"OneTenth", 0.1, "0.10000000000000001"},
                                         NumberCase{"Third", 1.0 / 3.0, "0.33333333333333331"},
                                         NumberCase{"Small", 1.5e-300, "1.5000000000000001e-300"},
                                         NumberCase{"Large", 6.02214076e23, "6.0221407599999999e+23"},
                                         NumberCase{"NotANumber", std::nan(""), "null"},
                                         NumberCase{"Infinity", std::numeric_limits<double>::infinity(), "null"},
                                         NumberCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), "null"}),
                         [](const testing::TestParamInfo<NumberCase>& test) { return std::string(test.param.name); });

// Values chosen to sit at the edges of the double range or one step from round numbers.
class JsonNumberRoundTrip : public testing::TestWithParam<double> {};

TEST_P(JsonNumberRoundTrip, ReadsBackToTheSameDouble) {
    const double number = GetParam();
    // strtod reading the text back must give the identical double; seventeen significant digits
    // are enough for every finite double.
    EXPECT_EQ(std::strtod(JsonNumber(number).c_str(), nullptr), number);
}

// These include the smallest normal double, the smallest denormal, the largest double, and the
// neighbours just above 1 and just below 2438.
INSTANTIATE_TEST_SUITE_P(Cases, JsonNumberRoundTrip,
                         testing::Values(0.1, 2.0 / 3.0, -0.0812345678901234, 2.2250738585072014e-308,
                                         std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                         std::nextafter(1.0, 2.0), std::nextafter(2438.0, 0.0)));

// The caller never writes commas; the writer places one before each member or item after the first
// in its object or array.
TEST(JsonWriter, PlacesCommasBetweenMembersAndItems) {
    JsonWriter json;
    json.beginObject();
    json.member("name", "shale/sand");
    json.member("count", 3);
    // 4294967295 lies past the 32-bit signed range and must still print as a whole number.
    json.member("big", static_cast<std::int64_t>(4294967295LL));
    json.member("ratio", 0.5);
    // An empty optional writes null, and a filled one writes its number.
    json.member("missing", std::optional<double>());
    json.member("given", std::optional<double>(1.25));
    json.key("empty");
    // An empty list writes [], and a filled one uses the same seventeen-digit form as single
    // numbers.
    json.numberArray({});
    json.key("rpp");
    json.numberArray({0.1, -0.5});
    // key returns the writer, so the array can be opened on the same line.
    json.key("nested").beginArray();
    json.beginObject();
    json.endObject();
    json.null();
    json.beginArray();
    json.value("x");
    json.endArray();
    json.endArray();
    json.endObject();
    EXPECT_EQ(json.text(),
              "{\"name\":\"shale/sand\",\"count\":3,\"big\":4294967295,\"ratio\":0.5,\"missing\":null,"
              "\"given\":1.25,\"empty\":[],\"rpp\":[0.10000000000000001,-0.5],\"nested\":[{},null,[\"x\"]]}");
}

TEST(JsonWriter, EscapesKeysAsWellAsValues) {
    JsonWriter json;
    json.beginObject();
    // Keys go through the same escaping as values: quote, newline and a lone high byte all come
    // out escaped.
    json.member("a\"\n\xb5", "\t");
    json.endObject();
    EXPECT_EQ(json.text(), "{\"a\\\"\\n\\u00b5\":\"\\t\"}");
}

} // namespace
} // namespace brimel::cli
