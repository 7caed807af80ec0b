#pragma once
// How the 2D PDF windows and the picture and table commands plug into a
// session: each function creates or connects one piece, so the session keeps
// its start-up order (Form6, Form7, ..., Form10).
#include <QRect>

namespace brimel::ui {

class MainWindow;
class PdfGenerationDialog;
class PdfViewer;
class ReferenceSelectDialog;
class SettingsDialog;

// Form6, opened by the main window's "Calculate 2D PDF" button (SpeedButton14).
PdfGenerationDialog* createPdfGenerationDialog(MainWindow& main);
// Form7, shown with every 2D PDF the dialog creates.
PdfViewer* createPdfViewer(MainWindow& main, PdfGenerationDialog& dialog);
// Form10, the viewer's Select window.
ReferenceSelectDialog* createReferenceSelectDialog(MainWindow& main, PdfViewer& viewer);

// "Save Image" (SpeedButton6), "Copy Image To Clipboard" (SpeedButton11) and
// "Export PG and Rpp" (SpeedButton12), the last with the workspace's export
// settings.
void connectMainWindowOutputs(MainWindow& main);

// The main window's picture area: the result chart on show, alone (no tab
// strip, no controls under it, no status line).
QRect mainWindowImageArea(MainWindow& main);

} // namespace brimel::ui
