#pragma once
// The saturation sweep of the current pick: the substituted layer's Vp, Vs
// and density, and the interface's intercept, gradient and Rpp at one angle,
// against target Sw, Wood's law solid and the patchy law dashed.
#include <QWidget>

#include "core/rockphysics/saturation_sweep.h"

class QCustomPlot;
class QLabel;

namespace brimel::ui {

class SaturationSweepChart : public QWidget {
    Q_OBJECT
public:
    explicit SaturationSweepChart(QWidget* parent = nullptr);

    // Draws the sweep; `angle` names the Rpp curve.
    void showSweep(const SaturationSweep& sweep, int angle);
    // Empties the charts and says why.
    void showNothing(const QString& why);

    QCustomPlot* layerPlot() const { return layer_; }         // "SweepLayerChart"
    QCustomPlot* interfacePlot() const { return interface_; } // "SweepInterfaceChart"
    QLabel* note() const { return note_; }                    // "SweepNote"

private:
    QCustomPlot* layer_ = nullptr;
    QCustomPlot* interface_ = nullptr;
    QLabel* note_ = nullptr;
};

} // namespace brimel::ui
