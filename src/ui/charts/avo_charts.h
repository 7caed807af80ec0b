#pragma once
// The lower right panel: Rpp against incident angle (Chart4) and the
// intercept/gradient cross-plot (Chart5) on two tabs, with the current pick's
// curve and point. Interface models add their own series to these charts.
#include <QFrame>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/rock/approximations.h"
#include "ui/charts/rpp_legend.h"

class QCheckBox;
class QCustomPlot;
class QCPGraph;
class QCPLayer;
class QCPRange;
class QTabWidget;
class QToolButton;

namespace brimel {
struct ChartSettings;
}

namespace brimel::ui {

class AvoClassBackground;

class AvoCharts : public QFrame {
    Q_OBJECT
public:
    // `settings` are the workspace's chart settings, read whenever drawn.
    explicit AvoCharts(const ChartSettings& settings, QWidget* parent = nullptr);

    QTabWidget* pageControl() const { return pages_; }
    QCustomPlot* rppChart() const { return rppChart_; }           // "Chart4"
    QCustomPlot* gradientChart() const { return gradientChart_; } // "Chart5"
    QCPGraph* currentRpp() const { return currentRpp_; }          // "Chart4LineSeries1"
    QCPGraph* currentPoint() const { return currentPoint_; }      // "Chart5LineSeries1"
    QCheckBox* legendSwitch() const { return legendSwitch_; }     // under the Rpp chart
    QToolButton* fitButton() const { return fitButton_; }         // under the intercept/gradient chart
    AvoClassBackground* avoClasses() const { return avoClasses_; }

    // Rpp at angles 0, 1, ...; fewer than 46 values after a failed angle.
    void showCurrentRpp(const std::vector<double>& rpp);
    // The intercept/gradient point, or none (the chart shows no point).
    void showCurrentPoint(const std::optional<std::pair<double, double>>& interceptGradient);
    void setCurrentVisible(bool visible);
    // Dashed curves, each approximation in its own colour, one per
    // approximation given; the others are emptied. They follow the current
    // curve's visibility, and the legend names those drawn.
    void showApproximations(const std::vector<std::pair<Approximation, OptionalCurve>>& curves);
    QCPGraph* approximationGraph(Approximation kind) const { return approximations_[static_cast<int>(kind)]; }

    // Chart4's angle axis covers at least 0 .. 1 and every visible curve;
    // its Rpp axis the visible curves. Chart5 keeps -1 .. 1.
    void rescaleRppChart();
    void zoomFullRppChart() { rescaleRppChart(); }
    void zoomFullGradientChart();
    // "Fit to data": the shown points and realizations with a readable margin.
    void fitGradientChart();
    // The legend and its switch as the settings say: the first shown interfaces.
    void refreshLegend();
    // How the legend tells a run's realizations, to list each run as one line.
    void setLegendRuns(LegendRunLines runs) { legendRuns_ = std::move(runs); }
    // The class background as the settings say.
    void refreshAvoClasses();
    void replot();
    // After a change of the current pick only: redraws just its layer on a
    // chart whose axes kept their ranges.
    void replotCurrent();

signals:
    void legendSwitched(bool shown);

private:
    std::vector<const QCPGraph*> unlistedGraphs() const;
    QCustomPlot* createRppChart();
    QCustomPlot* createGradientChart();
    QWidget* rppPage();
    QWidget* gradientPage();
    void rememberRanges(QCustomPlot* chart);
    bool rangesKept(QCustomPlot* chart) const;

    const ChartSettings& settings_;

    QTabWidget* pages_ = nullptr;
    QCustomPlot* rppChart_ = nullptr;
    QCustomPlot* gradientChart_ = nullptr;
    QCPGraph* currentRpp_ = nullptr;
    QCPGraph* currentPoint_ = nullptr;
    std::array<QCPGraph*, kApproximationCount> approximations_{};
    QCheckBox* legendSwitch_ = nullptr;
    QToolButton* fitButton_ = nullptr;
    AvoClassBackground* avoClasses_ = nullptr;
    LegendRunLines legendRuns_;
    // Axis ranges of each chart at its last full replot.
    std::map<const QCustomPlot*, std::pair<std::pair<double, double>, std::pair<double, double>>> replotRanges_;
};

} // namespace brimel::ui
