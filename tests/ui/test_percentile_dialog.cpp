// P10P50P90 (Form9): opened from the hidden SpeedButton15, the two name
// lists with their moves and select-all toggles; Calculate and Cancel do nothing.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "support/interface_fixture.h"
#include "ui/interfaces/color_button.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/main/main_window.h"

using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

template <typename T> T* control(InterfaceFixture& f, const char* name) {
    T* found = f.percentiles().findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

QListWidget* available(InterfaceFixture& f) { return control<QListWidget>(f, "ListBox1"); }
QListWidget* chosen(InterfaceFixture& f) { return control<QListWidget>(f, "ListBox2"); }

QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row) result.append(list->item(row)->text());
    return result;
}

void select(QListWidget* list, const QStringList& names) {
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) list->item(row)->setSelected(names.contains(list->item(row)->text()));
}

void open(InterfaceFixture& f) { f.button("SpeedButton15")->click(); }

// Interfaces A, B, C and the window opened once.
void prepare(InterfaceFixture& f) {
    f.loadAndPick(); // Add stores only a computed model
    for (const char* name : {"A", "B", "C"}) f.addInterface(name);
    open(f);
}

} // namespace

class PercentileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void openingListsTheInterfacesNotChosen();
    void movesKeepOrder_data();
    void movesKeepOrder();
    void selectAllToggles_data();
    void selectAllToggles();
    void deletedInterfaceStaysChosen();
    void calculateAndCancelDoNothing();
};

void PercentileDialogTest::startState() {
    InterfaceFixture f;
    PercentileDialog& d = f.percentiles();
    QCOMPARE(d.objectName(), QStringLiteral("Form9"));
    QCOMPARE(d.windowTitle(), QStringLiteral("P10P50P90"));
    QCOMPARE(d.size(), QSize(324, 569));
    QCOMPARE(d.minimumWidth(), 324);
    QVERIFY(!d.isVisible());
    QCOMPARE(control<QPushButton>(f, "Button3")->text(), QStringLiteral("Sellect all"));
    QCOMPARE(control<QPushButton>(f, "Button4")->text(), QStringLiteral("Select all"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit2")->text(), QStringLiteral("10"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit1")->text(), QString());
    auto* width = control<QSpinBox>(f, "SpinEdit1");
    QCOMPARE(width->value(), 1);
    QCOMPARE(width->minimum(), 1);
    QCOMPARE(width->maximum(), 10);
    QCOMPARE(control<ColorButton>(f, "ColorButton1")->colour(), QColor(0, 255, 255));
    QVERIFY(!f.button("SpeedButton15")->isEnabled());
}

void PercentileDialogTest::openingListsTheInterfacesNotChosen() {
    InterfaceFixture f;
    prepare(f);
    QVERIFY(f.percentiles().isVisible());
    QCOMPARE(texts(available(f)), QStringList({"A", "B", "C"}));
    QVERIFY(texts(chosen(f)).isEmpty());

    select(available(f), {"B"});
    control<QToolButton>(f, "SpeedButton1")->click();
    QCOMPARE(texts(available(f)), QStringList({"A", "C"}));
    QCOMPARE(texts(chosen(f)), QStringList({"B"}));

    f.percentiles().close();
    open(f);
    QCOMPARE(texts(available(f)), QStringList({"A", "C"}));
    QCOMPARE(texts(chosen(f)), QStringList({"B"}));
}

void PercentileDialogTest::movesKeepOrder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("availableAfter");
    QTest::addColumn<QStringList>("chosenAfter");
    // Starting from available A, C and chosen B.
    QTest::addRow("two to the chosen") << "SpeedButton1" << QStringList{"A", "C"} << QStringList{}
                                       << QStringList{"B", "A", "C"};
    QTest::addRow("one back") << "SpeedButton2" << QStringList{"B"} << QStringList{"A", "C", "B"} << QStringList{};
    QTest::addRow("nothing selected") << "SpeedButton1" << QStringList{} << QStringList{"A", "C"}
                                      << QStringList{"B"};
}

void PercentileDialogTest::movesKeepOrder() {
    QFETCH(QString, button);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, availableAfter);
    QFETCH(QStringList, chosenAfter);
    InterfaceFixture f;
    prepare(f);
    select(available(f), {"B"});
    control<QToolButton>(f, "SpeedButton1")->click();

    select(button == "SpeedButton1" ? available(f) : chosen(f), moved);
    control<QToolButton>(f, qPrintable(button))->click();
    QCOMPARE(texts(available(f)), availableAfter);
    QCOMPARE(texts(chosen(f)), chosenAfter);
}

void PercentileDialogTest::selectAllToggles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("selectedBefore");
    QTest::addColumn<int>("selectedAfter");
    QTest::addRow("some selected: all") << "Button3" << QStringList{"A"} << 3;
    QTest::addRow("none selected: all") << "Button3" << QStringList{} << 3;
    QTest::addRow("all selected: none") << "Button3" << QStringList{"A", "B", "C"} << 0;
    QTest::addRow("empty list") << "Button4" << QStringList{} << 0;
}

void PercentileDialogTest::selectAllToggles() {
    QFETCH(QString, button);
    QFETCH(QStringList, selectedBefore);
    QFETCH(int, selectedAfter);
    InterfaceFixture f;
    prepare(f);
    QListWidget* list = button == "Button3" ? available(f) : chosen(f);
    select(list, selectedBefore);
    control<QPushButton>(f, qPrintable(button))->click();
    QCOMPARE(list->selectedItems().size(), selectedAfter);
}

void PercentileDialogTest::deletedInterfaceStaysChosen() {
    InterfaceFixture f;
    prepare(f);
    select(available(f), {"A"});
    control<QToolButton>(f, "SpeedButton1")->click();
    f.list()->selectAll();
    f.button("SpeedButton5")->click(); // every interface deleted
    open(f);
    QVERIFY(texts(available(f)).isEmpty());
    QCOMPARE(texts(chosen(f)), QStringList({"A"}));
}

void PercentileDialogTest::calculateAndCancelDoNothing() {
    InterfaceFixture f;
    prepare(f);
    select(available(f), {"C"});
    control<QPushButton>(f, "Button1")->click();
    control<QPushButton>(f, "Button2")->click();
    QVERIFY(f.percentiles().isVisible());
    QCOMPARE(texts(available(f)), QStringList({"A", "B", "C"}));
    QVERIFY(texts(chosen(f)).isEmpty());
    QCOMPARE(f.prompts().messages().size(), 0);
}

QTEST_MAIN(PercentileDialogTest)
#include "test_percentile_dialog.moc"
