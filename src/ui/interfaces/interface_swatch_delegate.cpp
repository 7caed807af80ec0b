#include "ui/interfaces/interface_swatch_delegate.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "ui/interfaces/interface_controller.h"

namespace brimel::ui {

namespace {

constexpr int kSwatchSize = 12;

// One pixmap per colour, made once: thousands of realizations share a few.
QIcon swatchOfColour(const QColor& colour) {
    static QHash<QRgb, QIcon> made;
    const auto found = made.constFind(colour.rgba());
    if (found != made.constEnd()) return *found;
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(colour);
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    painter.end();
    return *made.insert(colour.rgba(), QIcon(pixmap));
}

} // namespace

InterfaceSwatchDelegate::InterfaceSwatchDelegate(std::function<QColor(int)> colourOf,
                                                 std::function<QColor(int)> resultColourOf, QObject* parent)
    : QStyledItemDelegate(parent), colourOf_(std::move(colourOf)), resultColourOf_(std::move(resultColourOf)) {}

QIcon InterfaceSwatchDelegate::swatchFor(int k) const {
    const QColor colour = colourOf_(k);
    return colour.isValid() ? swatchOfColour(colour) : QIcon();
}

void InterfaceSwatchDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    bool ok = false;
    const int k = index.data(kRecordRole).toInt(&ok);
    QIcon swatch;
    if (ok) {
        swatch = swatchFor(k);
    } else if (const int id = index.data(kResultRole).toInt(&ok); ok) {
        const QColor colour = resultColourOf_(id);
        if (colour.isValid()) swatch = swatchOfColour(colour);
    }
    if (swatch.isNull()) return;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = swatch;
    option->decorationSize = QSize(kSwatchSize, kSwatchSize);
}

} // namespace brimel::ui
