#include "ui/session/form_keeper.h"

#include <QWidget>

#include "core/workspace/commands/form_commands.h"
#include "ui/common/form_state.h"

namespace brimel::ui {

FormKeeper::FormKeeper(Document& document, QWidget* probabilistic, QWidget* pdf, QWidget* percentiles)
    : document_(document), probabilistic_(probabilistic), pdf_(pdf), percentiles_(percentiles) {
    document_.addObserver(this);
}

FormKeeper::~FormKeeper() {
    document_.removeObserver(this);
}

void FormKeeper::capture() {
    DialogForms forms = document_.workspace().Forms;
    if (probabilistic_) forms.probabilistic = captureForm(*probabilistic_);
    if (pdf_) forms.pdf = captureForm(*pdf_);
    if (percentiles_) forms.percentiles = captureForm(*percentiles_);
    command::KeepForms(document_, forms);
}

void FormKeeper::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    // Only an opened project brings other contents; after undo the dialogs
    // keep what the user typed since.
    if (!(changes & ChangeOpened)) return;
    const DialogForms& now = document_.workspace().Forms;
    if (probabilistic_) restoreForm(*probabilistic_, now.probabilistic);
    if (pdf_) restoreForm(*pdf_, now.pdf);
    if (percentiles_) restoreForm(*percentiles_, now.percentiles);
}

} // namespace brimel::ui
