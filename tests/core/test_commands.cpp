// The commands: each makes one step with its label and change flags, undo
// puts the whole workspace back and redo brings the change again; a command
// that throws leaves the workspace, the history and the views as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/project/project_file.h"
#include "core/workspace/commands/command.h"
#include "workspace_wells.h"

using namespace brimel;
using namespace brimel_test;

namespace {

// Counts what the observers were told.
struct Listener : WorkspaceObserver {
    // Holds one entry per notification with its change flags. Tests compare the whole vector, so
    // an extra or missing notification fails.
    std::vector<unsigned> heard;
    void workspaceChanged(const WorkspaceChange& change) override { heard.push_back(change.flags); }
};

// The file is written on the first call only, and the static keeps every later call on the same
// path. Its file name is what the LoadWell label "Load commands.las" shows.
std::string TwoLayerWell() {
    static const std::string path = WriteLas("commands.las", TwoLayerCurves(ShaleOverSand));
    return path;
}

void LoadTwoLayerWell(Document& document) {
    command::LoadWell(document, TwoLayerWell(), LoadLasFile(TwoLayerWell()));
}

// Five samples, 1 ms apart.
std::string WaveletFile() {
    // The lambda runs once, on the first call, writing time and amplitude pairs that peak at 1 at
    // zero. Later calls reuse the file.
    static const std::string path = [] {
        const std::string file = (Temp().path / "wavelet.txt").string();
        std::ofstream(file, std::ios::binary) << "-0.002 0\n-0.001 -0.5\n0 1\n0.001 -0.5\n0.002 0\n";
        return file;
    }();
    return path;
}

// Curve indices 1, 2 and 3 become Vp, Vs and density. Once all three are chosen, placing picks
// computes a layer model.
void LoadAndChoose(Document& document) {
    LoadTwoLayerWell(document);
    command::ChooseCurve(document, CurveRole::Vp, 1);
    command::ChooseCurve(document, CurveRole::Vs, 2);
    command::ChooseCurve(document, CurveRole::Den, 3);
}

// Leaves picks at kExamplePick over chosen curves, which is the state the interval moves start
// from.
void LoadChooseAndPick(Document& document) {
    LoadAndChoose(document);
    command::MovePicks(document, kExamplePick);
}

// Only angle and k are set; the form's other fields keep their defaults.
ImpedanceForm EeiAt(double chi, std::optional<double> k = std::nullopt) {
    ImpedanceForm form;
    form.angle = chi;
    form.k = k;
    return form;
}

// Brine to gas at Sw 0.3 in the lower layer, porosity from density.
FluidForm BrineToGas() {
    FluidForm form;
    form.fluids.inSitu = {Hydrocarbon::Gas, 1};
    form.fluids.target = {Hydrocarbon::Gas, 0.3};
    return form;
}

// This differs from a fresh workspace at least by hiding the AVO classes, so applying it changes
// the project text. Its density range 2.5..2.0 is inverted and is stored as typed.
SettingsValue SomeSettings() {
    SettingsValue settings;
    settings.ranges = {std::make_pair(2000.0, 3000.0), std::make_pair(900.0, 1800.0), std::make_pair(2.5, 2.0)};
    settings.gridsVisible = true;
    settings.overlays.setShown(Approximation::AkiRichards, true);
    settings.avoClassesShown = false;
    settings.trendSlope = -0.5;
    return settings;
}

// prepare runs before the snapshot and is not counted, and run is the single command measured.
// label is the undo name it must leave, and changes is the OR of the flags expected in its one
// notification.
struct CommandCase {
    const char* name;
    std::function<void(Document&)> prepare;
    std::function<void(Document&)> run;
    std::string label;
    unsigned changes;
};

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

// ProjectText serializes the whole workspace, so equal text after undo means nothing was left
// behind.
TEST_P(CommandTest, MakesOneLabelledStepThatUndoesWhole) {
    const CommandCase& c = GetParam();
    Document document;
    c.prepare(document);
    const std::string before = ProjectText(document.workspace());
    Listener listener;
    // The listener is added only after prepare, so it hears the measured command alone.
    document.addObserver(&listener);

    c.run(document);
    const std::string after = ProjectText(document.workspace());
    EXPECT_NE(after, before);
    EXPECT_EQ(document.undoLabel(), c.label);
    // Exactly one notification is expected, carrying all of the command's flags at once.
    EXPECT_EQ(listener.heard, std::vector<unsigned>{c.changes});
    EXPECT_TRUE(document.modified());

    // Undo must restore the text exactly, and redo must give back the same after-text.
    document.undo();
    EXPECT_EQ(ProjectText(document.workspace()), before);
    document.redo();
    EXPECT_EQ(ProjectText(document.workspace()), after);
    // The listener is declared after the document and so is destroyed first, which is why it is
    // removed while both still exist.
    document.removeObserver(&listener);
}

// Some rows expect several flags in one notification. Choosing the third curve or converting a
// chosen curve's units also reports ChangePicks, and predicting Vs adds ChangeForms as well.
// Moving picks reports ChangePicks even before curves are chosen. The settings, export-field and
// legend rows touch settings only. TraceGainAutomaticAgain sets the gain back to nullopt, which
// still counts as a change.
const CommandCase kCommands[] = {
    {"LoadWell", [](Document&) {}, LoadTwoLayerWell, "Load commands.las", ChangeLog},
    {"ChooseVp", LoadTwoLayerWell, [](Document& d) { command::ChooseCurve(d, CurveRole::Vp, 1); }, "Choose Vp Curve",
     ChangeCurves},
    {"ChooseVs", LoadTwoLayerWell, [](Document& d) { command::ChooseCurve(d, CurveRole::Vs, 2); }, "Choose Vs Curve",
     ChangeCurves},
    {"ChooseDensity", LoadTwoLayerWell, [](Document& d) { command::ChooseCurve(d, CurveRole::Den, 3); },
     "Choose Density Curve", ChangeCurves},
    {"ChooseTheThirdCurve",
     [](Document& d) {
         // Vp and density are chosen first, so choosing Vs is the third choice.
         LoadTwoLayerWell(d);
         command::ChooseCurve(d, CurveRole::Vp, 1);
         command::ChooseCurve(d, CurveRole::Den, 3);
     },
     [](Document& d) { command::ChooseCurve(d, CurveRole::Vs, 2); }, "Choose Vs Curve", ChangeCurves | ChangePicks},
    {"ConvertVp", LoadAndChoose, [](Document& d) { command::ConvertCurveUnits(d, CurveRole::Vp, 2, 0); },
     "Convert Vp Units", ChangeCurves | ChangePicks},
    {"MovePicks", LoadAndChoose, [](Document& d) { command::MovePicks(d, kExamplePick); }, "Move Picks", ChangePicks},
    {"MovePicksBeforeCurves", LoadTwoLayerWell, [](Document& d) { command::MovePicks(d, kExamplePick); }, "Move Picks",
     ChangePicks},
    {"MoveInterval", LoadChooseAndPick, [](Document& d) { command::MoveInterval(d, 2); }, "Move Interval", ChangePicks},
    {"MoveIntervalBeforeCurves",
     [](Document& d) {
         // Picks are placed with only the well loaded, and moving the interval by -0.5 must still
         // work without curves.
         LoadTwoLayerWell(d);
         command::MovePicks(d, kExamplePick);
     },
     [](Document& d) { command::MoveInterval(d, -0.5); }, "Move Interval", ChangePicks},
    {"SwitchDisplay", LoadAndChoose, command::SwitchDisplay, "Switch Display", ChangeDisplay},
    {"Settings", [](Document&) {}, [](Document& d) { command::ApplySettings(d, SomeSettings()); }, "Settings",
     ChangeSettings},
    {"ExportSetting", [](Document&) {},
     [](Document& d) { command::EditExportSetting(d, TableExportField::DigitCount, "12"); }, "Export Settings",
     ChangeSettings},
    {"ShowLegend", [](Document&) {}, [](Document& d) { command::ShowLegend(d, true); }, "Show Legend", ChangeSettings},
    {"HideLegend", [](Document& d) { command::ShowLegend(d, true); },
     [](Document& d) { command::ShowLegend(d, false); }, "Hide Legend", ChangeSettings},
    {"RickerWavelet", [](Document&) {}, [](Document& d) { command::SetRickerWavelet(d, 30, 0.002, 0.1); },
     "Synthetic Wavelet", ChangeSynthetic},
    {"RickerAfterAFile", [](Document& d) { command::UseWaveletFile(d, WaveletFile()); },
     [](Document& d) { command::SetRickerWavelet(d, 25, 0.001, 0.128); }, "Synthetic Wavelet", ChangeSynthetic},
    {"WaveletFile", [](Document&) {}, [](Document& d) { command::UseWaveletFile(d, WaveletFile()); }, "Wavelet File",
     ChangeSynthetic},
    {"AngleStep", [](Document&) {}, [](Document& d) { command::SetSyntheticAngleStep(d, 45); }, "Synthetic Angles",
     ChangeSynthetic},
    {"Margins", [](Document&) {}, [](Document& d) { command::SetSyntheticMargins(d, 0, 35.5); }, "Synthetic Window",
     ChangeSynthetic},
    {"TraceGain", [](Document&) {}, [](Document& d) { command::SetTraceGain(d, 2.5); }, "Trace Gain", ChangeSynthetic},
    {"TraceGainAutomaticAgain", [](Document& d) { command::SetTraceGain(d, 2.5); },
     [](Document& d) { command::SetTraceGain(d, std::nullopt); }, "Trace Gain", ChangeSynthetic},
    {"TuningWedge", [](Document&) {}, [](Document& d) { command::SetTuningWedge(d, 89, 1.0); }, "Tuning Wedge",
     ChangeSynthetic},
    {"PredictVs", LoadAndChoose, [](Document& d) { command::PredictVs(d, ShearForm{}); }, "Predict Vs",
     ChangeCurves | ChangePicks | ChangeForms},
    {"PredictVsBeforeVs",
     [](Document& d) {
         // Only Vp is chosen, yet PredictVs must still change the project and report curves, picks
         // and forms.
         LoadTwoLayerWell(d);
         command::ChooseCurve(d, CurveRole::Vp, 1);
     },
     [](Document& d) { command::PredictVs(d, ShearForm{}); }, "Predict Vs", ChangeCurves | ChangePicks | ChangeForms},
    {"AddEei", LoadAndChoose, [](Document& d) { command::AddImpedanceCurve(d, EeiAt(20)); }, "Add EEI_20 Curve",
     ChangeCurves | ChangeForms},
    {"AddEeiAgainReplacesIt",
     [](Document& d) {
         // An EEI curve at chi 20 already exists. Adding one at 20.4 with k 0.3 keeps the name
         // EEI_20, so the row expects the same label while the project text still changes.
         LoadAndChoose(d);
         command::AddImpedanceCurve(d, EeiAt(20));
     },
     [](Document& d) { command::AddImpedanceCurve(d, EeiAt(20.4, 0.3)); }, "Add EEI_20 Curve",
     ChangeCurves | ChangeForms},
};

// gtest uses each row's name as the test name, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, CommandTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& test) { return test.param.name; });

// ChooseCurvesByName recognises none of these curve names, so no role is chosen and all three are
// listed missing, yet an undo step is still made.
TEST(CommandTest, ChooseCurvesByNameIsOneStepAndSaysWhatItFound) {
    Document document;
    LoadTwoLayerWell(document); // curves C0 .. C3: no known mnemonic
    const CurvePick pick = command::ChooseCurvesByName(document);
    EXPECT_TRUE(pick.chosen.empty());
    EXPECT_EQ(pick.missing.size(), 3u);
    EXPECT_EQ(document.undoLabel(), "Choose Curves by Name");
}

TEST(CommandTest, MovePicksReturnsThePartialModelAndKeepsItsStep) {
    // From sample index 6 on, the second value, the one chosen as Vs, is replaced by M.
    const std::string path = WriteLas("commands-no-lower-vs.las", TwoLayerCurves([](int i) {
                                          auto v = ShaleOverSand(i);
                                          if (i >= 6) v[1] = M;
                                          return v;
                                      }));
    Document document;
    command::LoadWell(document, path, LoadLasFile(path));
    command::ChooseCurve(document, CurveRole::Vp, 1);
    command::ChooseCurve(document, CurveRole::Vs, 2);
    command::ChooseCurve(document, CurveRole::Den, 3);
    const PickModel model = command::MovePicks(document, kExamplePick); // no Vs in the lower layer
    EXPECT_TRUE(model.error.has_value());
    EXPECT_EQ(document.undoLabel(), "Move Picks");
    // The partial model and its error are kept as the current model rather than being dropped.
    ASSERT_TRUE(document.workspace().CurrentModel.has_value());
    EXPECT_EQ(document.workspace().CurrentModel->error, model.error);
}

// Results appear once the third curve is chosen, at the picks already
// placed, the same as a drag there computes; undo takes both back.
TEST(CommandTest, ChoosingTheThirdCurveComputesThePicksModelAtOnce) {
    // Picks are placed before any curve is chosen, so the first two choices return nothing and
    // compute no model.
    Document document;
    LoadTwoLayerWell(document);
    command::MovePicks(document, kExamplePick);
    EXPECT_FALSE(command::ChooseCurve(document, CurveRole::Vp, 1).has_value());
    EXPECT_FALSE(command::ChooseCurve(document, CurveRole::Vs, 2).has_value());
    EXPECT_FALSE(document.workspace().CurrentModel.has_value());

    const std::optional<PickModel> model = command::ChooseCurve(document, CurveRole::Den, 3);
    ASSERT_TRUE(model.has_value());
    EXPECT_TRUE(model->complete());
    EXPECT_EQ(model->picks.Marker, kExamplePick.Marker);
    ASSERT_TRUE(document.workspace().HasCompleteModel());
    // This is a copy, so UpdatePicks on it leaves the document and its history untouched, and its
    // results must equal those the choice computed.
    Workspace dragged = document.workspace();
    const PickModel drag = dragged.UpdatePicks(kExamplePick);
    EXPECT_EQ(model->rpp, drag.rpp);
    ASSERT_EQ(model->rpp.size(), static_cast<std::size_t>(kAngleCount));
    EXPECT_EQ(model->interceptGradient, drag.interceptGradient);
    EXPECT_EQ(document.workspace().CurrentLayerStats.VpLower, drag.stats.VpLower);

    // One undo takes back both the density choice and the model it computed.
    document.undo();
    EXPECT_FALSE(document.workspace().DenChosen);
    EXPECT_FALSE(document.workspace().CurrentModel.has_value());
    document.redo();
    EXPECT_TRUE(document.workspace().HasCompleteModel());
}

TEST(CommandTest, ChoosingCurvesByNameComputesThePicksModelWhenAllThreeAreFound) {
    // A LAS 2.0 file with the mnemonics VP, VS and RHOB and 21 rows from 1000 to 1010 in steps of
    // 0.5.
    const std::string path = (Temp().path / "named-curves.las").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "~Version\n VERS. 2.0 :\n~Curve\n DEPT.M : depth\n VP.M/S : p\n VS.M/S : s\n RHOB.G/C3 : density\n~A\n";
        for (int i = 0; i <= 20; ++i) {
            const auto v = ShaleOverSand(i);
            out << 1000 + 0.5 * i << ' ' << v[0] << ' ' << v[1] << ' ' << v[2] << '\n';
        }
    }
    Document document;
    command::LoadWell(document, path, LoadLasFile(path));
    command::MovePicks(document, kExamplePick);
    Listener listener;
    // Only ChooseCurvesByName is heard, so choosing all three and computing the model must arrive
    // as a single notification.
    document.addObserver(&listener);
    const CurvePick pick = command::ChooseCurvesByName(document);
    document.removeObserver(&listener);
    EXPECT_EQ(pick.chosen.size(), 3u);
    EXPECT_EQ(listener.heard, std::vector<unsigned>{ChangeCurves | ChangePicks});
    ASSERT_TRUE(document.workspace().HasCompleteModel());
    EXPECT_EQ(document.workspace().CurrentModel->picks.Marker, kExamplePick.Marker);
}

