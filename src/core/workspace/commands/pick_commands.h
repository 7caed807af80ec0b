#pragma once
// Commands of the three pick lines.
#include "core/workspace/document.h"

namespace brimel::command {

// "Move Picks": orders the picks and, once the three curves are chosen, runs
// the whole update. A failure after the statistics began is kept in the
// returned model (the step stays, with what was computed); a refusal (no
// well) throws, changing nothing.
PickModel MovePicks(Document& document, const Picks& picks);

// "Move Interval": the top, marker and base moved together by `delta`,
// within the depth range of the data (Workspace::ShiftedPicks), then as
// MovePicks. A refusal (no well) throws, changing nothing.
PickModel MoveInterval(Document& document, double delta);

} // namespace brimel::command
