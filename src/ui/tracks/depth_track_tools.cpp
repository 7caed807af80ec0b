#include "ui/tracks/depth_track_tools.h"

namespace brimel::ui {

DepthTrackTools::DepthTrackTools(DepthTrack* track)
    : ChartMouseTools(track, track->yAxis, [track] { track->zoomFull(); }), track_(track) {}

bool DepthTrackTools::startCustomDrag(QMouseEvent* event) {
    const bool ctrlLeft = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier);
    if (!ctrlLeft) return false;
    // With the pick lines hidden, Ctrl + drag has no line to move and does nothing.
    active_ = track_->pickItemsVisible();
    if (!active_) return true;
    dragged_ = track_->nearestPickLine(event->pos().y());
    interval_ = event->modifiers().testFlag(Qt::ShiftModifier);
    startDepth_ = track_->yAxis->pixelToCoord(event->pos().y());
    moved_ = false;
    track_->setCursor(Qt::SizeVerCursor);
    return true;
}

void DepthTrackTools::customDragMove(QMouseEvent* event) {
    if (!active_) return;
    moved_ = true;
    const double depth = track_->yAxis->pixelToCoord(event->pos().y());
    if (interval_)
        emit intervalMoved(depth - startDepth_);
    else
        emit lineMoved(dragged_, depth);
}

void DepthTrackTools::customDragEnd(QMouseEvent* event) {
    if (!active_) return;
    track_->unsetCursor();
    if (moved_) customDragMove(event); // the line ends where the button went up
    if (!interval_)
        emit lineDropped(dragged_);
    else if (moved_) // a click alone leaves the interval, with no step to undo
        emit intervalDropped(track_->yAxis->pixelToCoord(event->pos().y()) - startDepth_);
}

} // namespace brimel::ui
