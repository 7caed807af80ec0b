// The wrong shapes of 'vs' and 'eei' command lines: usage errors naming what
// is wrong, found before the well is read (the file named here does not exist).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"

namespace brimel::cli {
namespace {

using Words = std::vector<std::string>;

// One malformed command line: the test name, the command to run, its words, and the exact usage
// message expected.
struct ShapeCase {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    Words args;
    const char* message;
};

class DerivedCurveUsage : public testing::TestWithParam<ShapeCase> {};

TEST_P(DerivedCurveUsage, IsAUsageErrorWithItsMessage) {
    const ShapeCase& c = GetParam();
    try {
        // The return code is ignored, because only a throw can pass this test.
        c.run(c.args);
        FAIL() << "no usage error";
    } catch (const UsageError& e) {
        // The whole message must match, not just its start.
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// Appends `tail` after `head` and never replaces an option already present.
Words Join(Words head, const Words& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The smallest vs line that names a file and a Vp curve, before any --method.
Words Vs(const Words& tail) {
    return Join({"none.las", "--vp", "1"}, tail);
}

// File plus Vp, Vs and density curves, before any angle option.
Words Eei(const Words& tail) {
    return Join({"none.las", "--vp", "1", "--vs", "2", "--den", "3"}, tail);
}

// Every fluid option gc-in-situ takes, with only the starting Sw, --sw-from.
const Words kInSituFluid = {"--pressure",    "20",  "--temperature", "70",  "--salinity", "0.05",
                            "--gas-gravity", "0.6", "--hydrocarbon", "gas", "--sw-from",  "0.3"};

// Gives gc-in-situ with density and the full fluid but no porosity. Rows add --porosity-value
// through `tail` when porosity is not the subject.
Words InSitu(const Words& tail) {
    return Join(Join(Vs({"--method", "gc-in-situ", "--den", "3"}), tail), kInSituFluid);
}

// VsInSituWithoutFluid leaves out every fluid option, and the message names --pressure.
// VsInSituTargetSw shows that --sw-to is unknown to vs even though --sw-from is known.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DerivedCurveUsage,
    testing::Values(
        ShapeCase{"VsNoMethod", RunVs, Vs({}), "missing option --method"},
        ShapeCase{"VsUnknownMethod", RunVs, Vs({"--method", "raymer"}),
                  "--method must be gc, gc-in-situ, mudrock or line, not \"raymer\""},
        ShapeCase{"VsNoFile", RunVs, {"--vp", "1", "--method", "gc"}, "vs takes exactly one FILE"},
        ShapeCase{"VsLineWithoutLine", RunVs, Vs({"--method", "line"}), "missing option --line"},
        ShapeCase{"VsLineOnGc", RunVs, Vs({"--method", "gc", "--line", "0.5,0"}), "--line needs --method line"},
        ShapeCase{"VsGammaOnMudrock", RunVs, Vs({"--method", "mudrock", "--gamma", "4"}),
                  "--gamma needs --method gc or gc-in-situ"},
        ShapeCase{"VsTwoLithologies", RunVs, Vs({"--method", "gc", "--shale", "4", "--gamma", "4"}),
                  "give one of --fractions, --shale and --gamma"},
        ShapeCase{"VsGrCleanWithoutGamma", RunVs, Vs({"--method", "gc", "--gr-clean", "20"}),
                  "--gr-clean and --gr-shale need --gamma"},
        ShapeCase{"VsUnknownLithology", RunVs, Vs({"--method", "gc", "--fractions", "sand=1"}),
                  "--fractions: \"sand=1\" is not NAME=FRACTION with NAME sandstone, limestone, dolomite or shale"},
        ShapeCase{"VsLithologyTwice", RunVs, Vs({"--method", "gc", "--fractions", "shale=0.5,shale=0.5"}),
                  "--fractions: shale is given twice"},
        ShapeCase{"VsTopWithoutBase", RunVs, Vs({"--method", "gc", "--top", "1000"}),
                  "give both --top and --base, or neither"},
        ShapeCase{"VsVsUnitWithoutVs", RunVs, Vs({"--method", "gc", "--vs-unit", "us/ft:m/s"}), "--vs-unit needs --vs"},
        ShapeCase{"VsDensityOnGc", RunVs, Vs({"--method", "gc", "--den", "3"}), "--den needs --method gc-in-situ"},
        ShapeCase{"VsInSituWithoutDensity", RunVs, Vs({"--method", "gc-in-situ"}), "missing option --den"},
        ShapeCase{"VsInSituWithoutPorosity", RunVs, InSitu({}), "give one of --porosity and --porosity-value"},
        ShapeCase{"VsInSituWithoutFluid", RunVs,
                  Vs({"--method", "gc-in-situ", "--den", "3", "--porosity-value", "0.2"}), "missing option --pressure"},
        ShapeCase{"VsInSituTargetSw", RunVs, Join(InSitu({"--porosity-value", "0.2"}), {"--sw-to", "1"}),
                  "unknown option --sw-to"},
        ShapeCase{"EeiNoAngle", RunEei, Eei({}), "give one of --chi, --theta and --sweep"},
        ShapeCase{"EeiChiAndTheta", RunEei, Eei({"--chi", "20", "--theta", "30"}),
                  "give one of --chi, --theta and --sweep"},
        ShapeCase{"EeiNoDensity", RunEei, {"none.las", "--vp", "1", "--vs", "2", "--chi", "0"}, "missing option --den"},
        ShapeCase{"EeiBaseWithoutTop", RunEei, Eei({"--chi", "0", "--base", "2"}),
                  "give both --top and --base, or neither"}),
    [](const testing::TestParamInfo<ShapeCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace brimel::cli
