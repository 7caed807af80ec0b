#pragma once
// A text grid in the manner of the dialogs' string grids: cells addressed
// (column, row) from 0, fixed rows and columns drawn as titles, and per-cell
// editability. Built on QTableWidget with its headers hidden.
#include <QString>

class QTableWidget;
class QWidget;

namespace brimel::ui {

struct StringGridShape {
    int columns = 1, rows = 1;
    int fixedColumns = 0, fixedRows = 0;
    int columnWidth = 64;
    int rowHeight = 22;
    int firstColumnWidth = 0; // 0: as the others
};

// Every cell exists and is empty; fixed cells are bold on the button face
// and not editable, the others are white and editable. The grid has no frame
// and exactly the size of its cells.
QTableWidget* makeStringGrid(QWidget* parent, const QString& objectName, const StringGridShape& shape);

QString cellText(const QTableWidget* grid, int column, int row);
void setCellText(QTableWidget* grid, int column, int row, const QString& text);
// A read-only cell is drawn on the button face in `greyText` when asked.
void setCellReadOnly(QTableWidget* grid, int column, int row, bool greyText);
bool cellEditable(const QTableWidget* grid, int column, int row);

// A column width that shows `sample` whole in `widget`'s font, at least `minimum`.
int columnWidthFor(const QWidget* widget, const QString& sample, int minimum);

} // namespace brimel::ui