struct IntervalMove {
    const char* name;
    double delta;
    double top; // where the top ends; the marker and base keep their distances to it
};

class MoveIntervalTest : public ::testing::TestWithParam<IntervalMove> {};

// The well runs from 1000 to 1010; the pick from 1000.7 to 1005.
TEST_P(MoveIntervalTest, MovesTheThreePicksTogetherWithinTheData) {
    Document document;
    LoadChooseAndPick(document);
    const PickModel model = command::MoveInterval(document, GetParam().delta);
    const Picks& moved = document.workspace().CurrentPicks;
    EXPECT_DOUBLE_EQ(moved.UpperTop, GetParam().top);
    EXPECT_DOUBLE_EQ(moved.Marker - moved.UpperTop, kExamplePick.Marker - kExamplePick.UpperTop);
    EXPECT_DOUBLE_EQ(moved.LowerBase - moved.UpperTop, kExamplePick.LowerBase - kExamplePick.UpperTop);
    EXPECT_EQ(model.picks.Marker, moved.Marker);
    EXPECT_TRUE(model.complete());
    EXPECT_EQ(document.undoLabel(), "Move Interval");
    document.undo(); // one step takes all three back
    EXPECT_EQ(document.workspace().CurrentPicks.UpperTop, kExamplePick.UpperTop);
    EXPECT_EQ(document.workspace().CurrentPicks.LowerBase, kExamplePick.LowerBase);
    // The step before is the MovePicks made by LoadChooseAndPick.
    EXPECT_EQ(document.undoLabel(), "Move Picks");
}

