/*
 * Copies a dialog's named input widgets into a DialogForm and back, keyed by objectName. Table
 * cells are keyed as name[row,column], and list contents are kept apart in form.lists. Both
 * functions walk the same widget kinds in the same order and store every value as text: combo
 * boxes by current index, checkable buttons as "1" or "0", and spin boxes as their number.
 */
#include "ui/common/form_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <cstdlib>

namespace brimel::ui {

namespace {

std::string key(const QObject& widget) {
    return widget.objectName().toStdString();
}

std::string cellKey(const QTableWidget& table, int row, int column) {
    // Cell (2, 0) of a table named "prices" gets the key "prices[2,0]".
    return key(table) + "[" + std::to_string(row) + "," + std::to_string(column) + "]";
}

// Line edits inside a table (cell editors) belong to the table.
bool insideTable(const QWidget& widget) {
    // Walks every ancestor, so an editor nested at any depth inside a table is skipped; the cell's
    // value is saved from the table item instead.
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QTableWidget*>(parent)) return true;
    return false;
}

} // namespace

DialogForm captureForm(const QWidget& dialog) {
    DialogForm form;
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && !insideTable(*edit)) form.fields[key(*edit)] = edit->text().toStdString();
    for (const QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
        if (table->objectName().isEmpty()) continue;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* item = table->item(row, column))
                    form.fields[cellKey(*table, row, column)] = item->text().toStdString();
    }
    for (const QListWidget* list : dialog.findChildren<QListWidget*>()) {
        if (list->objectName().isEmpty()) continue;
        // operator[] creates the entry even for an empty list, so restoring that form later
        // empties the list.
        std::vector<std::string>& items = form.lists[key(*list)];
        for (int row = 0; row < list->count(); ++row) items.push_back(list->item(row)->text().toStdString());
    }
    for (const QComboBox* combo : dialog.findChildren<QComboBox*>())
        if (!combo->objectName().isEmpty()) form.fields[key(*combo)] = std::to_string(combo->currentIndex());
    for (const QAbstractButton* box : dialog.findChildren<QAbstractButton*>())
        if (box->isCheckable() && !box->objectName().isEmpty()) form.fields[key(*box)] = box->isChecked() ? "1" : "0";
    for (const QSpinBox* spin : dialog.findChildren<QSpinBox*>())
        if (!spin->objectName().isEmpty()) form.fields[key(*spin)] = std::to_string(spin->value());
    return form;
}

void restoreForm(QWidget& dialog, const DialogForm& form) {
    // Returns a pointer into form.fields, or nullptr when the key is absent, so a widget with no
    // stored value is left untouched.
    const auto field = [&form](const std::string& name) -> const std::string* {
        const auto found = form.fields.find(name);
        return found == form.fields.end() ? nullptr : &found->second;
    };
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (const std::string* text = field(key(*edit)); text && !insideTable(*edit))
            edit->setText(QString::fromStdString(*text));
    for (QTableWidget* table : dialog.findChildren<QTableWidget*>())
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const std::string* text = field(cellKey(*table, row, column))) {
                    QTableWidgetItem* item = table->item(row, column);
                    // A stored cell that has no item yet gets a new one, owned by the table.
                    if (!item) table->setItem(row, column, item = new QTableWidgetItem);
                    item->setText(QString::fromStdString(*text));
                }
    for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
        const auto found = form.lists.find(key(*list));
        if (found == form.lists.end()) continue;
        // The list is replaced wholly, not merged.
        list->clear();
        for (const std::string& item : found->second) list->addItem(QString::fromStdString(item));
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        if (const std::string* index = field(key(*combo))) {
            // atoi gives 0 for text that is not a number. The range check drops indices the combo
            // no longer has, such as 5 for a combo with 3 items.
            const int i = std::atoi(index->c_str());
            if (i >= -1 && i < combo->count()) combo->setCurrentIndex(i);
        }
    for (QAbstractButton* box : dialog.findChildren<QAbstractButton*>())
        if (const std::string* checked = field(key(*box)); checked && box->isCheckable())
            box->setChecked(*checked == "1");
    for (QSpinBox* spin : dialog.findChildren<QSpinBox*>())
        if (const std::string* value = field(key(*spin))) spin->setValue(std::atoi(value->c_str()));
}

} // namespace brimel::ui
