#pragma once
// The drawing of the percentile results of the core: a curve "P" + id on the
// Rpp chart and a point "PP" + id on the intercept/gradient chart. It keeps
// no fact of its own; sync() makes the graphs match the store.
#include <QPointer>
#include <map>

class QCustomPlot;
class QCPGraph;
class QCPLayer;

namespace brimel {
class PercentileStore;
struct PercentileResult;
} // namespace brimel

namespace brimel::ui {

class PercentileSeries {
public:
    PercentileSeries(QCustomPlot* rppChart, QCustomPlot* igChart);
    ~PercentileSeries();
    PercentileSeries(const PercentileSeries&) = delete;
    PercentileSeries& operator=(const PercentileSeries&) = delete;

    // Adds, updates and removes graphs so that each stored result has its
    // curve and point with its look and shown flag, and nothing else is left.
    void sync(const PercentileStore& results);

    QCPGraph* rppGraph(int id) const;
    QCPGraph* pointGraph(int id) const;

private:
    struct Graphs {
        QCPGraph* rpp = nullptr;
        QCPGraph* point = nullptr;
    };
    Graphs create(int id);
    static void draw(const PercentileResult& result, const Graphs& graphs);
    void release(const Graphs& graphs);

    QPointer<QCustomPlot> rppChart_, igChart_;
    QCPLayer* rppLayer_ = nullptr;
    QCPLayer* igLayer_ = nullptr;
    std::map<int, Graphs> graphs_; // by result id
};

} // namespace brimel::ui
