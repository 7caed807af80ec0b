#pragma once
// Adding and removing thousands of graphs on one QCustomPlot in linear time.
//
// QCustomPlot registers a new plottable by first searching its plottable
// list, its graph list and its layer's child list for it, and removes one by
// searching them again, and Qt unparents a deleted object by searching its
// parent's children: n graphs cost n^2 steps both ways (seconds at 50,000).
// Here a batch keeps those lists short while it creates, then splices, and a
// removal filters each list once. The graphs stay ordinary QCPGraphs owned
// by their chart (through a holder object that is the chart's child), so
// QCustomPlot, findChild and the chart's own destructor see nothing unusual.
#include <QList>
#include <vector>

class QCPAbstractPlottable;
class QCPGraph;
class QCPLayer;
class QCPLayerable;
class QCustomPlot;
class QObject;

namespace brimel::ui {

// Creates graphs on `layer` of `chart` (key axis xAxis, value axis yAxis).
// While it lives nothing else may use the chart's plottables; the chart's
// lists are whole again when it ends.
class GraphBatch {
public:
    GraphBatch(QCustomPlot* chart, QCPLayer* layer);
    ~GraphBatch();
    GraphBatch(const GraphBatch&) = delete;
    GraphBatch& operator=(const GraphBatch&) = delete;

    QCPGraph* addGraph();

private:
    void setAside();

    QCustomPlot* chart_;
    QCPLayer* layer_;
    QCPLayer* previousLayer_;
    QObject* holder_;
    int sinceSetAside_ = 0;
    QList<QCPAbstractPlottable*> plottables_;
    QList<QCPGraph*> graphs_;
    QList<QCPLayerable*> children_;
    QList<QCPAbstractPlottable*> newPlottables_;
    QList<QCPGraph*> newGraphs_;
    QList<QCPLayerable*> newChildren_;
};

// Deletes `graphs` (all of `chart`, oldest first for speed) in one pass over
// each list.
void removeGraphs(QCustomPlot* chart, const std::vector<QCPGraph*>& graphs);

} // namespace brimel::ui
