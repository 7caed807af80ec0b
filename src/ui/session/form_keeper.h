#pragma once
// Keeps the contents of the dialogs that remember their inputs (probabilistic
// model, 2D PDF, P10P50P90) in the core: they are taken into the workspace
// before a project is written, and put back into the dialogs when a project
// is opened.
#include "core/workspace/document.h"

namespace brimel::ui {

class PdfGenerationDialog;
class PercentileDialog;
class ProbabilisticModelDialog;

class FormKeeper : public WorkspaceObserver {
public:
    FormKeeper(Document& document, ProbabilisticModelDialog* probabilistic, PdfGenerationDialog* pdf,
               PercentileDialog* percentiles);
    ~FormKeeper() override;
    FormKeeper(const FormKeeper&) = delete;
    FormKeeper& operator=(const FormKeeper&) = delete;

    // Keeps every dialog's contents in the core (no undo step: see KeepForms).
    void capture();
    void workspaceChanged(const WorkspaceChange& change) override;

private:
    Document& document_;
    ProbabilisticModelDialog* probabilistic_;
    PdfGenerationDialog* pdf_;
    PercentileDialog* percentiles_;
};

} // namespace brimel::ui
