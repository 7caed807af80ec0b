/*
 * Reads, fills and moves names between QListWidget lists, and toggles their selection. It also
 * derives name lists from string sets and from the workspace. moveSelectedNames records the
 * selected rows before either list changes, because refilling the source discards its items and
 * their selection. The toggle that leaves names out scans the whole list first and only then
 * changes items, so its decision does not depend on the order of the rows.
 */
#include "ui/common/name_lists.h"

#include <QListWidget>
#include <QSet>
#include <vector>

#include "core/workspace/workspace.h"

namespace brimel::ui {

QStringList listTexts(const QListWidget& list) {
    QStringList texts;
    texts.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
}

void setListTexts(QListWidget& list, const QStringList& texts) {
    list.clear();
    list.addItems(texts);
}

// Rebuilding the source from its kept names keeps the move linear even for
// tens of thousands of realizations.
void moveSelectedNames(QListWidget& from, QListWidget& to) {
    // One flag per row, filled from the selection model, so each selected row is visited once
    // instead of each row being searched for.
    std::vector<bool> selected(static_cast<std::size_t>(from.count()), false);
    for (const QModelIndex& index : from.selectionModel()->selectedIndexes())
        selected[static_cast<std::size_t>(index.row())] = true;

    QStringList moved, kept;
    for (int row = 0; row < from.count(); ++row)
        (selected[static_cast<std::size_t>(row)] ? moved : kept) << from.item(row)->text();
    // With nothing selected, neither list is touched, so the source is not cleared and refilled
    // for nothing.
    if (moved.isEmpty()) return;
    to.addItems(moved);
    setListTexts(from, kept);
}

void toggleSelectAll(QListWidget& list) {
    if (list.selectionModel()->selectedIndexes().size() == list.count())
        list.clearSelection();
    else
        list.selectAll();
}

void toggleSelectAll(QListWidget& list, const QStringList& leftOut) {
    if (leftOut.isEmpty()) {
        toggleSelectAll(list);
        return;
    }
    const QSet<QString> excluded(leftOut.begin(), leftOut.end());
    bool allTaken = true;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        // allTaken stays true only if every eligible item is selected and every excluded item is
        // not. For example, with items a, b, c, where b is excluded and only a and c are selected,
        // the result is true, so the next loop clears everything.
        if (item->isSelected() == excluded.contains(item->text())) allTaken = false;
    }
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // Either clears every item or selects exactly the items that are not excluded, so an
        // excluded item ends unselected in both cases.
        item->setSelected(!allTaken && !excluded.contains(item->text()));
    }
}

QStringList namesNotIn(const QStringList& all, const QStringList& taken) {
    const QSet<QString> excluded(taken.begin(), taken.end());
    QStringList names;
    for (const QString& name : all)
        if (!excluded.contains(name)) names << name;
    return names;
}

QStringList runSourceNames(const Workspace& workspace) {
    QStringList names;
    // Each index from RunSources is looked up among the workspace's interface records, and the
    // names keep RunSources order.
    for (int k : workspace.RunSources()) names.append(QString::fromStdString(workspace.Interfaces.record(k).Name));
    return names;
}

} // namespace brimel::ui
