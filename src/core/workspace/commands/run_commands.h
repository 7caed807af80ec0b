#pragma once
// "Run Probabilistic Model": a stochastic run that the dialog drives in
// steps, so that the window keeps answering and shows its progress. While
// realizations are drawn nothing reaches the store. store() puts them there
// inside the run's own undo step, which stays open while the window draws
// them: a step made meanwhile (a pick moved) joins it, and a run dropped
// before commit() takes back all of it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/stochastic/simulation.h"
#include "core/workspace/document.h"

namespace brimel::command {

class RunInProgress {
public:
    // Checks the input (a refusal leaves the run finished with nothing to
    // commit) and the room (throws Error). `source` is the record the run
    // was made from, -1 when none.
    RunInProgress(Document& document, const SimulationInput& input, std::uint32_t seed, std::uint32_t colour,
                  int source = -1);
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

    // Why the run draws nothing, when it was refused.
    const std::optional<std::string>& refusal() const { return run_.result().refusal; }
    bool finished() const { return run_.finished(); }
    int drawn() const { return run_.drawn(); }
    int total() const { return run_.total(); }
    // Draws up to `count` more realizations; nothing reaches the store yet.
    // Throws Error once the run was stored or ended.
    void drawNext(int count);

    // Opens the run's step and puts the kept realizations into the store;
    // the step stays open until commit() or cancel(). Throws Error, adding
    // nothing, when they no longer fit.
    const SimulationResult& store();
    // Ends the step: the run becomes one undo step. Stores first if needed.
    const SimulationResult& commit();
    // Takes back everything since the run began. The destructor does the same.
    void cancel();

private:
    Document& document_;
    std::optional<Document::Step> step_;
    SimulationRun run_;
    std::uint32_t colour_;
    int source_;
    const SimulationResult* stored_ = nullptr;
    bool ended_ = false;
};

} // namespace brimel::command
