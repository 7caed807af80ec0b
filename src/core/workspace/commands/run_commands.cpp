/*
 * Drives a probabilistic run in three phases: drawing realizations outside any step, storing them
 * inside an undo step held open in step_, then committing or cancelling it. stored_ caches the
 * stored result, so repeated store() calls open no second step. ended_ makes any further drawing
 * or storing throw.
 */
#include "core/workspace/commands/run_commands.h"

#include "core/base/error.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::command {

namespace {

const char* const kRunLabel = "Run Probabilistic Model";

} // namespace

RunInProgress::RunInProgress(Document& document, const SimulationInput& input, std::uint32_t seed, std::uint32_t colour,
                             int source)
    : document_(document),
      run_(document.workspace().Interfaces, input, seed),
      colour_(colour & 0xffffffu),
      source_(source) {}

void RunInProgress::drawNext(int count) {
    if (ended_ || stored_) throw Error("The run has no more realizations to draw");
    run_.drawNext(count);
}

const SimulationResult& RunInProgress::store() {
    if (ended_) throw Error("The run has ended");
    if (stored_) return *stored_;
    step_.emplace(document_, kRunLabel, StepOpener::Key());
    try {
        stored_ = &step_->workspace().CommitRun(run_, colour_, source_);
    } catch (...) {
        step_.reset(); // nothing was stored: no step either
        throw;
    }
    return *stored_;
}

const SimulationResult& RunInProgress::commit() {
    const SimulationResult& result = store();
    // Once committed, the step is released, and ended_ makes later store() and drawNext() throw.
    step_->commit(ChangeInterfaces);
    step_.reset();
    ended_ = true;
    return result;
}

void RunInProgress::cancel() {
    step_.reset();
    ended_ = true;
}

} // namespace brimel::command
