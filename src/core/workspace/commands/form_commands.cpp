#include "core/workspace/commands/form_commands.h"

namespace brimel::command {

void KeepForms(Document& document, const DialogForms& forms) {
    if (document.workspace().Forms == forms) return;
    document.workspace().Forms = forms;
    document.changed(ChangeForms);
}

} // namespace brimel::command
