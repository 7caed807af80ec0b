// Every way a command line of the batch program can have the wrong shape is a
// usage error (exit code 2) with a message naming what is wrong. These are
// caught before any file is read or anything is computed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"

namespace brimel::cli {
namespace {

using Run = int (*)(const std::vector<std::string>&);
using Words = std::vector<std::string>;

const Words kModelBase = {"well.las", "--vp", "1",        "--vs", "2",      "--den", "3",
                          "--top",    "1",    "--marker", "2",    "--base", "3"};
const Words kLayers = {"--upper", "2686,1189,2.341", "--upper-std", "60,40,0.03", "--upper-corr", "0.8,0.7,0.7",
                       "--lower", "2490,1485,2.053", "--lower-std", "60,40,0.03", "--lower-corr", "0.8,0.7,0.7"};

Words Join(Words head, const Words& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct UsageCase {
    const char* name;
    Run run;
    Words args;
    const char* message;
};

class CommandUsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(CommandUsageError, IsReportedWithItsMessage) {
    const UsageCase& c = GetParam();
    try {
        c.run(c.args);
        FAIL() << "no usage error";
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CommandUsageError,
    testing::Values(UsageCase{"NoFile", RunCurves, {}, "curves takes exactly one FILE"},
                    UsageCase{"TwoFiles", RunCurves, {"a.las", "b.las"}, "curves takes exactly one FILE"},
                    UsageCase{"UnknownOption", RunCurves, {"a.las", "--vp", "1"}, "unknown option --vp"},
                    UsageCase{"BadFormat",
                              RunCurves,
                              {"a.las", "--format", "csv"},
                              "--format must be las or opendtect, not \"csv\""},
                    UsageCase{"FormatWithoutValue", RunCurves, {"a.las", "--format"}, "option --format needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Model, CommandUsageError,
    testing::Values(
        UsageCase{"NoFile", RunModel, Words(kModelBase.begin() + 1, kModelBase.end()), "model takes exactly one FILE"},
        UsageCase{"TwoFiles", RunModel, Join(kModelBase, {"b.las"}), "model takes exactly one FILE"},
        UsageCase{"MissingVp",
                  RunModel,
                  {"well.las", "--vs", "2", "--den", "3", "--top", "1", "--marker", "2", "--base", "3"},
                  "missing option --vp"},
        UsageCase{"MissingBase", RunModel, Words(kModelBase.begin(), kModelBase.end() - 2), "missing option --base"},
        UsageCase{"RepeatedTop", RunModel, Join(kModelBase, {"--top", "5"}), "option --top given twice"},
        UsageCase{"BadFormat", RunModel, Join(kModelBase, {"--format=dat"}),
                  "--format must be las or opendtect, not \"dat\""},
        UsageCase{"UnitWithoutColon", RunModel, Join(kModelBase, {"--vp-unit", "us/ft"}),
                  "--vp-unit must be FROM:TO, e.g. us/ft:m/s"},
        UsageCase{"UnknownFromUnit", RunModel, Join(kModelBase, {"--vs-unit", "s/ft:m/s"}),
                  "--vs-unit: unknown unit \"s/ft\" (from: us/ft, us/m, ft/s, km/s, m/s)"},
        UsageCase{"UnknownToUnit", RunModel, Join(kModelBase, {"--vp-unit", "us/ft:km/s"}),
                  "--vp-unit: unknown unit \"km/s\" (to: m/s, ft/s)"},
        UsageCase{"NameWithoutProject", RunModel, Join(kModelBase, {"--name", "Top sand"}),
                  "--name needs --save-project"},
        UsageCase{"ProjectWithoutValue", RunModel, Join(kModelBase, {"--save-project"}),
                  "option --save-project needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Rpp, CommandUsageError,
    testing::Values(
        UsageCase{"FiveNumbers", RunRpp, {"1", "2", "3", "4", "5"}, "rpp takes exactly six numbers"},
        UsageCase{"SevenNumbers", RunRpp, {"1", "2", "3", "4", "5", "6", "7"}, "rpp takes exactly six numbers"},
        UsageCase{"UnknownOption", RunRpp, {"1", "2", "3", "4", "5", "6", "--angle", "30"}, "unknown option --angle"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Simulate, CommandUsageError,
    testing::Values(
        UsageCase{"Positional", RunSimulate, Join(kLayers, {"extra"}), "unexpected argument \"extra\""},
        UsageCase{"MissingLowerCorr", RunSimulate, Words(kLayers.begin(), kLayers.end() - 2),
                  "missing option --lower-corr"},
        UsageCase{"ValuesTakesNoValue", RunSimulate, Join(kLayers, {"--values=1"}), "option --values takes no value"},
        UsageCase{"PdfTypeWithoutPdf", RunSimulate, Join(kLayers, {"--pdf-type", "rpp"}),
                  "--pdf-type needs --pdf FILE"},
        UsageCase{"RangeWithoutPdf", RunSimulate, Join(kLayers, {"--y-min", "0"}), "--y-min needs --pdf FILE"},
        UsageCase{"PdfWithoutType", RunSimulate, Join(kLayers, {"--pdf", "p.txt"}), "missing option --pdf-type"},
        UsageCase{"BadPdfType", RunSimulate, Join(kLayers, {"--pdf", "p.txt", "--pdf-type", "pg"}),
                  "--pdf-type must be rpp or ig, not \"pg\""},
        UsageCase{"AngleRangeForRpp", RunSimulate,
                  Join(kLayers, {"--pdf", "p.txt", "--pdf-type", "rpp", "--x-min", "0"}),
                  "--x-min is for --pdf-type ig; rpp uses the angles 0 to 45"},
        UsageCase{"IgNeedsXRange", RunSimulate,
                  Join(kLayers, {"--pdf", "p.txt", "--pdf-type", "ig", "--y-min", "-1", "--y-max", "0"}),
                  "missing option --x-min"},
        UsageCase{"RppNeedsYRange", RunSimulate, Join(kLayers, {"--pdf", "p.txt", "--pdf-type", "rpp"}),
                  "missing option --y-min"},
        UsageCase{"ProjectWithoutValue", RunSimulate, Join(kLayers, {"--save-project"}),
                  "option --save-project needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Project, CommandUsageError,
    testing::Values(UsageCase{"NoFile", RunProject, {}, "project takes exactly one FILE"},
                    UsageCase{"TwoFiles", RunProject, {"a.brimel", "b.brimel"}, "project takes exactly one FILE"},
                    UsageCase{"UnknownOption", RunProject, {"a.brimel", "--name", "x"}, "unknown option --name"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brimel::cli
