/*
 * Implements the document's step, undo and notification machinery. A Step copies the workspace
 * when it is made and registers in open_. Committing hands that copy to push as an undo entry, or,
 * for a nested step, marks the outermost open step as joined. Each state gets a fresh id from
 * lastId_: modified() compares it with savedId_, and push compares it with lastStepId_ to decide
 * merging. Undo and redo move the current workspace onto one deque and take the top of the other.
 */
#include "core/workspace/document.h"

#include <algorithm>
#include <utility>

namespace brimel {

namespace {

// The account views hear: the records compared whenever interfaces changed.
WorkspaceChange AccountOf(unsigned changes, const Workspace& before, const Workspace& now, bool replaced) {
    WorkspaceChange change;
    change.flags = changes;
    // The previous workspace is passed only for wholesale replacements; records are compared only
    // when interfaces are flagged, so other changes skip the comparison.
    change.before = replaced ? &before : nullptr;
    if (changes & ChangeInterfaces) {
        change.records = ChangedRecords(before.Interfaces, now.Interfaces);
        change.previousInterfaces = before.Interfaces;
    }
    return change;
}

} // namespace

Document::Step::Step(Document& document, std::string label, StepKey /*key*/)
    : document_(document), label_(std::move(label)), before_(document.workspace_), nested_(!document.open_.empty()) {
    document_.open_.push_back(this);
}

Document::Step::~Step() {
    if (done_) return;
    document_.close(this);
    if (!joined_) {
        // Observers hear only at commit, so an unjoined step showed nothing and its restore is
        // silent; the state id stays as it was.
        document_.workspace_ = std::move(before_); // nothing half-changed
        return;
    }
    // Taking back what a nested step showed: the views redraw from the core.
    Workspace shown = std::exchange(document_.workspace_, std::move(before_));
    // The restored state needs a new id, since the nested commit had moved stateId_ on; the old
    // one would no longer match what modified() and merging expect.
    document_.stateId_ = ++document_.lastId_;
    document_.notify(AccountOf(ChangeAll, shown, document_.workspace_, true));
}

void Document::Step::commit(unsigned changes) {
    if (done_) return;
    done_ = true;
    document_.close(this); // ended: observers may undo from here on
    const WorkspaceChange change = AccountOf(changes, before_, document_.workspace_, false);
    if (nested_) {
        // close has already removed this step, so front() is the outermost open step; marking it
        // joined makes its destructor announce a rollback.
        if (!document_.open_.empty()) document_.open_.front()->joined_ = true;
        // No undo entry is made: before_ is dropped, because the outer step's copy already covers
        // this change.
        document_.stateId_ = ++document_.lastId_;
    } else {
        document_.push(std::move(label_), std::move(before_), false);
    }
    document_.notify(change);
}

void Document::Step::commitMerged(unsigned changes) {
    if (done_) return;
    if (nested_) { // joins the open step, like any nested one
        commit(changes);
        return;
    }
    done_ = true;
    document_.close(this);
    const WorkspaceChange change = AccountOf(changes, before_, document_.workspace_, false);
    document_.push(std::move(label_), std::move(before_), true);
    document_.notify(change);
}

void Document::Step::commitOutsideHistory(unsigned changes, const std::function<void(Workspace&)>& change) {
    if (done_) return;
    if (nested_) { // joins the open step, like any nested one
        commit(changes);
        return;
    }
    done_ = true;
    document_.close(this);
    // Making the change in every kept state means undo and redo carry it instead of reverting it.
    for (std::deque<Entry>* history : {&document_.undo_, &document_.redo_})
        for (Entry& entry : *history) change(entry.workspace);
    // Typing goes on merging across it: it came between no two steps.
    const bool followsStep = document_.lastStepId_ == document_.stateId_;
    document_.stateId_ = ++document_.lastId_;
    if (followsStep) document_.lastStepId_ = document_.stateId_;
    document_.notify(AccountOf(changes, before_, document_.workspace_, false));
}

void Document::close(Step* step) {
    open_.erase(std::find(open_.begin(), open_.end(), step));
}

void Document::push(std::string label, Workspace before, bool merge) {
    // Merging needs the same label on the top undo entry and no state change since that step. Two
    // keystrokes in one field push once; the second commit only clears redo and advances the ids.
    const bool follows = !undo_.empty() && undo_.back().label == label && lastStepId_ == stateId_;
    if (merge && follows) { // the earlier state stays the one to go back to
        redo_.clear();
        stateId_ = lastStepId_ = ++lastId_;
        return;
    }
    undo_.push_back({std::move(label), std::move(before), stateId_});
    // Beyond kUndoLimit entries the oldest goes: the 101st push drops the first.
    if (static_cast<int>(undo_.size()) > kUndoLimit) undo_.pop_front();
    redo_.clear();
    stateId_ = lastStepId_ = ++lastId_;
}

void Document::swapWith(std::deque<Entry>& from, std::deque<Entry>& to) {
    Entry entry = std::move(from.back());
    from.pop_back();
    to.push_back({std::move(entry.label), std::move(workspace_), stateId_});
    workspace_ = std::move(entry.workspace);
    // The entry's own id comes back rather than a new one, so undoing to the saved state reads as
    // unmodified.
    stateId_ = entry.stateId;
    notify(AccountOf(ChangeAll, to.back().workspace, workspace_, true));
}

void Document::undo() {
    if (canUndo()) swapWith(undo_, redo_);
}

void Document::redo() {
    if (canRedo()) swapWith(redo_, undo_);
}

void Document::replace(Workspace workspace, std::string path, bool modified) {
    Workspace before = std::move(workspace_);
    workspace_ = std::move(workspace);
    path_ = std::move(path);
    stateId_ = ++lastId_;
    // lastId_ only grows from 0, so no state id is ever 0, and a replacement marked modified stays
    // unsaved until markSaved.
    savedId_ = modified ? 0 : stateId_;
    clearHistory();
    notify(AccountOf(ChangeAll | ChangeOpened, before, workspace_, true));
}

void Document::clearHistory() {
    undo_.clear();
    redo_.clear();
}

void Document::markSaved(const std::string& path) {
    path_ = path;
    savedId_ = stateId_;
    // The workspace is unchanged, so only ChangeFile is sent, with no records.
    notify(WorkspaceChange{ChangeFile, nullptr, {}, {}});
}

std::string Document::name() const {
    if (path_.empty()) return "Untitled";
    const std::size_t slash = path_.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    // A dot at position 0 is kept, so a name made only of an extension survives; "/p/site.proj"
    // gives "site".
    if (dot != std::string::npos && dot > 0) file.erase(dot);
    return file;
}

void Document::addObserver(WorkspaceObserver* observer) {
    // A second add of the same observer is ignored, so each is told once per change.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void Document::removeObserver(WorkspaceObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Document::notify(const WorkspaceChange& change) {
    const std::vector<WorkspaceObserver*> observers = observers_; // one may leave while notified
    for (WorkspaceObserver* observer : observers) observer->workspaceChanged(change);
}

} // namespace brimel
