#pragma once
// The view of the "Interface List" (ChartListbox1): a tree whose runs fold
// their realizations away, with the few conveniences of a list widget that
// its users (and tests) ask for by row. A row there counts the interfaces
// and results in list order, realizations included, and never a run's own
// row, so that row k stays the k-th interface whether its run is open or not.
#include <QModelIndex>
#include <QTreeView>

namespace brimel::ui {

class InterfaceListView : public QTreeView {
    Q_OBJECT
public:
    explicit InterfaceListView(QWidget* parent = nullptr);

    // The interfaces and results listed.
    int count() const;
    // The index of the interface or result at `row`, invalid past the last.
    QModelIndex indexOfRow(int row) const;
    // Makes `row` current, as a click on it would.
    void setCurrentRow(int row);
};

} // namespace brimel::ui
