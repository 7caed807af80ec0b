// Interface Properties (Form2): opening from the list, the values shown, OK
// with its recomputation, the invalid-mean case and the binding to a record.
#include <qcustomplot.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "core/rock/reflectivity.h"
#include "core/workspace/workspace.h"
#include "support/interface_fixture.h"
#include "support/workspace_setup.h"
#include "ui/common/locale_format.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/main/main_window.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/string_grid.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Looks up a control by object name inside the properties dialog. A missing control stops the
// whole run through qFatal, so callers use the pointer without checking it.
template <typename T>
T* control(InterfaceFixture& f, const char* name) {
    T* found = f.properties().findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// Returns the grid of means and standard deviations. cellText and setCellText address it as
// column, then row.
QTableWidget* grid(InterfaceFixture& f) {
    return control<QTableWidget>(f, "StringGrid1");
}

// Emits the list's doubleClicked signal with the row's item directly, skipping the mouse.
// doubleClickOpensTheItemsInterface uses real mouse events instead.
void openProperties(InterfaceFixture& f, int row) {
    emit f.list()->doubleClicked(f.item(row));
}

// BitBtn1 is OK; cancelWritesNothing uses BitBtn2 as Cancel.
void pressOk(InterfaceFixture& f) {
    control<QPushButton>(f, "BitBtn1")->click();
}

// Collects the values of the graph's points in key order, so whole curves can be compared.
QVector<double> values(const QCPGraph* graph) {
    QVector<double> result;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) result.append(it->value);
    return result;
}

// Computes the expected Rpp curve for the given means directly in the core, so it can be checked
// against the plotted one.
QVector<double> curveOf(const ElasticPair& means) {
    const RppCurve curve = ComputeRppCurve(means);
    return QVector<double>(curve.begin(), curve.end());
}

// Returns a live reference, so it reads the record as it is after each edit. Tests that need the
// old values take a copy first.
const ReflAttr& record(InterfaceFixture& f, int k) {
    return f.workspace().Interfaces.record(k);
}

} // namespace

class InterfacePropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickOpensTheItemsInterface();
    void showsTheRecordWithItsDigits();
    void okRecomputesCurveAndPointAndAppliesTheLook();
    void okWithAnEditedMeanRecomputes();
    void invalidFieldIsRefusedAndChangesNothing_data();
    void invalidFieldIsRefusedAndChangesNothing();
    void widthStaysAsStoredWhenReopened_data();
    void widthStaysAsStoredWhenReopened();
    void failingRppChangesNothing();
    void okWritesToTheRecordItWasOpenedFor();
    void okAfterTheInterfaceWasDeletedChangesNothing();
    void cancelWritesNothing();
};

void InterfacePropertiesTest::doubleClickOpensTheItemsInterface() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.addInterface("B");
    // The list must be on screen for the mouse events to reach its viewport.
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    InterfaceListView* list = f.list();
    const QPoint centre = list->visualRect(f.item(1)).center();
    // A person's double click: press, release, then the double-click press and its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(f.properties().isVisible());
    QCOMPARE(f.properties().objectName(), QStringLiteral("Form2"));
    QCOMPARE(f.properties().windowTitle(), QStringLiteral("Interface Properties"));
    // A fixed dialog of at least 418 x 358, wider when the fonts need it.
    QCOMPARE(f.properties().minimumSize(), f.properties().maximumSize());
    QVERIFY(f.properties().width() >= 418 && f.properties().height() >= 358);
    // The dialog opened for row 1, interface B, and is bound to its record.
    QCOMPARE(control<QLineEdit>(f, "Edit7")->text(), QStringLiteral("B"));
    QCOMPARE(f.properties().boundRecord(), 1);
}