INSTANTIATE_TEST_SUITE_P(Deltas, MoveIntervalTest,
                         ::testing::Values(IntervalMove{"Down", 2, 1002.7}, IntervalMove{"Up", -0.5, 1000.2},
                                           IntervalMove{"BaseAtTheDeepestSample", 5, 1005.7},
                                           IntervalMove{"PastTheDeepestSample", 5.5, 1005.7},
                                           IntervalMove{"TopAtTheShallowestSample", -0.7, 1000},
                                           IntervalMove{"PastTheShallowestSample", -3, 1000}),
                         [](const ::testing::TestParamInfo<IntervalMove>& test) { return test.param.name; });

// No shift fits 20 m of picks into 10 m of data, so the move leaves all three picks where they
// were without refusing.
TEST(CommandTest, AnIntervalWiderThanTheDataStaysWhereItIs) {
    Document document;
    LoadAndChoose(document);
    command::MovePicks(document, {995, 1005, 1015}); // 20 m over a well of 10 m
    command::MoveInterval(document, 1);
    const Picks& kept = document.workspace().CurrentPicks;
    EXPECT_EQ(kept.UpperTop, 995);
    EXPECT_EQ(kept.Marker, 1005);
    EXPECT_EQ(kept.LowerBase, 1015);
}

// The order rule holds for every drop: before the curves are chosen the
// picks are ordered and kept as drawn, with nothing computed.
TEST(CommandTest, MovePicksBeforeCurvesOrdersThemAndComputesNothing) {
    Document document;
    LoadTwoLayerWell(document);
    command::ChooseCurve(document, CurveRole::Vp, 1);
    // The values are given as top, marker and base: the marker 1003.2 and the base 1005 stay, and
    // the top becomes 993.2.
    const PickModel model = command::MovePicks(document, {1004.0, 1003.2, 1005.0}); // top below the marker
    const Picks& kept = document.workspace().CurrentPicks;
    EXPECT_EQ(kept.Marker, 1003.2);
    EXPECT_DOUBLE_EQ(kept.UpperTop, 1003.2 - 10); // the rule puts it 10 above the marker
    EXPECT_EQ(kept.LowerBase, 1005.0);
    EXPECT_EQ(model.picks.UpperTop, kept.UpperTop);
    EXPECT_FALSE(document.workspace().CurrentModel.has_value());
    EXPECT_FALSE(model.error.has_value());
}

