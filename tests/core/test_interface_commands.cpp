// The commands of the interface list, the stochastic run and the windows
// around it: each one undo step with its label, and a refused command leaves
// the workspace, the history and the observers untouched.
#include <gtest/gtest.h>

#include <functional>

#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/interface_palette.h"
#include "workspace_wells.h"

using namespace brimel;
using namespace brimel_test;

namespace {

// Counts notifications and keeps the flags and record lists of the latest one. The tests compare
// calls before and after a command to prove it was heard exactly once or not at all.
struct CountingObserver : WorkspaceObserver {
    int calls = 0;
    unsigned last = 0;
    RecordChanges records;
    void workspaceChanged(const WorkspaceChange& change) override {
        ++calls;
        last = change.flags;
        records = change.records;
    }
};

// A document whose workspace holds a complete pick of the two-layer well.
struct PickedDocument {
    Document doc;
    CountingObserver observer;
    // Loads the two-layer well from a written LAS file, chooses all curves and applies the example
    // pick, because AddInterface is refused without a complete pick. The observer is attached
    // after replace, so the counts cover only the commands a test runs.
    PickedDocument() {
        Workspace ws;
        ws.LoadLog(WriteLas("commands.las", TwoLayerCurves(ShaleOverSand)), LogFormat::Las);
        ChooseAll(ws);
        ws.UpdatePicks(kExamplePick);
        doc.replace(std::move(ws), "", false); // as an opened study: no history
        doc.addObserver(&observer);
    }
    // Members are destroyed in reverse order, so observer dies before doc; detaching it here keeps
    // doc from holding a dangling observer.
    ~PickedDocument() { doc.removeObserver(&observer); }
    const Workspace& ws() const { return doc.workspace(); }
};

// A run of count realizations, each layer given three means and three standard deviations.
// RefusedRunIsFinishedAtOnce makes the second standard deviation negative to get a refused run.
SimulationInput SmallRun(int count) {
    SimulationInput input;
    input.upper.mean = {2700, 1200, 2.35};
    input.upper.stdDev = {50, 30, 0.02};
    input.lower.mean = {3000, 1500, 2.2};
    input.lower.stdDev = {50, 30, 0.02};
    input.count = count;
    return input;
}

// One command case: name names the test, run issues the command, label is the undo label expected,
// and changes holds the observer flags expected. The three record lists are matched positionally
// in the tables below.
struct CommandCase {
    const char* name;
    std::function<void(Document&)> run;
    std::string label;
    unsigned changes;
    // The records the views are told of: added, removed, changed.
    std::vector<int> added = {}, removed = {}, changed = {};
};

// Each fixture starts with interfaces "A" (0) and "B" (1).
const CommandCase kCommands[] = {
    {"Add", [](Document& d) { command::AddInterface(d, "C", 0x123456, 2); }, "Add Interface", ChangeInterfaces, {2}},
    {"Edit",
     [](Document& d) {
         // Record 1 is renamed to B2 with new colour and width but keeps its means, so it appears
         // only as changed.
         command::EditInterface(d, 1, {"B2", 0x00ff00, 3, d.workspace().Interfaces.record(1).means()});
     },
     "Interface Properties",
     ChangeInterfaces,
     {},
     {},
     {1}},
    {"DeleteSelected",
     [](Document& d) { command::DeleteSelectedInterfaces(d, {0}, {}); },
     "Delete Selected Interfaces",
     ChangeInterfaces | ChangeResults,
     {},
     {0}},
    {"DeleteAll",
     [](Document& d) { command::DeleteAllInterfaces(d); },
     "Delete All Interfaces",
     ChangeInterfaces | ChangeResults,
     {},
     {0, 1}},
    {"Hide", [](Document& d) { command::SetInterfaceShown(d, 1, false); }, "Hide B", ChangeInterfaces, {}, {}, {1}},
    {"Percentiles",
     [](Document& d) {
         // The empty result name makes the core build one from the levels and the number of
         // interfaces used, which gives the label "Calculate P10, P50, P90 of 2".
         command::CalculatePercentiles(d, {{"A", "B"}, {10, 50, 90}, "", 0x00ffff, 1});
     },
     "Calculate P10, P50, P90 of 2", ChangeResults},
    {"Percentile",
     [](Document& d) {
         command::CalculatePercentile(d, {{"A", "B"}, 50, "", 0x00ffff, 1});
     },
     "Calculate P50 of 2", ChangeResults},
    {"Pdf",
     [](Document& d) {
         PdfRequest request = ParsePdfRequest(PdfType::InterceptGradient, {"-1", "1", "10", "-1", "1", "10"}, '.');
         request.selectedNames = {"A", "B"};
         command::CreatePdf(d, request, PdfForm{PdfType::InterceptGradient, -1, 1, 10, -1, 1, 10, {"A", "B"}}, '.');
     },
     "2D PDF", ChangePdf | ChangeForms},
};

class InterfaceCommandTest : public ::testing::TestWithParam<CommandCase> {};

// Adds A and B as their own steps, then takes a snapshot before the command. After one undo of the
// command, the label must fall back to B's "Add Interface", and the interfaces, their states,
// results, PDF and forms must equal the snapshot. That proves the command was a single step that
// undoes whole.
TEST_P(InterfaceCommandTest, IsOneStepThatUndoesWhole) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0xff0000, 1);
    command::AddInterface(f.doc, "B", 0x0000ff, 1);
    const Workspace before = f.ws();
    const int callsBefore = f.observer.calls;

    GetParam().run(f.doc);
    EXPECT_EQ(f.doc.undoLabel(), GetParam().label);
    EXPECT_EQ(f.observer.calls, callsBefore + 1);
    EXPECT_EQ(f.observer.last, GetParam().changes);
    EXPECT_TRUE(f.doc.modified());
    // Taking added and removed as arguments lets the undo check swap them, while changed stays the
    // same in both directions.
    const auto expectRecords = [&f](const std::vector<int>& added, const std::vector<int>& removed) {
        EXPECT_EQ(f.observer.records.added, added);
        EXPECT_EQ(f.observer.records.removed, removed);
        EXPECT_EQ(f.observer.records.changed, GetParam().changed);
    };
    expectRecords(GetParam().added, GetParam().removed);

    f.doc.undo(); // the views hear the same records, the other way round
    expectRecords(GetParam().removed, GetParam().added);
    f.doc.redo();
    expectRecords(GetParam().added, GetParam().removed);
    f.doc.undo();
    EXPECT_EQ(f.doc.undoLabel(), "Add Interface");
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), before.Interfaces.InterfaceCount());
    EXPECT_EQ(f.ws().LiveRecords(), before.LiveRecords());
    // Each live record and its display state, such as colour and shown, must match the snapshot,
    // not just the count.
    for (int k : before.LiveRecords()) {
        EXPECT_EQ(f.ws().Interfaces.record(k), before.Interfaces.record(k));
        EXPECT_EQ(f.ws().Interfaces.state(k), before.Interfaces.state(k));
    }
    EXPECT_TRUE(f.ws().Results.empty());
    EXPECT_TRUE(f.ws().Pdf.sameAs(before.Pdf));
    EXPECT_EQ(f.ws().Forms, before.Forms);
}

