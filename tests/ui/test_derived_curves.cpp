// "Predict Vs..." and "Impedance curves..." driven as a user would: OK adds
// the curve as one step (undo takes it away, redo brings it back), a refusal
// is told and changes nothing, and a saved project keeps curve and form.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <qcustomplot.h>

#include <cmath>

#include "core/wells/curve_names.h"
#include "core/wells/log_file.h"
#include "core/workspace/commands/command.h"
#include "support/harness.h"
#include "ui/derived/impedance_curves_dialog.h"
#include "ui/derived/predict_vs_dialog.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Tests the Predict Vs and Impedance curves dialogs against a Harness that holds the fixture well,
// setting controls by object name and clicking OK as a user would. A successful run must add one
// curve at the end of the well's curve list, record its form in the workspace's Shear or
// Impedance, and leave a single undo step named after the action, which undo and redo reverse and
// restore. Refusals are checked with a Snapshot of curve names, chosen Vs and undo label taken
// before the dialog, plus exactly one warning whose text the dialog's note repeats. Saving and
// reopening a project, exporting LAS, the log panel buttons and an optional real well named by
// BRIMEL_REAL_WELL complete the set.
void loadFixture(Harness& harness) {
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
}

template <class Widget>
Widget* child(QWidget* dialog, const char* name) {
    // Object names are matched exactly; a miss ends the run with the control's name rather than
    // failing later on null.
    auto* found = dialog->findChild<Widget*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

void choose(QWidget* dialog, const char* list, int value) {
    auto* box = child<QComboBox>(dialog, list);
    // Selects the entry whose item data equals the value, an enum's integer, not a row number; a
    // value not in the list gives -1, which leaves no entry selected.
    box->setCurrentIndex(box->findData(value));
}

void type(QWidget* dialog, const char* field, const QString& text) {
    child<QLineEdit>(dialog, field)->setText(text);
}

void chooseCurve(QWidget* dialog, const char* list, const char* mnemonic, const Workspace& ws) {
    // Curve lists carry the full curve name as item data, so the mnemonic is resolved to an index
    // in CurveNames and then to that name; a mnemonic the well lacks makes at() throw.
    auto* box = child<QComboBox>(dialog, list);
    const int index = FindCurveByMnemonic(ws.CurveNames, mnemonic);
    box->setCurrentIndex(box->findData(QString::fromStdString(ws.CurveNames.at(static_cast<std::size_t>(index)))));
}

void clickOk(QWidget* dialog) {
    child<QPushButton>(dialog, "OkButton")->click();
}

// With BRIMEL_SHOTS set to a folder, the dialogs and the window are saved
// there as pictures, to look at as a person would.
void shoot(QWidget* widget, const char* name) {
    // Without the variable the function returns at once, so tests run the same whether or not
    // pictures are wanted; processEvents lets the shown widget lay out and paint before it is
    // grabbed.
    const QString folder = qEnvironmentVariable("BRIMEL_SHOTS");
    if (folder.isEmpty()) return;
    widget->show();
    QCoreApplication::processEvents();
    widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A negative result means the well has no curve with that mnemonic, which the real-well test uses
// to skip.
int curveIndex(const Workspace& ws, const char* mnemonic) {
    return FindCurveByMnemonic(ws.CurveNames, mnemonic);
}

// The well, the choices and the history as they stand, to compare after a refusal.
struct Snapshot {
    // The whole list, so an added or renamed curve shows up as a difference.
    std::vector<std::string> names;
    // ChosenCurve[1] is the chosen Vs, as the undo checks against kVs show.
    int vs = -1;
    // The undo label shows an extra history step even when the curves end up unchanged.
    std::string undoLabel;
    explicit Snapshot(Harness& h)
        : names(h.workspace().CurveNames),
          vs(h.workspace().ChosenCurve[1]),
          undoLabel(h.session().document().undoLabel()) {}
    bool operator==(const Snapshot& o) const { return names == o.names && vs == o.vs && undoLabel == o.undoLabel; }
};

} // namespace

class DerivedCurvesTest : public QObject {
    Q_OBJECT
private slots:
    void predictVsIsOneStep_data();
    void predictVsIsOneStep();
    void predictVsRefusalChangesNothing_data();
    void predictVsRefusalChangesNothing();
    void impedanceCurveIsOneStep_data();
    void impedanceCurveIsOneStep();
    void impedanceRefusalChangesNothing_data();
    void impedanceRefusalChangesNothing();
    void sweepMarksTheBestChiAndUsesIt();
    void projectKeepsCurvesAndForms();
    void panelButtonsOpenTheDialogs();
    void realWellWithoutShearLog();
};

void DerivedCurvesTest::predictVsIsOneStep_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("expectedAt1000"); // Vp 2900 m/s at 1000 m
    // Sandstone: 0.80416 * 2.9 - 0.85588 km/s; mudrock (2900 - 1360) / 1.16.
    QTest::addRow("gc sandstone") << static_cast<int>(ShearMethod::GreenbergCastagna) << 1476.184;
    // Mudrock gives 1540 / 1.16 = 1327.59 m/s; the sandstone row's 1476.184 is 2.332064 - 0.85588
    // km/s, times 1000.
    QTest::addRow("mudrock") << static_cast<int>(ShearMethod::Mudrock) << (2900.0 - 1360.0) / 1.16;
    // The Line row uses the typed a and b: 0.5 x 2900 - 10 = 1440 m/s.
    QTest::addRow("line 0.5, -10") << static_cast<int>(ShearMethod::Line) << 1440.0;
}

