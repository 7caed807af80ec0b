#pragma once
// The frame of every command: one undo step around one change.
#ifndef BRIMEL_AREA_WORKSPACE
#error "core/workspace/internal/ belongs to the workspace area alone: include its public headers"
#endif
#include <string>
#include <type_traits>
#include <utility>

#include "core/workspace/document.h"

namespace brimel::command {

// The one maker of step keys (see Document::StepKey).
class StepOpener {
public:
    static Document::StepKey Key() { return {}; }
};

// Runs `change(workspace)` inside a step labelled `label` and commits it with
// `changes`; a throw takes the step back whole. Returns what `change` returns.
template <class Change>
auto InStep(Document& document, std::string label, unsigned changes, Change&& change) {
    Document::Step step(document, std::move(label), StepOpener::Key());
    if constexpr (std::is_void_v<decltype(change(step.workspace()))>) {
        change(step.workspace());
        step.commit(changes);
    } else {
        auto result = change(step.workspace());
        step.commit(changes);
        return result;
    }
}

// As InStep, but a step with the same label right after the last one joins
// it: a word typed, or one dialog's OK applied in parts, undoes as one.
template <class Change>
void InMergedStep(Document& document, std::string label, unsigned changes, Change&& change) {
    Document::Step step(document, std::move(label), StepOpener::Key());
    change(step.workspace());
    step.commitMerged(changes);
}

// As InStep, but the change makes no undo entry and undo and redo keep it;
// it still marks the work unsaved and tells the views.
template <class Change>
void OutsideHistory(Document& document, unsigned changes, Change&& change) {
    Document::Step step(document, std::string(), StepOpener::Key());
    change(step.workspace());
    step.commitOutsideHistory(changes, change);
}

} // namespace brimel::command
