// The result charts that explain themselves: colour swatches in the interface
// list, the Rpp legend and its switch, the pick readout, "Fit to data", the
// AVO class background and its settings, overlay colours in the 2D PDF
// viewer, and redrawing only the layers that changed.
#include <qcustomplot.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "core/base/axis_fit.h"
#include "core/rock/avo_classes.h"
#include "core/workspace/chart_settings.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/workspace.h"
#include "support/interface_fixture.h"
#include "ui/charts/avo_charts.h"
#include "ui/charts/avo_class_background.h"
#include "ui/charts/result_grids.h"
#include "ui/charts/rpp_legend.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_swatch_delegate.h"
#include "ui/main/main_window.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/pdf_viewer.h"
#include "ui/pdf/reference_select_dialog.h"
#include "ui/session/session.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Checks the AVO result charts end to end through InterfaceFixture: tests add interfaces, move
// picks and click buttons, then read back the workspace's chart settings, the QCustomPlot charts,
// their legends and layers, and dialogs found by object name. Small helpers sample an interface
// swatch from the list's delegate, list legend rows in order, and show the window at a fixed size
// so that layer-wise redraws can be grabbed as images. The PDF tests walk a chain of dialogs, so
// they depend on the order in which those dialogs are opened and confirmed. initTestCase sets the
// C locale first, so number text in fields and legends does not depend on the machine.
AvoCharts& charts(InterfaceFixture& f) {
    return *f.window().resultCharts();
}

// Returns an invalid colour when the list has no swatch delegate; otherwise it renders the swatch
// at 12 by 12 and samples its centre pixel.
QColor swatchColour(InterfaceFixture& f, int k) {
    auto* delegate = qobject_cast<InterfaceSwatchDelegate*>(f.list()->itemDelegate());
    if (!delegate) return {};
    const QImage image = delegate->swatchFor(k).pixmap(12, 12).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Rows that are not plottable entries become "(line)", so the result has one entry per legend row
// and its indexes match the legend's.
QStringList legendTexts(QCustomPlot* chart) {
    QStringList texts;
    for (int i = 0; i < chart->legend->itemCount(); ++i) {
        QCPAbstractLegendItem* item = chart->legend->item(i);
        if (auto* entry = qobject_cast<QCPPlottableLegendItem*>(item))
            texts << entry->plottable()->name();
        else
            texts << QStringLiteral("(line)");
    }
    return texts;
}

// The text of the last legend line when it is not an interface's entry.
QString moreText(QCustomPlot* chart) {
    // An empty legend gives -1, and then the result is an empty string.
    const int last = chart->legend->itemCount() - 1;
    // Only a LegendTextItem in the last row counts; a plottable entry there also gives an empty
    // string.
    const auto* line = last < 0 ? nullptr : dynamic_cast<const LegendTextItem*>(chart->legend->item(last));
    return line ? line->text() : QString();
}

SettingsDialog* settingsOf(InterfaceFixture& f) {
    // Returns null when no child dialog has that object name.
    return f.window().findChild<SettingsDialog*>(QStringLiteral("Form3"));
}

// The redraw tests grab charts as images, which needs the window shown, exposed and at a known
// size.
bool showAndWait(QWidget& window) {
    window.resize(1280, 800);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

class ResultChartsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void swatchShowsTheInterfaceColour();
    void legendIsOffUntilSwitchedOn();
    void legendListsTheFirstTwentyShownInterfaces();
    void legendListsAFewRunsAsOneLineEach();
    void legendGoesWhereItHidesLeast_data();
    void legendGoesWhereItHidesLeast();
    void readoutShowsTheCurrentPick();
    void fitToDataFramesTheShownPoints();
    void fitToDataGivesThePdfDialogItsRanges();
    void avoClassesFollowTheSettings();
    void badTrendSlopeChangesNothing();
    void overlaysTakeTheirInterfacesColour();
    void hidingAnInterfaceRedrawsOnlyItsLayer();
    void aPickUpdateRedrawsOnlyTheCurrentLayer();
};

void ResultChartsTest::swatchShowsTheInterfaceColour() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface(QStringLiteral("Gas"), QColor(Qt::red));
    f.addInterface(QStringLiteral("Brine"), QColor(Qt::blue));
    QCOMPARE(swatchColour(f, 0), QColor(Qt::red));
    QCOMPARE(swatchColour(f, 1), QColor(Qt::blue));

    // Edits row 0 while keeping its name and means; the swatch must follow the new colour at once.
    f.controller().applyEdit(0, {"Gas", 0x00ff00, 2, f.workspace().Interfaces.record(0).means()}); // green
    QCOMPARE(swatchColour(f, 0), QColor(Qt::green));
    f.list()->selectAll();
    // With every row selected this button removes both interfaces, so index 0 then names none.
    f.button("SpeedButton5")->click();
    QCOMPARE(swatchColour(f, 0), QColor()); // a deleted interface has none
}