// All the window's fields apply as one step, so a single undo empties the history and restores a
// fresh workspace's text.
TEST(CommandTest, SettingsOfOneOkUndoAsOne) {
    Document document;
    command::ApplySettings(document, SomeSettings());
    const Workspace& ws = document.workspace();
    EXPECT_EQ(ws.Tracks.ranges[2], std::make_pair(2.5, 2.0)); // inverted, as typed
    EXPECT_TRUE(ws.Tracks.gridsVisible);
    EXPECT_TRUE(ws.Overlays.isShown(Approximation::AkiRichards));
    EXPECT_FALSE(ws.Charts.AvoClassesShown);
    EXPECT_EQ(ws.Charts.AvoTrendSlope, -0.5);
    document.undo();
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(ProjectText(document.workspace()), ProjectText(Workspace()));
}

// Typing into the same export field merges with the step before, so one undo goes from 12 back
// past 1.
TEST(CommandTest, ExportFieldKeystrokesMergeIntoOneStep) {
    Document document;
    command::EditExportSetting(document, TableExportField::DigitCount, "1");
    command::EditExportSetting(document, TableExportField::DigitCount, "12");
    EXPECT_EQ(document.workspace().TableExport.digitCount, "12");
    document.undo();
    // 8 is the digit count of a fresh workspace.
    EXPECT_EQ(document.workspace().TableExport.digitCount, "8");
    EXPECT_FALSE(document.canUndo());
}

