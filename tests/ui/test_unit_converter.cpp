// The Unit Converter window alone (codes, message) and in the journey of
// converting a sonic curve from the main window.
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "support/harness.h"
#include "ui/dialogs/unit_converter_dialog.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Answers the converter that the next button press opens: picks the units
// (-1 leaves From empty) and presses OK or Cancel.
void answerConverter(int from, int to, bool ok) {
    QTimer::singleShot(0, [from, to, ok] {
        auto* dialog = qobject_cast<UnitConverterDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->fromList()->setCurrentIndex(from);
        dialog->toList()->setCurrentIndex(to);
        (ok ? dialog->okButton() : dialog->cancelButton())->click();
    });
}

double firstSonicSample(Harness& harness) { return harness.workspace().LogCurves[kSonic][0]; }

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
};

void UnitConverterTest::startState() {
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
    QCOMPARE(dialog.unitCode(), std::optional<int>(code));
    QCOMPARE(prompts.messages(), QStringList());
}

void UnitConverterTest::okWithoutFromUnitShowsMessage() {
    ScriptedPrompts prompts;
    UnitConverterDialog dialog(prompts);
    dialog.okButton()->click();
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
    QTest::addRow("us/ft to m/s") << 0 << 0 << true << 3048.0 << QStringList();
    QTest::addRow("us/ft to ft/s") << 0 << 1 << true << 10000.0 << QStringList();
    QTest::addRow("cancel") << 0 << 0 << false << 100.0 << QStringList();
    QTest::addRow("no From unit") << -1 << 0 << true << 100.0 << QStringList({"Please Add Input Unit!"});
    QTest::addRow("m/s to m/s") << 4 << 0 << true << 100.0 << QStringList();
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

    answerConverter(from, to, ok);
    window.findChild<QToolButton*>("SpeedButton2")->click();
    QCOMPARE(firstSonicSample(harness), expected);
    QCOMPARE(harness.prompts().messages(), messages);
    QCOMPARE(harness.workspace().VpUnitCode, 7);
    QVERIFY(window.findChildren<UnitConverterDialog*>().isEmpty()); // destroyed after use
    DepthTrack* pTrack = window.findChild<DepthTrack*>("Chart1");
    QCOMPARE(pTrack->curve()->data()->findBegin(1000, false)->value, expected);
    QVERIFY(pTrack->xAxis->range().contains(expected));

    // Choosing another curve and the sonic again never converts a second time.
    harness.chooseCurve(CurveRole::Vp, kVp);
    harness.chooseCurve(CurveRole::Vp, kSonic);
    QCOMPARE(firstSonicSample(harness), expected);
    QCOMPARE(pTrack->curve()->data()->findBegin(1000, false)->value, expected);
}

void UnitConverterTest::vsButtonNeverTouchesVp() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kSonic);
    harness.chooseCurve(CurveRole::Vs, kVs);
    const double vs = harness.workspace().LogCurves[kVs][0];
    answerConverter(3, 0, true); // km/s to m/s
    harness.window().findChild<QToolButton*>("SpeedButton3")->click();
    QCOMPARE(firstSonicSample(harness), 100.0);
    QCOMPARE(harness.workspace().LogCurves[kVs][0], vs * 1000);
    QCOMPARE(harness.workspace().VsUnitCode, 7);
}

QTEST_MAIN(UnitConverterTest)
#include "test_unit_converter.moc"
