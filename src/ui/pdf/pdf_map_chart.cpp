#include "ui/pdf/pdf_map_chart.h"

#include "ui/pdf/pdf_palette.h"

namespace brimel::ui {

namespace {

const char* const kOverlayLayer = "references";
constexpr int kReferencePenWidth = 3;
constexpr double kReferenceCircleSize = 10;

QCPItemStraightLine* makeZeroLine(QCustomPlot* chart, const QString& name, QPointF direction) {
    auto* line = new QCPItemStraightLine(chart);
    line->setObjectName(name);
    line->setLayer(kOverlayLayer);
    line->setPen(QPen(Qt::black, 1));
    line->point1->setCoords(0, 0);
    line->point2->setCoords(direction);
    line->setSelectable(false);
    line->setVisible(false);
    return line;
}

} // namespace

PdfMapChart::PdfMapChart(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("Chart1"));
    setAutoAddPlottableToLegend(false);
    setNotAntialiasedElements(QCP::aePlottables);
    setBackground(Qt::white);
    axisRect()->setBackground(Qt::white);
    legend->setVisible(false);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->grid()->setVisible(false);
        axis->setSubTicks(false);
        axis->setRange(0, 1); // until the first run
    }
    addLayer(kOverlayLayer, layer(QStringLiteral("main")), QCustomPlot::limAbove);

    map_ = new QCPColorMap(xAxis, yAxis);
    map_->setObjectName(QStringLiteral("Chart1ColorMapSeries1"));
    map_->setGradient(pdfPalette());
    map_->setDataRange(kPdfDensityRange);
    // The palette is interpolated between its stops, but a cell is never
    // blended with its neighbours: each point shows the nearest bin, so the
    // colours stand under the reference curves drawn at the bins' values.
    map_->setInterpolate(false);
    map_->setTightBoundary(false);
    map_->data()->clear();

    zeroLines_[0] = makeZeroLine(this, QStringLiteral("Chart1ConstantLine1"), QPointF(1, 0));
    zeroLines_[1] = makeZeroLine(this, QStringLiteral("Chart1ConstantLine2"), QPointF(0, 1));
}

void PdfMapChart::showGrid(const PdfGrid2D& grid) {
    xAxis->setLabel(QString::fromStdString(PdfXAxisLabel(grid)));
    yAxis->setLabel(QString::fromStdString(grid.yTitle));
    const bool zeroLinesShown = grid.type == PdfType::InterceptGradient;
    for (QCPItemStraightLine* line : zeroLines_) line->setVisible(zeroLinesShown);
    fillCells(grid);
    showMatchingReferences();
    if (!grid.empty()) {
        xAxis->setRange(grid.PdfXMin, grid.PdfXMax);
        yAxis->setRange(grid.PdfYMin, grid.PdfYMax);
    }
}

// Cell (i, j) is centred on (PdfXMin + i * PdfXWidth, PdfYMin + j * PdfYWidth)
// and drawn unblended over half a bin either side of that centre: the nearest
// bin, clamped to the grid at the borders.
void PdfMapChart::fillCells(const PdfGrid2D& grid) {
    QCPColorMapData* cells = map_->data();
    if (grid.empty()) {
        cells->clear(); // nothing drawn: the white background shows
        return;
    }
    cells->setSize(grid.PdfXBins, grid.PdfYBins);
    // The ranges name the centres of the first and last cells.
    cells->setRange(QCPRange(grid.PdfXMin, grid.PdfXMax), QCPRange(grid.PdfYMin, grid.PdfYMax));
    for (int i = 0; i < grid.PdfXBins; ++i)
        for (int j = 0; j < grid.PdfYBins; ++j) cells->setCell(i, j, grid.PdfGrid[i][j]);
}

void PdfMapChart::clearReferences() {
    clearGraphs();
}

void PdfMapChart::showMatchingReferences() {
    const bool curves = showsRppAgainstAngle();
    for (int i = 0; i < graphCount(); ++i) graph(i)->setVisible(isCurve(*graph(i)) == curves);
}

bool PdfMapChart::isCurve(const QCPGraph& overlay) {
    return overlay.lineStyle() != QCPGraph::lsNone;
}

QCPGraph* PdfMapChart::addReference(const QString& name, bool asCurve, const QColor& colour) {
    QCPGraph* overlay = addGraph();
    overlay->setName(name);
    overlay->setLayer(kOverlayLayer);
    overlay->setSelectable(QCP::stNone);
    overlay->setPen(QPen(colour, kReferencePenWidth));
    if (asCurve) {
        overlay->setLineStyle(QCPGraph::lsLine);
        overlay->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    } else {
        overlay->setLineStyle(QCPGraph::lsNone);
        overlay->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour, kReferencePenWidth),
                                                 Qt::NoBrush, kReferenceCircleSize));
    }
    return overlay;
}

bool PdfMapChart::showsRppAgainstAngle() const {
    return yAxis->label() == QStringLiteral("Rpp");
}

} // namespace brimel::ui