void DerivedCurvesTest::predictVsIsOneStep() {
    QFETCH(int, method);
    QFETCH(double, expectedAt1000);
    Harness harness;
    loadFixture(harness);
    const Workspace& ws = harness.workspace();
    const std::size_t before = ws.CurveNames.size();
    PredictVsDialog dialog(harness.session().document(), harness.prompts());
    choose(&dialog, "MethodList", method);
    // The line coefficients are typed for every row, but only the Line method uses them.
    type(&dialog, "LineAEdit", QStringLiteral("0.5"));
    type(&dialog, "LineBEdit", QStringLiteral("-10"));
    // The note is refreshed from the typed fields before it is read, before anything is applied.
    dialog.refreshNote();
    if (method == static_cast<int>(ShearMethod::Line)) shoot(&dialog, "predict-vs");
    // The fixture has a measured Vs: the note compares the two.
    QVERIFY2(dialog.note().contains(QStringLiteral("RMS difference from the measured Vs")), qPrintable(dialog.note()));
    clickOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(harness.prompts().warnings(), QStringList());
    if (method == static_cast<int>(ShearMethod::GreenbergCastagna)) shoot(&harness.window(), "window-vs-pred");

    const int added = curveIndex(ws, "VS_PRED");
    // The new curve takes the old list size as its index, so it is appended, and it becomes the
    // chosen Vs.
    QCOMPARE(added, static_cast<int>(before));
    QCOMPARE(ws.ChosenCurve[1], added);
    // Sample 0 is the 1000 m sample, checked to within 1e-6 m/s.
    QVERIFY(std::abs(ws.LogCurves[added][0] - expectedAt1000) < 1e-6);
    // Only the first seven characters are compared, the mnemonic, since the list entry may carry
    // more text after it.
    QCOMPARE(harness.window().logPanel()->curveList(CurveRole::Vs)->currentText().left(7), QStringLiteral("VS_PRED"));
    QCOMPARE(harness.session().document().undoLabel(), std::string("Predict Vs"));

    // One undo removes the curve, restores the measured Vs choice and clears the stored shear
    // form.
    harness.session().document().undo();
    QCOMPARE(ws.CurveNames.size(), before);
    QCOMPARE(ws.ChosenCurve[1], static_cast<int>(kVs));
    QVERIFY(!ws.Shear);
    QCOMPARE(harness.window().logPanel()->curveList(CurveRole::Vs)->count(), static_cast<int>(before));
    // Redo puts the curve back at the same index with the method recorded.
    harness.session().document().redo();
    QCOMPARE(curveIndex(ws, "VS_PRED"), added);
    QCOMPARE(ws.ChosenCurve[1], added);
    QVERIFY(ws.Shear && static_cast<int>(ws.Shear->method) == method);
}

