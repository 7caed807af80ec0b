/*
 * Turns the chart's mouse signals into zoom, pan and wheel actions through a small state machine:
 * press picks a mode from the button, the Shift key and the subclass hook, move acts on that mode,
 * and the release of the same button ends it. The press position and the axis ranges at that
 * moment are kept, so a pan is always measured from where it began rather than step by step. The
 * zoom frame is a rectangle item in absolute pixels on the overlay layer, and only that layer is
 * redrawn while dragging; the other redraws are queued replots.
 */
#include "ui/common/chart_mouse_tools.h"

#include <cmath>

namespace brimel::ui {

namespace {

// The distance is Manhattan, in pixels. A press at (100, 50) released at (101, 52) has distance 3,
// so it counts as a click and restores the full extent instead of zooming to a 1 by 2 pixel box.
constexpr int kClickTolerance = 3; // pixels a click may wander
// Each wheel notch scales the span by this factor. One notch forward shrinks it to 85%, and two
// notches back widen it by 1 / 0.85² ≈ 1.38.
constexpr double kWheelZoomPerStep = 0.85;

// The drag may go in any direction: the range comes out with lower ≤ upper, so dragging up or left
// zooms the same as dragging down or right.
QCPRange coordRange(QCPAxis* axis, double pixelA, double pixelB) {
    return QCPRange(axis->pixelToCoord(pixelA), axis->pixelToCoord(pixelB)); // normalised by QCPRange
}

// A pan keeps the range size, so the current scale converts the pixel shift.
QCPRange shiftedRange(QCPAxis* axis, const QCPRange& start, double fromPixel, double toPixel) {
    // The shift is fromPixel minus toPixel. On an x axis showing 0..100 over 500 pixels, a drag 50
    // pixels to the right gives a shift of −10 and the range −10..90, so the data follows the
    // cursor.
    const double shift = axis->pixelToCoord(fromPixel) - axis->pixelToCoord(toPixel);
    return QCPRange(start.lower + shift, start.upper + shift);
}

} // namespace

// Parented to the chart, so these tools are destroyed with it; the frame item is owned by the
// chart as well.
ChartMouseTools::ChartMouseTools(QCustomPlot* chart, QCPAxis* oneAxis, std::function<void()> zoomFull)
    : QObject(chart), chart_(chart), oneAxis_(oneAxis), zoomFull_(std::move(zoomFull)) {
    frame_ = new QCPItemRect(chart);
    frame_->setObjectName(chart->objectName() + QStringLiteral("ZoomFrame"));
    frame_->setLayer(QStringLiteral("overlay")); // a buffered layer of its own
    // Not clipped, so a drag that leaves the plot area still shows its whole frame.
    frame_->setClipToAxisRect(false);
    // Absolute positions take the widget pixels of the mouse events directly, so the frame needs
    // no conversion and ignores any range change.
    frame_->topLeft->setType(QCPItemPosition::ptAbsolute);
    frame_->bottomRight->setType(QCPItemPosition::ptAbsolute);
    // The frame stays hidden until a drag first moves past the click tolerance.
    frame_->setVisible(false);

    connect(chart, &QCustomPlot::mousePress, this, &ChartMouseTools::press);
    connect(chart, &QCustomPlot::mouseMove, this, &ChartMouseTools::move);
    connect(chart, &QCustomPlot::mouseRelease, this, &ChartMouseTools::release);
    connect(chart, &QCustomPlot::mouseWheel, this, &ChartMouseTools::wheel);
    // A double click belongs to the chart's owner: its last release is no click.
    connect(chart, &QCustomPlot::mouseDoubleClick, this, [this] {
        // Clearing the mode here makes the release that follows fall into the None case, so
        // neither zoomFull_ nor a zoom runs.
        mode_ = Mode::None;
        hideFrame();
    });
}

void ChartMouseTools::press(QMouseEvent* event) {
    // A second button pressed during a drag is ignored, so the start position and ranges of the
    // first press stay in force.
    if (mode_ != Mode::None) return;
    start_ = event->pos();
    startButton_ = event->button();
    // Kept for panTo, which shifts these start ranges rather than the current ones.
    startX_ = chart_->xAxis->range();
    startY_ = chart_->yAxis->range();
    // The hook is asked first for every press, whatever its button, so it can take presses away
    // from the built-in tools. A press it declines that is neither left nor right leaves the mode
    // at None.
    if (startCustomDrag(event)) {
        mode_ = Mode::Custom;
    } else if (event->button() == Qt::LeftButton) {
        mode_ = (event->modifiers() & Qt::ShiftModifier) ? Mode::ZoomOneAxis : Mode::Zoom;
    } else if (event->button() == Qt::RightButton) {
        mode_ = Mode::Pan;
    }
}

void ChartMouseTools::move(QMouseEvent* event) {
    switch (mode_) {
    case Mode::Custom: customDragMove(event); break;
    case Mode::Zoom:
    case Mode::ZoomOneAxis: showFrame(event->pos()); break;
    case Mode::Pan: panTo(event->pos()); break;
    case Mode::None: break;
    }
}

void ChartMouseTools::release(QMouseEvent* event) {
    // This check comes before the mode is cleared, so releasing a second button in the middle of a
    // drag leaves the drag running.
    if (event->button() != startButton_) return; // another button ends nothing
    // The mode is copied and then reset before acting, so the drag is over whatever customDragEnd
    // or zoomFull_ go on to do.
    const Mode mode = mode_;
    mode_ = Mode::None;
    switch (mode) {
    case Mode::Custom: customDragEnd(event); break;
    case Mode::Zoom:
    case Mode::ZoomOneAxis:
        hideFrame();
        if (isClick(event->pos())) {
            zoomFull_();
        } else {
            zoomTo(event->pos(), mode == Mode::ZoomOneAxis);
        }
        chart_->replot(QCustomPlot::rpQueuedReplot);
        break;
    // A pan has already applied its last move, so its release only ends it.
    case Mode::Pan:
    case Mode::None: break;
    }
}

void ChartMouseTools::wheel(QWheelEvent* event) {
    // One standard notch is 120 units. Finer wheels give fractions such as 0.25, which zoom by
    // less. A purely horizontal scroll gives 0 and does nothing.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const double pixel = oneAxis_->orientation() == Qt::Vertical ? event->position().y() : event->position().x();
    // Scaling about the coordinate under the cursor keeps that value at the same pixel.
    oneAxis_->scaleRange(std::pow(kWheelZoomPerStep, steps), oneAxis_->pixelToCoord(pixel));
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

bool ChartMouseTools::isClick(const QPoint& at) const {
    return (at - start_).manhattanLength() <= kClickTolerance;
}

void ChartMouseTools::showFrame(const QPoint& at) {
    // Small movements show nothing until the drag first leaves the tolerance. Once the frame is
    // shown, it keeps following the cursor even back near the start.
    if (isClick(at) && !frame_->visible()) return;
    QRect rect = QRect(start_, at).normalized();
    if (mode_ == Mode::ZoomOneAxis) { // the frame spans the whole other axis
        const QRect plotArea = chart_->axisRect()->rect();
        if (oneAxis_->orientation() == Qt::Vertical) {
            rect.setLeft(plotArea.left());
            rect.setRight(plotArea.right());
        } else {
            rect.setTop(plotArea.top());
            rect.setBottom(plotArea.bottom());
        }
        // A red pen marks the one-axis zoom; the dashed grey pen below marks the ordinary zoom.
        frame_->setPen(QPen(Qt::red, 2));
    } else {
        frame_->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    }
    frame_->topLeft->setCoords(rect.topLeft());
    frame_->bottomRight->setCoords(rect.bottomRight());
    frame_->setVisible(true);
    // Only the overlay layer is redrawn, so the plottables below are not repainted on every mouse
    // move.
    frame_->layer()->replot();
}

void ChartMouseTools::hideFrame() {
    if (!frame_->visible()) return;
    frame_->setVisible(false);
    frame_->layer()->replot();
}

void ChartMouseTools::zoomTo(const QPoint& at, bool oneAxisOnly) {
    const QCPRange x = coordRange(chart_->xAxis, start_.x(), at.x());
    // Both ranges are computed, but with oneAxisOnly only the axis equal to oneAxis_ takes its
    // range. If oneAxis_ is neither xAxis nor yAxis, neither axis changes.
    const QCPRange y = coordRange(chart_->yAxis, start_.y(), at.y());
    if (!oneAxisOnly || oneAxis_ == chart_->xAxis) chart_->xAxis->setRange(x);
    if (!oneAxisOnly || oneAxis_ == chart_->yAxis) chart_->yAxis->setRange(y);
}

void ChartMouseTools::panTo(const QPoint& at) {
    const QCPRange x = shiftedRange(chart_->xAxis, startX_, start_.x(), at.x());
    const QCPRange y = shiftedRange(chart_->yAxis, startY_, start_.y(), at.y());
    chart_->xAxis->setRange(x);
    chart_->yAxis->setRange(y);
    // A pan replots on every move; because the replot is queued, several moves before the next
    // event-loop turn are drawn once.
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace brimel::ui