// ---- Changes kept outside the history --------------------------------------

struct OutsideCase {
    const char* name;
    std::function<void(Document&)> run;
    std::function<bool(const Workspace&)> changed;
    unsigned changes;
};

class OutsideHistoryTest : public ::testing::TestWithParam<OutsideCase> {};

// A Show Legend step and a save come first, so the history holds one entry and modified() turns
// true only through the measured change.
TEST_P(OutsideHistoryTest, MarksTheWorkUnsavedWithoutAnUndoEntry) {
    const OutsideCase& c = GetParam();
    Document document;
    command::ShowLegend(document, true);
    document.markSaved("work.brimel");
    Listener listener;
    document.addObserver(&listener);

    c.run(document);
    EXPECT_TRUE(c.changed(document.workspace()));
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(listener.heard, std::vector<unsigned>{c.changes});
    EXPECT_EQ(document.undoLabel(), "Show Legend"); // the last step is still the one undo names
    document.undo();
    EXPECT_FALSE(document.canUndo());
    EXPECT_TRUE(c.changed(document.workspace())); // undo and redo leave it as it is
    document.redo();
    EXPECT_TRUE(c.changed(document.workspace()));
    document.removeObserver(&listener);
}

// Pages 1 and 2 are valid here, while 3 and -1 are refused further down. The pending conversion
// waits for the next Vs choice and is reported as a curves change.
const OutsideCase kOutside[] = {
    {"ResultPage", [](Document& d) { command::ShowResultPage(d, 1); },
     [](const Workspace& ws) { return ws.Charts.ResultPage == 1; }, ChangeSettings},
    {"LayerDefinition", [](Document& d) { command::ShowLayerDefinition(d, false); },
     [](const Workspace& ws) { return !ws.Charts.LayerDefinitionShown; }, ChangeSettings},
    {"SyntheticPage", [](Document& d) { command::ShowResultPage(d, 2); },
     [](const Workspace& ws) { return ws.Charts.ResultPage == 2; }, ChangeSettings},
    {"TuningPage", [](Document& d) { command::ShowTuning(d, true); },
     [](const Workspace& ws) { return ws.Synthetic.TuningShown; }, ChangeSynthetic},
    {"PendingConversion",
     [](Document& d) { command::ConvertOnNextChoice(d, CurveRole::Vs, VelocityUnitCode::UsPerMToMps); },
     [](const Workspace& ws) { return ws.PendingUnitCode(CurveRole::Vs) == VelocityUnitCode::UsPerMToMps; },
     ChangeCurves},
};

INSTANTIATE_TEST_SUITE_P(Commands, OutsideHistoryTest, ::testing::ValuesIn(kOutside),
                         [](const ::testing::TestParamInfo<OutsideCase>& test) { return test.param.name; });

// A page change between two keystrokes adds no history entry, so the two edits still merge and one
// undo returns to 8.
TEST(OutsideHistoryTest, TypingGoesOnMergingAcrossAPageChange) {
    Document document;
    command::EditExportSetting(document, TableExportField::DigitCount, "1");
    command::ShowResultPage(document, 1);
    command::EditExportSetting(document, TableExportField::DigitCount, "12");
    document.undo();
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(document.workspace().TableExport.digitCount, "8");
}

// ---- Refused commands -------------------------------------------------------

struct RefusedCase {
    // message is compared only as a prefix of the refusal text.
    const char* name;
    std::function<void(Document&)> prepare;
    std::function<void(Document&)> run;
    std::string message;
};

class RefusedCommandTest : public ::testing::TestWithParam<RefusedCase> {};