void DerivedCurvesTest::predictVsRefusalChangesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lithology");
    const int gc = static_cast<int>(ShearMethod::GreenbergCastagna), line = static_cast<int>(ShearMethod::Line);
    const int fractions = static_cast<int>(LithologySource::Fractions);
    QTest::addRow("fractions add up to 1.2") << "ShaleEdit"
                                             << "0.2" << gc << "add up to 1.2" << fractions;
    QTest::addRow("negative fraction") << "LimestoneEdit"
                                       << "-0.1" << gc << "limestone fraction -0.1" << fractions;
    // The message must name 1010, the top of the 1010 to 1080 m interval the test sets.
    QTest::addRow("line gives no positive Vs") << "LineBEdit"
                                               << "-5000" << line << "at depth 1010" << fractions;
    QTest::addRow("line a is no number") << "LineAEdit"
                                         << "x" << line << "Line a: \"x\"" << fractions;
    // Top 1090 overrides the common 1010 while the base stays at 1080.
    QTest::addRow("top below base") << "TopEdit"
                                    << "1090" << gc << "the top 1090 is below the base 1080" << fractions;
    // GR shale equal to GR clean, both 3000, is refused; only this row uses the gamma-ray
    // lithology source.
    QTest::addRow("GR shale at GR clean")
        << "GrShaleEdit"
        << "3000" << gc << "GR shale 3000 is not above GR clean 3000" << static_cast<int>(LithologySource::GammaRay);
}

void DerivedCurvesTest::predictVsRefusalChangesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, method);
    QFETCH(QString, message);
    QFETCH(int, lithology);
    Harness harness;
    loadFixture(harness);
    const Snapshot before(harness);
    PredictVsDialog dialog(harness.session().document(), harness.prompts());
    choose(&dialog, "MethodList", method);
    choose(&dialog, "LithologyList", lithology);
    chooseCurve(&dialog, "GammaCurveList", "VP", harness.workspace()); // a stand-in for a gamma ray
    // Every row starts from the same form: GR clean 3000 and depths 1010 to 1080 m; the row's
    // field is typed last, so it overrides one of these.
    type(&dialog, "GrCleanEdit", QStringLiteral("3000"));
    choose(&dialog, "IntervalList", static_cast<int>(CurveInterval::Depths));
    type(&dialog, "TopEdit", QStringLiteral("1010"));
    type(&dialog, "BaseEdit", QStringLiteral("1080"));
    type(&dialog, field.toLatin1().constData(), text);
    clickOk(&dialog);
    // Exactly one warning, matched without regard to case.
    QCOMPARE(harness.prompts().warnings().size(), 1);
    QVERIFY2(harness.prompts().warnings()[0].contains(message, Qt::CaseInsensitive),
             qPrintable(harness.prompts().warnings()[0]));
    // The dialog's note repeats the same message.
    QVERIFY(dialog.note().contains(message, Qt::CaseInsensitive));
    // Names, chosen Vs and undo label are all unchanged, and no shear form is stored.
    QVERIFY(Snapshot(harness) == before);
    QVERIFY(!harness.workspace().Shear);
}

