// brimel-cli rpt: the printed template is the core's, with the defaults the
// usage states, and every bad value is refused naming its option.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"

namespace brimel::cli {
namespace {

using Words = std::vector<std::string>;

// `args` with each option of `changes` (pairs of option and value) set:
// replaced where given, added where not.
Words Join(Words args, const Words& changes) {
    // Pairs are read two at a time, so a trailing odd word in `changes` is ignored.
    for (std::size_t k = 0; k + 1 < changes.size(); k += 2) {
        // Only the first occurrence of the option is looked for. Its value is taken to be the next
        // word.
        auto at = std::find(args.begin(), args.end(), changes[k]);
        if (at == args.end()) {
            // An absent option goes at the end. For example, Join(kSoftSand, {"--sw", "1.01"})
            // appends both words, while {"--brine", "36.6,1.05"} overwrites "2.8,1.05" in place.
            args.push_back(changes[k]);
            args.push_back(changes[k + 1]);
        } else {
            *(at + 1) = changes[k + 1];
        }
    }
    return args;
}

// The reference quartz sand.
const Words kSoftSand{"--model",        "soft-sand", "--mineral",  "36.6,45,2.65", "--phic",  "0.4",
                      "--coordination", "8.6",       "--pressure", "25",           "--brine", "2.8,1.05"};

// Runs rpt with stdout captured, expects exit code 0, and parses everything printed as one JSON
// document.
nlohmann::json Printed(const Words& args) {
    testing::internal::CaptureStdout();
    const int code = RunRpt(args);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    return nlohmann::json::parse(out);
}

TEST(RptCommand, PrintsTheReferenceSandWithTheDefaults) {
    const nlohmann::json t = Printed(kSoftSand);
    // --porosity 0:0.4:0.05 and --sw 1 unless given.
    ASSERT_EQ(t["dry"].size(), 9u);
    // The default grid 0:0.4:0.05 holds 9 points, 0, 0.05, …, 0.4. The last is compared exactly,
    // so it has to be 0.4 itself.
    EXPECT_EQ(t["dry"][8]["porosity"].get<double>(), 0.4);
    // Index 4 is porosity 0.2.
    EXPECT_NEAR(t["dry"][4]["k"].get<double>(), 6.5501383, 1e-6);
    EXPECT_NEAR(t["dry"][4]["g"].get<double>(), 7.4837028, 1e-6);
    ASSERT_EQ(t["lines"].size(), 1u);
    EXPECT_EQ(t["lines"][0]["sw"].get<double>(), 1.0);
    const nlohmann::json& p = t["lines"][0]["points"][4];
    EXPECT_NEAR(p["vp"].get<double>(), 3219.7239, 1e-4);
    EXPECT_NEAR(p["vs"].get<double>(), 1792.1746, 1e-4);
    // Brine-saturated bulk density at porosity 0.2 is 0.8 * 2.65 + 0.2 * 1.05 = 2.12 + 0.21 =
    // 2.33.
    EXPECT_NEAR(p["density"].get<double>(), 2.33, 1e-12);
    // Acoustic impedance is density times Vp, and Vp/Vs is the plain ratio of the two velocities
    // printed above.
    EXPECT_NEAR(p["ai"].get<double>(), 2.33 * 3219.7239, 1e-3);
    EXPECT_NEAR(p["vpvs"].get<double>(), 3219.7239 / 1792.1746, 1e-7);
}

TEST(RptCommand, ConstantCementRunsToPhiBWithTheCementOfTheMineral) {
    // No --cement is given, so the cement takes the mineral's moduli. "--sw 1,0" asks for two
    // lines, and Sw below 1 needs --hydrocarbon.
    const Words args{
        "--model",       "constant-cement", "--mineral", "36.6,45,2.65", "--phic", "0.4",     "--coordination",
        "8.6",           "--pressure",      "25",        "--phib",       "0.37",   "--brine", "2.8,1.05",
        "--hydrocarbon", "0.05,0.2",        "--sw",      "1,0"};
    const nlohmann::json t = Printed(args);
    // The grid still has 9 points but is capped at phib: 0 to 0.35 in steps of 0.05, then 0.37 as
    // the ninth. Index 5 is porosity 0.25.
    ASSERT_EQ(t["dry"].size(), 9u);
    EXPECT_EQ(t["dry"][8]["porosity"].get<double>(), 0.37);
    EXPECT_NEAR(t["dry"][5]["k"].get<double>(), 15.259226, 1e-6);
    EXPECT_NEAR(t["lines"][0]["points"][5]["vp"].get<double>(), 4441.4017, 1e-4);
    EXPECT_EQ(t["lines"][1]["sw"].get<double>(), 0.0);
    // Coating cement gives a softer frame than cement at the contacts.
    const nlohmann::json coat = Printed(Join(args, {"--scheme", "coat"}));
    EXPECT_LT(coat["dry"][5]["k"].get<double>(), 15.259226 - 1);
}

// One refused value: the test name, the option changes joined onto kSoftSand, and the start the
// error message must have.
struct RefusalRow {
    const char* name;
    Words args;
    const char* messageStart;
};

// Lets gtest print a row by its name in failure output.
void PrintTo(const RefusalRow& row, std::ostream* os) {
    *os << row.name;
}

// gtest test names must be made of letters, digits and underscores, which each row's name keeps
// to.
std::string RowName(const testing::TestParamInfo<RefusalRow>& row) {
    return row.param.name;
}

class RptBadValue : public testing::TestWithParam<RefusalRow> {};

TEST_P(RptBadValue, IsAnInputErrorNamingTheOption) {
    try {
        // Capture starts before the run so the catch block can check that nothing reached stdout
        // before the refusal.
        testing::internal::CaptureStdout();
        RunRpt(Join(kSoftSand, GetParam().args));
        // Capture is ended here too, because FAIL returns from the test.
        testing::internal::GetCapturedStdout();
        FAIL() << "no input error";
    } catch (const InputError& e) {
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, ""); // nothing half-printed
        // Comparing a prefix of e.what() lets the message carry more text. A message shorter than
        // the expected start fails, since substr then returns the whole message.
        EXPECT_EQ(std::string(e.what()).substr(0, std::string(GetParam().messageStart).size()), GetParam().messageStart)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rpt, RptBadValue,
    testing::Values(
        RefusalRow{"SlipPastOne", {"--slip", "1.01"}, "--slip: The slip factor 1.01"},
        RefusalRow{"SlipBelowZero", {"--slip", "-0.01"}, "--slip: The slip factor -0.01"},
        RefusalRow{"SwPastOne", {"--sw", "1.01"}, "--sw: The Sw 1.01 is outside [0, 1]"},
        RefusalRow{"SwBelowZero", {"--sw", "1,-0.01", "--hydrocarbon", "0.05,0.2"}, "--sw: The Sw -0.01"},
        RefusalRow{"PorosityPastPhic", {"--porosity", "0:0.41:0.05"}, "--porosity: The porosity 0.41 is outside"},
        RefusalRow{"PorosityBelowZero", {"--porosity", "-0.05:0.4:0.05"}, "--porosity: The porosity -0.05"},
        RefusalRow{"ZeroStep", {"--porosity", "0:0.4:0"}, "--porosity: The porosity step 0 is not above 0"},
        RefusalRow{"BrineAsStiffAsTheMineral", {"--brine", "36.6,1.05"}, "--brine: The brine modulus 36.6"},
        RefusalRow{"HydrocarbonAsStiffAsTheMineral", {"--hydrocarbon", "40,0.2"}, "--hydrocarbon: The hydrocarbon"},
        RefusalRow{"MineralShearZero", {"--mineral", "36.6,0,2.65"}, "--mineral: The mineral G 0 GPa"}),
    RowName);

TEST(RptCommand, PackValuesAreRefusedNamingTheirOption) {
    // The base omits the pack options, so each row supplies all three with exactly one bad value.
    const Words base{"--model", "soft-sand", "--mineral", "36.6,45,2.65", "--brine", "2.8,1.05"};
    const std::vector<std::pair<Words, std::string>> rows{
        {{"--phic", "1", "--coordination", "8.6", "--pressure", "25"}, "--phic: The critical porosity 1"},
        {{"--phic", "0.4", "--coordination", "0", "--pressure", "25"}, "--coordination: The coordination number 0"},
        {{"--phic", "0.4", "--coordination", "8.6", "--pressure", "0"}, "--pressure: The effective pressure 0 MPa"},
    };
    for (const auto& [args, start] : rows) {
        try {
            RunRpt(Join(base, args));
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining rows.
            ADD_FAILURE() << start << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, start.size()), start) << e.what();
        }
    }
}