// The document is saved after prepare, so a refusal that marked the work modified would fail.
TEST_P(RefusedCommandTest, LeavesWorkspaceAndHistoryAsTheyWere) {
    const RefusedCase& c = GetParam();
    Document document;
    c.prepare(document);
    document.markSaved("work.brimel");
    const std::string before = ProjectText(document.workspace());
    const std::string undoLabel = document.undoLabel();
    Listener listener;
    document.addObserver(&listener);

    try {
        c.run(document);
        FAIL() << "the command was not refused";
    } catch (const Error& refusal) {
        // Only the first message.size() characters count, so "Choose the " accepts any text that
        // starts with it.
        EXPECT_EQ(std::string(refusal.what()).substr(0, c.message.size()), c.message);
    }
    EXPECT_EQ(ProjectText(document.workspace()), before);
    EXPECT_EQ(document.undoLabel(), undoLabel);
    // A refusal must not fill the redo list either.
    EXPECT_FALSE(document.canRedo());
    EXPECT_FALSE(document.modified());
    EXPECT_TRUE(listener.heard.empty()); // nothing was drawn
    document.removeObserver(&listener);
}

// At dt 0.001 s the Nyquist frequency is 1/(2·0.001) = 500 Hz, so 500 Hz is refused. A length of
// 0.0019 s is under 2 dt = 0.002 s. Angle steps run from 1 to 45, so 0 and 46 fail. The wedge
// thickness must be above 0 and at most 1 s, so 1.001 fails.
const RefusedCase kRefused[] = {
    {"MovePicksWithoutWell", [](Document&) {}, [](Document& d) { command::MovePicks(d, kExamplePick); },
     "Load a well before picking the layers"},
    {"MoveIntervalWithoutWell", [](Document&) {}, [](Document& d) { command::MoveInterval(d, 1); },
     "Load a well before picking the layers"},
    {"ConvertWithoutCurve", LoadTwoLayerWell, [](Document& d) { command::ConvertCurveUnits(d, CurveRole::Vs, 2, 0); },
     "Choose the "},
    {"SettingsWithPositiveSlope", [](Document&) {},
     [](Document& d) {
         // The values are already parsed, yet ApplySettings itself must refuse a slope of 0.
         SettingsValue settings = SomeSettings();
         settings.trendSlope = 0;
         command::ApplySettings(d, settings);
     },
     "Background trend slope: enter a negative number"},
    {"PageThree", LoadAndChoose, [](Document& d) { command::ShowResultPage(d, 3); }, "Result page 3 does not exist"},
    {"RickerAtNyquist", [](Document&) {}, [](Document& d) { command::SetRickerWavelet(d, 500, 0.001, 0.128); },
     "The Ricker frequency 500 Hz must be above 0 and below the Nyquist frequency 500 Hz"},
    {"RickerDtZero", [](Document&) {}, [](Document& d) { command::SetRickerWavelet(d, 25, 0, 0.128); },
     "The sample interval dt must be above 0 s"},
    {"RickerShort", [](Document&) {}, [](Document& d) { command::SetRickerWavelet(d, 25, 0.001, 0.0019); },
     "The wavelet length 0.0019 s must be at least 2 dt (0.002 s)"},
    {"WaveletFileBad", [](Document& d) { command::UseWaveletFile(d, WaveletFile()); },
     [](Document& d) {
         const std::string bad = (Temp().path / "bad-wavelet.txt").string();
         std::ofstream(bad, std::ios::binary) << "0 1\n0.001 x\n";
         command::UseWaveletFile(d, bad);
     },
     (Temp().path / "bad-wavelet.txt").string() + ", line 2, field 2: \"x\" is an invalid float"},
    {"AngleStepZero", [](Document&) {}, [](Document& d) { command::SetSyntheticAngleStep(d, 0); },
     "The angle step must be 1 to 45 degrees (it is 0)"},
    {"AngleStep46", [](Document&) {}, [](Document& d) { command::SetSyntheticAngleStep(d, 46); },
     "The angle step must be 1 to 45 degrees (it is 46)"},
    {"MarginNegative", [](Document&) {}, [](Document& d) { command::SetSyntheticMargins(d, 10, -0.5); },
     "The margin below the base pick must be 0 or more (it is -0.5)"},
    {"TraceGainZero", [](Document&) {}, [](Document& d) { command::SetTraceGain(d, 0); },
     "Gain: must be above 0 (it is 0)"},
    {"TuningAngle90", [](Document&) {}, [](Document& d) { command::SetTuningWedge(d, 90, 0.05); },
     "Angles: 90 degrees is outside 0 to 89"},
    {"TuningThicknessZero", [](Document&) {}, [](Document& d) { command::SetTuningWedge(d, 0, 0); },
     "The wedge's maximum thickness must be above 0 and at most 1 s (it is 0 s)"},
    {"TuningThicknessPastOne", [](Document&) {}, [](Document& d) { command::SetTuningWedge(d, 0, 1.001); },
     "The wedge's maximum thickness must be above 0 and at most 1 s (it is 1.001 s)"},
    {"PageBelowZero", [](Document&) {}, [](Document& d) { command::ShowResultPage(d, -1); },
     "Result page -1 does not exist"},
    {"SubstituteBeforeCurves", LoadTwoLayerWell, [](Document& d) { command::SubstituteFluid(d, BrineToGas()); },
     "Choose the Vp, Vs and density curves first"},
    {"SubstituteToSwAboveOne", LoadChooseAndPick,
     [](Document& d) {
         // Just past the upper end of [0, 1].
         FluidForm form = BrineToGas();
         form.fluids.target.sw = 1.01;
         command::SubstituteFluid(d, form);
     },
     "The target Sw 1.01 is outside [0, 1]"},
    {"SubstituteTooHot", LoadChooseAndPick,
     [](Document& d) {
         // One degree above the 350 C limit.
         FluidForm form = BrineToGas();
         form.fluids.conditions.temperature = 351;
         command::SubstituteFluid(d, form);
     },
     "The temperature 351 C is outside [-20, 350]"},
    {"FluidInterfacesOfTheSameFluid", LoadChooseAndPick,
     [](Document& d) {
         // The in-situ fluid is gas at Sw 1 and the target is now gas at Sw 1 too, so both sides
         // are fully brine.
         FluidForm form = BrineToGas();
         form.fluids.target.sw = 1;
         command::AddFluidInterfaces(d, form, "Sand");
     },
     "The in-situ and target fluids are the same (brine)"},
    {"FluidInterfacesBeforeAPick",
     [](Document& d) { // two curves: the third would compute the pick's model
         LoadTwoLayerWell(d);
         command::ChooseCurve(d, CurveRole::Vp, 1);
         command::ChooseCurve(d, CurveRole::Vs, 2);
     },
     [](Document& d) { command::AddFluidInterfaces(d, BrineToGas(), "Sand"); }, "There is no layer model to add yet"},
    {"PredictVsWithoutVp", LoadTwoLayerWell, [](Document& d) { command::PredictVs(d, ShearForm{}); },
     "No Vp: choose the Vp curve first"},
    {"PredictVsOnASlowLine", LoadAndChoose,
     [](Document& d) {
         // A lineB of -1e6 leaves no depth with a Vs. The message goes on to name a depth, so only
         // its start is compared.
         ShearForm form;
         form.method = ShearMethod::Line;
         form.lineB = -1e6;
         command::PredictVs(d, form);
     },
     "No Vs sample could be predicted: at depth "},
    {"PredictVsWithFractionsOver1", LoadAndChoose,
     [](Document& d) {
         // 1 + 0 + 0 + 0.5 = 1.5.
         ShearForm form;
         form.fractions = {1, 0, 0, 0.5};
         command::PredictVs(d, form);
     },
     "The lithology fractions add up to 1.5, not 1"},
    {"EeiBeyond90", LoadAndChoose, [](Document& d) { command::AddImpedanceCurve(d, EeiAt(90.5)); },
     "Chi 90.5 is outside [-90, 90] degrees"},
    {"EeiWithK1", LoadAndChoose, [](Document& d) { command::AddImpedanceCurve(d, EeiAt(20, 1)); },
     "K 1 is outside (0, 1)"},
};