void DerivedCurvesTest::impedanceCurveIsOneStep_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("mnemonic");
    // The mnemonic rounds the angle to a whole number and writes a negative sign as M, so -51.3
    // becomes EEI_M51.
    QTest::addRow("EEI -51.3") << static_cast<int>(ImpedanceKind::Eei) << "-51.3"
                               << "EEI_M51";
    QTest::addRow("EEI 20") << static_cast<int>(ImpedanceKind::Eei) << "20"
                            << "EEI_20";
    QTest::addRow("EI 30") << static_cast<int>(ImpedanceKind::Ei) << "30"
                           << "EI_30";
    QTest::addRow("EEI at -90") << static_cast<int>(ImpedanceKind::Eei) << "-90"
                                << "EEI_M90";
    QTest::addRow("EEI at 90") << static_cast<int>(ImpedanceKind::Eei) << "90"
                               << "EEI_90";
    // 59.9 rounds to 60 in the name even though 60 itself is refused for EI below.
    QTest::addRow("EI just below 60") << static_cast<int>(ImpedanceKind::Ei) << "59.9"
                                      << "EI_60";
}

void DerivedCurvesTest::impedanceCurveIsOneStep() {
    QFETCH(int, kind);
    QFETCH(QString, angle);
    QFETCH(QString, mnemonic);
    Harness harness;
    loadFixture(harness);
    const Workspace& ws = harness.workspace();
    const std::size_t before = ws.CurveNames.size();
    ImpedanceCurvesDialog dialog(harness.session().document(), harness.prompts());
    choose(&dialog, "KindList", kind);
    type(&dialog, "AngleEdit", angle);
    // Normalisers and K are typed, so the exact text recorded in the curve name can be checked.
    type(&dialog, "Vp0Edit", QStringLiteral("2800"));
    type(&dialog, "Vs0Edit", QStringLiteral("1400"));
    type(&dialog, "Rho0Edit", QStringLiteral("2.2"));
    type(&dialog, "KEdit", QStringLiteral("0.25"));
    clickOk(&dialog);
    QCOMPARE(harness.prompts().warnings(), QStringList());
    const int added = curveIndex(ws, mnemonic.toLatin1().constData());
    // The new curve is appended at the old list size.
    QCOMPARE(added, static_cast<int>(before));
    QVERIFY2(ws.CurveNames[added].find("normalised by Vp0 2800 m/s, Vs0 1400 m/s, rho0 2.2 g/cc, K 0.25") !=
                 std::string::npos,
             ws.CurveNames[added].c_str());
    // At 1000 m: Vp 2900, Vs 1425, density 2.45; EEI(0) would be their AI.
    QVERIFY(ws.LogCurves[added][0] > 0);
    // The undo label carries the mnemonic between "Add" and "Curve".
    QCOMPARE(harness.session().document().undoLabel(), "Add " + mnemonic.toStdString() + " Curve");
    harness.session().document().undo();
    QCOMPARE(ws.CurveNames.size(), before);
    // Undo also clears the stored impedance form.
    QVERIFY(!ws.Impedance);
    harness.session().document().redo();
    QCOMPARE(curveIndex(ws, mnemonic.toLatin1().constData()), added);
    // Redo restores the form with the typed K.
    QVERIFY(ws.Impedance && ws.Impedance->k == 0.25);
}

void DerivedCurvesTest::impedanceRefusalChangesNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const int eei = static_cast<int>(ImpedanceKind::Eei), ei = static_cast<int>(ImpedanceKind::Ei);
    // Chi may reach -90 and 90, which the one-step rows accept, so 90.5 and -90.5 fail.
    QTest::addRow("chi 90.5") << eei << "AngleEdit"
                              << "90.5"
                              << "Chi 90.5 is outside [-90, 90]";
    QTest::addRow("chi -90.5") << eei << "AngleEdit"
                               << "-90.5"
                               << "Chi -90.5 is outside [-90, 90]";
    // Theta's range is half open: 60 fails while 59.9 is accepted above.
    QTest::addRow("theta 60") << ei << "AngleEdit"
                              << "60"
                              << "Theta 60 is outside [0, 60)";
    // K must lie strictly between 0 and 1, so both 0 and 1 are refused.
    QTest::addRow("K 1") << eei << "KEdit"
                         << "1"
                         << "K 1 is outside (0, 1)";
    QTest::addRow("K 0") << eei << "KEdit"
                         << "0"
                         << "K 0 is outside (0, 1)";
    QTest::addRow("Vp0 0") << eei << "Vp0Edit"
                           << "0"
                           << "normaliser Vp0 0 is not above 0";
    // A non-number gets a parse message naming the field and quoting the text.
    QTest::addRow("rho0 no number") << eei << "Rho0Edit"
                                    << "abc"
                                    << "rho0: \"abc\" is an invalid float";
}