void ResultChartsTest::legendIsOffUntilSwitchedOn() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface(QStringLiteral("Gas"));
    QCustomPlot* rpp = charts(f).rppChart();
    // The workspace flag, the switch and the chart's legend must agree at each step.
    QVERIFY(!f.workspace().Charts.RppLegendShown);
    QVERIFY(!charts(f).legendSwitch()->isChecked());
    QVERIFY(!rpp->legend->visible());

    charts(f).legendSwitch()->click();
    QVERIFY(f.workspace().Charts.RppLegendShown);
    QVERIFY(rpp->legend->visible());
    QCOMPARE(legendTexts(rpp), QStringList{QStringLiteral("Gas")});

    // A second click turns all three back off.
    charts(f).legendSwitch()->click();
    QVERIFY(!f.workspace().Charts.RppLegendShown);
    QVERIFY(!rpp->legend->visible());
}

void ResultChartsTest::legendListsTheFirstTwentyShownInterfaces() {
    InterfaceFixture f;
    f.loadAndPick();
    QStringList names;
    // 23 interfaces, three more than the legend names.
    for (int i = 0; i < 23; ++i) {
        names << QStringLiteral("I%1").arg(i);
        f.addInterface(names.back());
    }
    charts(f).legendSwitch()->click();
    QCustomPlot* rpp = charts(f).rppChart();
    QCOMPARE(legendTexts(rpp).mid(0, 20), names.mid(0, 20));
    // 20 names plus one text row that counts the rest.
    QCOMPARE(rpp->legend->itemCount(), 21);
    QCOMPARE(moreText(rpp), QStringLiteral("and 3 more"));

    // Unchecking the first shown interface moves every later name up by one and lowers the
    // remainder from 3 to 2.
    f.item(0)->setCheckState(Qt::Unchecked); // hidden interfaces are not listed
    QCOMPARE(legendTexts(rpp).mid(0, 20), names.mid(1, 20));
    QCOMPARE(moreText(rpp), QStringLiteral("and 2 more"));

    // Hiding rows 21 and 22 leaves exactly 20 shown, so no remainder row is added and the legend
    // holds names only.
    for (int row = 21; row < 23; ++row) f.item(row)->setCheckState(Qt::Unchecked);
    QCOMPARE(rpp->legend->itemCount(), 20);
    QCOMPARE(moreText(rpp), QString());
    QCOMPARE(legendTexts(rpp), names.mid(1, 20));
}

