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
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "core/workspace/synthetic_gathers.h"
#include "core/workspace/workspace.h"
#include "support/harness.h"
#include "ui/charts/avo_charts.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"
#include "ui/synthetic/synthetic_page.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

SyntheticPage& page(Harness& h) {
    return *h.window().syntheticPage();
}

void showPage(Harness& h) {
    h.window().resultCharts()->pageControl()->setCurrentIndex(SyntheticPage::kPageIndex);
}

bool openExample(Harness& h) {
    return h.showWindow() &&
           h.window().projects()->openProject(QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.brimel"));
}

void type(QDoubleSpinBox* box, double value) {
    box->setValue(value);
    emit box->editingFinished();
}

// The time (ms) a pick line of gather chart `chart` is drawn at.
double pickLineTime(SyntheticPage& p, int chart, int pick) {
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
    void frequencyChangeRedrawsAndUndoes();
    void refusedFrequencyPutsTheBoxBack();
    void enterOnARefusedValueWarnsOnce_data();
    void enterOnARefusedValueWarnsOnce();
    void badWaveletFileIsAPlainWarning();
    void pickDropRedrawsTheGathers();
    void tuningPageMarksTheTuningThickness();
    void exportsTheTracesAsText();
    void exportsTheLogGatherAsSegy();
};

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
    h.window().resize(830, 722);
    QTabWidget* pages = h.window().resultCharts()->pageControl();
    QTabBar* bar = pages->tabBar();
    QTRY_COMPARE(h.window().width(), 830);
    QCOMPARE(pages->count(), 3);
    for (int i = 0; i < pages->count(); ++i) {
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
    double peakAt = 0, peak = 0;
    for (const QCPGraphData& point : *spectrum->data())
        if (point.value > peak) {
            peak = point.value;
            peakAt = point.key;
        }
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
    QCOMPARE(h.workspace().Synthetic.RickerFrequency, 25.0);
    QCOMPARE(page(h).frequencyBox()->value(), 25.0);
}

void SyntheticPageTest::enterOnARefusedValueWarnsOnce_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("frequency") << QStringLiteral("SyntheticFrequency") << 500.0 << QStringLiteral("Nyquist");
    QTest::newRow("dt") << QStringLiteral("SyntheticDt") << 0.0 << QStringLiteral("sample interval");
    QTest::newRow("length") << QStringLiteral("SyntheticLength") << -1.0 << QStringLiteral("wavelet length");
    QTest::newRow("angle step") << QStringLiteral("SyntheticAngleStep") << 0.0 << QStringLiteral("angle step");
    QTest::newRow("margin") << QStringLiteral("SyntheticMarginAbove") << -1.0 << QStringLiteral("margin above");
    QTest::newRow("scale") << QStringLiteral("SyntheticScale") << 0.0 << QStringLiteral("scale");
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
    h.prompts().whileWarningShown([edited] {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(edited, &out);
    });
    if (auto* whole = qobject_cast<QSpinBox*>(edited))
        whole->setValue(static_cast<int>(typed));
    else
        qobject_cast<QDoubleSpinBox*>(edited)->setValue(typed);
    QTest::keyClick(edited, Qt::Key_Return);
    QCOMPARE(h.prompts().warnings().size(), 1);
    QVERIFY2(h.prompts().warnings()[0].contains(said), qPrintable(h.prompts().warnings()[0]));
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
    file.write(QByteArray("0 1\n0.001 0.5\0x\n", 16));
    file.close();
    h.prompts().answerOpenFile(path);
    page(h).findChild<QPushButton*>(QStringLiteral("SyntheticWaveletFile"))->click();
    QVERIFY(h.prompts().errors().isEmpty());
    QCOMPARE(h.prompts().warnings(),
             QStringList(path + QStringLiteral(", line 2, field 2: \"0.5\\x00x\" is an invalid float")));
    QVERIFY(!h.workspace().Synthetic.FileWavelet);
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
    p.tuningButton()->click();
    QVERIFY(h.workspace().Synthetic.TuningShown);
    QVERIFY(p.tuningButton()->isChecked());
    QVERIFY(p.wedgeChart()->isVisible());
    const SyntheticTuning tuning = ComputeTuning(h.workspace());
    QVERIFY(tuning.wedge);
    auto* label = qobject_cast<QCPItemText*>(p.tuningChart()->item(1));
    QVERIFY(label);
    QVERIFY2(
        label->text().startsWith(QStringLiteral("Tuning %1 ms").arg(tuning.wedge->tuningThickness * 1000, 0, 'f', 1)),
        qPrintable(label->text()));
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
    QCOMPARE(QFileInfo(path).size(), 3600 + 16 * (240 + 4 * samples));
}

QTEST_MAIN(SyntheticPageTest)
#include "test_synthetic_page.moc"