TEST(RptCommand, CementValuesAreRefusedNamingTheirOption) {
    const Words cement = {"--model", "constant-cement", "--mineral", "36.6,45,2.65", "--phic",  "0.4", "--coordination",
                          "8.6",     "--pressure",      "25",        "--brine",      "2.8,1.05"};
    const std::vector<std::pair<Words, std::string>> rows{
        {{"--phib", "0.4"}, "--phib: The cemented porosity phi_b 0.4 is not below the critical porosity 0.4"},
        {{"--phib", "0.37", "--cement", "0,45"}, "--cement: The cement K 0 GPa"},
        {{"--phib", "0.3", "--porosity", "0:0.31:0.05"}, "--porosity: The porosity 0.31 is outside [0, 0.3]"},
    };
    for (const auto& [args, start] : rows) {
        try {
            RunRpt(Join(cement, args));
            ADD_FAILURE() << start << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, start.size()), start) << e.what();
        }
    }
}

// These combinations are refused as UsageError, not InputError: the error lies in which options
// are given together or how one is spelled, not in a value's range.
TEST(RptCommand, WrongShapesAreUsageErrors) {
    EXPECT_THROW(RunRpt(Join(kSoftSand, {"--phib", "0.3"})), UsageError);       // cement of a sand
    EXPECT_THROW(RunRpt(Join(kSoftSand, {"--sw", "0.5"})), UsageError);         // no hydrocarbon
    EXPECT_THROW(RunRpt(Join(kSoftSand, {"--mixing", "brie"})), UsageError);    // not a template's law
    EXPECT_THROW(RunRpt(Join(kSoftSand, {"--porosity", "0:0.4"})), UsageError); // not FROM:TO:STEP
    // An unknown model, and no pack or fluid options either.
    EXPECT_THROW(RunRpt({"--model", "shaly-sand", "--mineral", "36.6,45,2.65"}), UsageError);
}

} // namespace
} // namespace brimel::cli