void ResultChartsTest::legendListsAFewRunsAsOneLineEach() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface(QStringLiteral("Gas"));
    // Four runs, of which the legend is expected to name three and fold the fourth into a count
    // line.
    const int counts[] = {1000, 2, 1, 3};
    for (int count : counts) {
        SimulationInput input;
        // Both layers get the same fixed values in every run; only the count and the name prefix
        // vary.
        input.upper = {{2700, 1200, 2.35}, {50, 30, 0.02}, 0, 0, 0};
        input.lower = {{3000, 1500, 2.2}, {50, 30, 0.02}, 0, 0, 0};
        input.count = count;
        input.prefix = "R" + std::to_string(count) + "_";
        // Each run draws all of its realizations and commits them, so the count in the legend is
        // the full count.
        command::RunInProgress run(f.document(), input, 7, 0x808080, 0);
        run.drawNext(count);
        run.commit();
    }
    charts(f).legendSwitch()->click();
    QCustomPlot* rpp = charts(f).rppChart();
    QStringList lines;
    for (int i = 0; i < rpp->legend->itemCount(); ++i) {
        QCPAbstractLegendItem* item = rpp->legend->item(i);
        if (auto* entry = qobject_cast<QCPPlottableLegendItem*>(item))
            lines << entry->plottable()->name();
        else if (auto* line = dynamic_cast<LegendTextItem*>(item))
            lines << line->text();
    }
    // Expects grouped thousands, the singular "1 realization" for a run of one, and a fourth run
    // folded into "and 1 more run".
    QCOMPARE(lines, QStringList({"Gas", "Run 1: 1,000 realizations", "Run 2: 2 realizations", "Run 3: 1 realization",
                                 "and 1 more run"}));
    // The legend's background must be fully opaque over the curves.
    QCOMPARE(rpp->legend->brush().color().alpha(), 255); // opaque

    // A hidden realization leaves its run's count.
    command::SetInterfaceShown(f.document(), 1001, false);
    // Row 2 is Run 2's line, after Gas and Run 1; hiding interface 1001 must lower its count from
    // 2 to 1.
    QVERIFY(dynamic_cast<LegendTextItem*>(rpp->legend->item(2)));
    QCOMPARE(dynamic_cast<LegendTextItem*>(rpp->legend->item(2))->text(), QStringLiteral("Run 2: 1 realization"));
}

void ResultChartsTest::legendGoesWhereItHidesLeast_data() {
    QTest::addColumn<QList<QRectF>>("areas"); // filled with curve points, in axis units of 0 .. 10
    QTest::addColumn<int>("corner");
    // With all corners equally free, top right is the default.
    QTest::addRow("nothing drawn: top right") << QList<QRectF>{} << int(Qt::AlignTop | Qt::AlignRight);
    QTest::addRow("top right taken: top left") << QList<QRectF>{{7, 7, 3, 3}} << int(Qt::AlignTop | Qt::AlignLeft);
    QTest::addRow("top taken: bottom right") << QList<QRectF>{{0, 7, 10, 3}} << int(Qt::AlignBottom | Qt::AlignRight);
    // The two bands cover everything except the 4 by 4 square at the lower left.
    QTest::addRow("all but bottom left") << QList<QRectF>{{0, 4, 10, 6}, {4, 0, 6, 4}}
                                         << int(Qt::AlignBottom | Qt::AlignLeft);
}

void ResultChartsTest::legendGoesWhereItHidesLeast() {
    QFETCH(QList<QRectF>, areas);
    QFETCH(int, corner);
    // A bare chart with no application around it, so only leastHiddenCorner's choice is tested.
    QCustomPlot chart;
    chart.resize(400, 300);
    chart.xAxis->setRange(0, 10);
    chart.yAxis->setRange(0, 10);
    QCPGraph* graph = chart.addGraph();
    // Fills each rectangle with points every 0.1 units; QRectF's top is its smaller y, so the
    // inner loop runs upward in axis units.
    for (const QRectF& area : areas)
        for (double x = area.left(); x <= area.right(); x += 0.1)
            for (double y = area.top(); y <= area.bottom(); y += 0.1) graph->addData(x, y);
    // Replots so that the axis rect has its pixel geometry before the corner is chosen.
    chart.replot();
    // The size is the legend's size in pixels; the returned alignment flags are compared as an
    // int.
    QCOMPARE(int(leastHiddenCorner(chart, QSize(100, 60))), corner);
}

