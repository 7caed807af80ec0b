#pragma once
// The two result grids of the left panel: the three pick depths ("Marker")
// and the layer means with the critical angle ("Layer Averages").
#include <QWidget>
#include <functional>
#include <optional>

#include "core/workspace/workspace.h"

class QGroupBox;
class QLabel;
class QTableWidget;

namespace brimel::ui {

class ResultGrids : public QWidget {
    Q_OBJECT
public:
    explicit ResultGrids(QWidget* parent = nullptr);

    QTableWidget* markerGrid() const { return markerGrid_; }     // "StringGrid2"
    QTableWidget* averagesGrid() const { return averagesGrid_; } // "StringGrid1"
    QGroupBox* averagesGroup() const { return averagesGroup_; }  // "GroupBox4"
    QLabel* pickReadout() const { return readout_; }             // under the averages grid

    // Cells addressed (column, row) with the titles in row 0 and, for the
    // averages grid, the row labels in column 0.
    QString markerCell(int column, int row) const;
    QString averagesCell(int column, int row) const;

    QLabel* sampleCountLabel() const { return counts_; }    // "SampleCounts"
    QLabel* fewSamplesLabel() const { return fewSamples_; } // "FewSamples", orange

    void showPicks(const Picks& picks);
    // How many valid samples each layer's Vp, Vs and density rest on, with
    // the warning when some are too few (the numbers still show).
    void showSampleCounts(const PickModel& model);
    // Empties the pick depths, the means, the critical angle and the counts.
    void clearResults();
    void showMeans(const LayerStats& stats);
    // Shows the angle with its label; without one only the value is emptied.
    void showCriticalAngle(std::optional<double> angle);
    // The intercept, gradient and critical angle of the current pick.
    void showReadout(const PickModel& model);
    void setGridsVisible(bool visible);

signals:
    // A depth typed into the marker grid: column 0 the top, 1 the marker,
    // 2 the base. The grid keeps showing the core's picks; the typed text
    // goes only here.
    void pickTyped(int column, const QString& text);

private:
    QTableWidget* markerGrid_ = nullptr;
    QTableWidget* averagesGrid_ = nullptr;
    QGroupBox* averagesGroup_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* fewSamples_ = nullptr;
    QLabel* readout_ = nullptr;
};

} // namespace brimel::ui
