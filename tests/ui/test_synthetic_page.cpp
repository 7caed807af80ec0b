// The Synthetic page as a user walks it: open the example project, show the
// page (it computes only then), read the gas sand's gathers and picks, change
// the frequency (undoable, a refusal puts the box back), drag a pick, show the
// tuning page, export the traces.
#include <qcustomplot.h>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/seismic/wavelet.h"
#include "core/workspace/synthetic_gathers.h"
#include "core/workspace/workspace.h"
#include "support/harness.h"
#include "ui/charts/avo_charts.h"
#include "ui/common/chart_setup.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"
#include "ui/synthetic/synthetic_page.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Dereferences the main window's page; the harness window always builds it before these tests run.
SyntheticPage& page(Harness& h) {
    return *h.window().syntheticPage();
}

// Selects the synthetic tab. Only then does the page compute, as computesOnlyWhenShown checks.
void showPage(Harness& h) {
    h.window().resultCharts()->pageControl()->setCurrentIndex(SyntheticPage::kPageIndex);
}

// The && stops at a failed showWindow, so no project is opened into a window that is not shown.
bool openExample(Harness& h) {
    return h.showWindow() &&
           h.window().projects()->openProject(QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.brimel"));
}

// QDoubleSpinBox::setValue does not emit editingFinished, so the signal is emitted by hand to act
// like a user finishing the edit.
void type(QDoubleSpinBox* box, double value) {
    box->setValue(value);
    emit box->editingFinished();
}

// The widest a wiggle of gather chart `chart` swings from its baseline, in
// trace spacings: each trace is three graphs, baseline, filled lobes, line.
double widestSwing(SyntheticPage& p, int chart, double spacing) {
    QCustomPlot* plot = p.gatherChart(chart);
    double widest = 0;
    // Walks the graphs three at a time, one triple per trace. The g + 2 bound skips an incomplete
    // triple at the end.
    for (int g = 0; g + 2 < plot->graphCount(); g += 3) {
        // Skips hidden traces and traces with no baseline point, which cannot be measured.
        if (!plot->graph(g + 2)->visible() || plot->graph(g)->data()->isEmpty()) continue;
        // The baseline's first point gives the trace's rest level; the swing is measured from it.
        const double baseline = plot->graph(g)->data()->begin()->value;
        for (const QCPGraphData& point : *plot->graph(g + 2)->data())
            widest = std::max(widest, std::fabs(point.value - baseline));
    }
    // Converts to trace spacings: a swing of 6 on a 3-degree spacing gives 2.
    return widest / spacing;
}

// The largest absolute amplitude of every gather the page shows.
double largestAmplitude(const Workspace& workspace) {
    const SyntheticGathers gathers = ComputeSyntheticGathers(workspace);
    double largest = 0;
    // The substituted case is optional and becomes nullptr when absent; it is skipped like a case
    // with no gather.
    for (const SyntheticCase* c :
         {&gathers.log, &gathers.blocked, gathers.substituted ? &*gathers.substituted : nullptr})
        if (c && c->gather)
            for (const std::vector<double>& trace : c->gather->traces)
                for (double v : trace) largest = std::max(largest, std::fabs(v));
    return largest;
}

// Return commits the line edit, as a user would.
void typeGain(Harness& h, const QString& text) {
    QLineEdit* field = page(h).gainField();
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The time (ms) a pick line of gather chart `chart` is drawn at.
double pickLineTime(SyntheticPage& p, int chart, int pick) {
    // item(pick) holds the pick lines in order. -1 marks an item that is not a straight line; y is
    // the time in ms.
    auto* line = qobject_cast<QCPItemStraightLine*>(p.gatherChart(chart)->item(pick));
    return line ? line->point1->coords().y() : -1;
}

} // namespace

class SyntheticPageTest : public QObject {
    Q_OBJECT
private slots:
    void computesOnlyWhenShown();
    void everyResultTabIsInSight();
    void showsTheGasSandWithItsPicks();
    void beforeTheCurvesTheChartsKeepTheirNames();
    void frequencyChangeRedrawsAndUndoes();
    void refusedFrequencyPutsTheBoxBack();
    void enterOnARefusedValueWarnsOnce_data();
    void enterOnARefusedValueWarnsOnce();
    void badWaveletFileIsAPlainWarning();
    void gainDrawsTheWiggles_data();
    void gainDrawsTheWiggles();
    void refusedGainWarnsOnce_data();
    void refusedGainWarnsOnce();
    void everyFieldHasAUnitAndATooltip();
    void fileWaveletShowsItsValuesInTheBoxes();
    void savedPictureKeysThePickLines();
    void pickDropRedrawsTheGathers();
    void tuningPageMarksTheTuningThickness();
    void exportsTheTracesAsText();
    void exportsTheLogGatherAsSegy();
};

// computeCount counts the page's computations. The example opens on another result page, so
// nothing is computed until the page is shown. Leaving and coming back with nothing changed reuses
// the earlier result.
void SyntheticPageTest::computesOnlyWhenShown() {
    Harness h;
    QVERIFY(openExample(h));
    QVERIFY(h.workspace().Charts.ResultPage != SyntheticPage::kPageIndex);
    QCOMPARE(page(h).computeCount(), 0);
    showPage(h);
    QCOMPARE(h.workspace().Charts.ResultPage, SyntheticPage::kPageIndex);
    QCOMPARE(page(h).computeCount(), 1);
    h.window().resultCharts()->pageControl()->setCurrentIndex(0);
    showPage(h); // nothing changed meanwhile: nothing to compute again
    QCOMPARE(page(h).computeCount(), 1);
}

// Three tabs share the result panel: none may hide behind scroll arrows or
// be shortened ("Rpp vs. Inc\u2026", "Sy\u2026"), even at the smallest first
// size, and each says its whole name in its tooltip.
void SyntheticPageTest::everyResultTabIsInSight() {
    Harness h;
    QVERIFY(openExample(h));
    // 830 by 722 is the size tested. QTRY_COMPARE waits until the window has really taken it
    // before the tabs are measured.
    h.window().resize(830, 722);
    QTabWidget* pages = h.window().resultCharts()->pageControl();
    QTabBar* bar = pages->tabBar();
    QTRY_COMPARE(h.window().width(), 830);
    QCOMPARE(pages->count(), 3);
    for (int i = 0; i < pages->count(); ++i) {
        // A tab rectangle inside the bar means no scroll arrows are needed. A rectangle wider than
        // the text advance means the text is not elided.
        QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(pages->tabText(i)));
        const int textWidth = bar->fontMetrics().horizontalAdvance(pages->tabText(i));
        QVERIFY2(bar->tabRect(i).width() > textWidth, qPrintable(pages->tabText(i)));
        QVERIFY(!pages->tabToolTip(i).isEmpty());
    }
}

