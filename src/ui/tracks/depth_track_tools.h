#pragma once
// The mouse tools of one depth track: the common zoom and pan tools (Shift
// and the wheel act on depth only) plus Ctrl + left drag of the nearest pick
// line with a north-south cursor, and Shift + Ctrl + left drag of the three
// lines together.
#include "ui/common/chart_mouse_tools.h"
#include "ui/tracks/depth_track.h"

namespace brimel::ui {

class DepthTrackTools : public ChartMouseTools {
    Q_OBJECT
public:
    explicit DepthTrackTools(DepthTrack* track);

signals:
    void lineMoved(brimel::ui::PickLine line, double depth);
    void lineDropped(brimel::ui::PickLine line);
    // Shift + Ctrl + drag: the depth the mouse moved since the press.
    void intervalMoved(double delta);
    void intervalDropped(double delta); // only after a move

protected:
    bool startCustomDrag(QMouseEvent* event) override;
    void customDragMove(QMouseEvent* event) override;
    void customDragEnd(QMouseEvent* event) override;

private:
    DepthTrack* track_;
    PickLine dragged_ = PickLine::Marker;
    bool moved_ = false;    // a Ctrl + click without a move leaves the line
    bool active_ = false;   // false while the pick lines are hidden
    bool interval_ = false; // Shift was held at the press: the three lines move as one
    double startDepth_ = 0; // where the interval drag began
};

} // namespace brimel::ui
