#include "ui/pdf/pdf_sources.h"

#include <qcustomplot.h>
#include <QAbstractItemModel>

namespace brimel::ui {

ChartRange visibleRange(const QCustomPlot& chart) {
    const QCPRange x = chart.xAxis->range(), y = chart.yAxis->range();
    return {x.lower, x.upper, y.lower, y.upper};
}

QStringList listedInterfaceNames(const QAbstractItemModel& list) {
    QStringList texts;
    texts.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row, 0);
        bool isRecord = false;
        index.data(Qt::UserRole).toInt(&isRecord);
        if (isRecord) texts << index.data(Qt::DisplayRole).toString();
    }
    return texts;
}

} // namespace brimel::ui
