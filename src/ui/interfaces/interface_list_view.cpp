#include "ui/interfaces/interface_list_view.h"

namespace brimel::ui {

InterfaceListView::InterfaceListView(QWidget* parent) : QListView(parent) {}

int InterfaceListView::count() const {
    return model() ? model()->rowCount() : 0;
}

void InterfaceListView::setCurrentRow(int row) {
    if (model()) setCurrentIndex(model()->index(row, 0));
}

} // namespace brimel::ui