void SyntheticPageTest::showsTheGasSandWithItsPicks() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    SyntheticPage& p = page(h);
    QCOMPARE(p.shownTraces(0), 16); // 0 to 45 by 3
    QCOMPARE(p.shownTraces(1), 16);
    QVERIFY(p.gatherChart(0)->isVisible());
    QVERIFY(!p.gatherChart(2)->isVisible()); // no substituted curves in the example
    const SyntheticGathers gathers = ComputeSyntheticGathers(h.workspace());
    QVERIFY(gathers.log.gather);
    for (int pick = 0; pick < 3; ++pick)
        QCOMPARE(pickLineTime(p, 0, pick), gathers.log.pickTimes[static_cast<std::size_t>(pick)] * 1000);
}

// A well whose curves are not chosen yet draws no gather: the charts keep
// their names (not ":"), and the note says what to do.
void SyntheticPageTest::beforeTheCurvesTheChartsKeepTheirNames() {
    Harness h;
    QVERIFY(h.showWindow());
    h.load(fixtureWell());
    showPage(h);
    SyntheticPage& p = page(h);
    // With no gather, the titles stay "In situ" and "Blocked" and no trace is shown.
    QCOMPARE(chartTitle(p.gatherChart(0))->text(), QStringLiteral("In situ"));
    QCOMPARE(chartTitle(p.gatherChart(1))->text(), QStringLiteral("Blocked"));
    QCOMPARE(p.shownTraces(0), 0);
    const QList<QLabel*> labels = p.findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Choose the Vp, Vs and density curves to see the synthetic gathers");
    }));
}