void InterfacePropertiesTest::showsTheRecordWithItsDigits() {
    InterfaceFixture f;
    f.loadAndPick();
    // The layer statistics and picks are set before the add, so the new record copies these values
    // with all their digits.
    test::SetUpWorkspace(f.document(), [](Workspace& ws) {
        ws.CurrentLayerStats.VpUpper = 2438.1234567;
        ws.CurrentLayerStats.VsUpperStd = 12.3456789;
        ws.CurrentPicks.UpperTop = 1834.25;
        ws.CurrentPicks.LowerBase = 12345.6;
    });
    f.addInterface("A", QColor(Qt::darkCyan), QStringLiteral("2"));
    openProperties(f, 0);

    // Depths show with four significant digits: 1834.25 gives "1834", and 12345.6 turns into
    // "1.235E4".
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit1")->text(), QStringLiteral("1834"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit2")->text(), QStringLiteral("1050"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit3")->text(), QStringLiteral("1.235E4"));
    // The depth fields are for reading only.
    for (const char* name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3"})
        QVERIFY(!control<QLineEdit>(f, name)->isEnabled());
    QCOMPARE(control<QLabel>(f, "DepthUnitLabel")->text(), QStringLiteral("Depths in m")); // the fixture well's
    QTableWidget* g = grid(f);
    // Means and standard deviations show with six significant digits: 2438.1234567 becomes
    // "2438.12" and 12.3456789 becomes "12.3457".
    QCOMPARE(cellText(g, 1, 2), QStringLiteral("2438.12"));
    QCOMPARE(cellText(g, 4, 2), QStringLiteral("12.3457"));
    QCOMPARE(cellText(g, 1, 3), formatNumber(record(f, 0).VpLower, 6));
    QCOMPARE(cellText(g, 6, 3), formatNumber(record(f, 0).DenLowerStd, 6));
    // Row 0 holds the titles. Each property's name sits over its mean column, with nothing over
    // its standard deviation column.
    const QStringList titles = {"", "Vp", "", "Vs", "", "Den", ""};
    for (int column = 0; column < 7; ++column) QCOMPARE(cellText(g, column, 0), titles[column]);
    QCOMPARE(cellText(g, 2, 1), QStringLiteral("St.dev"));
    QCOMPARE(cellText(g, 0, 3), QStringLiteral("Lower"));
    // Rows 2 and 3 are the upper and lower layers. Their means in columns 1, 3 and 5 can be
    // edited; their standard deviations in columns 2, 4 and 6 cannot.
    for (int row : {2, 3}) {
        for (int column : {1, 3, 5}) QVERIFY(cellEditable(g, column, row));
        for (int column : {2, 4, 6}) QVERIFY(!cellEditable(g, column, row));
    }
    // QTableWidget::item takes row before column, so this is the upper Vp standard deviation,
    // drawn in grey as read-only.
    QCOMPARE(g->item(2, 2)->foreground().color(), QColor(128, 128, 128));
    QCOMPARE(control<ColorButton>(f, "ColorButton1")->colour(), QColor(Qt::darkCyan));
    QCOMPARE(control<QSpinBox>(f, "SpinEdit1")->value(), 2);
    QCOMPARE(control<QLineEdit>(f, "Edit7")->text(), QStringLiteral("A"));

    pressOk(f); // the shown depths never go back into the record
    // The record keeps 1834.25, not the rounded text.
    QCOMPARE(record(f, 0).UpperTop, 1834.25);
}

void InterfacePropertiesTest::okRecomputesCurveAndPointAndAppliesTheLook() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A", QColor(Qt::red), QStringLiteral("1"));
    openProperties(f, 0);
    // Colour, width and name all change before a single OK.
    control<ColorButton>(f, "ColorButton1")->setColour(Qt::blue);
    control<QSpinBox>(f, "SpinEdit1")->setValue(4);
    control<QLineEdit>(f, "Edit7")->setText(QStringLiteral("Renamed"));
    pressOk(f);

    QVERIFY(!f.properties().isVisible());
    const ReflAttr& r = record(f, 0);
    QCOMPARE(r.Name, std::string("Renamed"));
    // The name index follows the rename: the new name is taken and the old one is freed.
    QVERIFY(f.workspace().Interfaces.nameTaken("Renamed"));
    QVERIFY(!f.workspace().Interfaces.nameTaken("A"));
    QCOMPARE(f.item(0)->text(), QStringLiteral("Renamed"));
    // Series are named by record, so RPP0 is record 0's Rpp curve and follows the new name.
    QCOMPARE(f.graph("RPP0")->name(), QStringLiteral("Renamed"));
    // Means whose text was left as shown keep their full precision, so the
    // curve comes out as it was.
    const PickModel& pick = *f.workspace().CurrentModel;
    QCOMPARE(r.VpUpper, f.workspace().CurrentLayerStats.VpUpper);
    QCOMPARE(values(f.graph("RPP0")), QVector<double>(pick.rpp.begin(), pick.rpp.end()));
    double intercept = 0, gradient = 0;
    // The point on the intercept-gradient chart is recomputed from the record's means.
    InterceptGradient(r.means(), intercept, gradient);
    QCOMPARE(f.graph("PG0")->data()->at(0)->key, intercept);
    QCOMPARE(f.graph("PG0")->data()->at(0)->value, gradient);

    QCOMPARE(f.graph("RPP0")->pen(), QPen(QColor(Qt::blue), 4));
    QCOMPARE(f.graph("PG0")->scatterStyle().brush().color(), QColor(Qt::blue));
    // C1_0, C2_0 and C3_0 are record 0's marker lines on the three tracks, and they take the new
    // look too.
    for (const char* name : {"C1_0", "C2_0", "C3_0"}) {
        auto* line = qobject_cast<QCPItemStraightLine*>(f.controller().charts().find(name));
        QCOMPARE(line->pen(), QPen(QColor(Qt::blue), 4));
    }
    // The band A2_0 keeps its light grey fill; the look change does not reach it.
    auto* band = qobject_cast<QCPItemRect*>(f.controller().charts().find("A2_0"));
    QCOMPARE(band->brush().color().rgb(), QColor(0xC0, 0xC0, 0xC0).rgb());
}

