#pragma once
// "2D PDF": bins the chosen interfaces into the workspace's grid.
#include "core/forms/dialog_forms.h"
#include "core/stochastic/pdf2d.h"
#include "core/workspace/document.h"

namespace brimel::command {

// Makes the grid of `request` over the stored interfaces and keeps `form`
// (the generation window's contents) with it. Throws, changing nothing, on
// any failure, kPdfEmptySelectionMessage for an empty selection.
void CreatePdf(Document& document, const PdfRequest& request, const PdfForm& form, char decimalSeparator);

} // namespace brimel::command
