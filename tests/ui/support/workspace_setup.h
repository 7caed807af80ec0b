#pragma once
// Puts a document's workspace into the state a test or benchmark starts from
// (statistics as a pick would leave them, stored realizations), as one step
// that every view then draws, the way an opened project is drawn. Windows
// never do this: they change the work through the commands alone.
#include "core/workspace/document.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::ui::test {

template <class Setup>
void SetUpWorkspace(Document& document, Setup setup) {
    Document::Step step(document, "Set up", command::StepOpener::Key());
    setup(step.workspace());
    step.commit(ChangeAll);
}

} // namespace brimel::ui::test
