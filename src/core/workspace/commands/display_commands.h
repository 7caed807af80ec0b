#pragma once
// Commands of the depth tracks' display.
#include "core/workspace/document.h"

namespace brimel::command {

// "Switch Display": Vp, Vs, density <-> AI, SI, Vp/Vs.
void SwitchDisplay(Document& document);

} // namespace brimel::command