INSTANTIATE_TEST_SUITE_P(Commands, InterfaceCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& test) { return std::string(test.param.name); });

// Commands refused by the core: nothing changes, nothing is heard.
const CommandCase kRefused[] = {
    {"NameTaken", [](Document& d) { command::AddInterface(d, "A", 0, 1); }, "", 0},
    {"NameOutsideCodePage", [](Document& d) { command::AddInterface(d, "\xe5\x90\x8d", 0, 1); }, "", 0},
    {"WidthPastItsBound", [](Document& d) { command::AddInterface(d, "W", 0, 51); }, "", 0},
    {"EditDeleted",
     [](Document& d) {
         // Only record 0 exists in this fixture, so record 5 is unknown.
         command::EditInterface(d, 5, {"X", 0, 1, d.workspace().Interfaces.record(0).means()});
     },
     "", 0},
    {"EditToNameOutsideCodePage",
     [](Document& d) {
         command::EditInterface(d, 0, {"\xe5\x90\x8d", 0, 1, d.workspace().Interfaces.record(0).means()});
     },
     "", 0},
    {"EditToMeansWithoutAnRppCurve",
     [](Document& d) {
         ElasticPair means = d.workspace().Interfaces.record(0).means();
         means.VpLower = 10 * means.VpUpper; // past the critical angle within the first degrees
         command::EditInterface(d, 0, {"A", 0, 1, means});
     },
     "", 0},
    {"DeleteUnknownRecord",
     [](Document& d) {
         // Record 0 exists but 7 does not; the whole command is refused and record 0 survives, so
         // no partial delete happens.
         command::DeleteSelectedInterfaces(d, {0, 7}, {});
     },
     "", 0},
    {"PercentileOfOne",
     [](Document& d) {
         // A percentile over a single interface is refused.
         command::CalculatePercentile(d, {{"A"}, 50, "", 0, 1});
     },
     "", 0},
    {"PdfOfNothing",
     [](Document& d) {
         const PdfRequest request =
             ParsePdfRequest(PdfType::InterceptGradient, {"-1", "1", "10", "-1", "1", "10"}, '.');
         command::CreatePdf(d, request, PdfForm{PdfType::InterceptGradient, -1, 1, 10, -1, 1, 10, {"A", "B"}}, '.');
     },
     "", 0},
};