// One typed frequency stores 40, makes one undo step labelled "Synthetic Wavelet" and recomputes
// once. Undo puts 25 back into both the workspace and the box.
void SyntheticPageTest::frequencyChangeRedrawsAndUndoes() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    SyntheticPage& p = page(h);
    const int before = p.computeCount();
    type(p.frequencyBox(), 40);
    QCOMPARE(h.workspace().Synthetic.RickerFrequency, 40.0);
    QCOMPARE(QString::fromStdString(h.session().document().undoLabel()), QStringLiteral("Synthetic Wavelet"));
    QCOMPARE(p.computeCount(), before + 1);
    // The spectrum's peak moved to 40 Hz.
    const QCPGraph* spectrum = p.spectrumChart()->graph(0);
    // Scans the spectrum for its largest value; peakAt ends at that value's frequency.
    double peakAt = 0, peak = 0;
    for (const QCPGraphData& point : *spectrum->data())
        if (point.value > peak) {
            peak = point.value;
            peakAt = point.key;
        }
    // 2.5 Hz of slack allows for the spectrum's frequency step.
    QVERIFY2(std::abs(peakAt - 40) < 2.5, qPrintable(QString::number(peakAt)));

    h.session().document().undo();
    QCOMPARE(h.workspace().Synthetic.RickerFrequency, 25.0);
    QCOMPARE(p.frequencyBox()->value(), 25.0);
}

void SyntheticPageTest::refusedFrequencyPutsTheBoxBack() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    type(page(h).frequencyBox(), 500);          // the Nyquist frequency of 1 ms
    QCOMPARE(h.prompts().warnings().size(), 1); // a refusal of input: a plain warning
    QVERIFY2(h.prompts().warnings()[0].contains(QStringLiteral("below the Nyquist frequency 500 Hz")),
             qPrintable(h.prompts().warnings()[0]));
    // The refused 500 leaves the workspace at 25, and the box shows 25 again.
    QCOMPARE(h.workspace().Synthetic.RickerFrequency, 25.0);
    QCOMPARE(page(h).frequencyBox()->value(), 25.0);
}

// Each row gives a box's object name, a value it refuses and a word its warning must contain.
void SyntheticPageTest::enterOnARefusedValueWarnsOnce_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("frequency") << QStringLiteral("SyntheticFrequency") << 500.0 << QStringLiteral("Nyquist");
    QTest::newRow("dt") << QStringLiteral("SyntheticDt") << 0.0 << QStringLiteral("sample interval");
    QTest::newRow("length") << QStringLiteral("SyntheticLength") << -1.0 << QStringLiteral("wavelet length");
    QTest::newRow("angle step") << QStringLiteral("SyntheticAngleStep") << 0.0 << QStringLiteral("angle step");
    QTest::newRow("margin") << QStringLiteral("SyntheticMarginAbove") << -1.0 << QStringLiteral("margin above");
}

// Enter reports the edit, and the warning's box takes the focus, which
// reports it again: the user hears of it once, and the box shows the work.
void SyntheticPageTest::enterOnARefusedValueWarnsOnce() {
    QFETCH(QString, box);
    QFETCH(double, typed);
    QFETCH(QString, said);
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    auto* edited = page(h).findChild<QAbstractSpinBox*>(box);
    QVERIFY(edited);
    const QString shown = edited->text();
    // While the warning is up, the box loses focus, which reports the edit a second time; the test
    // still expects exactly one warning.
    h.prompts().whileWarningShown([edited] {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(edited, &out);
    });
    // Integer boxes are QSpinBox, so the typed value is truncated to int for them. The rest are
    // QDoubleSpinBox.
    if (auto* whole = qobject_cast<QSpinBox*>(edited))
        whole->setValue(static_cast<int>(typed));
    else
        qobject_cast<QDoubleSpinBox*>(edited)->setValue(typed);
    QTest::keyClick(edited, Qt::Key_Return);
    QCOMPARE(h.prompts().warnings().size(), 1);
    QVERIFY2(h.prompts().warnings()[0].contains(said), qPrintable(h.prompts().warnings()[0]));
    // The box shows its old text again, and no undo step was made.
    QCOMPARE(edited->text(), shown);
    QVERIFY(!h.session().document().canUndo());
}

