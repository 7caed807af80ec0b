#pragma once
// The user's work as one document: the workspace, where it is saved, whether
// it changed since, and the undo history. Every change a user can take back
// runs as a Step: the workspace as it was is kept, and undo puts it back
// whole (records, their numbers and names, colours, picks, settings).
// Windows learn of every change through one observer interface.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"
#include "core/workspace/workspace_change.h"

namespace brimel {

namespace command {
class StepOpener;
}

class Document {
public:
    // Only the commands' implementation (core/workspace/internal/command_step.h)
    // can make a key, so only commands open steps: windows and the batch
    // program fail to compile if they try.
    class StepKey {
        StepKey() = default;
        friend class command::StepOpener;
    };

    static constexpr int kUndoLimit = 100;

    // Read-only: the workspace changes only inside a Step, which only the
    // commands open (see commands/).
    const Workspace& workspace() const { return workspace_; }

    // One change the user can take back: construct before changing the
    // workspace, commit after. Destroyed uncommitted (an error was thrown),
    // it puts the workspace back as it was.
    //
    // A step can stay open while the window keeps answering (a run being
    // drawn). A step made meanwhile (a pick moved) is nested: it joins the
    // open one, which undoes both. Should the open one then be taken back
    // (Cancel), the observers hear of it, since they showed the nested change.
    class Step {
    public:
        Step(Document& document, std::string label, StepKey key);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        void commit(unsigned changes);
        // As commit, but when the last step had the same label and nothing
        // came between, the two undo as one (one OK that applies in parts).
        void commitMerged(unsigned changes);
        // As commit, but no undo entry is made: a view of the work (the
        // result page in front) is kept with it and marks it unsaved, yet
        // is not something the user takes back. `change`, the one just made,
        // is made in every state of the history too, so undo and redo
        // leave it as it is.
        void commitOutsideHistory(unsigned changes, const std::function<void(Workspace&)>& change);
        // The workspace this step changes.
        Workspace& workspace() { return document_.workspace_; }

    private:
        Document& document_;
        std::string label_;
        Workspace before_;
        bool done_ = false;
        bool nested_ = false;
        bool joined_ = false; // a nested step committed into this one
    };

    // Never while a step is open: its end would undo the undo.
    bool canUndo() const { return open_.empty() && !undo_.empty(); }
    bool canRedo() const { return open_.empty() && !redo_.empty(); }
    bool stepOpen() const { return !open_.empty(); }
    std::string undoLabel() const { return canUndo() ? undo_.back().label : std::string(); }
    std::string redoLabel() const { return canRedo() ? redo_.back().label : std::string(); }
    void undo();
    void redo();

    // Replaces the whole workspace (an opened project, a recovered autosave):
    // the history starts afresh.
    void replace(Workspace workspace, std::string path, bool modified);
    void clearHistory();

    bool modified() const { return stateId_ != savedId_; }
    void markSaved(const std::string& path);
    const std::string& path() const { return path_; }
    // The file name without folder and extension; "Untitled" before a save.
    std::string name() const;

    void addObserver(WorkspaceObserver* observer);
    void removeObserver(WorkspaceObserver* observer);

private:
    struct Entry {
        std::string label;
        Workspace workspace;
        std::uint64_t stateId = 0;
    };
    void close(Step* step);
    void push(std::string label, Workspace before, bool merge);
    void notify(const WorkspaceChange& change);
    void swapWith(std::deque<Entry>& from, std::deque<Entry>& to);

    Workspace workspace_;
    std::deque<Entry> undo_, redo_;
    std::vector<WorkspaceObserver*> observers_;
    std::vector<Step*> open_; // the steps begun and not yet ended, outermost first
    std::string path_;
    // Every state the workspace passes through gets a new id; the work is
    // unsaved while the current id is not the saved one.
    std::uint64_t stateId_ = 0, savedId_ = 0, lastId_ = 0;
    std::uint64_t lastStepId_ = 0; // the state the last step led to
};

} // namespace brimel
