#pragma once
// Traces drawn as wiggles on a chart whose time axis runs down: each trace a
// line about its own baseline, its positive lobes filled. The graphs are kept
// and refilled, so a redraw after a pick drag makes no new plottables.
#include <QColor>
#include <QVector>
#include <vector>

class QCustomPlot;
class QCPGraph;

namespace brimel::ui {

struct WiggleTrace {
    double baseline = 0;        // where the trace sits across the chart
    std::vector<double> values; // deflection from the baseline, in axis units
};

class WiggleTraces {
public:
    explicit WiggleTraces(QCustomPlot* chart, QColor fill = Qt::black);

    // One wiggle per trace at `times` (vertical); fewer traces hide the rest.
    void show(const std::vector<double>& times, const std::vector<WiggleTrace>& traces);
    int shownCount() const { return shown_; }

private:
    struct Graphs {
        QCPGraph* line = nullptr;     // the whole trace
        QCPGraph* positive = nullptr; // the trace clipped at its baseline, filled
        QCPGraph* baseline = nullptr; // what the fill reaches to
    };
    Graphs& graphsAt(int index);

    QCustomPlot* chart_;
    QColor fill_;
    QVector<Graphs> graphs_;
    int shown_ = 0;
};

// The positive lobes of one trace, with a point where it crosses zero so that
// the fill meets the baseline where the line does.
void PositiveLobes(const std::vector<double>& times, const std::vector<double>& values, QVector<double>& lobeTimes,
                   QVector<double>& lobeValues);

} // namespace brimel::ui
