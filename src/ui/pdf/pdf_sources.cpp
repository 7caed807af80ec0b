#include "ui/pdf/pdf_sources.h"

#include <QAbstractItemModel>
#include <qcustomplot.h>

namespace brimel::ui {

ChartRange visibleRange(const QCustomPlot& chart) {
    const QCPRange x = chart.xAxis->range(), y = chart.yAxis->range();
    return {x.lower, x.upper, y.lower, y.upper};
}

QStringList itemTexts(const QAbstractItemModel& list) {
    QStringList texts;
    texts.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) texts << list.index(row, 0).data(Qt::DisplayRole).toString();
    return texts;
}

} // namespace brimel::ui
