#pragma once
// The 2D PDF generation dialog (Form6): the user picks stored interfaces,
// the type of 2D PDF and the ranges and bin counts, and creates the grid.
// Non-modal; it keeps its lists and fields between openings, the chosen
// names in the core.
#include <QDialog>
#include <array>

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
    const Workspace& workspace() const;

    Document& document_;
    Prompts& prompts_;
    PdfSources sources_;
    QListWidget* available_ = nullptr; // ListBox1
    QListWidget* selected_ = nullptr;  // ListBox2
    QButtonGroup* types_ = nullptr;    // RadioGroup1
    std::array<QLabel*, kPdfFieldCount> labels_{};
    std::array<QLineEdit*, kPdfFieldCount> fields_{}; // LabeledEdit1 .. LabeledEdit6
    BesideAnchor placement_;
};

} // namespace brimel::ui
