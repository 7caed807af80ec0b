#pragma once
// The dialogs' kept contents (probabilistic model, 2D PDF, P10P50P90).
#include "core/forms/dialog_forms.h"
#include "core/workspace/document.h"

namespace brimel::command {

// Keeps what the dialogs hold, as a save writes it. Typing in a dialog is no
// step a user expects to undo, so this makes none; new contents mark the
// work unsaved (ChangeForms), the same contents change nothing.
void KeepForms(Document& document, const DialogForms& forms);

} // namespace brimel::command
