#pragma once
// Keeps the contents of the dialogs that remember their inputs (probabilistic
// model, 2D PDF, P10P50P90) in the core: they are taken into the workspace
// before a project is written, and put back into the dialogs when a project
// is opened.
#include "core/workspace/document.h"

class QWidget;

namespace brimel::ui {

class FormKeeper : public WorkspaceObserver {
public:
    FormKeeper(Document& document, QWidget* probabilistic, QWidget* pdf, QWidget* percentiles);
    ~FormKeeper() override;
    FormKeeper(const FormKeeper&) = delete;
    FormKeeper& operator=(const FormKeeper&) = delete;

    // Keeps every dialog's contents in the core (no undo step: see KeepForms).
    void capture();
    void workspaceChanged(const WorkspaceChange& change) override;

private:
    Document& document_;
    QWidget* probabilistic_;
    QWidget* pdf_;
    QWidget* percentiles_;
};

} // namespace brimel::ui
