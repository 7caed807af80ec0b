/*
 * Draws a set of traces as wiggles on a QCustomPlot whose vertical axis holds time. Each trace
 * uses three graphs: an outline, a filled copy clipped to its positive side, and a flat baseline
 * that the fill reaches to. graphsAt creates these triples only as needed and keeps them, so
 * repeated show calls refill the same graphs. Triples beyond the current trace count are hidden
 * rather than removed.
 */
#include "ui/synthetic/wiggle_traces.h"

#include <qcustomplot.h>
#include <algorithm>

namespace brimel::ui {

namespace {

// Time runs down the chart: the time axis is the graph's key axis.
QCPGraph* verticalGraph(QCustomPlot* chart) {
    // Key on the y axis and value on the x axis, so samples run down the chart.
    return chart->addGraph(chart->yAxis, chart->xAxis);
}

QVector<double> shifted(const std::vector<double>& values, double by) {
    QVector<double> out(static_cast<int>(values.size()));
    for (int i = 0; i < out.size(); ++i) out[i] = values[static_cast<std::size_t>(i)] + by;
    return out;
}

} // namespace

void PositiveLobes(const std::vector<double>& times, const std::vector<double>& values, QVector<double>& lobeTimes,
                   QVector<double>& lobeValues) {
    lobeTimes.clear();
    lobeValues.clear();
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Where the sign changes, a zero point is inserted at the interpolated crossing. Values 2
        // then -1 at times 0 and 3 give fraction 2 / 3 and a crossing at time 2.
        if (k > 0 && (values[k - 1] > 0) != (values[k] > 0) && values[k - 1] != values[k]) {
            const double fraction = values[k - 1] / (values[k - 1] - values[k]);
            lobeTimes.push_back(times[k - 1] + fraction * (times[k] - times[k - 1]));
            lobeValues.push_back(0);
        }
        lobeTimes.push_back(times[k]);
        // Negative samples are clipped to zero, so the fill lies only on the positive side of the
        // baseline.
        lobeValues.push_back(std::max(values[k], 0.0));
    }
}

WiggleTraces::WiggleTraces(QCustomPlot* chart, QColor fill) : chart_(chart), fill_(fill) {}

WiggleTraces::Graphs& WiggleTraces::graphsAt(int index) {
    // The graphs are added in the order baseline, fill, outline, so the outline is drawn above the
    // fill.
    while (graphs_.size() <= index) {
        Graphs g;
        g.baseline = verticalGraph(chart_);
        g.baseline->setPen(Qt::NoPen);
        g.positive = verticalGraph(chart_);
        g.positive->setPen(Qt::NoPen);
        g.positive->setBrush(fill_);
        // The channel fill spans from this graph to the baseline graph.
        g.positive->setChannelFillGraph(g.baseline);
        g.line = verticalGraph(chart_);
        g.line->setPen(QPen(Qt::black, 1));
        graphs_.push_back(g);
    }
    return graphs_[index];
}

void WiggleTraces::show(const std::vector<double>& times, const std::vector<WiggleTrace>& traces) {
    const QVector<double> keys(times.begin(), times.end());
    QVector<double> lobeTimes, lobeValues;
    for (int i = 0; i < static_cast<int>(traces.size()); ++i) {
        const WiggleTrace& trace = traces[static_cast<std::size_t>(i)];
        Graphs& g = graphsAt(i);
        g.line->setData(keys, shifted(trace.values, trace.baseline), true);
        PositiveLobes(times, trace.values, lobeTimes, lobeValues);
        for (double& v : lobeValues) v += trace.baseline;
        g.positive->setData(lobeTimes, lobeValues, true);
        const double ends[2] = {times.empty() ? 0 : times.front(), times.empty() ? 0 : times.back()};
        // Two points spanning the first to the last time are enough for a straight baseline; with
        // no times it sits at 0.
        g.baseline->setData(QVector<double>{ends[0], ends[1]}, QVector<double>{trace.baseline, trace.baseline}, true);
        for (QCPGraph* graph : {g.line, g.positive, g.baseline}) graph->setVisible(true);
    }
    // Leftover triples are hidden and kept for a later, larger show.
    for (int i = static_cast<int>(traces.size()); i < graphs_.size(); ++i)
        for (QCPGraph* graph : {graphs_[i].line, graphs_[i].positive, graphs_[i].baseline}) graph->setVisible(false);
    shown_ = static_cast<int>(traces.size());
}

} // namespace brimel::ui
