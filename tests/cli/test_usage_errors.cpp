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

// A full model command line. Each Model case removes or adds one item so the message names that
// one change. The FILE comes first and "--base 3" last, so begin() + 1 drops the file and end() -
// 2 drops --base with its value.
const Words kModelBase = {"well.las", "--vp", "1",        "--vs", "2",      "--den", "3",
                          "--top",    "1",    "--marker", "2",    "--base", "3"};
// Upper and lower layer values, standard deviations and correlations for simulate. The last two
// words are --lower-corr and its value, which MissingLowerCorr removes with end() - 2.
const Words kLayers = {"--upper", "2686,1189,2.341", "--upper-std", "60,40,0.03", "--upper-corr", "0.8,0.7,0.7",
                       "--lower", "2490,1485,2.053", "--lower-std", "60,40,0.03", "--lower-corr", "0.8,0.7,0.7"};

// head is taken by value, so shared constants such as kModelBase are copied and never changed. The
// result is head followed by tail.
Words Join(Words head, const Words& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// One row of the tables. name becomes the case's test name through the generator lambdas, so it
// must be a valid identifier and unique within its suite. run is the command's entry point. args
// are the words after the command name. message is the exact expected text.
struct UsageCase {
    const char* name;
    Run run;
    Words args;
    const char* message;
};

// A parameterised fixture with no state. Each INSTANTIATE below adds one command's table under its
// own prefix.
class CommandUsageError : public testing::TestWithParam<UsageCase> {};

// A normal return fails through FAIL. An exception other than UsageError escapes the catch and
// fails the test as thrown. The comparison is exact, so changing a message's wording means
// changing its row here.
TEST_P(CommandUsageError, IsReportedWithItsMessage) {
    const UsageCase& c = GetParam();
    try {
        c.run(c.args);
        FAIL() << "no usage error";
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// curves accepts exactly one FILE: both zero and two give the same message. --vp, which model
// accepts, is unknown here. --format is checked for its value and for a value being present.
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
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// "--format=dat" reaches the format check, so option=value as one word is read like "--format
// dat". Unit messages list the accepted from-units and to-units separately: us/ft is a valid
// from-unit, but km/s is not a valid to-unit. --name is refused unless --save-project is given.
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
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// rpp takes its six numbers as positional words; five and seven are both refused. An option after
// six numbers is unknown rather than counted.
INSTANTIATE_TEST_SUITE_P(
    Rpp, CommandUsageError,
    testing::Values(
        UsageCase{"FiveNumbers", RunRpp, {"1", "2", "3", "4", "5"}, "rpp takes exactly six numbers"},
        UsageCase{"SevenNumbers", RunRpp, {"1", "2", "3", "4", "5", "6", "7"}, "rpp takes exactly six numbers"},
        UsageCase{"UnknownOption", RunRpp, {"1", "2", "3", "4", "5", "6", "--angle", "30"}, "unknown option --angle"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// simulate takes no FILE, so any positional word is unexpected. --values is a flag, so "=1" is
// refused. Every PDF option needs --pdf. With --pdf but no range, the missing type is reported, so
// the type is checked before the ranges. The range required depends on the type: ig needs an x
// range, while rpp has fixed angles and needs a y range.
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
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// project takes exactly one FILE and, by these cases, no --name option.
INSTANTIATE_TEST_SUITE_P(
    Project, CommandUsageError,
    testing::Values(UsageCase{"NoFile", RunProject, {}, "project takes exactly one FILE"},
                    UsageCase{"TwoFiles", RunProject, {"a.brimel", "b.brimel"}, "project takes exactly one FILE"},
                    UsageCase{"UnknownOption", RunProject, {"a.brimel", "--name", "x"}, "unknown option --name"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// Fluid conditions that fluid and the conditions route of fluidsub and substitute share.
const Words kConditions = {"--pressure", "20", "--temperature", "80", "--salinity", "0.05"};
// A rock layer with porosity and one mineral as two numbers; fluidsub cases start from it.
const Words kRock = {"--layer", "3000,1500,2.25", "--porosity", "0.25", "--mineral", "37,2.65"};
// The typed route of fluidsub and substitute: fluid values given directly, one pair for --from and
// one for --to.
const Words kTyped = {"--from", "2.8,1.05", "--to", "0.05,0.2"};
// A gas fill from Sw 1 to 0.3, complete enough that only the --mixing word can be wrong.
const Words kGasFill = {"--gas-gravity", "0.6", "--hydrocarbon", "gas", "--sw-from", "1", "--sw-to", "0.3"};

// fluid takes no FILE. --gor needs --api, and a gor above 0 also needs --gas-gravity. --mixing
// belongs to fluidsub and is unknown here.
INSTANTIATE_TEST_SUITE_P(
    Fluid, CommandUsageError,
    testing::Values(
        UsageCase{"NoPressure", RunFluid, {"--temperature", "80", "--salinity", "0.05"}, "missing option --pressure"},
        UsageCase{"TakesNoFile", RunFluid, Join({"w.las"}, kConditions), "fluid takes no FILE"},
        UsageCase{"GorWithoutApi", RunFluid, Join(kConditions, {"--gor", "50"}), "--gor needs --api"},
        UsageCase{"LiveOilWithoutGasGravity", RunFluid, Join(kConditions, {"--api", "35", "--gor", "50"}),
                  "a live oil (--gor above 0) needs --gas-gravity"},
        UsageCase{"MixingIsNotItsOption", RunFluid, Join(kConditions, {"--mixing", "wood"}),
                  "unknown option --mixing"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// The fluid comes either from --from/--to or from conditions with a hydrocarbon and two
// saturations. Mixing the routes is refused. With neither, the message asks for --pressure, the
// conditions route. Exactly one of --mineral and --minerals is accepted, and --minerals names are
// limited to four.
INSTANTIATE_TEST_SUITE_P(
    Fluidsub, CommandUsageError,
    testing::Values(
        UsageCase{"NoLayer", RunFluidsub, Join({"--porosity", "0.2", "--mineral", "37,2.65"}, kTyped),
                  "missing option --layer"},
        UsageCase{"NoMineral", RunFluidsub, Join({"--layer", "3000,1500,2.25", "--porosity", "0.25"}, kTyped),
                  "missing option --mineral or --minerals"},
        UsageCase{"BothMinerals", RunFluidsub, Join(Join(kRock, {"--minerals", "quartz=1"}), kTyped),
                  "give --mineral or --minerals, not both"},
        UsageCase{"UnknownMineral", RunFluidsub,
                  Join({"--layer", "3000,1500,2.25", "--porosity", "0.25", "--minerals", "feldspar=1"}, kTyped),
                  "--minerals: \"feldspar=1\" is not NAME=FRACTION with NAME quartz, clay, calcite or dolomite"},
        UsageCase{"FromWithoutTo", RunFluidsub, Join(kRock, {"--from", "2.8,1.05"}), "missing option --to"},
        UsageCase{"TypedAndConditions", RunFluidsub, Join(Join(kRock, kTyped), {"--salinity", "0.05"}),
                  "--salinity cannot be given with --from and --to"},
        UsageCase{"TypedAndSaturation", RunFluidsub, Join(Join(kRock, kTyped), {"--sw-to", "0.3"}),
                  "--sw-to cannot be given with --from and --to"},
        UsageCase{"NoFluid", RunFluidsub, kRock, "missing option --pressure"},
        UsageCase{"NoTargetSw", RunFluidsub,
                  Join(Join(kRock, kConditions), {"--gas-gravity", "0.6", "--hydrocarbon", "gas", "--sw-from", "1"}),
                  "missing option --sw-to"},
        UsageCase{"BadHydrocarbon", RunFluidsub,
                  Join(Join(kRock, kConditions), {"--hydrocarbon", "water", "--sw-from", "1", "--sw-to", "0"}),
                  "--hydrocarbon must be gas or oil, not \"water\""},
        UsageCase{"GasWithoutGravity", RunFluidsub,
                  Join(Join(kRock, kConditions), {"--hydrocarbon", "gas", "--sw-from", "1", "--sw-to", "0"}),
                  "--hydrocarbon gas needs --gas-gravity"},
        UsageCase{"OilWithoutApi", RunFluidsub,
                  Join(Join(kRock, kConditions), {"--hydrocarbon", "oil", "--sw-from", "1", "--sw-to", "0"}),
                  "--hydrocarbon oil needs --api"},
        UsageCase{"BadMixing", RunFluidsub, Join(Join(Join(kRock, kConditions), kGasFill), {"--mixing", "uniform"}),
                  "--mixing must be wood, patchy or brie[:E], not \"uniform\""}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// Ends in "--output o.las", so end() - 2 removes the output for NoOutput, and begin() + 1 removes
// the file.
const Words kSubstituteBase = {"well.las", "--vp", "1",      "--vs", "2",        "--den", "3",
                               "--top",    "1000", "--base", "1002", "--output", "o.las"};

// substitute needs exactly one porosity source, as a curve (--porosity 4) or a value, and at most
// one of the three mineral options. As in fluidsub, giving no fluid asks for --pressure. The unit
// check is the same one model uses.
INSTANTIATE_TEST_SUITE_P(
    Substitute, CommandUsageError,
    testing::Values(
        UsageCase{"NoFile", RunSubstitute, Join(Words(kSubstituteBase.begin() + 1, kSubstituteBase.end()), kTyped),
                  "substitute takes exactly one FILE"},
        UsageCase{"NoOutput", RunSubstitute,
                  Join(Words(kSubstituteBase.begin(), kSubstituteBase.end() - 2), Join({"--porosity", "4"}, kTyped)),
                  "missing option --output"},
        UsageCase{"NoPorosity", RunSubstitute, Join(kSubstituteBase, kTyped),
                  "give one of --porosity and --porosity-value"},
        UsageCase{"BothPorosities", RunSubstitute,
                  Join(kSubstituteBase, Join({"--porosity", "4", "--porosity-value", "0.2"}, kTyped)),
                  "give one of --porosity and --porosity-value"},
        UsageCase{
            "ClayAndMinerals", RunSubstitute,
            Join(kSubstituteBase, Join({"--porosity-value", "0.2", "--clay", "4", "--minerals", "quartz=1"}, kTyped)),
            "give one of --clay, --minerals and --mineral"},
        UsageCase{"NoFluid", RunSubstitute, Join(kSubstituteBase, {"--porosity-value", "0.2"}),
                  "missing option --pressure"},
        UsageCase{"BadUnit", RunSubstitute,
                  Join(kSubstituteBase, Join({"--porosity-value", "0.2", "--vp-unit", "us/ft"}, kTyped)),
                  "--vp-unit must be FROM:TO, e.g. us/ft:m/s"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// A complete Ricker wavelet: frequency, sample interval and length.
const Words kRicker = {"--frequency", "25", "--dt", "0.002", "--length", "0.128"};
// Two layers given as Vp, Vs and density triples, used by gather and wedge.
const Words kLayerPair = {"--upper", "2438,1006,2.25", "--lower", "2600,1700,2.05"};

// A Ricker wavelet needs frequency, dt and length, and the missing-frequency message names the
// file alternative. A --wavelet file excludes both --frequency and --length. A positional word is
// refused with a pointer to --wavelet.
INSTANTIATE_TEST_SUITE_P(
    Wavelet, CommandUsageError,
    testing::Values(
        UsageCase{"NoFrequency",
                  RunWavelet,
                  {"--dt", "0.002", "--length", "0.1"},
                  "missing option --frequency (or --wavelet FILE)"},
        UsageCase{"NoDt", RunWavelet, {"--frequency", "25", "--length", "0.1"}, "missing option --dt"},
        UsageCase{"NoLength", RunWavelet, {"--frequency", "25", "--dt", "0.002"}, "missing option --length"},
        UsageCase{"FrequencyAndFile", RunWavelet, Join(kRicker, {"--wavelet", "w.txt"}),
                  "give --frequency or --wavelet, not both"},
        UsageCase{"LengthWithFile",
                  RunWavelet,
                  {"--wavelet", "w.txt", "--length", "0.1"},
                  "--length goes with --frequency; a --wavelet file has its own length"},
        UsageCase{"TakesNoFile", RunWavelet, Join({"w.txt"}, kRicker), "wavelet takes no FILE; give --wavelet FILE"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

// gather, wedge and synthetic share the layer and wavelet checks. Only synthetic takes a FILE. A
// --segy at the very end, with no value after it, is refused.
INSTANTIATE_TEST_SUITE_P(
    Seismic, CommandUsageError,
    testing::Values(
        UsageCase{"GatherNoAngles", RunGather, Join(kLayerPair, kRicker), "missing option --angles"},
        UsageCase{"GatherNoLower", RunGather, Join({"--upper", "1,1,1", "--angles", "0:30:10"}, kRicker),
                  "missing option --lower"},
        UsageCase{"WedgeNoMaxThickness", RunWedge, Join(kLayerPair, kRicker), "missing option --max-thickness"},
        UsageCase{"WedgeNoWavelet", RunWedge, Join(kLayerPair, {"--max-thickness", "0.05"}),
                  "missing option --frequency (or --wavelet FILE)"},
        UsageCase{
            "SyntheticNoFile", RunSynthetic,
            Join({"--vp", "1", "--vs", "2", "--den", "3", "--top", "1", "--base", "2", "--angles", "0:3:1"}, kRicker),
            "synthetic takes exactly one FILE"},
        UsageCase{"SyntheticNoAngles", RunSynthetic,
                  Join({"w.las", "--vp", "1", "--vs", "2", "--den", "3", "--top", "1", "--base", "2"}, kRicker),
                  "missing option --angles"},
        UsageCase{
            "SyntheticSegyWithoutValue", RunSynthetic,
            Join({"w.las", "--vp", "1", "--vs", "2", "--den", "3", "--top", "1", "--base", "2", "--angles", "0:3:1"},
                 Join(kRicker, {"--segy"})),
            "option --segy needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace brimel::cli
