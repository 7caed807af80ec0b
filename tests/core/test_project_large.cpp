// A project far larger than one piece of a file read opens as its text does:
// the file is read in pieces and the well's curves kept outside the JSON tree,
// so a fault anywhere is named as in a text held whole, and every way of
// writing a sample reads as the tree would give it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/text/log_text.h"
#include "refusal.h"
#include "workspace_wells.h"

namespace {

using namespace brimel;
using brimel_test::Temp;
using Json = nlohmann::ordered_json;

// The example project (five curves of 3281 samples), one value to a line:
// over 400 KB, several of the 64 KB pieces a file is read in.
const Json& Example() {
    static const Json example = Json::parse(ReadWholeFile(std::string(BRIMEL_EXAMPLES) + "/synthetic-well.brimel"));
    return example;
}

// The example with the JSON value at `pointer` written as `token`.
std::string WithToken(const std::string& pointer, const std::string& token) {
    Json project = Example();
    const std::string marker = "\"@marker@\"";
    project[Json::json_pointer(pointer)] = "@marker@";
    std::string text = project.dump(1);
    text.replace(text.find(marker), marker.size(), token);
    return text;
}

// "line L, column C" of the byte before `end`, counted here by hand.
std::string PlaceBefore(const std::string& text, std::size_t end) {
    const std::size_t lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
    const std::size_t lineStart = text.rfind('\n', end - 1) + 1;
    return "line " + std::to_string(lines) + ", column " + std::to_string(end - lineStart);
}

constexpr std::size_t kTwoPieces = std::size_t{128} * 1024;

std::string Written(const std::string& text, const std::string& name) {
    const std::string path = (Temp().path / name).string();
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

// The refusal of `text` opened from a file, which must be the refusal of
// the same text in memory.
std::string FileRefusal(const std::string& text, const std::string& name) {
    const std::string path = Written(text, name);
    const std::string fromFile = RefusalOf([&] { LoadProject(path); });
    const std::string fromText = RefusalOf([&] { ParseProject(text, path); });
    EXPECT_EQ(fromFile, fromText);
    const std::string prefix = "Cannot open the project \"" + path + "\": ";
    return fromFile.rfind(prefix, 0) == 0 ? fromFile.substr(prefix.size()) : "not refused as a project: " + fromFile;
}

TEST(LargeProject, TheExampleSpansManyPiecesAndOpensFromAFileAsItsText) {
    const std::string text = Example().dump(1);
    ASSERT_GT(text.size(), 3 * kTwoPieces);
    const Workspace fromFile = LoadProject(Written(text, "example.brimel"));
    ASSERT_EQ(fromFile.LogCurves.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(fromFile.LogCurves[i], Example()["well"]["curves"][i].get<std::vector<double>>()) << "curve " << i;
    EXPECT_EQ(ProjectText(fromFile), ProjectText(ParseProject(text, "example.brimel")));
}

// A number the parser cannot hold, at the start of the file's first array
// and deep in the file: named by its field, before it was read, and by the
// line and column that hold it.
struct Overflow {
    const char* name;
    const char* pointer;
    const char* field;
};

class OverflowTest : public ::testing::TestWithParam<Overflow> {};

TEST_P(OverflowTest, IsPlacedByFieldLineAndColumn) {
    const std::string token = "1e999";
    const std::string text = WithToken(GetParam().pointer, token);
    const std::size_t end = text.find(token) + token.size();
    EXPECT_EQ(FileRefusal(text, std::string(GetParam().name) + ".brimel"),
              std::string(GetParam().field) + ": " + PlaceBefore(text, end) + ": number overflow parsing '1e999'");
}

INSTANTIATE_TEST_SUITE_P(LargeProject, OverflowTest,
                         ::testing::Values(Overflow{"first_depth", "/well/curves/0/0", "well.curves[0][0]"},
                                           Overflow{"past_two_pieces", "/well/curves/3/3000", "well.curves[3][3000]"},
                                           Overflow{"first_mean", "/interfaces/2/0", "interfaces[2][0]"}),
                         [](const ::testing::TestParamInfo<Overflow>& test) { return test.param.name; });

TEST(LargeProject, TheDeepOverflowIsPastTwoPieces) {
    const std::string text = WithToken("/well/curves/3/3000", "1e999");
    EXPECT_GT(text.find("1e999"), kTwoPieces);
}

// Texts longer than a piece, refused before they are read whole; the second
// is all escapes, which the search for long texts must follow (one that took
// each escaped quote for an end would let the parser read it whole).
struct LongText {
    const char* name;
    std::string token;
};

class LongTextTest : public ::testing::TestWithParam<LongText> {};

TEST_P(LongTextTest, IsRefusedBeforeItIsReadWhole) {
    const std::string text = WithToken("/synthetic/waveletFileName", GetParam().token);
    EXPECT_EQ(FileRefusal(text, std::string(GetParam().name) + ".brimel"),
              "synthetic.waveletFileName: a text of more than 24576 bytes, longer than the 4096 it may have");
}

INSTANTIATE_TEST_SUITE_P(LargeProject, LongTextTest,
                         ::testing::Values(LongText{"letters", '"' + std::string(70000, 'x') + '"'},
                                           LongText{"escapes", Json(std::string(35000, '"')).dump()}),
                         [](const ::testing::TestParamInfo<LongText>& test) { return test.param.name; });

// A sample that is not a number, anywhere in a curve, is named with what it is.
struct NotANumber {
    const char* name;
    const char* pointer;
    const char* token;
    const char* message;
};

class NotANumberTest : public ::testing::TestWithParam<NotANumber> {};

TEST_P(NotANumberTest, IsRefusedNamingTheSample) {
    const NotANumber& row = GetParam();
    EXPECT_EQ(FileRefusal(WithToken(row.pointer, row.token), std::string(row.name) + ".brimel"), row.message);
}

INSTANTIATE_TEST_SUITE_P(LargeProject, NotANumberTest,
                         ::testing::Values(NotANumber{"first_null", "/well/curves/1/0", "null",
                                                      "well.curves[1][0]: expected a number, found null"},
                                           NotANumber{"middle_true", "/well/curves/2/1500", "true",
                                                      "well.curves[2][1500]: expected a number, found boolean"},
                                           NotANumber{"last_object", "/well/curves/4/3280", "{}",
                                                      "well.curves[4][3280]: expected a number, found object"},
                                           NotANumber{"middle_array", "/well/curves/3/7", "[1]",
                                                      "well.curves[3][7]: expected a number, found array"},
                                           NotANumber{"middle_text", "/well/curves/3/2000", "\"nano\"",
                                                      "well.curves[3][2000]: expected a number, found string"}),
                         [](const ::testing::TestParamInfo<NotANumber>& test) { return test.param.name; });

// Every way a sample may be written reads as the same double.
struct SampleForm {
    const char* name;
    const char* token;
    double value;
};

class SampleFormTest : public ::testing::TestWithParam<SampleForm> {};

TEST_P(SampleFormTest, ReadsAsItsDouble) {
    const std::string path =
        Written(WithToken("/well/curves/4/1000", GetParam().token), std::string(GetParam().name) + ".brimel");
    const double read = LoadProject(path).LogCurves[4][1000];
    const double expected = GetParam().value;
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " for " << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    LargeProject, SampleFormTest,
    ::testing::Values(SampleForm{"integer", "75", 75.0}, SampleForm{"negative_integer", "-75", -75.0},
                      SampleForm{"minus_zero_integer", "-0", 0.0}, SampleForm{"minus_zero", "-0.0", -0.0},
                      SampleForm{"past_signed", "18446744073709551615", 18446744073709551615.0},
                      SampleForm{"denormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
                      SampleForm{"nan", "\"nan\"", std::numeric_limits<double>::quiet_NaN()},
                      SampleForm{"minus_nan", "\"-nan\"", -std::numeric_limits<double>::quiet_NaN()},
                      SampleForm{"minus_inf", "\"-inf\"", -std::numeric_limits<double>::infinity()}),
    [](const ::testing::TestParamInfo<SampleForm>& test) { return test.param.name; });

} // namespace
