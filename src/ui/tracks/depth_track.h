#pragma once
// One depth plot: a log curve against an inverted depth axis, the three pick
// lines and the layer shading. The pick items sit on a buffered layer of
// their own, so moving a line repaints only that layer, never the curve.
#include <qcustomplot.h>
#include <array>
#include <optional>

namespace brimel::ui {

// The three pick lines, in the order of their series names
// ChartNConstantLine1 (marker), ...2 (top of the upper layer), ...3 (base).
enum class PickLine { Marker = 0, UpperTop = 1, LowerBase = 2 };
constexpr int kPickLineCount = 3;

class DepthTrack : public QCustomPlot {
    Q_OBJECT
public:
    // `number` 1, 2 or 3 gives the names Chart1, Chart1LineSeries1, ...
    DepthTrack(int number, const QString& title, const QCPRange& startValueRange, QWidget* parent = nullptr);

    QCPGraph* curve() const { return curve_; }
    // Points in sample order; the depth is the graph's key. A NaN value
    // breaks the line there (a missing sample).
    void setCurve(const QVector<double>& values, const QVector<double>& depths);
    void clearCurve();
    // The substituted log (VP_FRM, VS_FRM or RHO_FRM) dashed beside the chosen
    // one; the graph is made on first use. Null until then.
    void setSubstitutedCurve(const QVector<double>& values, const QVector<double>& depths);
    void clearSubstitutedCurve();
    QCPGraph* substitutedCurve() const { return substituted_; }
    // Points with a value, not counting the breaks.
    int curvePointCount() const;

    // The fixed horizontal extent: shown now and restored by a click. The
    // range as set is kept (inverted or empty as it came); the shown one is
    // widened to something the plot can draw.
    void setFixedValueRange(const QCPRange& range);
    QCPRange fixedValueRange() const { return fixedValueRange_; }
    QCPRange storedValueRange() const { return storedValueRange_; }
    void setFullDepthRange(const QCPRange& range);
    QCPRange fullDepthRange() const { return fullDepthRange_; }
    void zoomFull();

    QCPItemStraightLine* pickLine(PickLine line) const { return lines_[static_cast<int>(line)]; }
    double pickLineDepth(PickLine line) const;
    void setPickLineDepth(PickLine line, double depth);
    // The line nearest to a pixel row, by vertical distance only.
    PickLine nearestPickLine(double pixelY) const;

    QCPItemRect* shading() const { return shading_; }
    void setShading(double top, double base);
    void clearShading(); // until the next update
    std::optional<std::pair<double, double>> shadingDepths() const;

    void setPickItemsVisible(bool visible);
    bool pickItemsVisible() const { return pickItemsVisible_; }
    QCPLayer* pickLayer() const { return pickLayer_; }
    void replotPicks();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpAxes(const QCPRange& startValueRange);
    void createPickItems(const QString& name);

    QCPGraph* curve_ = nullptr;
    QCPGraph* substituted_ = nullptr;
    QCPLayer* pickLayer_ = nullptr;
    QCPItemRect* shading_ = nullptr;
    bool shadingSet_ = false;
    bool pickItemsVisible_ = true;
    std::array<QCPItemStraightLine*, kPickLineCount> lines_{};
    QCPRange fixedValueRange_;
    QCPRange storedValueRange_;
    QCPRange fullDepthRange_{0, 1};
};

// A range QCustomPlot accepts: a single value is widened a little.
QCPRange displayableRange(const QCPRange& range);

} // namespace brimel::ui
