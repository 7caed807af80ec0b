#pragma once
// The 2D PDF viewer (Form7): the workspace's grid as a colour map with its
// colour scale, reference overlays from the Select window, and a bottom bar
// that exports the grid for RokDoc and saves or copies the picture.
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/workspace/document.h"
#include "ui/common/window_placement.h"

class QFrame;

namespace brimel::ui {

class PdfColorScale;
class PdfMapChart;
class Prompts;
class ReferenceSelectDialog;

class PdfViewer : public QWidget, public WorkspaceObserver {
    Q_OBJECT
public:
    // `interfaceNames` gives the names of the main interface list, in order.
    PdfViewer(const Workspace& workspace, Prompts& prompts, std::function<QStringList()> interfaceNames,
              QWidget* parent = nullptr);
    ~PdfViewer() override;

    // Draws the document's grid whenever it changes (a new 2D PDF, undo,
    // redo, an opened project), and closes when there is none.
    void followDocument(Document& document);
    void workspaceChanged(const WorkspaceChange& change) override;

    // The Select window whose "OK" draws the overlays (created after the viewer).
    void useReferenceSelect(ReferenceSelectDialog* dialog);
    // Where the overlays take their interfaces' colours: record k's colour.
    void useInterfaceColours(std::function<QColor(int)> colourOf) { colourOf_ = std::move(colourOf); }

    PdfMapChart* mapChart() const { return map_; }
    PdfColorScale* colorScale() const { return scale_; }
    // The picture area: everything above the bottom bar.
    QRect imageArea() const;

public slots:
    // Shows the window with the workspace's grid, drawn when it is not yet.
    void showPdf();
    // Draws the workspace's grid.
    void refresh();
    void exportRokDoc();        // SpeedButton1
    void saveImage();           // SpeedButton3
    void copyImage();           // SpeedButton2
    void openReferenceSelect(); // SpeedButton4
    void drawReferenceInterfaces();

private:
    QFrame* buildButtonBar();
    void placeBesideParent();

    const Workspace& workspace_;
    Document* document_ = nullptr;
    Shared<PdfGrid2D> drawn_; // the grid the map shows
    Prompts& prompts_;
    std::function<QStringList()> interfaceNames_;
    std::function<QColor(int)> colourOf_;
    PdfMapChart* map_ = nullptr;     // Chart1
    PdfColorScale* scale_ = nullptr; // Chart2
    QFrame* buttonBar_ = nullptr;    // Panel1
    ReferenceSelectDialog* referenceSelect_ = nullptr;
    bool placed_ = false; // placed beside the main window once; then where the user puts it
};

} // namespace brimel::ui
