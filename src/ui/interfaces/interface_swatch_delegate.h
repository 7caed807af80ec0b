#pragma once
// Paints each row of the interface list with a small swatch of its series'
// colour before the name. The colour is the model's ColourRole, read at
// paint time, so the list keeps no copy of it.
#include <QStyledItemDelegate>

namespace brimel::ui {

class InterfaceSwatchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit InterfaceSwatchDelegate(QObject* parent = nullptr);

    // The swatch of a colour; null for an invalid colour.
    static QIcon swatchOf(const QColor& colour);
    // The swatch the row of record k shows in the list this delegate paints
    // (its parent); null when the record is not listed.
    QIcon swatchFor(int k) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace brimel::ui
