/*
 * Gives each row of the interface list a 12-pixel square icon in the row's ColourRole colour,
 * outlined in grey. swatchOf builds and caches one icon per RGBA value. initStyleOption attaches
 * that icon as the row's decoration each time the row is painted. swatchFor finds record k's row
 * through the parent view's InterfaceListModel and returns the same cached icon.
 */
#include "ui/interfaces/interface_swatch_delegate.h"

#include <QAbstractItemView>
#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "ui/models/interface_list_model.h"

namespace brimel::ui {

namespace {

constexpr int kSwatchSize = 12;

} // namespace

InterfaceSwatchDelegate::InterfaceSwatchDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// One pixmap per colour, made once: thousands of realizations share a few.
QIcon InterfaceSwatchDelegate::swatchOf(const QColor& colour) {
    // An invalid colour gives a null icon, which initStyleOption takes as no decoration.
    if (!colour.isValid()) return {};
    // The cache is keyed by RGBA, so colours that differ only in alpha get separate icons. It is
    // static, so every delegate shares it, and it is never emptied.
    static QHash<QRgb, QIcon> made;
    const auto found = made.constFind(colour.rgba());
    if (found != made.constEnd()) return *found;
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(colour);
    // The outline is drawn to 11, not 12, so that its right and bottom edges land on the pixmap's
    // last pixel.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    painter.end();
    return *made.insert(colour.rgba(), QIcon(pixmap));
}

QIcon InterfaceSwatchDelegate::swatchFor(int k) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    const auto* model = view ? qobject_cast<const InterfaceListModel*>(view->model()) : nullptr;
    const QModelIndex index = model ? model->indexOfRecord(k) : QModelIndex();
    return index.isValid() ? swatchOf(index.data(InterfaceListModel::ColourRole).value<QColor>()) : QIcon();
}

void InterfaceSwatchDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QIcon swatch = swatchOf(index.data(InterfaceListModel::ColourRole).value<QColor>());
    if (swatch.isNull()) return;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = swatch;
    option->decorationSize = QSize(kSwatchSize, kSwatchSize);
}

} // namespace brimel::ui
