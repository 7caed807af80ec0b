/*
 * Fills a chart's legend with a capped number of visible graphs, up to kLegendRuns run lines, and
 * a closing "and … more" line. It then wraps the entries into columns that fit the plot and moves
 * the legend to the corner that covers the fewest data points. The two item classes draw plain
 * text, or a pen sample followed by text, and size themselves from the legend's font, margins,
 * icon size and padding. A layer-wise replot does not lay out, so fillRppLegend forces the layout
 * before measuring and again after placing the legend.
 */
#include "ui/charts/rpp_legend.h"

#include <qcustomplot.h>
#include <QLocale>
#include <algorithm>
#include <array>

namespace brimel::ui {

LegendTextItem::LegendTextItem(QCPLegend* legend, const QString& text) : QCPAbstractLegendItem(legend), text_(text) {
    setObjectName(QStringLiteral("LegendMoreItem"));
}

// Text only, left aligned and vertically centred in the item's rect, with no icon.
void LegendTextItem::draw(QCPPainter* painter) {
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    painter->drawText(mRect, Qt::AlignLeft | Qt::AlignVCenter, text_);
}

// Text width plus the left and right margins, by line height plus the top and bottom margins.
QSize LegendTextItem::minimumOuterSizeHint() const {
    const QFontMetrics metrics(mFont);
    return QSize(metrics.horizontalAdvance(text_), metrics.height()) +
           QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
}

LegendRunItem::LegendRunItem(QCPLegend* legend, const QPen& pen, const QString& text)
    : LegendTextItem(legend, text), pen_(pen) {
    setObjectName(QStringLiteral("LegendRunItem"));
}

// Draws a horizontal stroke in the run's pen across the icon width at mid-height, then the text
// after the icon and its padding.
void LegendRunItem::draw(QCPPainter* painter) {
    const QSize icon = mParentLegend->iconSize();
    const int middle = mRect.center().y();
    painter->setPen(pen_);
    painter->drawLine(QPointF(mRect.left(), middle), QPointF(mRect.left() + icon.width(), middle));
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    const QRect textRect = mRect.adjusted(icon.width() + mParentLegend->iconTextPadding(), 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}

// Width adds the icon and its padding to the text's width; height is the larger of text and icon.
QSize LegendRunItem::minimumOuterSizeHint() const {
    const QSize text = LegendTextItem::minimumOuterSizeHint();
    const QSize icon = mParentLegend->iconSize();
    return QSize(text.width() + icon.width() + mParentLegend->iconTextPadding(),
                 std::max(text.height(), icon.height()));
}

// For example, ("Run 2", 1500) gives "Run 2: 1,500 realizations"; a count of exactly 1 takes the
// singular.
QString legendRunText(const QString& title, int shown) {
    // The English grouping of the program's own texts ("1,000"), whatever the locale.
    const QString count = QLocale(QLocale::English, QLocale::UnitedStates).toString(shown);
    return QStringLiteral("%1: %2 %3")
        .arg(title, count, shown == 1 ? QStringLiteral("realization") : QStringLiteral("realizations"));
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
    // Rows per column come from the first item's height. For example, an 18 px item with 2 px
    // spacing makes a 20 px row; a 300 px plot with 7 px margins leaves room 278, so 13 rows fit.
    // 30 entries then wrap into three columns, while 10 entries leave wrap at 0 (one column).
    const int rowHeight = legend->item(0)->outerRect().height() + legend->rowSpacing();
    const int room = chart.axisRect()->height() - legend->margins().top() - legend->margins().bottom() - 8;
    // A zero row height would divide by zero, so all entries stay in one column; otherwise each
    // column holds at least one row.
    const int rows = rowHeight > 0 ? std::max(1, room / rowHeight) : count;
    legend->setWrap(rows < count ? rows : 0);
    // The true argument re-places the items already added in the new order.
    legend->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
    layOut(chart);
}

} // namespace

// Walks the graphs in chart order, skipping hidden and unlisted ones. The first limit graphs are
// listed and the rest only counted; a limit of 0 lists none.
void fillRppLegend(QCustomPlot& chart, const std::vector<const QCPGraph*>& unlisted,
                   const std::vector<LegendRunLine>& runs, int limit) {
    QCPLegend* legend = chart.legend;
    legend->clearItems();
    // Resets the wrap so the new items form one column before wrapToPlotHeight measures them.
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
    const std::size_t runsListed = std::min<std::size_t>(runs.size(), kLegendRuns);
    for (std::size_t r = 0; r < runsListed; ++r)
        legend->addItem(new LegendRunItem(legend, runs[r].pen, legendRunText(runs[r].title, runs[r].shown)));
    const std::size_t runsLeft = runs.size() - runsListed;
    QStringList more;
    if (left > 0) more << QStringLiteral("%1 more").arg(left);
    // For example, 3 graphs and 1 run left over give "and 3 more, 1 more run".
    if (runsLeft > 0) more << QStringLiteral("%1 more run%2").arg(runsLeft).arg(runsLeft == 1 ? "" : "s");
    if (!more.isEmpty()) legend->addItem(new LegendTextItem(legend, QStringLiteral("and ") + more.join(", ")));
    // This layout gives the items their sizes for wrapping; the last one applies the chosen
    // corner.
    layOut(chart);
    wrapToPlotHeight(chart);
    // With no items, the alignment stays as it was.
    if (legend->itemCount() > 0)
        chart.axisRect()->insetLayout()->setInsetAlignment(0, leastHiddenCorner(chart, legend->outerRect().size()));
    layOut(chart);
}

// Scores each corner by how many visible data points fall inside a legend-sized box set kInset in
// from the plot's edges. Hidden graphs do not count, and each point is checked against all four
// boxes, so one point may count against two overlapping corners.
Qt::Alignment leastHiddenCorner(const QCustomPlot& chart, const QSize& legendSize) {
    const Qt::Alignment corners[] = {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                     Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
    const QRect plot = chart.axisRect()->rect();
    constexpr int kInset = 12; // the inset layout's margin around the legend
    std::array<QRect, 4> boxes;
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        const int left =
            (corners[c] & Qt::AlignLeft) ? plot.left() + kInset : plot.right() - kInset - legendSize.width();
        const int top =
            (corners[c] & Qt::AlignTop) ? plot.top() + kInset : plot.bottom() - kInset - legendSize.height();
        boxes[c] = QRect(QPoint(left, top), legendSize);
    }
    std::array<long long, 4> hidden{};
    const QCPAxis* x = chart.xAxis;
    const QCPAxis* y = chart.yAxis;
    for (int i = 0; i < chart.graphCount(); ++i) {
        const QCPGraph* graph = chart.graph(i);
        if (!graph->visible()) continue;
        for (auto point = graph->data()->constBegin(); point != graph->data()->constEnd(); ++point) {
            const QPoint at(static_cast<int>(x->coordToPixel(point->key)),
                            static_cast<int>(y->coordToPixel(point->value)));
            for (std::size_t c = 0; c < boxes.size(); ++c)
                if (boxes[c].contains(at)) ++hidden[c];
        }
    }
    const auto least = std::min_element(hidden.begin(), hidden.end()); // the first of equals: top right
    return corners[least - hidden.begin()];
}

} // namespace brimel::ui