void DerivedCurvesTest::impedanceRefusalChangesNothing() {
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Harness harness;
    loadFixture(harness);
    const Snapshot before(harness);
    ImpedanceCurvesDialog dialog(harness.session().document(), harness.prompts());
    choose(&dialog, "KindList", kind);
    // A valid angle is typed first so that only the row's field can cause the refusal; the
    // AngleEdit rows overwrite it.
    type(&dialog, "AngleEdit", QStringLiteral("20"));
    type(&dialog, field.toLatin1().constData(), text);
    clickOk(&dialog);
    QCOMPARE(harness.prompts().warnings().size(), 1);
    QVERIFY2(harness.prompts().warnings()[0].contains(message, Qt::CaseInsensitive),
             qPrintable(harness.prompts().warnings()[0]));
    QVERIFY(Snapshot(harness) == before);
    QVERIFY(!harness.workspace().Impedance);
}

void DerivedCurvesTest::sweepMarksTheBestChiAndUsesIt() {
    Harness harness;
    loadFixture(harness);
    const Workspace& ws = harness.workspace();
    ImpedanceCurvesDialog dialog(harness.session().document(), harness.prompts());
    QVERIFY(!child<QPushButton>(&dialog, "UseChiButton")->isEnabled()); // no target yet
    // Choosing a target runs the sweep at once, with no other button pressed.
    chooseCurve(&dialog, "TargetList", "DT", ws);
    QVERIFY(dialog.sweep());
    shoot(&dialog, "impedance-curves");
    const ChiSweep& sweep = *dialog.sweep();
    // 181 sweep points, and the chart's first graph must hold the same number; the second graph
    // holds the best chi alone.
    QCOMPARE(sweep.points.size(), std::size_t(181));
    QCOMPARE(dialog.sweepChart()->graph(0)->data()->size(), 181);
    QCOMPARE(dialog.sweepChart()->graph(1)->data()->size(), 1);
    QCOMPARE(dialog.sweepChart()->graph(1)->data()->at(0)->key, sweep.best.chi);
    // The best point has the largest absolute correlation of the whole sweep.
    for (const ChiCorrelation& point : sweep.points) QVERIFY(std::abs(point.r) <= std::abs(sweep.best.r));
    // Use chi adds an EEI curve at the best chi, named by EeiCurveName, as one undo step.
    child<QPushButton>(&dialog, "UseChiButton")->click();
    QCOMPARE(harness.prompts().warnings(), QStringList());
    const std::string name = EeiCurveName(sweep.best.chi);
    QVERIFY2(curveIndex(ws, name.c_str()) > 0, name.c_str());
    QCOMPARE(ws.Impedance->angle, sweep.best.chi);
    QCOMPARE(harness.session().document().undoLabel(), "Add " + name + " Curve");

    // A target of one value has no correlation: said beside the chart, no button.
    ImpedanceCurvesDialog again(harness.session().document(), harness.prompts());
    // Top and base of 1000 and 1001 m, with the interval then set to depths, narrow the target;
    // choosing the target last makes the sweep run over that interval.
    type(&again, "TopEdit", QStringLiteral("1000"));
    type(&again, "BaseEdit", QStringLiteral("1001"));
    choose(&again, "IntervalList", static_cast<int>(CurveInterval::Depths));
    chooseCurve(&again, "TargetList", "DT", ws);
    QVERIFY(!again.sweep());
    QVERIFY(!child<QPushButton>(&again, "UseChiButton")->isEnabled());
    QVERIFY2(!child<QLabel>(&again, "BestLabel")->text().isEmpty(), "the refusal is shown");
}

