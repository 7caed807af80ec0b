// The Unit Converter window alone (codes, message) and in the journey of
// converting a sonic curve from the main window.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "support/harness.h"
#include "support/well_files.h"
#include "ui/dialogs/unit_converter_dialog.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/status_line.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Answers the converter that the next button press opens: picks the units
// (-1 leaves From empty) and presses OK or Cancel.
void answerConverter(int from, int to, bool ok) {
    // A zero-delay timer fires once the dialog's modal loop is running, so the dialog can be found
    // as the active modal widget; it must be set up before the click that opens the converter.
    QTimer::singleShot(0, [from, to, ok] {
        auto* dialog = qobject_cast<UnitConverterDialog*>(QApplication::activeModalWidget());
        // A failed QVERIFY here returns only from the lambda, and the test's later checks then
        // show the failure.
        QVERIFY(dialog);
        // Index -1 clears the From list, the case of no input unit.
        dialog->fromList()->setCurrentIndex(from);
        dialog->toList()->setCurrentIndex(to);
        (ok ? dialog->okButton() : dialog->cancelButton())->click();
    });
}

// Closes any converter that opens with Cancel, counting it in `opened`.
void cancelAnyConverter(int& opened) {
    // The count is captured by reference, so the int must outlive the timer; when no converter is
    // modal as the timer fires, nothing is counted or clicked.
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<UnitConverterDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->cancelButton()->click();
        }
    });
}

double firstSonicSample(Harness& harness) {
    // The first sample of the sonic curve; the fixture well stores 100 in us/ft.
    return harness.workspace().LogCurves[kSonic][0];
}

} // namespace

class UnitConverterTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void okStoresCodeOfPair_data();
    void okStoresCodeOfPair();
    void okWithoutFromUnitShowsMessage();
    void sonicConvertedOnceFromMainWindow_data();
    void sonicConvertedOnceFromMainWindow();
    void vsButtonNeverTouchesVp();
    void conversionWithoutSelectionIsRefused();
    void secondConversionIsRefusedAndTheUnitShows();
    void converterOpensWithTheCurvesUnit_data();
    void converterOpensWithTheCurvesUnit();
    void unknownUnitIsAskedWhenChosen_data();
    void unknownUnitIsAskedWhenChosen();
};

void UnitConverterTest::startState() {
    // A new converter has no From unit (index -1) and the first To unit, m/s, chosen; OK is the
    // default button.
    ScriptedPrompts prompts;
    UnitConverterDialog dialog(prompts);
    QCOMPARE(dialog.objectName(), QStringLiteral("Form4"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Unit Converter"));
    QCOMPARE(dialog.size(), QSize(201, 189));
    QComboBox* from = dialog.findChild<QComboBox*>("ComboBox1");
    QComboBox* to = dialog.findChild<QComboBox*>("ComboBox2");
    QCOMPARE(from->currentIndex(), -1);
    QCOMPARE(to->currentIndex(), 0);
    QStringList fromItems, toItems;
    for (int i = 0; i < from->count(); ++i) fromItems << from->itemText(i);
    for (int i = 0; i < to->count(); ++i) toItems << to->itemText(i);
    QCOMPARE(fromItems, QStringList({"us/ft", "us/m", "ft/s", "km/s", "m/s"}));
    QCOMPARE(toItems, QStringList({"m/s", "ft/s"}));
    QVERIFY(dialog.findChild<QPushButton*>("BitBtn1")->isDefault());
    QCOMPARE(dialog.findChild<QPushButton*>("BitBtn2")->text(), QStringLiteral("Cancel"));
}

void UnitConverterTest::okStoresCodeOfPair_data() {
    // Each pair of list indexes maps to a stored code, for example us/ft to m/s gives 0 and m/s to
    // m/s gives 7.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("code");
    QTest::addRow("us/ft to m/s") << 0 << 0 << 0;
    QTest::addRow("us/ft to ft/s") << 0 << 1 << 1;
    QTest::addRow("us/m to ft/s") << 1 << 1 << 8;
    QTest::addRow("ft/s to m/s") << 2 << 0 << 5;
    QTest::addRow("m/s to m/s") << 4 << 0 << 7;
}

void UnitConverterTest::okStoresCodeOfPair() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, code);
    ScriptedPrompts prompts;
    UnitConverterDialog dialog(prompts);
    dialog.fromList()->setCurrentIndex(from);
    dialog.toList()->setCurrentIndex(to);
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.unitCode(), std::optional<VelocityUnitCode>(static_cast<VelocityUnitCode>(code)));
    QCOMPARE(prompts.messages(), QStringList());
}

void UnitConverterTest::okWithoutFromUnitShowsMessage() {
    ScriptedPrompts prompts;
    UnitConverterDialog dialog(prompts);
    dialog.okButton()->click();
    // OK with no From unit shows the message, stores no code, and still closes the dialog as
    // accepted.
    QCOMPARE(prompts.messages(), QStringList({"Please Add Input Unit!"}));
    QCOMPARE(dialog.unitCode(), std::nullopt);
    QCOMPARE(dialog.result(), int(QDialog::Accepted)); // closes with OK after the message
}