// Not the fault box: a plain warning naming the line, its NUL byte shown.
void SyntheticPageTest::badWaveletFileIsAPlainWarning() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wavelet.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length 16 counts the embedded NUL: "0 1\n" is 4 bytes, "0.001 0.5" brings it to 13, then
    // NUL, "x" and "\n" make 16. Without the length, QByteArray would stop at the NUL.
    file.write(QByteArray("0 1\n0.001 0.5\0x\n", 16));
    file.close();
    h.prompts().answerOpenFile(path);
    page(h).findChild<QPushButton*>(QStringLiteral("SyntheticWaveletFile"))->click();
    QVERIFY(h.prompts().errors().isEmpty());
    QCOMPARE(h.prompts().warnings(),
             QStringList(path + QStringLiteral(", line 2, field 2: \"0.5\\x00x\" is an invalid float")));
    // The refused file leaves no file wavelet in force.
    QVERIFY(!h.workspace().Synthetic.FileWavelet);
}

void SyntheticPageTest::gainDrawsTheWiggles_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("gain"); // 0: automatic
    QTest::newRow("blank: the largest amplitude spans one trace spacing") << QString() << 0.0;
    QTest::newRow("gain 5") << QStringLiteral("5") << 5.0;
    QTest::newRow("gain 10: twice as wide as 5") << QStringLiteral("10") << 10.0;
}

// Bigger means bigger: a trace swings gain x amplitude trace spacings, and
// the example opens with the automatic gain, never overdriven.
void SyntheticPageTest::gainDrawsTheWiggles() {
    QFETCH(QString, typed);
    QFETCH(double, gain);
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    // The example starts with no stored gain, an empty field and an "auto " placeholder.
    QVERIFY(!h.workspace().Synthetic.TraceGain);
    QVERIFY(page(h).gainField()->text().isEmpty());
    QVERIFY2(page(h).gainField()->placeholderText().startsWith(QStringLiteral("auto ")),
             qPrintable(page(h).gainField()->placeholderText()));
    if (!typed.isEmpty()) typeGain(h, typed);
    const double largest = largestAmplitude(h.workspace());
    QVERIFY(largest > 0);
    const double spacing = h.workspace().Synthetic.AngleStep;
    double widest = 0;
    // Takes the widest swing over every case's chart, because the largest amplitude may lie in any
    // case.
    for (int c = 0; c < SyntheticPage::kCaseCount; ++c) widest = std::max(widest, widestSwing(page(h), c, spacing));
    // The expected width is gain times the largest amplitude, or 1 spacing when automatic. For
    // example, gain 5 with a largest amplitude of 0.1 swings 0.5 spacings.
    QCOMPARE_LE(std::fabs(widest - (gain > 0 ? gain * largest : 1.0)), 1e-9);
    if (gain > 0) {
        QCOMPARE(*h.workspace().Synthetic.TraceGain, gain);
        QCOMPARE(h.session().document().undoLabel(), std::string("Trace Gain"));
    }
}

void SyntheticPageTest::refusedGainWarnsOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("zero, the bound") << QStringLiteral("0") << QStringLiteral("Gain: must be above 0 (it is 0)");
    QTest::newRow("negative") << QStringLiteral("-1") << QStringLiteral("Gain: must be above 0 (it is -1)");
    QTest::newRow("no number") << QStringLiteral("big") << QStringLiteral("Gain: \"big\" is an invalid float");
}

// As the boxes: one warning, the field shows the work again, no undo step.
void SyntheticPageTest::refusedGainWarnsOnce() {
    QFETCH(QString, typed);
    QFETCH(QString, said);
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    QLineEdit* field = page(h).gainField();
    // The same focus-out on the field while the warning shows: still one warning.
    h.prompts().whileWarningShown([field] {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(field, &out);
    });
    typeGain(h, typed);
    QCOMPARE(h.prompts().warnings(), QStringList(said));
    // The field is blanked, no gain is stored and no undo step exists.
    QVERIFY(field->text().isEmpty());
    QVERIFY(!h.workspace().Synthetic.TraceGain);
    QVERIFY(!h.session().document().canUndo());
}