class RefusedInterfaceCommandTest : public ::testing::TestWithParam<CommandCase> {};

// The fixture holds A alone. The snapshot, call count, modified flag and palette turn are taken
// before the refused command and must all be unchanged afterwards. So must the undo label and the
// empty redo.
TEST_P(RefusedInterfaceCommandTest, LeavesWorkspaceAndHistoryAsTheyWere) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0xff0000, 1);
    const Workspace before = f.ws();
    const int callsBefore = f.observer.calls;
    const bool modified = f.doc.modified();

    EXPECT_THROW(GetParam().run(f.doc), Error);
    EXPECT_EQ(f.doc.undoLabel(), "Add Interface");
    EXPECT_FALSE(f.doc.canRedo());
    EXPECT_EQ(f.doc.modified(), modified);
    EXPECT_EQ(f.observer.calls, callsBefore);
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 1);
    EXPECT_EQ(f.ws().Interfaces.record(0), before.Interfaces.record(0));
    EXPECT_EQ(f.ws().Interfaces.state(0), before.Interfaces.state(0));
    EXPECT_EQ(f.ws().PaletteTurn, before.PaletteTurn);
    EXPECT_TRUE(f.ws().Results.empty());
    EXPECT_TRUE(f.ws().Pdf.sameAs(before.Pdf));
    EXPECT_EQ(f.ws().Forms, before.Forms);
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedInterfaceCommandTest, ::testing::ValuesIn(kRefused),
                         [](const auto& test) { return std::string(test.param.name); });

// Only a missing colour takes a palette turn, so C gets the palette's second entry, not its third.
TEST(AddInterfaceCommandTest, WithoutAColourTakesThePalettesNextOne) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", std::nullopt, 1);
    command::AddInterface(f.doc, "B", 0xabcdef, 1); // a chosen colour takes no turn
    command::AddInterface(f.doc, "C", std::nullopt, 1);
    EXPECT_EQ(f.ws().Interfaces.state(0).colour, InterfacePalette()[0]);
    EXPECT_EQ(f.ws().Interfaces.state(1).colour, 0xabcdefu);
    EXPECT_EQ(f.ws().Interfaces.state(2).colour, InterfacePalette()[1]);
}