void ResultChartsTest::readoutShowsTheCurrentPick() {
    InterfaceFixture f;
    QLabel* readout = f.window().resultGrids()->pickReadout();
    // Empty before any pick.
    QVERIFY(readout->text().isEmpty());
    f.loadAndPick();
    const PickModel& model = *f.workspace().CurrentModel;
    QVERIFY(model.interceptGradient);
    double intercept = 0, gradient = 0;
    // Recomputes intercept and gradient from the current layer means to check the pair cached on
    // the model.
    InterceptGradient(f.workspace().CurrentLayerStats.means(), intercept, gradient);
    QCOMPARE(model.interceptGradient->first, intercept);
    // The label must show exactly PickReadout's text for the model, and that text starts with the
    // intercept.
    QCOMPARE(readout->text(), QString::fromStdString(PickReadout(model)));
    QVERIFY(readout->text().startsWith(QStringLiteral("I = ")));

    // Moving the picks must refresh the label for the new model.
    f.window().updatePicks(Picks{1030, 1050, 1075});
    QCOMPARE(readout->text(), QString::fromStdString(PickReadout(*f.workspace().CurrentModel)));
}

void ResultChartsTest::fitToDataFramesTheShownPoints() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface(QStringLiteral("First"));
    // Three interfaces at different picks; the third is unchecked, so it must not widen the fit.
    f.window().updatePicks(Picks{1020, 1050, 1090});
    f.addInterface(QStringLiteral("Second"));
    f.window().updatePicks(Picks{1000, 1030, 1080});
    f.addInterface(QStringLiteral("Hidden"));
    f.item(2)->setCheckState(Qt::Unchecked);

    std::vector<double> intercepts, gradients;
    // The graphs named PG0 and PG1 each hold one shown interface's point, with intercept as key
    // and gradient as value.
    for (const QString& name : {QStringLiteral("PG0"), QStringLiteral("PG1")}) {
        const QCPGraph* point = f.graph(name);
        intercepts.push_back(point->data()->begin()->key);
        gradients.push_back(point->data()->begin()->value);
    }
    const auto current = f.workspace().CurrentModel->interceptGradient;
    intercepts.push_back(current->first); // the current pick is shown as well
    gradients.push_back(current->second);
    // ReadableFit turns each list into the axis range expected after Fit; dereferenced because the
    // lists are not empty.
    const AxisRange x = *ReadableFit(intercepts), y = *ReadableFit(gradients);

    QCustomPlot* chart = charts(f).gradientChart();
    charts(f).fitButton()->click();
    QCOMPARE(chart->xAxis->range(), QCPRange(x.lower, x.upper));
    QCOMPARE(chart->yAxis->range(), QCPRange(y.lower, y.upper));

    // Full zoom resets x to -1..1, and a double click in the plot must bring back the fitted
    // ranges.
    charts(f).zoomFullGradientChart();
    QCOMPARE(chart->xAxis->range(), QCPRange(-1, 1));
    QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, chart->axisRect()->rect().center());
    QCOMPARE(chart->xAxis->range(), QCPRange(x.lower, x.upper));
    QCOMPARE(chart->yAxis->range(), QCPRange(y.lower, y.upper));
}

void ResultChartsTest::fitToDataGivesThePdfDialogItsRanges() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface(QStringLiteral("Gas"));
    charts(f).fitButton()->click();
    const QCPRange x = charts(f).gradientChart()->xAxis->range(), y = charts(f).gradientChart()->yAxis->range();
    // Proves the fit moved the axes, otherwise matching the defaults in the dialog would prove
    // nothing.
    QVERIFY(x != QCPRange(-1, 1));

    f.button("SpeedButton14")->click();
    QWidget* dialog = f.window().findChild<QWidget*>(QStringLiteral("Form6"));
    QVERIFY(dialog);
    // Opens the PDF run dialog and picks the radio option whose range fields are expected to carry
    // the fitted ranges.
    dialog->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1Item1"))->click();
    // Reads a numbered field as a double; fields 1 and 2 must match the x range, 4 and 5 the y
    // range.
    const auto field = [dialog](int n) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("LabeledEdit%1").arg(n))->text().toDouble();
    };
    QCOMPARE(field(1), x.lower);
    QCOMPARE(field(2), x.upper);
    QCOMPARE(field(4), y.lower);
    QCOMPARE(field(5), y.upper);
}