void DerivedCurvesTest::projectKeepsCurvesAndForms() {
    QTemporaryDir folder;
    // Both files live in a temporary folder that is removed with it.
    const QString project = folder.filePath(QStringLiteral("derived.brimel"));
    const QString las = folder.filePath(QStringLiteral("derived.las"));
    Harness first;
    loadFixture(first);
    {
        PredictVsDialog dialog(first.session().document(), first.prompts());
        // Line method with a 0.45 and b 120, over depths 1010 to 1090 m.
        choose(&dialog, "MethodList", static_cast<int>(ShearMethod::Line));
        type(&dialog, "LineAEdit", QStringLiteral("0.45"));
        type(&dialog, "LineBEdit", QStringLiteral("120"));
        choose(&dialog, "IntervalList", static_cast<int>(CurveInterval::Depths));
        type(&dialog, "TopEdit", QStringLiteral("1010"));
        type(&dialog, "BaseEdit", QStringLiteral("1090"));
        clickOk(&dialog);
    }
    {
        ImpedanceCurvesDialog dialog(first.session().document(), first.prompts());
        // Impedance at chi -51.3 with K 0.23 and the normalisers left empty.
        type(&dialog, "AngleEdit", QStringLiteral("-51.3"));
        type(&dialog, "KEdit", QStringLiteral("0.23"));
        clickOk(&dialog);
    }
    QCOMPARE(first.prompts().warnings(), QStringList());
    // Each save answer is set before the action that asks for a file name.
    first.prompts().answerSaveFile(project);
    first.window().logPanel()->projectButton()->click();
    first.prompts().answerSaveFile(las);
    first.window().findChild<QAction*>(QStringLiteral("ExportWellLas"))->trigger();

    const Workspace& a = first.workspace();
    Harness second;
    // A second harness opens the saved project and shares nothing with the first.
    QVERIFY(second.window().projects()->openProject(project));
    const Workspace& b = second.workspace();
    // Curve names, values, the chosen Vs and both forms must match the first session.
    QVERIFY(b.CurveNames == a.CurveNames);
    QVERIFY(b.LogCurves == a.LogCurves);
    QCOMPARE(b.ChosenCurve[1], curveIndex(b, "VS_PRED"));
    QVERIFY(b.Shear && *b.Shear == *a.Shear);
    QVERIFY(b.Impedance && *b.Impedance == *a.Impedance);
    // The reopened dialogs show the forms as they were applied.
    PredictVsDialog shear(second.session().document(), second.prompts());
    QCOMPARE(child<QComboBox>(&shear, "MethodList")->currentData().toInt(), static_cast<int>(ShearMethod::Line));
    QCOMPARE(child<QLineEdit>(&shear, "LineAEdit")->text(), QStringLiteral("0.45"));
    QCOMPARE(child<QLineEdit>(&shear, "TopEdit")->text(), QStringLiteral("1010"));
    ImpedanceCurvesDialog impedance(second.session().document(), second.prompts());
    QCOMPARE(child<QLineEdit>(&impedance, "AngleEdit")->text(), QStringLiteral("-51.3"));
    QCOMPARE(child<QLineEdit>(&impedance, "KEdit")->text(), QStringLiteral("0.23"));
    QVERIFY(child<QLineEdit>(&impedance, "Vp0Edit")->text().isEmpty()); // the mean, not typed

    // The exported well reads back with both curves and their values.
    const LogData read = LoadLasFile(QFile::encodeName(las).toStdString());
    QCOMPARE(read.curves.size(), a.LogCurves.size());
    for (const char* mnemonic : {"VS_PRED", "EEI_M51"}) {
        const int c = curveIndex(a, mnemonic);
        QVERIFY2(read.curves[static_cast<std::size_t>(c)] == a.LogCurves[static_cast<std::size_t>(c)], mnemonic);
    }
}