// A new interface never takes a colour already drawn, or close to one: a
// chosen colour or a result's is passed over, a hidden one is free again.
TEST(AddInterfaceCommandTest, PassesOverColoursOnScreen) {
    // A has chosen palette[1] without taking a turn. B still takes palette[0], and C passes over
    // palette[1] because A shows it. D's colour is close to palette[3], so the offer moves on to
    // palette[4]. Hiding D frees palette[3] again.
    PickedDocument f;
    command::AddInterface(f.doc, "A", InterfacePalette()[1], 1); // chosen: takes no turn
    command::AddInterface(f.doc, "B", std::nullopt, 1);
    command::AddInterface(f.doc, "C", std::nullopt, 1);
    EXPECT_EQ(f.ws().Interfaces.state(1).colour, InterfacePalette()[0]);
    EXPECT_EQ(f.ws().Interfaces.state(2).colour, InterfacePalette()[2]);    // not A's
    command::AddInterface(f.doc, "D", InterfacePalette()[3] + 0x000101, 1); // close to the next one
    EXPECT_EQ(command::OfferedInterfaceColour(f.ws()), InterfacePalette()[4]);
    command::SetInterfaceShown(f.doc, 3, false);
    EXPECT_EQ(command::OfferedInterfaceColour(f.ws()), InterfacePalette()[3]);
}

TEST(AddInterfaceCommandTest, TheOfferedColourAcceptedTakesTheTurn) {
    PickedDocument f;
    EXPECT_EQ(command::OfferedInterfaceColour(f.ws()), InterfacePalette()[0]);
    command::AddInterface(f.doc, "A", command::OfferedInterfaceColour(f.ws()), 1);
    EXPECT_EQ(command::OfferedInterfaceColour(f.ws()), InterfacePalette()[1]);
    command::AddInterface(f.doc, "B", command::OfferedInterfaceColour(f.ws()), 1);
    EXPECT_EQ(f.ws().Interfaces.state(0).colour, InterfacePalette()[0]);
    EXPECT_EQ(f.ws().Interfaces.state(1).colour, InterfacePalette()[1]);
    // The offer wraps around the palette and is never the logs' black.
    for (std::size_t turn = 0; turn < InterfacePalette().size() + 1; ++turn) {
        EXPECT_NE(command::OfferedInterfaceColour(f.ws()), 0x000000u);
        command::AddInterface(f.doc, "N" + std::to_string(turn), std::nullopt, 1);
    }
}

// An empty document has no pick, so both the check and the command throw, and no undo step is left
// behind.
TEST(AddInterfaceCommandTest, RefusedWithoutACompletePick) {
    Document doc;
    EXPECT_THROW(command::CheckCanAddInterface(doc.workspace()), Error);
    EXPECT_THROW(command::AddInterface(doc, "A", 0, 1), Error);
    EXPECT_FALSE(doc.canUndo());
}

// Showing an interface that is already shown adds no step. Hiding and then showing again adds two
// steps, the last labelled "Show A".
TEST(ShowCommandTest, ShowingWhatIsShownMakesNoStep) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    command::SetInterfaceShown(f.doc, 0, true);
    EXPECT_EQ(f.doc.undoLabel(), "Add Interface");
    command::SetInterfaceShown(f.doc, 0, false);
    command::SetInterfaceShown(f.doc, 0, true);
    EXPECT_EQ(f.doc.undoLabel(), "Show A");
}

// A result's hide step is labelled with the result's own name, here "High".
TEST(ShowCommandTest, ResultsShowAndHideByTheirName) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    command::AddInterface(f.doc, "B", 0, 1);
    const int id = command::CalculatePercentile(f.doc, {{"A", "B"}, 90, "High", 0xff00ff, 2});
    command::SetResultShown(f.doc, id, false);
    EXPECT_EQ(f.doc.undoLabel(), "Hide High");
    EXPECT_FALSE(f.ws().Results.find(id)->shown);
    f.doc.undo();
    EXPECT_TRUE(f.ws().Results.find(id)->shown);
}

