#include "core/workspace/commands/pdf_commands.h"

#include "core/workspace/internal/command_step.h"

namespace brimel::command {

void CreatePdf(Document& document, const PdfRequest& request, const PdfForm& form, char decimalSeparator) {
    PdfGrid2D grid; // computed before the step: a failure leaves the shown grid
    Calc2DPDF(document.workspace().Interfaces, request, grid, decimalSeparator);
    InStep(document, "2D PDF", ChangePdf | ChangeForms, [&](Workspace& workspace) {
        workspace.Forms.pdf = form;
        workspace.Pdf.set(std::move(grid));
    });
}

} // namespace brimel::command
