/*
 * Fills the Rpp chart's legend with a capped number of visible graphs, leaving out the chart's own
 * current curve. Any graphs past the cap are summed up in one line of text. That line is a
 * LegendTextItem, a legend entry that draws plain text with no plottable icon. It sizes itself
 * from its font's metrics plus its margins.
 */
#include "ui/main/rpp_legend.h"

#include <qcustomplot.h>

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

// Graphs are listed in chart order. For example, 12 visible graphs other than own with a limit of
// 10 list ten and then add "and 2 more". A limit of 0 or less lists none and counts them all.
void fillRppLegend(QCustomPlot& chart, const QCPGraph* own, int limit) {
    QCPLegend* legend = chart.legend;
    legend->clearItems();
    int listed = 0, left = 0;
    for (int i = 0; i < chart.graphCount(); ++i) {
        QCPGraph* graph = chart.graph(i);
        if (graph == own || !graph->visible()) continue;
        if (listed < limit) {
            legend->addItem(new QCPPlottableLegendItem(legend, graph));
            ++listed;
        } else {
            ++left;
        }
    }
    if (left > 0) legend->addItem(new LegendTextItem(legend, QStringLiteral("and %1 more").arg(left)));
    // A layer-wise replot skips the layout: size the legend for its new items now.
    chart.plotLayout()->update(QCPLayoutElement::upPreparation);
    chart.plotLayout()->update(QCPLayoutElement::upMargins);
    chart.plotLayout()->update(QCPLayoutElement::upLayout);
}

} // namespace brimel::ui
