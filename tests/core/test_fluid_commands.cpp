// Fluid substitution on the loaded well: the curves it writes, how they are
// used as any other curve, the interfaces it adds, and the project keeping it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/base/error.h"
#include "core/fluid/gassmann.h"
#include "core/project/project_file.h"
#include "core/workspace/commands/command.h"
#include "workspace_wells.h"

using namespace brimel;
using namespace brimel_test;

namespace {

// The LAS file is written on first use and its path reused by every test; each test loads it into
// its own Document.
const std::string& SandWell() {
    static const std::string path = WriteLas("fluid-commands.las", TwoLayerCurves(ShaleOverSand));
    return path;
}

// The two-layer well, its curves chosen and the example pick made: samples
// 6..10 (1003 .. 1005 m) are the lower layer.
void Prepare(Document& document) {
    command::LoadWell(document, SandWell(), LoadLasFile(SandWell()));
    // Column 0 is depth; columns 1, 2 and 3 become Vp, Vs and density, and the tests read them
    // back as LogCurves[1..3].
    command::ChooseCurve(document, CurveRole::Vp, 1);
    command::ChooseCurve(document, CurveRole::Vs, 2);
    command::ChooseCurve(document, CurveRole::Den, 3);
    // The pick sets the layers whose CurrentLayerStats the tests compare against.
    command::MovePicks(document, kExamplePick);
}

std::string ReadFileText(const std::string& path) {
    // Read in binary so the text is copied byte for byte before its depth unit is replaced.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

FluidForm BrineToGas() {
    FluidForm form;
    // The in-situ fill has Sw 1, which DescribeFill names "brine". The target keeps Sw 0.3, the
    // rest gas, and porosity is a constant 0.3 for every sample.
    form.porositySource = PorositySource::Constant;
    form.porosity = 0.3;
    form.fluids.inSitu = {Hydrocarbon::Gas, 1};
    form.fluids.target = {Hydrocarbon::Gas, 0.3};
    return form;
}

TEST(FluidCommands, SubstitutionWritesThreeCurvesInsideTheIntervalOnly) {
    Document document;
    Prepare(document);
    const WellSubstitution result = command::SubstituteFluid(document, BrineToGas());
    const Workspace& ws = document.workspace();
    // The three new curves are appended after depth and the three inputs, so indices 4, 5 and 6
    // hold Vp, Vs and density. Names carry the unit after a dot, titles in brackets.
    ASSERT_EQ(ws.CurveNames.size(), 7u);
    EXPECT_EQ(ws.CurveNames[4], "VP_FRM.M/S");
    EXPECT_EQ(ws.CurveNames[5], "VS_FRM.M/S");
    EXPECT_EQ(ws.CurveNames[6], "RHO_FRM.G/CC");
    EXPECT_EQ(ws.CurveTitleOf(4), "VP_FRM (m/s)");
    EXPECT_EQ(ws.CurveTitleOf(6), "RHO_FRM (g/cm3)");
    // The lower layer, 1003.2 .. 1005 m: samples 6..10 (1003 .. 1005), the
    // samples its statistics take, the one at or just above the marker included.
    EXPECT_EQ(result.log.substituted, 5);
    // The pick model gives the lower layer as samples 6 .. 10, the same five samples counted as
    // substituted.
    const PickModel model =
        ComputePickModel({ws.LogCurves[0], ws.LogCurves[1], ws.LogCurves[2], ws.LogCurves[3]}, ws.CurrentPicks);
    EXPECT_EQ(model.lower.from, 6);
    EXPECT_EQ(model.lower.to, 10);
    const ResolvedFluids fluids = ResolveFluids(BrineToGas().fluids);
    for (size_t i = 0; i < 21; ++i) {
        const double depth = ws.LogCurves[0][i];
        // Outside the lower layer the new curves copy the inputs unchanged.
        if (i < 6 || i > 10) {
            EXPECT_EQ(ws.LogCurves[4][i], ws.LogCurves[1][i]) << depth;
            EXPECT_EQ(ws.LogCurves[6][i], ws.LogCurves[3][i]) << depth;
            continue;
        }
        // Inside it, each sample matches Gassmann run directly on that sample with porosity 0.3,
        // mineral modulus 36.6 (the quartz value of DefaultMinerals) and the resolved fluids.
        const GassmannResult expected = Gassmann(
            {ws.LogCurves[1][i], ws.LogCurves[2][i], ws.LogCurves[3][i], 0.3, 36.6, fluids.before, fluids.after});
        EXPECT_DOUBLE_EQ(ws.LogCurves[4][i], expected.vp) << depth;
        EXPECT_DOUBLE_EQ(ws.LogCurves[5][i], expected.vs) << depth;
        EXPECT_DOUBLE_EQ(ws.LogCurves[6][i], expected.density) << depth;
    }
    ASSERT_TRUE(ws.Fluid);
    // The form itself is kept in the workspace, equal to the one given.
    EXPECT_EQ(*ws.Fluid, BrineToGas());
}

TEST(FluidCommands, AgainReplacesTheCurvesAndAChosenOneIsMeasuredAnew) {
    Document document;
    Prepare(document);
    command::SubstituteFluid(document, BrineToGas());
    command::ChooseCurve(document, CurveRole::Vp, 4);
    command::ChooseCurve(document, CurveRole::Vs, 5);
    command::ChooseCurve(document, CurveRole::Den, 6);
    command::MovePicks(document, kExamplePick);
    const Workspace& ws = document.workspace();
    ASSERT_TRUE(ws.HasCompleteModel()); // picks and statistics on the new curves
    const double gasVp = ws.CurrentLayerStats.VpLower;

    // The chosen curves are now the gas sand's: back to brine gives the well's own.
    FluidForm back = BrineToGas();
    // Swapping the fills runs gas Sw 0.3 back to brine on the substituted curves, which must
    // return the well's own curves to 1e-9.
    back.fluids.inSitu = {Hydrocarbon::Gas, 0.3};
    back.fluids.target = {Hydrocarbon::Gas, 1};
    command::SubstituteFluid(document, back);
    // A second substitution replaces the three curves rather than appending three more.
    EXPECT_EQ(ws.CurveNames.size(), 7u);
    for (size_t i = 0; i < 21; ++i) EXPECT_NEAR(ws.LogCurves[4][i], ws.LogCurves[1][i], 1e-9) << i;
    // The chosen Vp source follows the replaced curve, so the statistics are measured anew from
    // the brine values, and brine Vp comes out above gas Vp.
    EXPECT_EQ(ws.VPSource->x, ws.LogCurves[4]);
    ASSERT_TRUE(ws.HasCompleteModel());
    EXPECT_GT(ws.CurrentLayerStats.VpLower, gasVp);

    // One undo takes back the whole second substitution, statistics included.
    document.undo();
    EXPECT_DOUBLE_EQ(ws.CurrentLayerStats.VpLower, gasVp);
}

TEST(FluidCommands, InterfacesOfThePickBeforeAndAfter) {
    Document document;
    Prepare(document);
    // Two interfaces are added for the pick: the first from the chosen curves as they are, the
    // second from their substitution. Each name is the given name plus its fill's DescribeFill
    // text.
    const auto [first, second] = command::AddFluidInterfaces(document, BrineToGas(), "Gas sand");
    const Workspace& ws = document.workspace();
    const ReflAttr& inSitu = ws.Interfaces.record(first);
    const ReflAttr& gas = ws.Interfaces.record(second);
    EXPECT_EQ(inSitu.Name, "Gas sand (brine)");
    EXPECT_EQ(gas.Name, "Gas sand (gas Sw 0.3)");
    EXPECT_EQ(inSitu.VpLower, ws.CurrentLayerStats.VpLower);
    // The marker's sample belongs to both layers, so the lower layer's
    // substitution reaches the upper layer's statistics through it alone.
    EXPECT_NE(gas.VpUpper, inSitu.VpUpper);
    EXPECT_LT(gas.VpLower, inSitu.VpLower);
    EXPECT_LT(gas.DenLower, inSitu.DenLower);
    // The substituted curves serve the interface only; none is added to the well.
    EXPECT_EQ(ws.CurveNames.size(), 4u); // the well keeps its curves

    // The same as choosing the substituted curves and picking.
    Document manual;
    Prepare(manual);
    command::SubstituteFluid(manual, BrineToGas());
    command::ChooseCurve(manual, CurveRole::Vp, 4);
    command::ChooseCurve(manual, CurveRole::Vs, 5);
    command::ChooseCurve(manual, CurveRole::Den, 6);
    command::MovePicks(manual, kExamplePick);
    EXPECT_DOUBLE_EQ(gas.VpLower, manual.workspace().CurrentLayerStats.VpLower);
    EXPECT_DOUBLE_EQ(gas.VpUpper, manual.workspace().CurrentLayerStats.VpUpper);
    EXPECT_DOUBLE_EQ(gas.VsLowerStd, manual.workspace().CurrentLayerStats.VsLowerStd);
    EXPECT_DOUBLE_EQ(gas.CorrVpDenLower, manual.workspace().CurrentLayerStats.CorrVpDenLower);

    // A second call with the same name is refused because both names already exist.
    EXPECT_THROW(command::AddFluidInterfaces(document, BrineToGas(), "Gas sand"), Error); // names taken
    const int count = document.workspace().Interfaces.InterfaceCount();
    for (const char* empty : {"", "   "}) // " (brine)" names no pick
        EXPECT_THROW(command::AddFluidInterfaces(document, BrineToGas(), empty), Error) << '"' << empty << '"';
    // Refused calls add no interface.
    EXPECT_EQ(document.workspace().Interfaces.InterfaceCount(), count);
}

// The substituted interface is measured on the same well: a well in feet
// gives both records feet, so both draw at the same depths.
TEST(FluidCommands, BothInterfacesKeepTheWellsDepthUnit) {
    std::string text = ReadFileText(SandWell());
    // The depth curve's unit field is found by its text; the test stops if it is not there.
    const std::size_t depthLine = text.find(" C0 .UNIT");
    ASSERT_NE(depthLine, std::string::npos);
    // Both strings are nine characters long, so the line keeps its length and only the unit
    // becomes feet.
    text.replace(depthLine, 9, " C0 .FT  ");
    const std::string path = (Temp().path / "fluid-commands-feet.las").string();
    std::ofstream(path, std::ios::binary) << text;

    Document document;
    command::LoadWell(document, path, LoadLasFile(path));
    // Each role's integer value plus one gives its column.
    for (CurveRole role : {CurveRole::Vp, CurveRole::Vs, CurveRole::Den})
        command::ChooseCurve(document, role, static_cast<int>(role) + 1);
    command::MovePicks(document, kExamplePick);
    const auto [first, second] = command::AddFluidInterfaces(document, BrineToGas(), "Gas sand");
    // Both records take the well's foot unit, the substituted one included.
    EXPECT_EQ(document.workspace().Interfaces.record(first).DepthUnit, LengthUnit::Foot);
    EXPECT_EQ(document.workspace().Interfaces.record(second).DepthUnit, LengthUnit::Foot);
}

TEST(FluidCommands, ProjectKeepsTheCurvesAndTheForm) {
    Document document;
    Prepare(document);
    command::SubstituteFluid(document, BrineToGas());
    // The project text is written, parsed back and compared field by field, curve unit states
    // included.
    const std::string text = ProjectText(document.workspace());
    const Workspace opened = ParseProject(text, "fluid.brimel");
    const Workspace& ws = document.workspace();
    EXPECT_EQ(opened.CurveNames, ws.CurveNames);
    EXPECT_EQ(opened.CurveUnits, ws.CurveUnits);
    ASSERT_EQ(opened.CurveUnitStates.size(), ws.CurveUnitStates.size());
    for (size_t i = 0; i < ws.CurveUnitStates.size(); ++i) {
        EXPECT_EQ(opened.CurveUnitStates[i].current, ws.CurveUnitStates[i].current) << i;
        EXPECT_EQ(opened.CurveUnitStates[i].fileText, ws.CurveUnitStates[i].fileText) << i;
    }
    EXPECT_EQ(opened.LogCurves, ws.LogCurves);
    ASSERT_TRUE(opened.Fluid);
    EXPECT_EQ(*opened.Fluid, *ws.Fluid);
    // Writing the opened project again gives the same text, so nothing is lost or reordered in the
    // round trip.
    EXPECT_EQ(ProjectText(opened), text);

    // A project from before the window has no form and opens as it was.
    nlohmann::json old = nlohmann::json::parse(text);
    // Without the "fluid" key the project still opens, with no form.
    old.erase("fluid");
    EXPECT_FALSE(ParseProject(old.dump(), "old.brimel").Fluid);
}

TEST(FluidCommands, ProjectRefusesABadFormNamingTheField) {
    Document document;
    Prepare(document);
    command::SubstituteFluid(document, BrineToGas());
    const nlohmann::json good = nlohmann::json::parse(ProjectText(document.workspace()));
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    // Each pointer edits one field of an otherwise good project. Fields of the form are named by
    // path, while temperature and mineral fractions are refused under "fluid" alone; setting the
    // second fraction to 0.5 makes them add to 1.5.
    const Case cases[] = {
        {"/fluid/target/sw", 1.5, "fluid.target.sw: The Sw 1.5 is outside [0, 1]"},
        {"/fluid/mixing", "soup", "fluid.mixing: \"soup\" is not a mixing law"},
        {"/fluid/interval", "middle", "fluid.interval: \"middle\" is not an interval"},
        {"/fluid/conditions/temperature", 400, "fluid: The temperature 400 C is outside [-20, 350]"},
        {"/fluid/fractions/1", 0.5, "fluid: The mineral fractions add up to 1.5, not 1"},
    };
    for (const Case& c : cases) {
        nlohmann::json bad = good;
        // Assigning through json_pointer replaces the value at that path in the copy, leaving good
        // intact for the next case.
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            ParseProject(bad.dump(), "bad.brimel");
            // Reaching this line means the edit was accepted.
            ADD_FAILURE() << c.pointer << " was not refused";
        } catch (const Error& e) {
            // The message must contain the expected text; e.what() is printed on mismatch.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace

namespace {

TEST(FluidCommands, SweepOfThePickStartsFromItsLayerMeans) {
    Document document;
    Prepare(document);
    FluidForm form = BrineToGas();
    form.porositySource = PorositySource::FromDensity;
    const SweepInput in = PickSweepInput(document.workspace(), form, 21, 30);
    const LayerStats& stats = document.workspace().CurrentLayerStats;
    EXPECT_EQ(in.inSitu.VpLower, stats.VpLower); // an unknown unit is read as m/s
    EXPECT_FALSE(in.substituteUpper);
    const ResolvedFluids fluids = ResolveFluids(form.fluids);
    // With porosity from density the constant 0.3 is not used. Porosity comes from the lower
    // layer's mean density, placed between a 2.65 matrix and the in-situ fluid's density.
    EXPECT_DOUBLE_EQ(in.porosity, (2.65 - stats.DenLower) / (2.65 - fluids.before.density));
    // The sweep's hydrocarbon is the resolved gas.
    EXPECT_EQ(in.hydrocarbon.modulus, fluids.gas->modulus);
    // Full brine in the sweep is the in-situ lower layer.
    const SaturationSweep sweep = SweepSaturation(in);
    EXPECT_NEAR(*sweep.curves[0].points.back().vp, stats.VpLower, 1e-9);
}

} // namespace

namespace {

// One bound for a constant porosity, in the substitution and the sweep alike:
// inside (0, 1), refused at each end and past it with one wording, and a
// refused substitution changes nothing, the earlier VP_FRM included.
struct ConstantPorosityRow {
    const char* name;
    double porosity;
    const char* refusal; // "" when accepted
};

void PrintTo(const ConstantPorosityRow& row, std::ostream* os) {
    *os << row.name;
}

class ConstantPorosity : public ::testing::TestWithParam<ConstantPorosityRow> {};

// Returns the message of an Error thrown by call, or an empty string when call completes; other
// exceptions pass through.
std::string RefusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

TEST_P(ConstantPorosity, OneBoundForSubstitutionAndSweep) {
    const ConstantPorosityRow& row = GetParam();
    Document document;
    Prepare(document);
    // An earlier substitution gives VP_FRM values that a refused call must leave as they are.
    command::SubstituteFluid(document, BrineToGas()); // an earlier VP_FRM
    const Workspace& ws = document.workspace();
    // A full copy taken before the call, to compare against afterwards.
    const Workspace before = ws;
    const std::string undoLabel = document.undoLabel();
    const bool modified = document.modified();
    FluidForm form = BrineToGas();
    form.porosity = row.porosity;
    form.fluids.target = {Hydrocarbon::Gas, 0.5};
    EXPECT_EQ(RefusalOf([&] { command::SubstituteFluid(document, form); }), row.refusal);
    // The sweep input is built from the same form and must refuse it with the same words.
    EXPECT_EQ(RefusalOf([&] { PickSweepInput(ws, form, 21, 30); }), row.refusal);
    // Accepted rows end here; refused ones go on to check that nothing changed.
    if (*row.refusal == '\0') return;
    EXPECT_EQ(ws.LogCurves[4], before.LogCurves[4]);
    EXPECT_EQ(ws.CurveNames, before.CurveNames);
    EXPECT_EQ(*ws.Fluid, *before.Fluid);
    // A refused substitution leaves no new undo step and does not touch the modified flag.
    EXPECT_EQ(document.undoLabel(), undoLabel);
    EXPECT_EQ(document.modified(), modified);
}

// Porosity is open at both ends: 0 and 1 are refused like the values past them, while 0.001 and
// 0.999 are accepted.
INSTANTIATE_TEST_SUITE_P(
    FluidCommands, ConstantPorosity,
    ::testing::Values(ConstantPorosityRow{"Negative", -0.01, "The porosity -0.01 is outside (0, 1)"},
                      ConstantPorosityRow{"Zero", 0, "The porosity 0 is outside (0, 1)"},
                      ConstantPorosityRow{"JustAboveZero", 0.001, ""}, ConstantPorosityRow{"Inside", 0.3, ""},
                      ConstantPorosityRow{"JustBelowOne", 0.999, ""},
                      ConstantPorosityRow{"One", 1, "The porosity 1 is outside (0, 1)"},
                      ConstantPorosityRow{"PastOne", 1.2, "The porosity 1.2 is outside (0, 1)"}),
    [](const ::testing::TestParamInfo<ConstantPorosityRow>& row) { return std::string(row.param.name); });

} // namespace

namespace {

// A field of the form says what it wants: a blank one asks for a number.
TEST(FluidFormNumbers, BlankAsksForANumberAndTextIsNotOne) {
    const auto refusal = [](const std::string& text) {
        // The field name opens every message. Blank or whitespace-only text asks for a number
        // rather than being called not one.
        return RefusalOf([&] { ReadFluidNumber(text, "Pressure", '.'); });
    };
    EXPECT_EQ(refusal(""), "Pressure: enter a number");
    EXPECT_EQ(refusal("  "), "Pressure: enter a number");
    EXPECT_EQ(refusal("x"), "Pressure: \"x\" is not a number");
    EXPECT_EQ(refusal("20"), "");
    // Leading spaces are accepted.
    EXPECT_EQ(ReadFluidNumber(" 20.5", "Pressure", '.'), 20.5);
    // The optional reader gives an empty result for blank text instead of refusing.
    EXPECT_FALSE(ReadOptionalFluidNumber("", "Brine K", '.'));
}

} // namespace