void InterfacePropertiesTest::okWithAnEditedMeanRecomputes() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    const QVector<double> before = values(f.graph("RPP0"));
    openProperties(f, 0);
    // Column 1, row 2 is the upper Vp mean; column 5, row 3 is the lower density mean.
    setCellText(grid(f), 1, 2, QStringLiteral("3100"));
    setCellText(grid(f), 5, 3, QStringLiteral("2.3"));
    pressOk(f);
    QCOMPARE(record(f, 0).VpUpper, 3100.0);
    QCOMPARE(record(f, 0).DenLower, 2.3);
    QVERIFY(values(f.graph("RPP0")) != before);
    // The plotted curve is exactly the one computed from the stored means, and no prompt was
    // needed.
    QCOMPARE(values(f.graph("RPP0")), curveOf(record(f, 0).means()));
    QVERIFY(f.prompts().messages().isEmpty());
}

void InterfacePropertiesTest::invalidFieldIsRefusedAndChangesNothing_data() {
    QTest::addColumn<int>("meanColumn"); // 0: no mean edited
    QTest::addColumn<int>("meanRow");
    QTest::addColumn<QString>("meanText");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Column 3, row 2 is the upper Vs mean, and a word is not a number.
    QTest::addRow("upper Vs mean") << 3 << 2 << "fast" << 2 << "B"
                                   << "Upper Vs: \"fast\" is an invalid float";
    // Column 5, row 3 is the lower density mean, and an empty cell is refused too.
    QTest::addRow("lower Den mean") << 5 << 3 << "" << 2 << "B"
                                    << "Lower Den: \"\" is an invalid float";
    // Widths 0 and 51 lie just outside the range of 1 to 50 that the message states.
    QTest::addRow("width 0") << 0 << 0 << "" << 0 << "B"
                             << "Line width: \"0\" is not a whole number from 1 to 50";
    QTest::addRow("width 51") << 0 << 0 << "" << 51 << "B"
                              << "Line width: \"51\" is not a whole number from 1 to 50";
    // A name with characters outside Windows-1252 is refused, and the message names the character
    // and its code point.
    QTest::addRow("name outside Windows-1252")
        << 0 << 0 << "" << 2 << "\u0417\u043E\u043D\u0430"
        << "The name \"\u0417\u043E\u043D\u0430\" holds the character \"\u0417\" (U+0417), which the exported "
           "files cannot hold (they are written in Windows-1252). Choose another name.";
}

// Nothing is half applied: the valid edits wait with the bad one in the
// open dialog until the user mends it.
void InterfacePropertiesTest::invalidFieldIsRefusedAndChangesNothing() {
    QFETCH(int, meanColumn);
    QFETCH(int, meanRow);
    QFETCH(QString, meanText);
    QFETCH(int, width);
    QFETCH(QString, name);
    QFETCH(QString, message);
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A", QColor(Qt::red), QStringLiteral("1"));
    // Takes a copy of the record, since record() returns a live reference that would follow any
    // change.
    const ReflAttr old = record(f, 0);
    const QVector<double> curve = values(f.graph("RPP0"));
    // Takes a copy of PG0's point, to show later that its key did not move.
    const auto point = *f.graph("PG0")->data()->at(0);
    openProperties(f, 0);
    setCellText(grid(f), 1, 2, QStringLiteral("3100")); // a valid edit before the bad field
    // A column of 0 means this row edits no mean.
    if (meanColumn) setCellText(grid(f), meanColumn, meanRow, meanText);
    control<QSpinBox>(f, "SpinEdit1")->setValue(width);
    control<QLineEdit>(f, "Edit7")->setText(name);
    // A colour change as well, which must wait with the rest.
    control<ColorButton>(f, "ColorButton1")->setColour(Qt::green);
    pressOk(f);

    QCOMPARE(f.prompts().messages(), QStringList{message});
    QCOMPARE(f.prompts().warnings(), QStringList{message}); // a refusal: a plain warning
    QVERIFY(f.prompts().errors().isEmpty());
    // The dialog stays open and keeps every edit, including the valid 3100.
    QVERIFY(f.properties().isVisible());
    QCOMPARE(cellText(grid(f), 1, 2), QStringLiteral("3100"));
    QCOMPARE(control<QLineEdit>(f, "Edit7")->text(), name);
    const ReflAttr& r = record(f, 0);
    QCOMPARE(r.VpUpper, old.VpUpper);
    QCOMPARE(r.Name, std::string("A"));
    QCOMPARE(values(f.graph("RPP0")), curve);
    QCOMPARE(f.graph("PG0")->data()->at(0)->key, point.key);
    // The old look remains: red, width 1.
    QCOMPARE(f.graph("RPP0")->pen(), QPen(QColor(Qt::red), 1));
    QCOMPARE(f.item(0)->text(), QStringLiteral("A"));
}

