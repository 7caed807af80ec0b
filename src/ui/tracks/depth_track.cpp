/*
 * A QCustomPlot track that plots one log against depth, with depth growing downwards on the y
 * axis, plus an optional dashed substituted curve added on first use. Three pick lines and a grey
 * shaded interval live on their own buffered layer above the main one, so replotPicks repaints
 * them without redrawing the curves. Value and depth ranges pass through displayableRange, so a
 * range of zero width still shows. Whether the shading is drawn depends on two flags: whether it
 * has been set and whether pick items are visible.
 */
#include "ui/tracks/depth_track.h"

#include <cmath>

#include "ui/common/chart_setup.h"

namespace brimel::ui {

namespace {

QPen pickPen(PickLine line) {
    switch (line) {
    case PickLine::Marker: return QPen(Qt::red, 3, Qt::SolidLine);
    // Pen, colour and dash style tell the three pick lines apart.
    case PickLine::UpperTop: return QPen(QColor(0, 255, 0), 2, Qt::DashLine); // lime
    case PickLine::LowerBase: return QPen(Qt::red, 2, Qt::DashLine);
    }
    return QPen();
}

const char* pickLegendText(PickLine line) {
    switch (line) {
    case PickLine::Marker: return "Marker";
    case PickLine::UpperTop: return "Upper L. Top";
    case PickLine::LowerBase: return "Lower L. Bottom";
    }
    return "";
}

// A position whose x runs over the plot width (0 .. 1) and whose y is a depth.
void placeAcrossWidth(QCPItemPosition* position, double widthFraction, double depth) {
    // The x position is a fraction of the axis rect, so the items span the track's full width
    // whatever the value range.
    position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    position->setTypeY(QCPItemPosition::ptPlotCoords);
    position->setCoords(widthFraction, depth);
}

} // namespace

QCPRange displayableRange(const QCPRange& range) {
    QCPRange shown = range;
    shown.normalize();
    // A range of zero width, or one too narrow to survive rounding next to its centre, is widened.
    // For 5 .. 5 the pad is max(0.25, 0.5) = 0.5, giving 4.5 .. 5.5. For 1000 .. 1000 the pad is
    // 50, giving 950 .. 1050.
    if (shown.size() <= std::abs(shown.center()) * 1e-12 || shown.size() == 0) {
        const double pad = std::max(std::abs(shown.center()) * 0.05, 0.5);
        shown = QCPRange(shown.lower - pad, shown.upper + pad);
    }
    return shown;
}

DepthTrack::DepthTrack(int number, const QString& title, const QCPRange& startValueRange, QWidget* parent)
    : QCustomPlot(parent) {
    const QString name = QStringLiteral("Chart%1").arg(number);
    setUpChart(this, name, title);
    setUpAxes(startValueRange);

    // Key is depth on the vertical axis; value is the log on the horizontal axis.
    curve_ = addGraph(yAxis, xAxis); // key = depth, value = log value
    curve_->setObjectName(name + QStringLiteral("LineSeries1"));
    curve_->setName(QStringLiteral("Log Curves"));
    curve_->setPen(QPen(Qt::black, 1));

    createPickItems(name);
}

void DepthTrack::setUpAxes(const QCPRange& startValueRange) {
    yAxis->setRangeReversed(true); // depth grows downwards
    yAxis->setRange(fullDepthRange_);
    xAxis->ticker()->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    QFont marks = xAxis->tickLabelFont();
    marks.setPointSizeF(marks.pointSizeF() * 0.9);
    xAxis->setTickLabelFont(marks);
    xAxis->setNumberFormat(QStringLiteral("gb"));
    setFixedValueRange(startValueRange);
}

void DepthTrack::createPickItems(const QString& name) {
    // A buffered layer above "main" can be repainted alone when picks move.
    addLayer(QStringLiteral("picks"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
    pickLayer_ = layer(QStringLiteral("picks"));
    pickLayer_->setMode(QCPLayer::lmBuffered);

    shading_ = new QCPItemRect(this);
    shading_->setObjectName(name + QStringLiteral("AreaSeries1"));
    shading_->setLayer(pickLayer_);
    shading_->setPen(Qt::NoPen);
    shading_->setBrush(QColor(128, 128, 128, 64));
    placeAcrossWidth(shading_->topLeft, 0, 0);
    placeAcrossWidth(shading_->bottomRight, 1, 0);
    // Stays hidden until setShading is called.
    shading_->setVisible(false); // empty until the first update

    for (int i = 0; i < kPickLineCount; ++i) {
        auto* line = new QCPItemStraightLine(this);
        line->setObjectName(name + QStringLiteral("ConstantLine%1").arg(i + 1));
        line->setProperty("legendText", QString::fromUtf8(pickLegendText(static_cast<PickLine>(i))));
        line->setLayer(pickLayer_);
        line->setPen(pickPen(static_cast<PickLine>(i)));
        placeAcrossWidth(line->point1, 0, 0);
        placeAcrossWidth(line->point2, 1, 0);
        lines_[i] = line;
    }
}

void DepthTrack::resizeEvent(QResizeEvent* event) {
    // As many value marks as fit: log values have four digits and a track
    // may be narrow.
    constexpr int kPixelsPerMark = 70;
    // For example, 400 px with 60 px of margins leaves 340 px, which gives 340 / 70 = 4 marks.
    // Narrower tracks still get 2.
    const int plotWidth = event->size().width() - axisRect()->margins().left() - axisRect()->margins().right();
    xAxis->ticker()->setTickCount(std::max(2, plotWidth / kPixelsPerMark));
    QCustomPlot::resizeEvent(event);
}

void DepthTrack::setCurve(const QVector<double>& values, const QVector<double>& depths) {
    curve_->setData(depths, values);
}

void DepthTrack::clearCurve() {
    curve_->data()->clear();
    clearSubstitutedCurve(); // its dashes belong to the log: another well's stay no longer
}

void DepthTrack::setSubstitutedCurve(const QVector<double>& values, const QVector<double>& depths) {
    // Created only for the first substituted curve and reused afterwards.
    if (!substituted_) {
        substituted_ = addGraph(yAxis, xAxis);
        substituted_->setObjectName(objectName() + QStringLiteral("SubstitutedSeries"));
        substituted_->setName(QStringLiteral("Substituted"));
        substituted_->setPen(QPen(QColor(200, 30, 30), 1, Qt::DashLine));
    }
    substituted_->setData(depths, values);
}

void DepthTrack::clearSubstitutedCurve() {
    if (substituted_) substituted_->data()->clear();
}

int DepthTrack::curvePointCount() const {
    int count = 0;
    for (auto point = curve_->data()->constBegin(); point != curve_->data()->constEnd(); ++point)
        if (!std::isnan(point->value)) ++count;
    return count;
}

void DepthTrack::setFixedValueRange(const QCPRange& range) {
    // The range as given is kept apart from the widened range that is actually shown.
    storedValueRange_ = range;
    fixedValueRange_ = displayableRange(range);
    xAxis->setRange(fixedValueRange_);
}

void DepthTrack::setFullDepthRange(const QCPRange& range) {
    fullDepthRange_ = displayableRange(range);
    yAxis->setRange(fullDepthRange_);
}

void DepthTrack::zoomFull() {
    xAxis->setRange(fixedValueRange_);
    yAxis->setRange(fullDepthRange_);
}

double DepthTrack::pickLineDepth(PickLine line) const {
    // point1's y coordinate is the depth; both points always share it.
    return pickLine(line)->point1->coords().y();
}

void DepthTrack::setPickLineDepth(PickLine line, double depth) {
    QCPItemStraightLine* item = pickLine(line);
    item->point1->setCoords(0, depth);
    item->point2->setCoords(1, depth);
}

PickLine DepthTrack::nearestPickLine(double pixelY) const {
    PickLine nearest = PickLine::Marker;
    double best = -1;
    for (int i = 0; i < kPickLineCount; ++i) {
        // Distance is measured in pixels. Ties keep the earliest line in enum order, because only
        // a strictly closer line replaces it.
        const double distance = std::abs(yAxis->coordToPixel(pickLineDepth(static_cast<PickLine>(i))) - pixelY);
        if (best < 0 || distance < best) {
            best = distance;
            nearest = static_cast<PickLine>(i);
        }
    }
    return nearest;
}

void DepthTrack::setShading(double top, double base) {
    shading_->topLeft->setCoords(0, top);
    shading_->bottomRight->setCoords(1, base);
    shadingSet_ = true;
    // Set shading stays hidden while pick items are hidden, and setPickItemsVisible restores it
    // later.
    shading_->setVisible(pickItemsVisible_);
}

void DepthTrack::clearShading() {
    shadingSet_ = false;
    shading_->setVisible(false);
}

std::optional<std::pair<double, double>> DepthTrack::shadingDepths() const {
    if (!shadingSet_) return std::nullopt;
    return std::make_pair(shading_->topLeft->coords().y(), shading_->bottomRight->coords().y());
}

void DepthTrack::setPickItemsVisible(bool visible) {
    pickItemsVisible_ = visible;
    for (QCPItemStraightLine* line : lines_) line->setVisible(visible);
    // The shading reappears only if it was set.
    shading_->setVisible(visible && shadingSet_);
}

void DepthTrack::replotPicks() {
    pickLayer_->replot();
}

} // namespace brimel::ui
