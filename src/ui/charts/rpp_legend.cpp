#include "ui/charts/rpp_legend.h"

#include <qcustomplot.h>
#include <algorithm>

namespace brimel::ui {

LegendTextItem::LegendTextItem(QCPLegend* legend, const QString& text) : QCPAbstractLegendItem(legend), text_(text) {
    setObjectName(QStringLiteral("LegendMoreItem"));
}

void LegendTextItem::draw(QCPPainter* painter) {
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    painter->drawText(mRect, Qt::AlignLeft | Qt::AlignVCenter, text_);
}

QSize LegendTextItem::minimumOuterSizeHint() const {
    const QFontMetrics metrics(mFont);
    return QSize(metrics.horizontalAdvance(text_), metrics.height()) +
           QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
}

namespace {

// A layer-wise replot skips the layout: size the legend for its items now.
void layOut(QCustomPlot& chart) {
    chart.plotLayout()->update(QCPLayoutElement::upPreparation);
    chart.plotLayout()->update(QCPLayoutElement::upMargins);
    chart.plotLayout()->update(QCPLayoutElement::upLayout);
}

// Entries run down a column and on in the next one, so the legend keeps to
// the plot's height however few rows fit.
void wrapToPlotHeight(QCustomPlot& chart) {
    QCPLegend* legend = chart.legend;
    const int count = legend->itemCount();
    if (count == 0) return;
    const int rowHeight = legend->item(0)->outerRect().height() + legend->rowSpacing();
    const int room = chart.axisRect()->height() - legend->margins().top() - legend->margins().bottom() - 8;
    const int rows = rowHeight > 0 ? std::max(1, room / rowHeight) : count;
    legend->setWrap(rows < count ? rows : 0);
    legend->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
    layOut(chart);
}

} // namespace

void fillRppLegend(QCustomPlot& chart, const std::vector<const QCPGraph*>& unlisted, int limit) {
    QCPLegend* legend = chart.legend;
    legend->clearItems();
    legend->setWrap(0);
    int listed = 0, left = 0;
    for (int i = 0; i < chart.graphCount(); ++i) {
        QCPGraph* graph = chart.graph(i);
        if (!graph->visible() || std::find(unlisted.begin(), unlisted.end(), graph) != unlisted.end()) continue;
        if (listed < limit) {
            legend->addItem(new QCPPlottableLegendItem(legend, graph));
            ++listed;
        } else {
            ++left;
        }
    }
    if (left > 0) legend->addItem(new LegendTextItem(legend, QStringLiteral("and %1 more").arg(left)));
    layOut(chart);
    wrapToPlotHeight(chart);
}

} // namespace brimel::ui
