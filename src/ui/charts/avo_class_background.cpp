/*
 * Draws four faint class areas, their labels and a dashed trend line on a layer of their own in
 * the intercept/gradient chart. The constructor creates them once, and refresh reshapes them.
 * refresh runs at construction and again whenever either axis's range changes, so the polygons
 * cover the visible window. It never replots, so a change of settings only shows after the caller
 * replots. The slope and the on/off switch are read from the settings reference at each refresh,
 * so later changes to the settings are picked up on the next call.
 */
#include "ui/charts/avo_class_background.h"

#include <qcustomplot.h>

#include "core/base/axis_fit.h"
#include "core/rock/avo_classes.h"
#include "core/workspace/chart_settings.h"

namespace brimel::ui {

namespace {

constexpr int kAreaAlpha = 28; // faint: the points above must stay readable
const QColor kAreaColours[4] = {QColor(0x4c, 0x72, 0xb0), QColor(0x55, 0xa8, 0x68), QColor(0xdd, 0x84, 0x52),
                                QColor(0x81, 0x72, 0xb2)};
const QColor kLabelColour(0x70, 0x70, 0x70);
const QColor kTrendColour(0x90, 0x90, 0x90);

} // namespace

AvoClassBackground::AvoClassBackground(QCustomPlot* chart, const ChartSettings& settings)
    : QObject(chart), chart_(chart), settings_(settings) {
    // Right above the background, below the grid and every series.
    chart_->addLayer(QStringLiteral("avoClasses"), chart_->layer(QStringLiteral("background")), QCustomPlot::limAbove);
    layer_ = chart_->layer(QStringLiteral("avoClasses"));
    // Curves and items land on the chart's current layer. The constructor therefore switches to
    // the class layer while creating them, then restores the previous layer so series added later
    // do not end up on this one.
    QCPLayer* previous = chart_->currentLayer();
    chart_->setCurrentLayer(layer_);
    for (int i = 0; i < 4; ++i) {
        auto* area = new QCPCurve(chart_->xAxis, chart_->yAxis);
        area->setObjectName(QStringLiteral("AvoClassArea%1").arg(i + 1));
        area->setName(QString::fromStdString(AvoClassName(static_cast<AvoClass>(i))));
        area->setPen(Qt::NoPen);
        QColor fill = kAreaColours[i];
        fill.setAlpha(kAreaAlpha);
        area->setBrush(fill);
        area->setSelectable(QCP::stNone);
        area->removeFromLegend();
        areas_[i] = area;

        auto* label = new QCPItemText(chart_);
        label->setObjectName(QStringLiteral("AvoClassLabel%1").arg(i + 1));
        label->setText(area->name());
        label->setColor(kLabelColour);
        label->setSelectable(false);
        labels_[i] = label;
    }
    trend_ = new QCPItemStraightLine(chart_);
    trend_->setObjectName(QStringLiteral("AvoTrendLine"));
    trend_->setPen(QPen(kTrendColour, 1, Qt::DashLine));
    trend_->setSelectable(false);
    chart_->setCurrentLayer(previous);

    connect(chart_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &AvoClassBackground::refresh);
    connect(chart_->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &AvoClassBackground::refresh);
    refresh();
}

void AvoClassBackground::refresh() {
    const bool shown = settings_.AvoClassesShown;
    // Hiding the layer hides the areas, labels and trend line together. While hidden, the polygons
    // are not recomputed; the next refresh after the switch is turned on rebuilds them.
    layer_->setVisible(shown);
    if (!shown) return;
    const QCPRange x = chart_->xAxis->range(), y = chart_->yAxis->range();
    const std::vector<AvoClassArea> classes =
        AvoClassAreas(settings_.AvoTrendSlope, {x.lower, x.upper}, {y.lower, y.upper});
    // Area i of the result is drawn by curve i and label i. If fewer than four areas come back,
    // the remaining curves keep whatever data they had.
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const AvoClassArea& area = classes[i];
        QVector<double> xs, ys;
        for (const PlanePoint& p : area.polygon) xs.append(p.x), ys.append(p.y);
        if (!xs.isEmpty()) xs.append(xs.front()), ys.append(ys.front()); // closed outline
        areas_[i]->setData(xs, ys);
        // An empty polygon leaves its curve empty and hides its label.
        labels_[i]->setVisible(!xs.isEmpty());
        labels_[i]->position->setCoords(area.labelAt.x, area.labelAt.y);
    }
    // The line runs through the origin and (1, slope), so it is y = slope · x. For example, a
    // slope of -1 passes through (1, -1).
    trend_->point1->setCoords(0, 0);
    trend_->point2->setCoords(1, settings_.AvoTrendSlope);
}

} // namespace brimel::ui
