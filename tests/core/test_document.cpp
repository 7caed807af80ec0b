// The document's undo history: steps, rollback of a failed step, the saved
// state, merged steps and the sharing that keeps the history small.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/workspace/document.h"
// A test of the document itself opens its steps directly, as commands do.
#include "core/workspace/internal/command_step.h"

using namespace brimel;

namespace {

// Exercises Document's undo history through Document::Step, a scoped edit opened with a StepOpener
// key. A step exposes the working workspace; commit or commitMerged records it under a label and a
// change kind, and a step that ends uncommitted puts the workspace back. The tests cover undo and
// redo of whole states, the loss of redo steps when a new step is made, the modified flag against
// the saved state, merging of consecutive settings steps, the kUndoLimit cap, observer notices and
// steps nested in an open one. Named builds a minimal interface record and AddStep one committed
// append, the building block of most histories here.
ReflAttr Named(const std::string& name, double vp = 3000) {
    ReflAttr record;
    record.Name = name;
    record.VpUpper = vp;
    return record;
}

// Counts every notice and, as replaced, those whose change carries a before state; records keeps
// only the last notice's.
struct CountingObserver : WorkspaceObserver {
    int calls = 0, replaced = 0;
    RecordChanges records;
    void workspaceChanged(const WorkspaceChange& change) override {
        ++calls;
        if (change.before) ++replaced;
        records = change.records;
    }
};

void AddStep(Document& doc, const std::string& name) {
    Document::Step step(doc, "Add " + name, command::StepOpener::Key());
    step.workspace().Interfaces.append(Named(name));
    // Committing makes the step undoable under its label; without this the step's end would roll
    // the append back.
    step.commit(ChangeInterfaces);
}

} // namespace

TEST(DocumentTest, UndoAndRedoRestoreWholeStates) {
    Document doc;
    AddStep(doc, "A");
    AddStep(doc, "B");
    {
        Document::Step step(doc, "Delete All Interfaces", command::StepOpener::Key());
        step.workspace().DeleteAllInterfaces();
        step.commit(ChangeInterfaces);
    }
    EXPECT_EQ(doc.undoLabel(), "Delete All Interfaces");
    // One undo brings back the whole state before the deletion: both records, their order and
    // their name lookup.
    doc.undo();
    ASSERT_EQ(doc.workspace().Interfaces.InterfaceCount(), 2);
    EXPECT_EQ(doc.workspace().Interfaces.record(1).Name, "B");
    EXPECT_EQ(doc.workspace().Interfaces.indicesOf("A"), std::vector<int>{0});
    EXPECT_EQ(doc.redoLabel(), "Delete All Interfaces");
    doc.undo();
    doc.undo();
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), 0);
    EXPECT_FALSE(doc.canUndo());
    doc.redo();
    doc.redo();
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), 2);
    EXPECT_EQ(doc.undoLabel(), "Add B");
}

TEST(DocumentTest, ANewStepDropsTheRedoneSteps) {
    Document doc;
    AddStep(doc, "A");
    doc.undo();
    AddStep(doc, "C");
    EXPECT_FALSE(doc.canRedo());
    // Undoing A's add left the list empty, so C lands at index 0 and redoing A is no longer
    // possible.
    EXPECT_EQ(doc.workspace().Interfaces.record(0).Name, "C");
}

TEST(DocumentTest, AStepLeftUncommittedPutsTheWorkspaceBack) {
    Document doc;
    AddStep(doc, "A");
    try {
        Document::Step step(doc, "Add B", command::StepOpener::Key());
        step.workspace().Interfaces.append(Named("B"));
        // The throw leaves the step uncommitted; its end during unwinding restores the workspace
        // and records no step.
        throw std::runtime_error("a later part failed");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), 1);
    EXPECT_FALSE(doc.workspace().Interfaces.nameTaken("B"));
    EXPECT_EQ(doc.undoLabel(), "Add A");
}

