#pragma once
// Paints each item of the interface list with a small swatch of its
// interface's colour before the name. The colour is asked for at paint time,
// so the list keeps no copy of it.
#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace brimel::ui {

class InterfaceSwatchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `colourOf(k)` gives the colour of record k, `resultColourOf(id)` that of
    // a percentile result (invalid for none).
    InterfaceSwatchDelegate(std::function<QColor(int)> colourOf, std::function<QColor(int)> resultColourOf,
                            QObject* parent = nullptr);

    // The swatch an item of record k shows; null for a record without colour.
    QIcon swatchFor(int k) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<QColor(int)> colourOf_;
    std::function<QColor(int)> resultColourOf_;
};

} // namespace brimel::ui