void ResultChartsTest::avoClassesFollowTheSettings() {
    InterfaceFixture f;
    AvoClassBackground* classes = charts(f).avoClasses();
    QVERIFY(classes->layer()->visible());
    // At the default axes all four class areas hold data.
    for (int i = 0; i < 4; ++i) QVERIFY(!classes->area(i)->data()->isEmpty());
    QCOMPARE(classes->label(2)->text(), QStringLiteral("III"));
    // The trend line's second point sits at x = 1, so its y is the slope: -1 by default.
    QCOMPARE(classes->trendLine()->point2->coords(), QPointF(1, -1));

    SettingsDialog* settings = settingsOf(f);
    QVERIFY(settings);
    f.window().openSettings();
    // The dialog shows the workspace's slope and switch state when opened.
    QCOMPARE(settings->trendSlopeEdit()->text(), QStringLiteral("-1"));
    QVERIFY(settings->avoClassesSwitch()->isChecked());
    settings->trendSlopeEdit()->setText(QStringLiteral("-2.5"));
    settings->okButton()->click();
    QCOMPARE(f.workspace().Charts.AvoTrendSlope, -2.5);
    // With the slope at -2.5 the second point moves to (1, -2.5).
    QCOMPARE(classes->trendLine()->point2->coords(), QPointF(1, -2.5));
    // Class IV reaches up to the steeper trend: its label sits above B = 0.
    QVERIFY(classes->label(3)->position->coords().y() > 0);

    f.window().openSettings();
    // Turning the classes off hides their whole layer and clears the workspace flag together.
    settings->avoClassesSwitch()->setChecked(false);
    settings->okButton()->click();
    QVERIFY(!f.workspace().Charts.AvoClassesShown);
    QVERIFY(!classes->layer()->visible());

    // The areas follow the axes: zoomed into class I only, the others are empty.
    f.window().openSettings();
    settings->avoClassesSwitch()->setChecked(true);
    settings->okButton()->click();
    // The ranges are set directly with no replot, so the areas and labels must refill on the range
    // change alone.
    charts(f).gradientChart()->xAxis->setRange(0.3, 0.5);
    charts(f).gradientChart()->yAxis->setRange(-3, -2);
    QVERIFY(!classes->area(0)->data()->isEmpty());
    for (int i = 1; i < 4; ++i) QVERIFY(classes->area(i)->data()->isEmpty());
    QVERIFY(!classes->label(1)->visible());
}

void ResultChartsTest::badTrendSlopeChangesNothing() {
    InterfaceFixture f;
    SettingsDialog* settings = settingsOf(f);
    f.window().openSettings();
    // A positive slope is refused.
    settings->trendSlopeEdit()->setText(QStringLiteral("0.5"));
    settings->okButton()->click();
    // Exactly one warning naming the trend slope, no error, and the dialog stays open with the
    // workspace slope unchanged.
    QCOMPARE(f.prompts().warnings().size(), 1);
    QVERIFY(f.prompts().warnings().front().contains(QStringLiteral("trend slope")));
    QVERIFY(f.prompts().errors().isEmpty());
    QCOMPARE(f.workspace().Charts.AvoTrendSlope, -1.0);
    QVERIFY(settings->isVisible());
}