TEST(DocumentTest, ModifiedFollowsTheSavedState) {
    Document doc;
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.name(), "Untitled");
    AddStep(doc, "A");
    EXPECT_TRUE(doc.modified());
    // The name is the file name without directory or extension: "/tmp/wells/North Sea.brimel"
    // gives "North Sea".
    doc.markSaved("/tmp/wells/North Sea.brimel");
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.name(), "North Sea");
    AddStep(doc, "B");
    EXPECT_TRUE(doc.modified());
    doc.undo(); // back to what was saved
    EXPECT_FALSE(doc.modified());
    doc.undo(); // before it
    EXPECT_TRUE(doc.modified());
    // The saved position stays marked in the history, so redoing back onto it clears modified
    // again.
    doc.redo();
    EXPECT_FALSE(doc.modified());
}

TEST(DocumentTest, MergedStepsUndoAsOne) {
    Document doc;
    {
        Document::Step step(doc, "Settings", command::StepOpener::Key());
        step.workspace().Charts.AvoTrendSlope = -2;
        // Two consecutive merged commits with the same label and change kind fold into one step,
        // so a single undo restores both defaults.
        step.commitMerged(ChangeSettings);
    }
    {
        Document::Step step(doc, "Settings", command::StepOpener::Key());
        step.workspace().Tracks.gridsVisible = true;
        step.commitMerged(ChangeSettings);
    }
    doc.undo();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_EQ(doc.workspace().Charts.AvoTrendSlope, -1.0);
    EXPECT_FALSE(doc.workspace().Tracks.gridsVisible);
}

TEST(DocumentTest, StepsAfterOtherStepsAreNotMerged) {
    Document doc;
    for (int i = 0; i < 2; ++i) {
        {
            Document::Step step(doc, "Settings", command::StepOpener::Key());
            step.workspace().Charts.AvoTrendSlope = -2.0 - i;
            step.commitMerged(ChangeSettings);
        }
        // A plain step between merged ones breaks the merge: two settings steps and two adds leave
        // four undoable steps.
        AddStep(doc, "A" + std::to_string(i));
    }
    int steps = 0;
    while (doc.canUndo()) {
        doc.undo();
        ++steps;
    }
    EXPECT_EQ(steps, 4);
}

// The history keeps the last kUndoLimit steps: at the limit all of them,
// one past it all but the first.
class UndoLimit : public ::testing::TestWithParam<int> {};

TEST_P(UndoLimit, KeepsTheLastStepsUpToTheLimit) {
    const int steps = GetParam();
    Document doc;
    for (int i = 0; i < steps; ++i) AddStep(doc, "R" + std::to_string(i));
    int undone = 0;
    while (doc.canUndo()) {
        doc.undo();
        ++undone;
    }
    // Both runs undo exactly kUndoLimit steps; with one step past the limit the oldest add can no
    // longer be undone and its interface stays.
    EXPECT_EQ(undone, Document::kUndoLimit);
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), steps - Document::kUndoLimit);
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoLimit, ::testing::Values(Document::kUndoLimit, Document::kUndoLimit + 1));

TEST(DocumentTest, ObserversHearStepsAndReplacements) {
    Document doc;
    CountingObserver observer;
    doc.addObserver(&observer);
    AddStep(doc, "A");
    doc.undo();
    doc.replace(Workspace(), "/tmp/x.brimel", false);
    doc.removeObserver(&observer);
    AddStep(doc, "B");
    // Of the three notices heard (step, undo, replace) two carry a before state; step B came after
    // removal and is not heard.
    EXPECT_EQ(observer.calls, 3);
    EXPECT_EQ(observer.replaced, 2);
    doc.undo();
    EXPECT_FALSE(doc.canUndo()); // opening a project started the history afresh
}

