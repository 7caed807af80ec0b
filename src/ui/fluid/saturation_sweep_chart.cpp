/*
 * Draws a saturation sweep as two stacked QCustomPlot charts, layer properties above and interface
 * properties below, with a note label under them. The constructor builds both charts through
 * makePlot. showSweep clears every graph, then adds through addLine three lines per chart for each
 * curve of the sweep, and rescales the value axes. showNothing empties both charts and puts its
 * reason in the note. Line names and pen styles carry the mixing law, so a sweep with two curves
 * draws each quantity twice.
 */
#include "ui/fluid/saturation_sweep_chart.h"

#include <qcustomplot.h>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>

namespace brimel::ui {

namespace {

using Pick = std::function<std::optional<double>(const SweepPoint&)>;

// Both charts share a fixed Target Sw axis from 0 to 1. The right-hand axis is shown only when
// `right` is non-empty, and the legend sits in the bottom-right corner of the axis rectangle.
QCustomPlot* makePlot(QWidget* parent, const QString& name, const QString& left, const QString& right) {
    auto* plot = new QCustomPlot(parent);
    plot->setObjectName(name);
    plot->setMinimumSize(360, 220);
    plot->xAxis->setLabel(QStringLiteral("Target Sw"));
    plot->xAxis->setRange(0, 1);
    plot->yAxis->setLabel(left);
    if (!right.isEmpty()) {
        plot->yAxis2->setVisible(true);
        plot->yAxis2->setLabel(right);
    }
    plot->legend->setVisible(true);
    plot->legend->setFont(QFont(plot->font().family(), 8));
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);
    return plot;
}

// One quantity under one law: a line with gaps where the sweep has no value.
void addLine(QCustomPlot* plot, QCPAxis* valueAxis, const SweepCurve& curve, const Pick& pick, const QString& name,
             const QColor& colour) {
    // Binding the graph to the chosen value axis lets density and gradient scale on the right
    // axis, separately from the quantities on the left axis.
    QCPGraph* graph = plot->addGraph(plot->xAxis, valueAxis);
    QVector<double> sw, values;
    for (const SweepPoint& point : curve.points) {
        sw.append(point.sw);
        const std::optional<double> value = pick(point);
        // A missing value becomes NaN, which QCustomPlot draws as a break in the line rather than
        // as a point.
        values.append(value ? *value : qQNaN());
    }
    // Passing true tells QCustomPlot the data is already sorted by key, so it is not re-sorted.
    // The sweep's points must therefore come in ascending Sw.
    graph->setData(sw, values, true);
    // Every law other than Wood is labelled "patchy" and drawn dashed.
    const bool wood = curve.law == MixingLaw::Wood;
    graph->setName(name + (wood ? QStringLiteral(" (Wood)") : QStringLiteral(" (patchy)")));
    graph->setPen(QPen(colour, 2, wood ? Qt::SolidLine : Qt::DashLine));
}

} // namespace

SaturationSweepChart::SaturationSweepChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SaturationSweepChart"));
    layer_ = makePlot(this, QStringLiteral("SweepLayerChart"), QStringLiteral("Velocity (m/s)"),
                      QStringLiteral("Density (g/cc)"));
    interface_ = makePlot(this, QStringLiteral("SweepInterfaceChart"), QStringLiteral("Intercept, Rpp"),
                          QStringLiteral("Gradient"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("SweepNote"));
    note_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(layer_, 1);
    layout->addWidget(interface_, 1);
    layout->addWidget(note_);
}

void SaturationSweepChart::showSweep(const SaturationSweep& sweep, int angle) {
    // Clearing first makes each call replace the previous drawing instead of adding to it. For
    // example, a sweep with a Wood curve and a patchy curve ends with six graphs per chart.
    layer_->clearGraphs();
    interface_->clearGraphs();
    const QString rpp = QStringLiteral("Rpp at %1°").arg(angle);
    for (const SweepCurve& curve : sweep.curves) {
        addLine(
            layer_, layer_->yAxis, curve, [](const SweepPoint& p) { return p.vp; }, QStringLiteral("Vp"),
            QColor(0, 0, 200));
        addLine(
            layer_, layer_->yAxis, curve, [](const SweepPoint& p) { return p.vs; }, QStringLiteral("Vs"),
            QColor(0, 140, 0));
        addLine(
            layer_, layer_->yAxis2, curve, [](const SweepPoint& p) { return p.density; }, QStringLiteral("Density"),
            QColor(200, 0, 0));
        addLine(
            interface_, interface_->yAxis, curve, [](const SweepPoint& p) { return p.intercept; },
            QStringLiteral("Intercept"), QColor(0, 0, 200));
        addLine(
            interface_, interface_->yAxis, curve, [](const SweepPoint& p) { return p.rpp; }, rpp, QColor(120, 0, 160));
        addLine(
            interface_, interface_->yAxis2, curve, [](const SweepPoint& p) { return p.gradient; },
            QStringLiteral("Gradient"), QColor(200, 100, 0));
    }
    // rescale(true) fits each value axis to the visible graphs only. scaleRange(1.1) then widens
    // that range by 10% about its centre, so the extreme values stay off the frame. The Sw range
    // is set again so the x axis always stays at 0 to 1.
    for (QCustomPlot* plot : {layer_, interface_}) {
        plot->yAxis->rescale(true);
        plot->yAxis2->rescale(true);
        plot->yAxis->scaleRange(1.1);
        plot->yAxis2->scaleRange(1.1);
        plot->xAxis->setRange(0, 1);
        plot->replot();
    }
    note_->setText(QStringLiteral("Solid: Wood (uniform) mixing; dashed: patchy mixing."));
}

// Only the graphs are removed, so the axes keep their labels and last ranges.
void SaturationSweepChart::showNothing(const QString& why) {
    for (QCustomPlot* plot : {layer_, interface_}) {
        plot->clearGraphs();
        plot->replot();
    }
    note_->setText(why);
}

} // namespace brimel::ui
