/*
 * Copies the three dialogs' contents into the workspace's Forms when capture is called, and back
 * into the dialogs when the document reports an opened project. Any dialog pointer may be null;
 * that dialog's stored contents are then kept unchanged. The keeper registers as an observer when
 * built and removes itself when destroyed.
 */
#include "ui/session/form_keeper.h"

#include "core/workspace/commands/form_commands.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/pdf/pdf_generation_dialog.h"

namespace brimel::ui {

FormKeeper::FormKeeper(Document& document, ProbabilisticModelDialog* probabilistic, PdfGenerationDialog* pdf,
                       PercentileDialog* percentiles)
    : document_(document), probabilistic_(probabilistic), pdf_(pdf), percentiles_(percentiles) {
    document_.addObserver(this);
}

FormKeeper::~FormKeeper() {
    document_.removeObserver(this);
}

void FormKeeper::capture() {
    // Starting from the stored forms keeps a null dialog's saved contents.
    DialogForms forms = document_.workspace().Forms;
    if (probabilistic_) forms.probabilistic = probabilistic_->form();
    if (pdf_) forms.pdf = pdf_->form();
    if (percentiles_) forms.percentiles = percentiles_->form();
    command::KeepForms(document_, forms);
}

void FormKeeper::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    // Only an opened project brings other contents; after undo the dialogs
    // keep what the user typed since.
    if (!(changes & ChangeOpened)) return;
    const DialogForms& now = document_.workspace().Forms;
    if (probabilistic_) probabilistic_->setForm(now.probabilistic);
    if (pdf_) pdf_->setForm(now.pdf);
    if (percentiles_) percentiles_->setForm(now.percentiles);
}

} // namespace brimel::ui
