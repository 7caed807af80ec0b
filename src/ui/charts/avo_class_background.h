#pragma once
// The faint AVO class areas (I .. IV) and the background trend line behind
// the intercept/gradient chart. The areas follow the axes' ranges; the slope
// and the on/off switch are read from the workspace's chart settings.
#include <QObject>
#include <array>

class QCustomPlot;
class QCPCurve;
class QCPItemStraightLine;
class QCPItemText;
class QCPLayer;

namespace brimel {
struct ChartSettings;
}

namespace brimel::ui {

class AvoClassBackground : public QObject {
    Q_OBJECT
public:
    AvoClassBackground(QCustomPlot* chart, const ChartSettings& settings);

    QCPLayer* layer() const { return layer_; }
    QCPCurve* area(int index) const { return areas_[index]; } // class I .. IV as 0 .. 3
    QCPItemText* label(int index) const { return labels_[index]; }
    QCPItemStraightLine* trendLine() const { return trend_; }

public slots:
    // Redraws the areas for the current settings and axis ranges (no replot).
    void refresh();

private:
    QCustomPlot* chart_;
    const ChartSettings& settings_;
    QCPLayer* layer_ = nullptr;
    std::array<QCPCurve*, 4> areas_{};
    std::array<QCPItemText*, 4> labels_{};
    QCPItemStraightLine* trend_ = nullptr;
};

} // namespace brimel::ui
