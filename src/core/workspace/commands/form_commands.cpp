/*
 * Stores the dialogs' contents outside the undo history; equal contents return early, so nothing
 * is marked unsaved.
 */
#include "core/workspace/commands/form_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

void KeepForms(Document& document, const DialogForms& forms) {
    if (document.workspace().Forms == forms) return;
    OutsideHistory(document, ChangeForms, [&forms](Workspace& workspace) { workspace.Forms = forms; });
}

} // namespace brimel::command