void UnitConverterTest::sonicConvertedOnceFromMainWindow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QStringList>("messages");
    // 100 us/ft is 1e6 / 100 = 10000 ft/s, or 10000 × 0.3048 = 3048 m/s; the rows that do not
    // convert keep 100.
    QTest::addRow("us/ft to m/s") << 0 << 0 << true << 3048.0 << QStringList();
    QTest::addRow("us/ft to ft/s") << 0 << 1 << true << 10000.0 << QStringList();
    QTest::addRow("cancel") << 0 << 0 << false << 100.0 << QStringList();
    QTest::addRow("no From unit") << -1 << 0 << true << 100.0 << QStringList({"Please Add Input Unit!"});
    // The file says the sonic is in us/ft: a conversion from m/s is refused.
    QTest::addRow("m/s to m/s") << 4 << 0 << true << 100.0
                                << QStringList({"DT is in us/ft, not in m/s. Choose \"us/ft\" as the From unit."});
}

void UnitConverterTest::sonicConvertedOnceFromMainWindow() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    QFETCH(QStringList, messages);
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kSonic);
    QCOMPARE(firstSonicSample(harness), 100.0);
    MainWindow& window = harness.window();

    // The answer is queued before the click, because the click blocks in the modal dialog until
    // the timer presses OK or Cancel.
    answerConverter(from, to, ok);
    window.findChild<QToolButton*>("SpeedButton2")->click();
    QCOMPARE(firstSonicSample(harness), expected);
    QCOMPARE(harness.prompts().messages(), messages);
    // Whatever the outcome, no unit code is left pending for Vp afterwards.
    QCOMPARE(harness.workspace().PendingUnitCode(CurveRole::Vp), VelocityUnitCode::None);
    QVERIFY(window.findChildren<UnitConverterDialog*>().isEmpty()); // destroyed after use
    DepthTrack* pTrack = window.findChild<DepthTrack*>("Chart1");
    // The depth track draws the sample at depth 1000, the first row, with the converted value
    // inside the axis range.
    QCOMPARE(pTrack->curve()->data()->findBegin(1000, false)->value, expected);
    QVERIFY(pTrack->xAxis->range().contains(expected));

    // Choosing another curve and the sonic again never converts a second time.
    harness.chooseCurve(CurveRole::Vp, kVp);
    harness.chooseCurve(CurveRole::Vp, kSonic);
    QCOMPARE(firstSonicSample(harness), expected);
    QCOMPARE(pTrack->curve()->data()->findBegin(1000, false)->value, expected);
}

void UnitConverterTest::vsButtonNeverTouchesVp() {
    // The Vs button converts only the Vs curve: m/s to ft/s multiplies by 3.28084, and the sonic
    // chosen for Vp stays at 100.
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kSonic);
    harness.chooseCurve(CurveRole::Vs, kVs);
    const double vs = harness.workspace().LogCurves[kVs][0];
    answerConverter(4, 1, true); // m/s, as the file says, to ft/s
    harness.window().findChild<QToolButton*>("SpeedButton3")->click();
    QCOMPARE(firstSonicSample(harness), 100.0);
    QCOMPARE(harness.workspace().LogCurves[kVs][0], vs * 3.28084);
    QCOMPARE(harness.workspace().PendingUnitCode(CurveRole::Vs), VelocityUnitCode::None);
}

void UnitConverterTest::conversionWithoutSelectionIsRefused() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kSonic);
    // Reloading asks whether to save the first well's work, and the queued answer discards it.
    harness.prompts().answerSaveChanges(SaveChoice::Discard); // the first well's work is not kept
    harness.load(fixtureWell()); // the lists lose their selection; the button stays enabled
    QToolButton* convert = harness.window().findChild<QToolButton*>("SpeedButton2");
    QVERIFY(convert->isEnabled());
    int opened = 0;
    // Serves only as a check: if the click opened a converter, the timer would count it and close
    // it.
    cancelAnyConverter(opened);
    convert->click();
    // Runs the pending timer, so the count is settled before it is checked.
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QCOMPARE(harness.prompts().messages(), QStringList({"Choose the Vp curve first"}));
    QCOMPARE(harness.workspace().PendingUnitCode(CurveRole::Vp), VelocityUnitCode::None);
    // The curve chosen next is drawn as the file gives it.
    harness.chooseCurve(CurveRole::Vp, kSonic);
    QCOMPARE(firstSonicSample(harness), 100.0);
}