// B is deleted and Z never existed, so both are reported missing in request order. The percentile
// then uses A and C alone, which gives an interface count of 2 and the built name "P10 of 2".
TEST(PercentileCommandTest, MissingNamesAreLeftOut) {
    PickedDocument f;
    for (const char* name : {"A", "B", "C"}) command::AddInterface(f.doc, name, 0, 1);
    command::DeleteSelectedInterfaces(f.doc, {1}, {});
    const std::vector<std::string> names = {"A", "B", "C", "Z"};
    EXPECT_EQ(command::MissingInterfaces(f.ws(), names), (std::vector<std::string>{"B", "Z"}));
    const int id = command::CalculatePercentile(f.doc, {names, 10, "", 0x00ffff, 1});
    EXPECT_EQ(f.ws().Results.find(id)->interfaceCount, 2);
    EXPECT_EQ(f.ws().Results.find(id)->name, "P10 of 2");
}

// Keeping forms stores them, marks the document modified and notifies with ChangeForms, but adds
// no undo step. Keeping the same forms again after a save changes nothing and is not heard.
TEST(KeepFormsCommandTest, MarksUnsavedWithoutAStep) {
    PickedDocument f;
    f.doc.markSaved("kept.brimel");
    DialogForms forms;
    forms.percentiles.level = 90;
    command::KeepForms(f.doc, forms);
    EXPECT_EQ(f.ws().Forms, forms);
    EXPECT_TRUE(f.doc.modified());
    EXPECT_FALSE(f.doc.canUndo());
    EXPECT_EQ(f.observer.last, unsigned(ChangeForms));

    f.doc.markSaved("kept.brimel");
    const int calls = f.observer.calls;
    command::KeepForms(f.doc, forms); // the same contents
    EXPECT_FALSE(f.doc.modified());
    EXPECT_EQ(f.observer.calls, calls);
}

// --- The stochastic run ----------------------------------------------------

TEST(RunInProgressTest, CommitMakesOneStepOfTheRealizations) {
    // Draws 25 realizations in chunks of 10, which takes three calls, and nothing reaches the
    // workspace until commit. The run follows A at record 0, so it starts at record 1, and record
    // 25 is named Prob_25. A single undo removes all 25 records and the run.
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    command::RunInProgress run(f.doc, SmallRun(25), 7, 0x808080);
    ASSERT_FALSE(run.refusal());
    while (!run.finished()) run.drawNext(10);
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 1); // nothing stored while drawing
    const SimulationResult& result = run.commit();
    EXPECT_EQ(result.firstIndex, 1);
    EXPECT_EQ(result.added(), 25);
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 26);
    EXPECT_EQ(f.ws().Interfaces.record(25).Name, "Prob_25");
    EXPECT_EQ(f.ws().Runs.size(), 1u);
    EXPECT_EQ(f.doc.undoLabel(), "Run Probabilistic Model");
    f.doc.undo();
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 1);
    EXPECT_TRUE(f.ws().Runs.empty());
}

// The parameter says whether store() was called before cancel.
class CancelledRunTest : public ::testing::TestWithParam<bool> {}; // stored before the cancel

TEST_P(CancelledRunTest, LeavesNothing) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    const int calls = f.observer.calls;
    {
        command::RunInProgress run(f.doc, SmallRun(30), 7, 0x808080);
        run.drawNext(30);
        if (GetParam()) {
            run.store();
            EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 31);
        }
        EXPECT_EQ(f.doc.stepOpen(), GetParam()); // the step opens with the store
        run.cancel();
    }
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 1);
    EXPECT_TRUE(f.ws().Runs.empty());
    EXPECT_EQ(f.doc.undoLabel(), "Add Interface");
    EXPECT_FALSE(f.doc.canRedo());
    EXPECT_EQ(f.observer.calls, calls);
    // After the cancel, the realization names are free to use again.
    EXPECT_FALSE(f.ws().Interfaces.nameTaken("Prob_1"));
}

