/*
 * Adds list-style row access to a QTreeView over a two-level model. A top-level item without
 * children counts as one row, and an item with children counts only as its children. count and
 * indexOfRow walk the top-level items in order by this rule, and setCurrentRow goes through
 * indexOfRow.
 */
#include "ui/interfaces/interface_list_view.h"

#include <QHeaderView>

namespace brimel::ui {

InterfaceListView::InterfaceListView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true); // keeps layout linear with thousands of rows
    setIndentation(14);
    setExpandsOnDoubleClick(false); // a double click opens Interface Properties
}

int InterfaceListView::count() const {
    if (!model()) return 0;
    int rows = 0;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const int children = model()->rowCount(model()->index(row, 0));
        rows += children > 0 ? children : 1;
    }
    return rows;
}

// With top items A (no children), B (3 children) and C, row 0 is A, rows 1 to 3 are B's children 0
// to 2, and row 4 is C. Row 2 first passes A (row becomes 1), then 1 < 3 gives B's child 1. Row 5
// runs off the end and yields an invalid index.
QModelIndex InterfaceListView::indexOfRow(int row) const {
    if (!model() || row < 0) return {};
    for (int top = 0; top < model()->rowCount(); ++top) {
        const QModelIndex index = model()->index(top, 0);
        const int children = model()->rowCount(index);
        if (children == 0) {
            if (row == 0) return index;
            --row;
        } else if (row < children) {
            return model()->index(row, 0, index);
        } else {
            row -= children;
        }
    }
    return {};
}

void InterfaceListView::setCurrentRow(int row) {
    setCurrentIndex(indexOfRow(row));
}

} // namespace brimel::ui
