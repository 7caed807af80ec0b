#pragma once
// The view of the "Interface List" (ChartListbox1): a list view with the few
// conveniences of a list widget that its users (and tests) ask for by row.
#include <QListView>

namespace brimel::ui {

class InterfaceListView : public QListView {
    Q_OBJECT
public:
    explicit InterfaceListView(QWidget* parent = nullptr);

    // The rows listed.
    int count() const;
    // Makes `row` current, as a click on it would.
    void setCurrentRow(int row);
};

} // namespace brimel::ui
