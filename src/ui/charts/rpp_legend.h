#pragma once
// The legend of the Rpp chart: the first shown interface curves in list
// order, each run's shown realizations as one line ("Run 1: 1,000
// realizations"), then one line "and N more" for the rest. It sits in the
// corner of the plot where it hides the fewest curve points.
#include <qcustomplot.h>
#include <QString>
#include <functional>
#include <vector>

namespace brimel::ui {

// A legend line of text only, for the entries left out.
class LegendTextItem : public QCPAbstractLegendItem {
public:
    LegendTextItem(QCPLegend* legend, const QString& text);
    QString text() const { return text_; }

protected:
    void draw(QCPPainter* painter) override;
    QSize minimumOuterSizeHint() const override;

private:
    QString text_;
};

// A run's line: its realizations' pen beside "Run 1: 1,000 realizations".
class LegendRunItem : public LegendTextItem {
public:
    LegendRunItem(QCPLegend* legend, const QPen& pen, const QString& text);

protected:
    void draw(QCPPainter* painter) override;
    QSize minimumOuterSizeHint() const override;

private:
    QPen pen_;
};

constexpr int kLegendEntries = 20;
constexpr int kLegendRuns = 3;

// A run's legend line: its title ("Run 1"), its realizations' pen and how
// many of them are shown.
struct LegendRunLine {
    QString title;
    QPen pen;
    int shown = 0;
};
// The runs with shown realizations, in the order they were made.
using LegendRunLines = std::function<std::vector<LegendRunLine>()>;

// "Run 1: 1,000 realizations".
QString legendRunText(const QString& title, int shown);

// Refills the legend of `chart` from its shown graphs other than `unlisted`
// (those of the current pick not drawn or not worth naming), then the first
// kLegendRuns of `runs` a line each; then lays it out and places it.
void fillRppLegend(QCustomPlot& chart, const std::vector<const QCPGraph*>& unlisted,
                   const std::vector<LegendRunLine>& runs = {}, int limit = kLegendEntries);

// The corner of the plot (top right first on a tie) where a box of the
// legend's size covers the fewest points of the shown graphs.
Qt::Alignment leastHiddenCorner(const QCustomPlot& chart, const QSize& legendSize);

} // namespace brimel::ui
