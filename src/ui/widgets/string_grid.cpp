/*
 * Builds QTableWidgets that behave as fixed-size string grids and gives (column, row) access to
 * their cells. makeStringGrid creates every item up front, so the accessors find a cell anywhere
 * in a grid made here. For a missing item they return empty text, skip the write or answer false.
 */
#include "ui/widgets/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>
#include <algorithm>

namespace brimel::ui {

namespace {

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// Swaps the grid's (column, row) order into QTableWidget's (row, column).
QTableWidgetItem* cell(const QTableWidget* grid, int column, int row) {
    return grid->item(row, column);
}

} // namespace

QTableWidget* makeStringGrid(QWidget* parent, const QString& objectName, const StringGridShape& shape) {
    auto* grid = new QTableWidget(shape.rows, shape.columns, parent);
    grid->setObjectName(objectName);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(shape.columnWidth);
    grid->verticalHeader()->setDefaultSectionSize(shape.rowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid->setFrameShape(QFrame::NoFrame);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::HighlightedText, Qt::black); // a selected cell keeps black text
    grid->setPalette(colours);
    // With 3 columns of 64 and a first column of 100, the width is 3 × 64 + 100 − 64 = 228.
    int width = shape.columns * shape.columnWidth;
    if (shape.firstColumnWidth > 0) {
        grid->setColumnWidth(0, shape.firstColumnWidth);
        width += shape.firstColumnWidth - shape.columnWidth;
    }
    // Headers, scroll bars and frame are all off, so the cells alone determine this size.
    grid->setFixedSize(width, shape.rows * shape.rowHeight);

    QFont bold = grid->font();
    bold.setBold(true);
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            auto* item = new QTableWidgetItem;
            // A cell is a title if it lies in a fixed row or a fixed column, so the corner where
            // both meet is a title too; titles get only ItemIsEnabled, so they can be neither
            // selected nor edited.
            if (row < shape.fixedRows || column < shape.fixedColumns) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(buttonFace());
                item->setForeground(Qt::black);
                item->setFont(bold);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                item->setBackground(Qt::white);
                item->setForeground(Qt::black);
            }
            grid->setItem(row, column, item);
        }
    }
    return grid;
}

QString cellText(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = cell(grid, column, row);
    return item ? item->text() : QString();
}

void setCellText(QTableWidget* grid, int column, int row, const QString& text) {
    if (QTableWidgetItem* item = cell(grid, column, row)) item->setText(text);
}

void setCellReadOnly(QTableWidget* grid, int column, int row, bool greyText) {
    QTableWidgetItem* item = cell(grid, column, row);
    if (!item) return;
    // Unlike a title cell, a read-only cell stays selectable and keeps its normal font.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(buttonFace());
    item->setForeground(greyText ? QColor(128, 128, 128) : QColor(Qt::black));
}

int columnWidthFor(const QWidget* widget, const QString& sample, int minimum) {
    constexpr int kCellPadding = 10; // the item's text margins and the grid line
    // A sample 40 pixels wide gives 40 + 10 = 50, which a minimum of 64 raises to 64.
    return std::max(minimum, widget->fontMetrics().horizontalAdvance(sample) + kCellPadding);
}

bool cellEditable(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = cell(grid, column, row);
    return item && (item->flags() & Qt::ItemIsEditable);
}

} // namespace brimel::ui