INSTANTIATE_TEST_SUITE_P(Commands, RefusedCommandTest, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& test) { return test.param.name; });

// ---- The Settings window's numbers ------------------------------------------

SettingsTexts GoodTexts() {
    // The numbers are typed with decimal commas, and the density row is inverted.
    SettingsTexts texts;
    texts.ranges = {std::make_pair("2000", "3000"), std::make_pair("900", "1800"), std::make_pair("2,5", "2")};
    texts.trendSlope = "-0,25";
    texts.gridsVisible = true;
    texts.avoClassesShown = false;
    texts.overlays.setShown(Approximation::ShueyTwoTerm, true);
    return texts;
}

// With ',' as the separator, "2,5" reads as 2.5 and "-0,25" as -0.25.
TEST(SettingsFormTest, ReadsEveryFieldWithTheDecimalSeparator) {
    const SettingsValue value = ParseSettings(GoodTexts(), ',');
    EXPECT_EQ(value.ranges[0], std::make_pair(2000.0, 3000.0));
    EXPECT_EQ(value.ranges[2], std::make_pair(2.5, 2.0));
    EXPECT_EQ(value.trendSlope, -0.25);
    EXPECT_TRUE(value.gridsVisible);
    EXPECT_FALSE(value.avoClassesShown);
    EXPECT_TRUE(value.overlays.isShown(Approximation::ShueyTwoTerm));
}

// One row: how to spoil the good texts, the exact message, and where the field sits. track is the
// row of the range table and column is 0 for Min or 1 for Max, while track -1 stands for the trend
// slope field.
struct BadField {
    const char* name;
    std::function<void(SettingsTexts&)> spoil;
    std::string message;
    int track, column;
};

class SettingsFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(SettingsFieldTest, NamesTheFirstBadFieldInTheWindowsOrder) {
    const BadField& bad = GetParam();
    SettingsTexts texts = GoodTexts();
    bad.spoil(texts);
    try {
        ParseSettings(texts, ',');
        FAIL() << "the texts were accepted";
    } catch (const SettingsFieldError& error) {
        EXPECT_EQ(std::string(error.what()), bad.message);
        EXPECT_EQ(error.track(), bad.track);
        EXPECT_EQ(error.column(), bad.column);
        EXPECT_EQ(error.trendSlope(), bad.track < 0);
    }
}

