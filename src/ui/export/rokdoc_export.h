#pragma once
// "Export as Rokdoc PDF": asks where to save, then writes the current 2D PDF
// as the text grid RokDoc reads (built and written whole by the core).
#include <QDateTime>

#include "core/stochastic/pdf2d.h"

class QWidget;

namespace brimel::ui {

class Prompts;

// Returns true when a file was written. A cancelled dialog writes nothing;
// a failure goes to the error report and leaves any old file as it was.
// `now` is the moment stamped on the first line.
bool exportRokDocPdf(QWidget* parent, Prompts& prompts, const PdfGrid2D& grid,
                     const QDateTime& now = QDateTime::currentDateTime());

} // namespace brimel::ui