void UnitConverterTest::secondConversionIsRefusedAndTheUnitShows() {
    // Converting the same pair twice is refused with a message, and the sample stays at 3048; the
    // axis and the curve lists then show the new unit with the file's unit.
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kSonic);
    MainWindow& window = harness.window();
    DepthTrack* pTrack = window.findChild<DepthTrack*>("Chart1");
    QCOMPARE(pTrack->xAxis->label(), QStringLiteral("DT (us/ft)"));
    QCOMPARE(pTrack->yAxis->label(), QStringLiteral("Depth (m)"));

    answerConverter(0, 0, true);
    window.findChild<QToolButton*>("SpeedButton2")->click();
    QCOMPARE(firstSonicSample(harness), 3048.0);
    answerConverter(0, 0, true); // the same pair again
    window.findChild<QToolButton*>("SpeedButton2")->click();
    QCOMPARE(firstSonicSample(harness), 3048.0);
    QCOMPARE(harness.prompts().messages().size(), 1);
    QVERIFY2(harness.prompts().messages().first().startsWith("DT is already in m/s"),
             qPrintable(harness.prompts().messages().first()));

    const QString title = QStringLiteral("DT (m/s, from us/ft)");
    QCOMPARE(pTrack->xAxis->label(), title);
    // The sonic entry is renamed in all three curve lists, not only in the Vp list.
    for (CurveRole role : {CurveRole::Vp, CurveRole::Vs, CurveRole::Den})
        QCOMPARE(window.logPanel()->curveList(role)->itemText(kSonic), title);
    QCOMPARE(window.logPanel()->curveList(CurveRole::Vp)->currentIndex(), int(kSonic));
}

void UnitConverterTest::converterOpensWithTheCurvesUnit_data() {
    // The From unit is preset from the curve's unit in the file; a density unit is no velocity
    // unit, so From opens empty, and the converter was already asked once when the curve was
    // chosen.
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("from");
    QTest::addRow("US/F sonic") << int(kSonic) << "us/ft";
    QTest::addRow("M/S velocity") << int(kVp) << "m/s";
    QTest::addRow("G/C3 density in the Vp list") << int(kDensity) << "";
}

void UnitConverterTest::converterOpensWithTheCurvesUnit() {
    QFETCH(int, curve);
    QFETCH(QString, from);
    Harness harness;
    harness.load(fixtureWell());
    int askedOnChoice = 0;
    if (from.isEmpty()) cancelAnyConverter(askedOnChoice); // a unit Brimel does not know is asked when chosen
    harness.chooseCurve(CurveRole::Vp, curve);
    QCOMPARE(askedOnChoice, from.isEmpty() ? 1 : 0);
    QString shown = QStringLiteral("not opened");
    // Reads the From text the converter opens with, then cancels, so the curve is left as it is.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<UnitConverterDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->fromList()->currentText();
        dialog->cancelButton()->click();
    });
    harness.window().findChild<QToolButton*>("SpeedButton2")->click();
    QCOMPARE(shown, from);
}

// A sonic in a unit Brimel does not know, or without one, is never read as
// m/s unasked: choosing it opens the converter, whose answer converts it;
// Cancel leaves it as it is and the status line says so.
void UnitConverterTest::unknownUnitIsAskedWhenChosen_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("question");
    QTest::newRow("ms/ft, us/ft to m/s") << "ms/ft" << true << 3048.0
                                         << "DT is in \"ms/ft\", a unit Brimel does not know. What unit is it in?";
    QTest::newRow("s/m, cancelled") << "s/m" << false << 100.0
                                    << "DT is in \"s/m\", a unit Brimel does not know. What unit is it in?";
    QTest::newRow("no unit, us/ft to m/s") << "" << true << 3048.0 << "DT has no unit. What unit is it in?";
}

void UnitConverterTest::unknownUnitIsAskedWhenChosen() {
    QFETCH(QString, unit);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    QFETCH(QString, question);
    WellFiles files;
    // A one-curve LAS file whose DT unit comes from the row; an empty unit leaves "DT." with none,
    // and the first sample is 100 at depth 1000.
    const QString path = files.file(QStringLiteral("sonic.las"),
                                    QStringLiteral("~V\n VERS. 2.0 :\n~C\n DEPT.M :\n DT.%1 : sonic\n~A\n1000 100\n"
                                                   "1001 110\n1002 120\n")
                                        .arg(unit));
    Harness harness;
    harness.load(path);
    QString asked;
    // The converter opens while the curve is chosen, so the answer must be queued before choosing
    // it; it always picks us/ft to m/s.
    QTimer::singleShot(0, [&asked, ok] {
        auto* dialog = qobject_cast<UnitConverterDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        asked = dialog->findChild<QLabel*>(QStringLiteral("QuestionLabel"))->text();
        dialog->fromList()->setCurrentIndex(0); // us/ft
        dialog->toList()->setCurrentIndex(0);   // m/s
        (ok ? dialog->okButton() : dialog->cancelButton())->click();
    });
    // Curve 1 is the DT column, the one that LogCurves[1] reads below.
    harness.chooseCurve(CurveRole::Vp, 1);
    QCOMPARE(asked, question);
    // OK converts 100 us/ft to 3048 m/s; Cancel keeps 100.
    QCOMPARE(harness.workspace().LogCurves[1][0], expected);
    if (!ok)
        QVERIFY(harness.window().statusLine()->currentMessage().contains(QStringLiteral("unit unknown")));
    else
        QCOMPARE(harness.workspace().CurveUnitStates[1].current, std::string("m/s"));
}

QTEST_MAIN(UnitConverterTest)
#include "test_unit_converter.moc"
