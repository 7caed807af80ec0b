#pragma once
// The list operations shared by the windows that sort interface names into
// an available and a chosen multi-select list.
#include <QStringList>

class QListWidget;

namespace brimel {
class Workspace;
}

namespace brimel::ui {

QStringList listTexts(const QListWidget& list);
void setListTexts(QListWidget& list, const QStringList& texts);

// Appends the selected names of `from` to the end of `to`, in the order they
// had, and removes them from `from`; nothing is sorted or de-duplicated.
void moveSelectedNames(QListWidget& from, QListWidget& to);

// Clears the selection when every item is selected (an empty list included),
// otherwise selects every item.
void toggleSelectAll(QListWidget& list);
// The same over the items not named in `leftOut`, which end unselected.
void toggleSelectAll(QListWidget& list, const QStringList& leftOut);

// The names of the interfaces that runs were made from: "Select All" leaves
// them out of the available lists.
QStringList runSourceNames(const Workspace& workspace);

// The names of `all`, in order, that do not occur in `taken` (exact match).
QStringList namesNotIn(const QStringList& all, const QStringList& taken);

} // namespace brimel::ui
