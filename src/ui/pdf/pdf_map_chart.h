#pragma once
// The viewer's map chart (Chart1): the 2D PDF as a colour map, the two zero
// lines, and the reference overlays above them in their interfaces' colours. It shows what it is
// given; it keeps no copy of the grid beyond the map's own cells.
#include <qcustomplot.h>

#include "core/stochastic/pdf2d.h"

namespace brimel::ui {

class PdfMapChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit PdfMapChart(QWidget* parent = nullptr);

    // Axis titles, zero lines, cells and the fixed extent of `grid`.
    // Overlays stay, but only those of the grid's type are drawn.
    void showGrid(const PdfGrid2D& grid);

    QCPColorMap* colorMap() const { return map_; }
    QCPItemStraightLine* horizontalZeroLine() const { return zeroLines_[0]; }
    QCPItemStraightLine* verticalZeroLine() const { return zeroLines_[1]; }

    // The reference overlays are the chart's only graphs.
    int referenceCount() const { return graphCount(); }
    void clearReferences();
    // A 3 px overlay titled `name` in `colour`: a line through its points
    // for a curve, hollow circles otherwise.
    QCPGraph* addReference(const QString& name, bool asCurve, const QColor& colour = Qt::black);
    // Whether an overlay is drawn as a curve (else as points).
    static bool isCurve(const QCPGraph& overlay);

    // The last run was of the Rpp-against-angle type: its left axis title
    // says so, and overlays are then drawn as curves.
    bool showsRppAgainstAngle() const;

private:
    void fillCells(const PdfGrid2D& grid);
    // An Rpp curve means nothing on an intercept/gradient map, and the other way round.
    void showMatchingReferences();

    QCPColorMap* map_ = nullptr;
    QCPItemStraightLine* zeroLines_[2] = {nullptr, nullptr};
};

} // namespace brimel::ui