void ResultChartsTest::overlaysTakeTheirInterfacesColour() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface(QStringLiteral("Gas"), QColor(Qt::red));
    f.window().updatePicks(Picks{1020, 1050, 1090});
    f.addInterface(QStringLiteral("Brine"), QColor(Qt::darkGreen));

    f.button("SpeedButton14")->click();
    QWidget* dialog = f.window().findChild<QWidget*>(QStringLiteral("Form6"));
    dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"))->selectAll();
    // Selects every interface in the run dialog and confirms it; the viewer and the reference
    // dialog must exist afterwards.
    dialog->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))->click();
    dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    auto* viewer = f.window().findChild<PdfViewer*>(QStringLiteral("Form7"));
    auto* select = f.window().findChild<ReferenceSelectDialog*>(QStringLiteral("Form10"));
    QVERIFY(viewer && select);
    viewer->findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
    // Ticks every reference so both interfaces become overlays on the map.
    for (int row = 0; row < select->checkList()->count(); ++row)
        select->checkList()->item(row)->setCheckState(Qt::Checked);
    select->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();

    PdfMapChart* map = viewer->mapChart();
    QCOMPARE(map->referenceCount(), 2);
    // Graph order follows interface order, each in its interface's colour.
    QCOMPARE(map->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(map->graph(1)->pen().color(), QColor(Qt::darkGreen));
    QVERIFY(map->graph(0)->visible());

    // A run of the other type keeps the curves but does not draw them.
    f.button("SpeedButton14")->click();
    // The same run dialog is reused, now with the other radio option, before confirming again.
    dialog->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1Item1"))->click();
    dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    QCOMPARE(map->referenceCount(), 2);
    QVERIFY(!map->graph(0)->visible());
    QVERIFY(!map->graph(1)->visible());
}

void ResultChartsTest::hidingAnInterfaceRedrawsOnlyItsLayer() {
    InterfaceFixture f;
    QVERIFY(showAndWait(f.window()));
    f.loadAndPick();
    // Two interfaces on the Rpp chart; their graph's layer must be buffered so it can be redrawn
    // alone.
    f.addInterface(QStringLiteral("Gas"), QColor(Qt::red), QStringLiteral("3"));
    f.addInterface(QStringLiteral("Brine"), QColor(Qt::blue), QStringLiteral("3"));
    QCustomPlot* rpp = charts(f).rppChart();
    rpp->replot();
    QCOMPARE(f.graph(QStringLiteral("RPP0"))->layer()->mode(), QCPLayer::lmBuffered);

    // afterReplot comes from a whole-chart replot, so a zero count means the hide redrew only a
    // layer.
    QSignalSpy wholeReplots(rpp, &QCustomPlot::afterReplot);
    f.item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(wholeReplots.count(), 0); // the ranges stayed: only the interfaces' layer was drawn
    // The picture after the layer redraw must equal the one after a full replot, so the partial
    // redraw misses nothing.
    const QImage layerWise = rpp->grab().toImage();
    rpp->replot();
    QCOMPARE(layerWise, rpp->grab().toImage()); // the same picture as a whole replot
}

void ResultChartsTest::aPickUpdateRedrawsOnlyTheCurrentLayer() {
    InterfaceFixture f;
    QVERIFY(showAndWait(f.window()));
    f.loadAndPick();
    QCustomPlot* rpp = charts(f).rppChart();
    QCustomPlot* gradient = charts(f).gradientChart();
    QCOMPARE(charts(f).currentRpp()->layer()->mode(), QCPLayer::lmBuffered);
    rpp->yAxis->setRange(-5, 5); // wide enough for any pick of the well
    rpp->replot();
    gradient->replot();
    // A fixed angle range keeps the Rpp axes; the fit keeps Rpp's own.
    QSignalSpy rppReplots(rpp, &QCustomPlot::afterReplot);
    QSignalSpy gradientReplots(gradient, &QCustomPlot::afterReplot);
    const QCPRange before = rpp->yAxis->range();
    f.window().updatePicks(Picks{1030, 1050, 1075});
    // The gradient chart's axes stay, so a pick update must not replot it whole.
    QCOMPARE(gradientReplots.count(), 0);
    // A whole replot is counted against only when the Rpp y range stayed; a rescaled axis needs
    // the full replot.
    if (rpp->yAxis->range() == before) QCOMPARE(rppReplots.count(), 0);
    const QImage layerWise = gradient->grab().toImage();
    gradient->replot();
    QCOMPARE(layerWise, gradient->grab().toImage());
}

QTEST_MAIN(ResultChartsTest)
#include "test_avo_charts.moc"