INSTANTIATE_TEST_SUITE_P(Stages, CancelledRunTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "AfterStore" : "WhileDrawing"; });

// A negative standard deviation refuses the run when it is built. It is finished at once, with
// nothing drawn and no step opened.
TEST(RunInProgressTest, ARefusedRunIsFinishedAtOnce) {
    PickedDocument f;
    SimulationInput input = SmallRun(10);
    input.upper.stdDev[1] = -1;
    command::RunInProgress run(f.doc, input, 7, 0);
    ASSERT_TRUE(run.refusal());
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.drawn(), 0);
    EXPECT_FALSE(f.doc.stepOpen());
}

// A command issued between store and commit joins the run's step, so one undo reverts both the
// realizations and the hide.
TEST(RunInProgressTest, AStepMadeMeanwhileGoesWithTheRun) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    command::RunInProgress run(f.doc, SmallRun(5), 7, 0);
    run.drawNext(5);
    run.store();
    command::SetInterfaceShown(f.doc, 0, false); // nested: joins the run
    run.commit();
    EXPECT_EQ(f.doc.undoLabel(), "Run Probabilistic Model");
    f.doc.undo();
    EXPECT_EQ(f.ws().Interfaces.InterfaceCount(), 1);
    EXPECT_TRUE(f.ws().Interfaces.state(0).shown);
    EXPECT_EQ(f.doc.undoLabel(), "Add Interface");
}

// The source 99 names no record and is kept as -1, like an explicit -1. RunSources lists the live
// source 1 only once, even though two runs share it, and drops it once the record is deleted.
TEST(RunInProgressTest, TheRunKeepsTheInterfaceItWasMadeFrom) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    command::AddInterface(f.doc, "B", 0, 1);
    for (int source : {1, 1, -1, 99}) { // the same twice, none, and no such record
        command::RunInProgress run(f.doc, SmallRun(2), 7, 0, source);
        run.drawNext(2);
        run.commit();
    }
    ASSERT_EQ(f.ws().Runs.size(), 4u);
    EXPECT_EQ(f.ws().Runs[0].source, 1);
    EXPECT_EQ(f.ws().Runs[2].source, -1);
    EXPECT_EQ(f.ws().Runs[3].source, -1);
    EXPECT_EQ(f.ws().RunSources(), std::vector<int>{1});
    command::DeleteSelectedInterfaces(f.doc, {1}, {});
    EXPECT_TRUE(f.ws().RunSources().empty()); // a deleted source is no longer left out
}

// Fixture: "A", a run of three (1 .. 3) and one of two (4, 5), the second
// with record 2 already hidden by hand.
TEST(RunShownTest, HidesAndShowsOnlyItsOwnLiveRealizationsInOneStep) {
    // Run 0 holds records 1 to 3 and run 1 holds 4 and 5. RunOf still maps the deleted record 3 to
    // run 0, but RunRecords lists only the live records 1 and 2.
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    for (int count : {3, 2}) {
        command::RunInProgress run(f.doc, SmallRun(count), 7, 0, 0);
        run.drawNext(count);
        run.commit();
    }
    command::SetInterfaceShown(f.doc, 2, false);
    command::DeleteSelectedInterfaces(f.doc, {3}, {});
    EXPECT_EQ(f.ws().RunOf(0), -1);
    EXPECT_EQ(f.ws().RunOf(3), 0);
    EXPECT_EQ(f.ws().RunOf(4), 1);
    EXPECT_EQ(f.ws().RunRecords(0), (std::vector<int>{1, 2}));

    // Runs are counted from 1 in the label, so run 0 is "Run 1". Only its live records are hidden;
    // A, run 1 and the deleted record are left alone.
    command::SetRunShown(f.doc, 0, false);
    EXPECT_EQ(f.doc.undoLabel(), "Hide Run 1");
    for (int k : {1, 2}) EXPECT_FALSE(f.ws().Interfaces.state(k).shown) << k;
    for (int k : {0, 4, 5}) EXPECT_TRUE(f.ws().Interfaces.state(k).shown) << k;
    EXPECT_TRUE(f.ws().Interfaces.state(3).shown); // deleted: left as it was

    const int calls = f.observer.calls;
    // Neither call makes a step or a notification: run 0 is already hidden, and run 2 does not
    // exist.
    command::SetRunShown(f.doc, 0, false); // already hidden: no step
    command::SetRunShown(f.doc, 2, true);  // no such run
    EXPECT_EQ(f.observer.calls, calls);
    EXPECT_EQ(f.doc.undoLabel(), "Hide Run 1");

    command::SetRunShown(f.doc, 0, true);
    EXPECT_EQ(f.doc.undoLabel(), "Show Run 1");
    EXPECT_TRUE(f.ws().Interfaces.state(2).shown);
    // The first undo reverts the show and the second reverts the hide, leaving record 2 hidden as
    // before. So the hide step restores each record's own earlier state.
    f.doc.undo();
    f.doc.undo(); // one step each: back to record 2 hidden alone
    EXPECT_TRUE(f.ws().Interfaces.state(1).shown);
    EXPECT_FALSE(f.ws().Interfaces.state(2).shown);
}