TEST(DocumentTest, HistoryCopiesShareUnchangedRecordsAndCurves) {
    Workspace ws;
    LogData data;
    data.names = {"DEPTH", "VP"};
    data.curves = {{1, 2, 3}, {3000, 3100, 3200}};
    ws.ApplyLoadedLog("w.las", data);
    // 3000 records make sure records 10 and 2500 lie in different blocks, as the first expectation
    // shows.
    for (int k = 0; k < 3000; ++k) ws.Interfaces.append(Named("R" + std::to_string(k)));
    const Workspace before = ws;
    ws.SetInterfaceShown(2500, false);
    EXPECT_TRUE(ws.Interfaces.sharesRecord(before.Interfaces, 10));    // another block
    // Hiding record 2500 copied only its block; the copy taken before still shows it, and the
    // untouched curve stays one shared object.
    EXPECT_FALSE(ws.Interfaces.sharesRecord(before.Interfaces, 2500)); // its block was copied
    EXPECT_TRUE(before.Interfaces.state(2500).shown);
    EXPECT_TRUE(ws.LogCurves.shared(1).sameAs(before.LogCurves.shared(1)));
}

// A step that stays open while the window answers (a run being drawn), and a
// pick moved meanwhile, committed plainly or as a step that may merge.
class NestedStep : public ::testing::TestWithParam<bool> {};

TEST_P(NestedStep, JoinsTheOpenStep) {
    const bool merged = GetParam();
    Document doc;
    AddStep(doc, "A");
    {
        Document::Step run(doc, "Run Probabilistic Model", command::StepOpener::Key());
        run.workspace().Interfaces.append(Named("Prob_1"));
        EXPECT_FALSE(doc.canUndo()); // an undo now would be undone by the run's end
        {
            // Opened inside the run, this step joins it: plain or merged, its commit makes no
            // history entry of its own.
            Document::Step move(doc, "Move Picks", command::StepOpener::Key());
            move.workspace().CurrentPicks.Marker = 1234;
            if (merged)
                move.commitMerged(ChangePicks);
            else
                move.commit(ChangePicks);
        }
        // Only the run's commit records a step, labelled as the run, holding both the new
        // interface and the moved pick.
        run.commit(ChangeInterfaces);
    }
    EXPECT_EQ(doc.undoLabel(), "Run Probabilistic Model");
    doc.undo(); // both go, and nothing comes back from in between
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), 1);
    EXPECT_EQ(doc.workspace().CurrentPicks.Marker, Picks().Marker);
    EXPECT_EQ(doc.undoLabel(), "Add A");
    doc.redo();
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), 2);
    EXPECT_EQ(doc.workspace().CurrentPicks.Marker, 1234);
}

INSTANTIATE_TEST_SUITE_P(Commits, NestedStep, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& test) { return test.param ? "Merged" : "Plain"; });

TEST(DocumentTest, TakingBackAnOpenStepTellsWhatANestedOneShowed) {
    Document doc;
    CountingObserver observer;
    doc.addObserver(&observer);
    {
        // The run is never committed, so its end takes back the nested move too, though the move
        // was committed.
        Document::Step run(doc, "Run Probabilistic Model", command::StepOpener::Key()); // cancelled: never committed
        run.workspace().Interfaces.append(Named("Prob_1"));
        Document::Step move(doc, "Move Picks", command::StepOpener::Key());
        move.workspace().CurrentPicks.Marker = 1234;
        move.commit(ChangePicks);
    }
    EXPECT_EQ(doc.workspace().Interfaces.InterfaceCount(), 0);
    EXPECT_EQ(doc.workspace().CurrentPicks.Marker, Picks().Marker);
    // Two notices: the nested commit shown to the views, then the rollback, the one with a before
    // state.
    EXPECT_EQ(observer.calls, 2);
    EXPECT_EQ(observer.replaced, 1); // the views redraw from the core
    EXPECT_FALSE(doc.canUndo());
    doc.removeObserver(&observer);
}
