#pragma once
// The lower right panel: Rpp against incident angle (Chart4) and the
// intercept/gradient cross-plot (Chart5) on two tabs, with the current pick's
// curve and point. Interface models add their own series to these charts.
#include <QFrame>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/approximations.h"

class QCustomPlot;
class QCPGraph;
class QTabWidget;

namespace brimel::ui {

class ResultCharts : public QFrame {
    Q_OBJECT
public:
    explicit ResultCharts(QWidget* parent = nullptr);

    QTabWidget* pageControl() const { return pages_; }
    QCustomPlot* rppChart() const { return rppChart_; }             // "Chart4"
    QCustomPlot* gradientChart() const { return gradientChart_; }   // "Chart5"
    QCPGraph* currentRpp() const { return currentRpp_; }            // "Chart4LineSeries1"
    QCPGraph* currentPoint() const { return currentPoint_; }        // "Chart5LineSeries1"

    // Rpp at angles 0, 1, ...; fewer than 46 values after a failed angle.
    void showCurrentRpp(const std::vector<double>& rpp);
    // The intercept/gradient point, or none (the chart shows no point).
    void showCurrentPoint(const std::optional<std::pair<double, double>>& interceptGradient);
    void setCurrentVisible(bool visible);
    // Dashed curves in the current curve's colour, one per approximation
    // given; the others are emptied. They follow the current curve's visibility.
    void showApproximations(const std::vector<std::pair<Approximation, OptionalCurve>>& curves);
    QCPGraph* approximationGraph(Approximation kind) const { return approximations_[static_cast<int>(kind)]; }

    // Chart4's angle axis covers at least 0 .. 1 and every visible curve;
    // its Rpp axis the visible curves. Chart5 keeps -1 .. 1.
    void rescaleRppChart();
    void zoomFullRppChart() { rescaleRppChart(); }
    void zoomFullGradientChart();
    void replot();

private:
    QCustomPlot* createRppChart();
    QCustomPlot* createGradientChart();

    QTabWidget* pages_ = nullptr;
    QCustomPlot* rppChart_ = nullptr;
    QCustomPlot* gradientChart_ = nullptr;
    QCPGraph* currentRpp_ = nullptr;
    QCPGraph* currentPoint_ = nullptr;
    std::array<QCPGraph*, kApproximationCount> approximations_{};
};

} // namespace brimel::ui
