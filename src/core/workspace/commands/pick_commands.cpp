/*
 * Moves the picks inside one undo step each. Once the workspace is ready, the full update runs on
 * the new picks; otherwise they are only placed. The resulting model is returned.
 */
#include "core/workspace/commands/pick_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

PickModel MovePicks(Document& document, const Picks& picks) {
    return InStep(document, "Move Picks", ChangePicks, [&](Workspace& workspace) {
        return workspace.ReadyForUpdate() ? workspace.UpdatePicks(picks) : workspace.PlacePicks(picks);
    });
}

PickModel MoveInterval(Document& document, double delta) {
    return InStep(document, "Move Interval", ChangePicks, [&](Workspace& workspace) {
        const Picks picks = workspace.ShiftedPicks(delta);
        return workspace.ReadyForUpdate() ? workspace.UpdatePicks(picks) : workspace.PlacePicks(picks);
    });
}

} // namespace brimel::command
