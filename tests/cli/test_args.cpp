// The batch program's argument parsing: how words split into options and
// positional arguments, and the typed values read from them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cli/args.h"

namespace brimel::cli {
namespace {

// "--vp" and "-n" take a value; the false marks "--values" as a flag, which the cases below expect
// to hold an empty value when given.
const std::vector<OptionSpec> kSpecs = {{"--vp"}, {"-n"}, {"--values", false}};

// Describes one parse: the words given, the positional words expected in order, the options
// expected with their values, and the options that must not be found.
struct SplitCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options; // name, value
    std::vector<std::string> absent;
};

class ParseArgsSplit : public testing::TestWithParam<SplitCase> {};

// Each expected option is checked through has, get and require, which must all agree; each absent
// option must fail has and get no value from get.
TEST_P(ParseArgsSplit, SplitsOptionsAndPositionalArguments) {
    const SplitCase& c = GetParam();
    const ParsedArgs parsed = ParseArgs(c.args, kSpecs);
    EXPECT_EQ(parsed.positional, c.positional);
    for (const auto& [option, value] : c.options) {
        ASSERT_TRUE(parsed.has(option)) << option;
        EXPECT_EQ(parsed.get(option), value) << option;
        EXPECT_EQ(parsed.require(option), value) << option;
    }
    for (const std::string& option : c.absent) {
        EXPECT_FALSE(parsed.has(option)) << option;
        EXPECT_EQ(parsed.get(option), std::nullopt) << option;
    }
}

// A value may be the next word or follow the first '=', and it may be empty or contain more '='. A
// value-taking option consumes the next word even when that word names another option, which then
// stays absent. A word that reads as a number, or a lone '-', is positional. Positional words keep
// their order among the options.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseArgsSplit,
    testing::Values(SplitCase{"Empty", {}, {}, {}, {"--vp", "-n", "--values"}},
                    SplitCase{"SeparateValue", {"--vp", "2438"}, {}, {{"--vp", "2438"}}, {"-n"}},
                    SplitCase{"ValueAfterEquals", {"--vp=2438"}, {}, {{"--vp", "2438"}}, {}},
                    SplitCase{"EmptyValueAfterEquals", {"--vp="}, {}, {{"--vp", ""}}, {}},
                    SplitCase{"EqualsInsideValue", {"--vp=a=b"}, {}, {{"--vp", "a=b"}}, {}},
                    SplitCase{
                        "ValueMayLookLikeAnOption", {"--vp", "--values"}, {}, {{"--vp", "--values"}}, {"--values"}},
                    SplitCase{"NegativeValue", {"-n", "-5"}, {}, {{"-n", "-5"}}, {}},
                    SplitCase{"Flag", {"--values"}, {}, {{"--values", ""}}, {"--vp"}},
                    SplitCase{"NegativeNumbersArePositional", {"-0.4", "-.5", "-3"}, {"-0.4", "-.5", "-3"}, {}, {}},
                    SplitCase{"LoneDashIsPositional", {"-"}, {"-"}, {}, {}},
                    SplitCase{"Mixed",
                              {"well.las", "--vp", "1", "x", "--values", "-n=7"},
                              {"well.las", "x"},
                              {{"--vp", "1"}, {"--values", ""}, {"-n", "7"}},
                              {}}),
    [](const testing::TestParamInfo<SplitCase>& test) { return std::string(test.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class ParseArgsUsageError : public testing::TestWithParam<UsageCase> {};

// The parse must throw a UsageError with exactly the given message; a parse that returns normally
// reaches FAIL.
TEST_P(ParseArgsUsageError, NamesTheOption) {
    const UsageCase& c = GetParam();
    try {
        ParseArgs(c.args, kSpecs);
        FAIL() << "no usage error";
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// An unknown option is named without its '=value'. A repeat is caught even when one use has '='
// and the other a separate word. A flag given a value is an error, and so is a value-taking option
// at the end of the words.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseArgsUsageError,
    testing::Values(UsageCase{"Unknown", {"--vs", "1"}, "unknown option --vs"},
                    UsageCase{"UnknownWithEquals", {"--vs=1"}, "unknown option --vs"},
                    UsageCase{"UnknownShort", {"-x"}, "unknown option -x"},
                    UsageCase{"Repeated", {"--vp", "1", "--vp", "2"}, "option --vp given twice"},
                    UsageCase{"RepeatedFlag", {"--values", "--values"}, "option --values given twice"},
                    UsageCase{"RepeatedInOtherForm", {"--vp=1", "--vp", "2"}, "option --vp given twice"},
                    UsageCase{"FlagWithValue", {"--values=yes"}, "option --values takes no value"},
                    UsageCase{"MissingValueAtEnd", {"x", "--vp"}, "option --vp needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// require turns a missing option into a UsageError naming it, rather than an empty value.
TEST(ParsedArgs, RequireOfAMissingOptionIsAUsageError) {
    const ParsedArgs parsed = ParseArgs({"--vp", "1"}, kSpecs);
    try {
        parsed.require("-n");
        FAIL() << "no usage error";
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), "missing option -n");
    }
}

struct HelpCase {
    std::vector<std::string> args;
    bool wanted;
};

class WantsHelpWords : public testing::TestWithParam<HelpCase> {};

TEST_P(WantsHelpWords, SeesHelpAnywhere) {
    EXPECT_EQ(WantsHelp(GetParam().args), GetParam().wanted);
}

// Only the exact words "--help" and "-h" count, at any position, even where the parse would take
// "--help" as the value of "--vp"; "--helpme", "--help=1" and "help" do not count.
INSTANTIATE_TEST_SUITE_P(Cases, WantsHelpWords,
                         testing::Values(HelpCase{{}, false}, HelpCase{{"--help"}, true}, HelpCase{{"-h"}, true},
                                         HelpCase{{"a", "--vp", "--help"}, true}, HelpCase{{"--helpme"}, false},
                                         HelpCase{{"--help=1"}, false}, HelpCase{{"help"}, false}));

// A seed is accepted at both ends of its range, and a triple splits on commas into three numbers
// in order.
TEST(TypedArgs, NumbersUseThePointAsSeparator) {
    EXPECT_DOUBLE_EQ(ParseNumberArg("--vp", "2438.5"), 2438.5);
    EXPECT_DOUBLE_EQ(ParseNumberArg("--vp", "-1e3"), -1000.0);
    EXPECT_EQ(ParseIntegerArg("-n", "500"), 500);
    EXPECT_EQ(ParseSeedArg("--seed", "0"), 0u);
    EXPECT_EQ(ParseSeedArg("--seed", "4294967295"), 4294967295u);
    const std::array<double, 3> triple = ParseTripleArg("--upper", "2438,1006,2.25");
    EXPECT_DOUBLE_EQ(triple[0], 2438.0);
    EXPECT_DOUBLE_EQ(triple[1], 1006.0);
    EXPECT_DOUBLE_EQ(triple[2], 2.25);
}

struct BadValueCase {
    const char* name;
    std::function<void()> parse;
    const char* messageStart; // the message names the argument first
    const char* messagePart;
};

class TypedArgsBadValue : public testing::TestWithParam<BadValueCase> {};

// rfind from position 0 can only match at the front, so the first check is a prefix test; the
// second needs messagePart anywhere in the message.
TEST_P(TypedArgsBadValue, IsAnInputErrorNamingTheArgument) {
    const BadValueCase& c = GetParam();
    try {
        c.parse();
        FAIL() << "no input error";
    } catch (const InputError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    }
}

// A comma is no decimal point, and an integer takes no fraction. A seed is refused when negative,
// empty, past the range, or written with too many digits, as 00000000001 is although its value is
// 1. A triple needs exactly three items, and a bad item is numbered from 1. EmptyItem's
// messagePart is empty, so only its prefix is really tested.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedArgsBadValue,
    testing::Values(
        BadValueCase{"CommaDecimal", [] { ParseNumberArg("--vp", "2438,5"); }, "--vp: ", "2438,5"},
        BadValueCase{"Word", [] { ParseNumberArg("VP1", "fast"); }, "VP1: ", "fast"},
        BadValueCase{"FractionalInteger", [] { ParseIntegerArg("-n", "2.5"); }, "-n: ", "2.5"},
        BadValueCase{"NegativeSeed", [] { ParseSeedArg("--seed", "-1"); }, "--seed: ", "0 to 4294967295"},
        BadValueCase{"SeedTooLarge", [] { ParseSeedArg("--seed", "4294967296"); }, "--seed: ", "4294967296"},
        BadValueCase{"SeedTooLong", [] { ParseSeedArg("--seed", "00000000001"); }, "--seed: ", "00000000001"},
        BadValueCase{"EmptySeed", [] { ParseSeedArg("--seed", ""); }, "--seed: ", "0 to 4294967295"},
        BadValueCase{"TwoItems", [] { ParseTripleArg("--upper", "1,2"); }, "--upper: ", "three numbers"},
        BadValueCase{"FourItems", [] { ParseTripleArg("--upper", "1,2,3,4"); }, "--upper: ", "\"1,2,3,4\""},
        BadValueCase{"BadItem", [] { ParseTripleArg("--upper", "1,x,3"); }, "--upper (item 2): ", "x"},
        BadValueCase{"EmptyItem", [] { ParseTripleArg("--lower", "1,2,"); }, "--lower (item 3): ", ""}),
    [](const testing::TestParamInfo<BadValueCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace brimel::cli