void DerivedCurvesTest::panelButtonsOpenTheDialogs() {
    Harness harness;
    LogPanel* panel = harness.window().logPanel();
    // Without a well there is nothing to derive from: said, nothing opens.
    panel->predictVsButton()->click();
    panel->impedanceButton()->click();
    // One warning per button, with the first worded exactly.
    QCOMPARE(harness.prompts().warnings().size(), 2);
    QCOMPARE(harness.prompts().warnings()[0], QStringLiteral("Load a well first"));
    // The tooltips carry the dialogs' titles.
    QCOMPARE(panel->predictVsButton()->toolTip(), QStringLiteral("Predict Vs..."));
    QCOMPARE(panel->impedanceButton()->toolTip(), QStringLiteral("Impedance curves..."));
}

// A real well with a compressional sonic and gamma rays but no shear log
// (BRIMEL_REAL_WELL: the Kansas well of the shared data, whose density DLDN
// is missing at every sample): Vs predicted from the gamma ray's shale
// fraction and chosen; the impedance dialog says why it has nothing to show.
void DerivedCurvesTest::realWellWithoutShearLog() {
    const QString path = qEnvironmentVariable("BRIMEL_REAL_WELL");
    // QSKIP marks the test skipped, not failed, when the variable is unset or a needed curve is
    // missing.
    if (path.isEmpty()) QSKIP("BRIMEL_REAL_WELL names no well file");
    Harness harness;
    harness.load(path);
    const Workspace& ws = harness.workspace();
    QVERIFY(ws.SampleCount > 0);
    const int sonic = curveIndex(ws, "ACTC"), density = curveIndex(ws, "DLDN"), gamma = curveIndex(ws, "IDGR");
    if (sonic < 0 || density < 0 || gamma < 0) QSKIP("the well lacks ACTC, DLDN or IDGR");
    // The sonic becomes Vp after conversion, and DLDN is chosen as density even though the
    // impedance dialog later reports on it.
    harness.chooseCurve(CurveRole::Vp, sonic);
    command::ConvertCurveUnits(harness.session().document(), CurveRole::Vp, 0, 0); // us/ft to m/s
    harness.chooseCurve(CurveRole::Den, density);
    QVERIFY(harness.showWindow());
    PredictVsDialog dialog(harness.session().document(), harness.prompts(), &harness.window());
    choose(&dialog, "LithologyList", static_cast<int>(LithologySource::GammaRay));
    chooseCurve(&dialog, "GammaCurveList", "IDGR", ws);
    shoot(&dialog, "real-predict-vs");
    clickOk(&dialog);
    // Any warning fails the test, and all of them are shown joined by line breaks.
    QVERIFY2(harness.prompts().warnings().isEmpty(), qPrintable(harness.prompts().warnings().join('\n')));
    QCOMPARE(ws.ChosenCurve[1], curveIndex(ws, "VS_PRED"));
    // With Vp, density and the predicted Vs chosen, every role has a curve.
    QVERIFY(ws.AllChosen());
    QVERIFY(dialog.note().startsWith(QStringLiteral("Predicted ")));
    shoot(&harness.window(), "real-window");

    ImpedanceCurvesDialog impedance(harness.session().document(), harness.prompts(), &harness.window());
    // With IDGR as the target the sweep must be refused, the reason shown must mention density,
    // and Use chi must stay disabled.
    chooseCurve(&impedance, "TargetList", "IDGR", ws);
    shoot(&impedance, "real-impedance");
    QVERIFY(!impedance.sweep());
    QVERIFY2(child<QLabel>(&impedance, "BestLabel")->text().contains(QStringLiteral("density")),
             qPrintable(child<QLabel>(&impedance, "BestLabel")->text()));
    QVERIFY(!child<QPushButton>(&impedance, "UseChiButton")->isEnabled());
}

QTEST_MAIN(DerivedCurvesTest)
#include "test_derived_curves.moc"