void InterfacePropertiesTest::widthStaysAsStoredWhenReopened_data() {
    QTest::addColumn<QString>("width");
    // The two ends of the allowed width range of 1 to 50.
    QTest::addRow("thinnest") << "1";
    QTest::addRow("widest") << "50";
}

void InterfacePropertiesTest::widthStaysAsStoredWhenReopened() {
    QFETCH(QString, width);
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A", QColor(Qt::red), width);
    openProperties(f, 0);
    // The spin box shows the stored width, neither clamped nor reset.
    QCOMPARE(control<QSpinBox>(f, "SpinEdit1")->value(), width.toInt());
    pressOk(f);
    QCOMPARE(f.graph("RPP0")->pen().width(), width.toInt());
}

void InterfacePropertiesTest::failingRppChangesNothing() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    const ReflAttr old = record(f, 0);
    const QVector<double> curve = values(f.graph("RPP0"));
    openProperties(f, 0);
    // A lower Vp ten times the upper one is past the critical angle at 6 degrees.
    setCellText(grid(f), 1, 3, formatNumber(old.VpUpper * 10, 6));
    control<QLineEdit>(f, "Edit7")->setText(QStringLiteral("B"));
    f.prompts().answerError(true);
    pressOk(f);
    // A curve that cannot be computed raises an error prompt, not the plain warning of the
    // invalid-field cases.
    QCOMPARE(f.prompts().errors().size(), 1);
    QCOMPARE(record(f, 0).VpLower, old.VpLower);
    QCOMPARE(record(f, 0).Name, std::string("A"));
    QCOMPARE(values(f.graph("RPP0")), curve);
    // Nothing was written, not even the valid new name, and the dialog stays open.
    QVERIFY(f.properties().isVisible());
}

void InterfacePropertiesTest::okWritesToTheRecordItWasOpenedFor() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.addInterface("B");
    openProperties(f, 0);
    // Moving the list's current row after opening does not rebind the dialog.
    f.list()->setCurrentRow(1);
    control<QLineEdit>(f, "Edit7")->setText(QStringLiteral("B")); // a name that repeats
    setCellText(grid(f), 1, 2, QStringLiteral("3100"));
    pressOk(f);
    // The edit lands on record 0, the one the dialog was opened for. Names may repeat, so both
    // rows show B.
    QCOMPARE(record(f, 0).Name, std::string("B"));
    QCOMPARE(record(f, 0).VpUpper, 3100.0);
    QCOMPARE(record(f, 1).Name, std::string("B"));
    QVERIFY(record(f, 1).VpUpper != 3100.0);
    QCOMPARE(f.listedNames(), QStringList({"B", "B"}));
}

void InterfacePropertiesTest::okAfterTheInterfaceWasDeletedChangesNothing() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    openProperties(f, 0);
    // Confirms the Delete All prompt that comes next.
    f.prompts().answerConfirm(true);
    f.button("SpeedButton8")->click(); // Delete All
    f.addInterface("C");               // record 0 again, a different interface
    control<QLineEdit>(f, "Edit7")->setText(QStringLiteral("Z"));
    // The dialog was bound to an interface that no longer exists. Even though record 0 is in use
    // again, OK writes nothing and closes the dialog.
    pressOk(f);
    QCOMPARE(record(f, 0).Name, std::string("C"));
    QCOMPARE(f.graph("RPP0")->name(), QStringLiteral("C"));
    QVERIFY(!f.properties().isVisible());
}

void InterfacePropertiesTest::cancelWritesNothing() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    openProperties(f, 0);
    control<QLineEdit>(f, "Edit7")->setText(QStringLiteral("Z"));
    setCellText(grid(f), 1, 2, QStringLiteral("3100"));
    // BitBtn2 is Cancel.
    control<QPushButton>(f, "BitBtn2")->click();
    QVERIFY(!f.properties().isVisible());
    QCOMPARE(record(f, 0).Name, std::string("A"));
    QVERIFY(record(f, 0).VpUpper != 3100.0);
}

QTEST_MAIN(InterfacePropertiesTest)
#include "test_interface_properties.moc"