// With several levels, each result is named from the given prefix plus its level and coloured by
// PercentileColour(level), so the given colour 0x123456 is not used. The width is shared across
// levels.
TEST(PercentilesTest, SeveralLevelsTakeTheirOwnColoursAndNames) {
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    command::AddInterface(f.doc, "B", 0, 1);
    const std::vector<int> ids = command::CalculatePercentiles(f.doc, {{"A", "B"}, {10, 90}, "Gas", 0x123456, 2});
    ASSERT_EQ(ids.size(), 2u);
    const PercentileResult* p10 = f.ws().Results.find(ids[0]);
    const PercentileResult* p90 = f.ws().Results.find(ids[1]);
    ASSERT_TRUE(p10 && p90);
    EXPECT_EQ(p10->name, "Gas P10");
    EXPECT_EQ(p90->name, "Gas P90");
    EXPECT_EQ(p10->colour, PercentileColour(10));
    EXPECT_EQ(p90->colour, PercentileColour(90));
    EXPECT_NE(p10->colour, p90->colour);
    EXPECT_EQ(p90->width, 2);
    EXPECT_EQ(p10->curve.level, 10);
    EXPECT_EQ(p90->curve.level, 90);

    // One level keeps the name and colour given.
    const int one = command::CalculatePercentile(f.doc, {{"A", "B"}, 50, "Mid", 0x123456, 1});
    // With a single level, the given name and colour are kept, and the undo label uses that name.
    EXPECT_EQ(f.ws().Results.find(one)->name, "Mid");
    EXPECT_EQ(f.ws().Results.find(one)->colour, 0x123456u);
    EXPECT_EQ(f.doc.undoLabel(), "Calculate Mid");
    // An empty list of levels is refused.
    EXPECT_THROW(command::CalculatePercentiles(f.doc, {{"A"}, {}, "", 0, 1}), Error);
}

// A result's name must open again with the project: it obeys the name rule.
TEST(PercentilesTest, ANameTheProjectCouldNotOpenIsRefusedAndAddsNothing) {
    // One character past kLongestName and a name outside the code page are both refused, adding no
    // result and no step.
    PickedDocument f;
    command::AddInterface(f.doc, "A", 0, 1);
    const std::size_t before = f.ws().Results.all().size();
    EXPECT_THROW(command::CalculatePercentile(f.doc, {{"A"}, 50, std::string(kLongestName + 1, 'r'), 0, 1}), Error);
    EXPECT_THROW(command::CalculatePercentile(f.doc, {{"A"}, 50, "\u03A9", 0, 1}), Error);
    EXPECT_EQ(f.ws().Results.all().size(), before);
    EXPECT_EQ(f.doc.undoLabel(), "Add Interface");
}

} // namespace
