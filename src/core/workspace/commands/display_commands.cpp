/*
 * Wraps the workspace's display switch in one undo step marked as a display change.
 */
#include "core/workspace/commands/display_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

void SwitchDisplay(Document& document) {
    InStep(document, "Switch Display", ChangeDisplay, [](Workspace& workspace) { workspace.SwitchDisplay(); });
}

} // namespace brimel::command