// Rows are named P-wave, S-wave and Density unless trackNames is set, in which case the message
// uses those names.
const BadField kBadFields[] = {
    {"FirstMin", [](SettingsTexts& t) { t.ranges[0].first = "x"; }, "P-wave Min: \"x\" is an invalid float", 0, 0},
    {"LastMaxEmpty", [](SettingsTexts& t) { t.ranges[2].second = ""; }, "Density Max: \"\" is an invalid float", 2, 1},
    {"RowOrder",
     [](SettingsTexts& t) {
         // Row 1 Max and row 2 Min are both bad, and the earlier row wins.
         t.ranges[1].second = "a";
         t.ranges[2].first = "b";
     },
     "S-wave Max: \"a\" is an invalid float", 1, 1},
    {"RangesBeforeSlope",
     [](SettingsTexts& t) {
         // With a bad range and a bad slope, the range is reported first.
         t.ranges[2].first = "b";
         t.trendSlope = "c";
     },
     "Density Min: \"b\" is an invalid float", 2, 0},
    {"RowsNamedAsShown",
     [](SettingsTexts& t) {
         t.trackNames = {"AI", "SI", "Vp/Vs"};
         t.ranges[2].first = "b";
     },
     "Vp/Vs Min: \"b\" is an invalid float", 2, 0},
    {"SlopeText", [](SettingsTexts& t) { t.trendSlope = "steep"; },
     "Background trend slope: \"steep\" is an invalid float", -1, 0},
    {"SlopeZero", [](SettingsTexts& t) { t.trendSlope = "0"; },
     "Background trend slope: enter a negative number (the gradient per unit intercept).", -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Settings, SettingsFieldTest, ::testing::ValuesIn(kBadFields),
                         [](const ::testing::TestParamInfo<BadField>& test) { return test.param.name; });

// A bad export field is refused through the same SettingsFieldError, which names the field and the
// window. It is not the slope field.
TEST(SettingsFormTest, OkRefusesABadExportFieldNamingIt) {
    SettingsTexts texts = GoodTexts();
    texts.exportTexts.nameColumnWidth = "-5";
    try {
        ParseSettings(texts, ',');
        FAIL() << "the texts were accepted";
    } catch (const SettingsFieldError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "-5 is not a column width from 1 to 1000 characters (Settings, \"Name Column Width\")");
        EXPECT_EQ(error.exportField(), TableExportField::NameColumnWidth);
        EXPECT_FALSE(error.trendSlope());
    }
}

// taken is true when the width must be accepted.
struct ColumnWidthCase {
    const char* name;
    TableExportField field;
    std::string text;
    bool taken;
};

class ColumnWidthTest : public ::testing::TestWithParam<ColumnWidthCase> {};

// An accepted width is printed back and must equal its text, so "1000" must come back as exactly
// 1000. A refused width must name its field and mention that field's label.
TEST_P(ColumnWidthTest, IsFromOneToAThousand) {
    const ColumnWidthCase& c = GetParam();
    TableExportTexts texts;
    texts[c.field] = c.text;
    if (c.taken) {
        const TableSettings settings = ParseTableSettings(texts);
        const int width =
            c.field == TableExportField::NameColumnWidth ? settings.nameColumnWidth : settings.dataColumnWidth;
        EXPECT_EQ(std::to_string(width), c.text);
        return;
    }
    try {
        ParseTableSettings(texts);
        FAIL() << "the width was accepted";
    } catch (const TableExportFieldError& error) {
        EXPECT_EQ(error.field(), c.field);
        EXPECT_NE(std::string(error.what()).find(TableExportLabel(c.field)), std::string::npos) << error.what();
    }
}

// Accepted widths run from 1 to 1000 inclusive. 1001, the largest int and text with a trailing
// letter are refused.
const ColumnWidthCase kColumnWidths[] = {
    {"NameNegative", TableExportField::NameColumnWidth, "-5", false},
    {"NameZero", TableExportField::NameColumnWidth, "0", false},
    {"NameOne", TableExportField::NameColumnWidth, "1", true},
    {"NameThousand", TableExportField::NameColumnWidth, "1000", true},
    {"NamePastAThousand", TableExportField::NameColumnWidth, "1001", false},
    {"DataNegative", TableExportField::DataColumnWidth, "-1", false},
    {"DataZero", TableExportField::DataColumnWidth, "0", false},
    {"DataOne", TableExportField::DataColumnWidth, "1", true},
    {"DataIntMax", TableExportField::DataColumnWidth, "2147483647", false},
    {"DataText", TableExportField::DataColumnWidth, "2x", false},
};

INSTANTIATE_TEST_SUITE_P(Settings, ColumnWidthTest, ::testing::ValuesIn(kColumnWidths),
                         [](const ::testing::TestParamInfo<ColumnWidthCase>& test) { return test.param.name; });

// "-0" reads as negative zero, which is not below zero, so it is refused just like 0. -0.0001 is
// tiny but still negative.
TEST(SettingsFormTest, SmallestNegativeSlopeIsTakenAndZeroIsNot) {
    SettingsTexts texts = GoodTexts();
    texts.trendSlope = "-0,0001";
    EXPECT_EQ(ParseSettings(texts, ',').trendSlope, -0.0001);
    texts.trendSlope = "-0";
    EXPECT_THROW(ParseSettings(texts, ','), SettingsFieldError);
}

} // namespace