void SyntheticPageTest::everyFieldHasAUnitAndATooltip() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    // The count of 8 fails if a box is added or removed without this test.
    const QList<QAbstractSpinBox*> boxes = page(h).findChildren<QAbstractSpinBox*>();
    QCOMPARE(boxes.size(), 8); // Ricker, dt, length, step, above, below, tuning angle and thickness
    for (QAbstractSpinBox* box : boxes) {
        QVERIFY2(!box->toolTip().isEmpty(), qPrintable(box->objectName()));
        // Reads "suffix" as a property because QAbstractSpinBox has no suffix(); both QSpinBox and
        // QDoubleSpinBox provide it.
        const QString suffix = box->property("suffix").toString().trimmed();
        QVERIFY2(!suffix.isEmpty(), qPrintable(box->objectName()));
    }
    QCOMPARE(page(h).findChild<QDoubleSpinBox*>(QStringLiteral("SyntheticMarginAbove"))->suffix(),
             QStringLiteral(" m"));
    QVERIFY(page(h).gainField()->toolTip().contains(QStringLiteral("trace spacings per unit amplitude")));
    QCOMPARE(page(h).findChild<QLabel*>(QStringLiteral("SyntheticGainUnit"))->text(),
             QStringLiteral("spacings/amplitude"));
}

// While a wavelet file is in force the Ricker boxes take nothing and show
// the file's peak frequency, sample interval and length; "Ricker" brings
// the kept Ricker back, as one undo step.
void SyntheticPageTest::fileWaveletShowsItsValuesInTheBoxes() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ricker40.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // The wavelet is 40 Hz, 0.002 s and 0.1 s long, so the boxes should read 2 ms and 0.1. Writing
    // 17 significant digits lets each double read back unchanged.
    const Wavelet made = RickerWavelet(40, 0.002, 0.1);
    for (std::size_t k = 0; k < made.size(); ++k)
        file.write(QByteArray::number(made.times[k], 'g', 17) + ' ' + QByteArray::number(made.amplitudes[k], 'g', 17) +
                   '\n');
    file.close();
    SyntheticPage& p = page(h);
    // The Ricker button is hidden while no file wavelet is in force.
    QVERIFY(!p.rickerButton()->isVisibleTo(&p));
    h.prompts().answerOpenFile(path);
    p.findChild<QPushButton*>(QStringLiteral("SyntheticWaveletFile"))->click();
    QVERIFY(h.workspace().Synthetic.FileWavelet);
    for (QDoubleSpinBox* box : {p.frequencyBox(), p.dtBox(), p.lengthBox()})
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    QCOMPARE(p.dtBox()->value(), 2.0);
    QCOMPARE_LE(std::fabs(p.frequencyBox()->value() - 40), 0.25); // the peak to a Nyquist / 1024 step
    QCOMPARE(p.lengthBox()->value(), 0.1);
    QVERIFY(p.rickerButton()->isVisibleTo(&p));
    // Ricker restores the kept 25 Hz and 1 ms and enables the boxes again.
    p.rickerButton()->click();
    QVERIFY(!h.workspace().Synthetic.FileWavelet);
    QVERIFY(p.frequencyBox()->isEnabled());
    QCOMPARE(p.frequencyBox()->value(), 25.0);
    QCOMPARE(p.dtBox()->value(), 1.0);
    h.session().document().undo(); // the file again, and its values
    QVERIFY(!p.dtBox()->isEnabled());
    QCOMPARE(p.dtBox()->value(), 2.0);
}

