#pragma once
// Mouse tools of a chart: a left drag zooms to the dragged rectangle, a left
// click restores the full extent, Shift + left drag zooms one axis only (red
// frame), a right drag pans, the wheel zooms one axis about the cursor. A
// double click is left to the chart's owner.
// Subclasses may claim a press for a drag of their own (see startCustomDrag).
#include <qcustomplot.h>
#include <QObject>
#include <QPoint>
#include <functional>

namespace brimel::ui {

class ChartMouseTools : public QObject {
    Q_OBJECT
public:
    // `oneAxis` is the axis that Shift-zoom and the wheel act on.
    ChartMouseTools(QCustomPlot* chart, QCPAxis* oneAxis, std::function<void()> zoomFull);

    QCPItemRect* zoomFrame() const { return frame_; }

protected:
    QCustomPlot* chart() const { return chart_; }
    // Called for every left or right press before the built-in tools; return
    // true to own the drag, which then goes to customDragMove/End.
    virtual bool startCustomDrag(QMouseEvent*) { return false; }
    virtual void customDragMove(QMouseEvent*) {}
    virtual void customDragEnd(QMouseEvent*) {}

private:
    enum class Mode { None, Zoom, ZoomOneAxis, Pan, Custom };

    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    void wheel(QWheelEvent* event);

    bool isClick(const QPoint& at) const;
    void showFrame(const QPoint& at);
    void hideFrame();
    void zoomTo(const QPoint& at, bool oneAxisOnly);
    void panTo(const QPoint& at);

    QCustomPlot* chart_;
    QCPAxis* oneAxis_;
    std::function<void()> zoomFull_;
    QCPItemRect* frame_ = nullptr;
    Mode mode_ = Mode::None;
    QPoint start_;
    Qt::MouseButton startButton_ = Qt::NoButton;
    QCPRange startX_, startY_;
};

} // namespace brimel::ui
