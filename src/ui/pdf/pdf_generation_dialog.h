#pragma once
// The 2D PDF generation dialog (Form6): the user picks stored interfaces,
// the type of 2D PDF and the ranges and bin counts, and creates the grid.
// Non-modal; it keeps its lists and fields between openings, the chosen
// names in the core.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/forms/dialog_forms.h"
#include "core/stochastic/pdf2d.h"
#include "ui/common/window_placement.h"
#include "ui/pdf/pdf_field_setup.h"
#include "ui/pdf/pdf_sources.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;

namespace brimel {
class Document;
class Workspace;
} // namespace brimel

namespace brimel::ui {

class Prompts;

class PdfGenerationDialog : public QDialog {
    Q_OBJECT
public:
    // Each 2D PDF made is the "2D PDF" command of `document`, which also
    // keeps the dialog's settings in the core.
    PdfGenerationDialog(Document& document, Prompts& prompts, PdfSources sources, QWidget* parent = nullptr);

    PdfType currentType() const;
    // What the window holds, as a project keeps it, and the window filled
    // from it: the type's labels, the kept numbers over the type's own
    // set-up, the chosen interfaces and every other one as available.
    PdfForm form() const;
    void setForm(const PdfForm& form);
    // The widget the window opens beside the first time (the interface list).
    void setAnchor(const QWidget* anchor) { placement_.setAnchor(anchor); }

public slots:
    // The main window's "Calculate 2D PDF" button: type set-up, lists, show.
    void openForSelection();
    void applyTypeSetUp();
    void moveToSelected();
    void moveToAvailable();
    void toggleSelectAllAvailable();
    void toggleSelectAllSelected();
    // Bins the selected interfaces into the workspace's grid.
    void createPdf();

signals:
    // A new grid is in the workspace (and drawn); the viewer shows itself.
    void pdfCreated();

private:
    QWidget* buildListsPanel();
    QWidget* buildSettingsPanel();
    QWidget* buildFieldsBox();
    void applyFields(const PdfFieldSetUp& setUp);
    PdfRequestText fieldTexts() const;
    bool computePdf(); // false when the selection is empty
    void keepSelection();
    // The chosen names, and every other interface as available.
    void showSelection(const std::vector<std::string>& selectedNames);
    const Workspace& workspace() const;

    Document& document_;
    Prompts& prompts_;
    PdfSources sources_;
    QListWidget* available_ = nullptr;
    QListWidget* selected_ = nullptr;
    QButtonGroup* types_ = nullptr;
    std::array<QLabel*, kPdfFieldCount> labels_{};
    // Horizontal min, max, bins, then vertical min, max, bins.
    std::array<QLineEdit*, kPdfFieldCount> rangeFields_{};
    BesideAnchor placement_;
};

} // namespace brimel::ui