// The saved picture is the charts' area: the key to the dashed pick lines is
// in it, one entry per pick in the line's colour.
void SyntheticPageTest::savedPictureKeysThePickLines() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    SyntheticPage& p = page(h);
    QLabel* key = p.pickKey();
    QVERIFY(key->isVisible());
    // The pick key lies inside the stacked views, so a picture of the views' area contains the
    // key.
    auto* views = p.findChild<QStackedWidget*>();
    QVERIFY(views && views->isAncestorOf(key));
    for (int pick = 0; pick < 3; ++pick) {
        auto* line = qobject_cast<QCPItemStraightLine*>(p.gatherChart(0)->item(pick));
        // The key's text carries each pick line's colour name, tying each entry to its line.
        QVERIFY(key->text().contains(line->pen().color().name()));
    }
    for (const char* name : {"top pick", "marker", "base pick"})
        QVERIFY2(key->text().contains(QLatin1String(name)), name);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gathers.png"));
    h.prompts().answerSaveFile(path);
    p.findChild<QPushButton*>(QStringLiteral("SyntheticSavePicture"))->click();
    const QImage saved(path);
    // The saved image is the views' size scaled by the image's device pixel ratio.
    QCOMPARE(saved.size(), views->size() * saved.devicePixelRatio());
}

void SyntheticPageTest::pickDropRedrawsTheGathers() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    SyntheticPage& p = page(h);
    const int before = p.computeCount();
    const double markerTime = pickLineTime(p, 0, 1);
    const double marker = h.workspace().CurrentPicks.Marker;
    ctrlDrag(h.window().depthTracks()->track(1), marker, marker + 4);
    QVERIFY(h.workspace().CurrentPicks.Marker > marker);
    QCOMPARE(p.computeCount(), before + 1);
    QVERIFY(pickLineTime(p, 0, 1) > markerTime);
}

void SyntheticPageTest::tuningPageMarksTheTuningThickness() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    SyntheticPage& p = page(h);
    // The button sets TuningShown and stays checked, and the wedge chart appears.
    p.tuningButton()->click();
    QVERIFY(h.workspace().Synthetic.TuningShown);
    QVERIFY(p.tuningButton()->isChecked());
    QVERIFY(p.wedgeChart()->isVisible());
    const SyntheticTuning tuning = ComputeTuning(h.workspace());
    QVERIFY(tuning.wedge);
    auto* label = qobject_cast<QCPItemText*>(p.tuningChart()->item(1));
    QVERIFY(label);
    // The label gives the tuning thickness, converted from seconds to ms with one decimal: 0.0123
    // s reads "Tuning 12.3 ms".
    QVERIFY2(
        label->text().startsWith(QStringLiteral("Tuning %1 ms").arg(tuning.wedge->tuningThickness * 1000, 0, 'f', 1)),
        qPrintable(label->text()));
    // The tuning angle goes through editingFinished like the other boxes. The label's ending then
    // follows the stored angle.
    p.tuningAngleBox()->setValue(20);
    emit p.tuningAngleBox()->editingFinished();
    QCOMPARE(h.workspace().Synthetic.TuningAngle, 20);
    QVERIFY2(label->text().endsWith(QStringLiteral("at 20\u00b0")), qPrintable(label->text()));
}

void SyntheticPageTest::exportsTheTracesAsText() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("traces.txt"));
    h.prompts().answerSaveFile(path);
    // Writes a header line, then one section per case headed by its name, with columns time_s
    // followed by one column per angle, 0deg and 3deg first.
    page(h).exportTraces();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("# Synthetic angle gathers, window ")));
    QVERIFY(text.contains(QStringLiteral("\n# In situ\ntime_s\t0deg\t3deg")));
    QVERIFY(text.contains(QStringLiteral("\n# Blocked\n")));
}

void SyntheticPageTest::exportsTheLogGatherAsSegy() {
    Harness h;
    QVERIFY(openExample(h));
    showPage(h);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gather.sgy"));
    h.prompts().answerSaveFile(path);
    page(h).segyButton()->click();
    QCOMPARE(h.prompts().errors(), QStringList());
    // 3,600 bytes of headers, then per angle a 240-byte header and 4-byte samples.
    const SyntheticGathers gathers = ComputeSyntheticGathers(h.workspace());
    const qint64 samples = static_cast<qint64>(gathers.log.gather->times.size());
    // 16 traces, one per angle. For 1000 samples: 3600 + 16 × (240 + 4000) = 71440 bytes.
    QCOMPARE(QFileInfo(path).size(), 3600 + 16 * (240 + 4 * samples));
}

QTEST_MAIN(SyntheticPageTest)
#include "test_synthetic_page.moc"
