#pragma once
// The contents of a dialog's input widgets as the core keeps them: each named
// line edit, table cell, list, combo box and check box of the dialog, by its
// objectName. Widgets without a name are the dialog's own business.
#include "core/workspace/dialog_forms.h"

class QWidget;

namespace brimel::ui {

DialogForm captureForm(const QWidget& dialog);
// Puts back what `form` holds; widgets it does not name stay as they are.
void restoreForm(QWidget& dialog, const DialogForm& form);

} // namespace brimel::ui
