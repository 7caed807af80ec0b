// The 2D PDF generation dialog: opening rules of both types, the type
// set-up, moving names, the select-all toggles and creating the grid.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "core/rock/reflectivity.h"
#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "support/pdf_test_data.h"
#include "support/scripted_prompts.h"
#include "support/workspace_setup.h"
#include "ui/pdf/pdf_generation_dialog.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::interfaceRecord;
using brimel::ui::test::ScriptedPrompts;

namespace {

QStringList textsOf(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// Clears the selection first, so afterwards exactly the listed rows are selected. An empty list
// leaves nothing selected, and each listed row must exist in the list.
void selectRows(QListWidget* list, const QList<int>& rows) {
    list->clearSelection();
    for (int row : rows) list->item(row)->setSelected(true);
}

} // namespace

// Each test gets a fresh document, prompt script and dialog from init(). The dialog reads the
// interface names and chart ranges through the PdfSources callbacks, which capture this. A test
// can therefore change names or rppChart before openForSelection() and the dialog sees the new
// values.
class PdfGenerationDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Document> document;
    // Non-owning view of the document's workspace for assertions. It is reassigned in init(), and
    // after cleanup() it points into a destroyed document.
    const Workspace* workspace = nullptr;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<PdfGenerationDialog> dialog;
    // Kept in step with the workspace by store(), so the list the dialog is offered matches the
    // stored interfaces in storing order.
    QStringList names; // the main window's interface list
    // Reset in init() because some tests lower yMin. interceptGradientChart is never changed by
    // any test, so it needs no reset.
    ChartRange rppChart{0, 45, -0.3, 0.1};
    ChartRange interceptGradientChart{-0.5, 0.25, -0.75, 0.6};

    // The finders look widgets up by object name, as the dialog names them. Fields and labels are
    // numbered 1 to 6, and each label's name adds "Label" to its field's name.
    QListWidget* list(const char* name) const { return dialog->findChild<QListWidget*>(name); }
    QLineEdit* field(int n) const { return dialog->findChild<QLineEdit*>(QStringLiteral("LabeledEdit%1").arg(n)); }
    QLabel* label(int n) const { return dialog->findChild<QLabel*>(QStringLiteral("LabeledEdit%1Label").arg(n)); }
    // Texts of all six fields in order. Going by the labels, fields 1 to 3 are the horizontal axis
    // (min, max, bins) and fields 4 to 6 the vertical axis.
    QStringList fieldTexts() const {
        QStringList texts;
        for (int n = 1; n <= 6; ++n) texts << field(n)->text();
        return texts;
    }
    // Clicks the radio button as a user would, so the dialog's own reaction to the type change
    // runs. Item 0 is Rpp against angle and item 1 is intercept-gradient, going by the labels the
    // tests expect.
    void chooseType(int item) {
        dialog->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(item))->click();
    }
    // A missing button fails the test through QVERIFY2, which returns from this helper before the
    // click. The name is used as the failure text.
    void click(const char* name) {
        auto* button = dialog->findChild<QAbstractButton*>(name);
        QVERIFY2(button, name);
        button->click();
    }
    // Appends one interface record through the workspace set-up helper and mirrors its name into
    // names. The order of the store() calls is therefore the order of the available list.
    void store(const std::string& name, const ElasticPair& means) {
        test::SetUpWorkspace(*document, [&](Workspace& ws) { ws.Interfaces.append(interfaceRecord(name, means)); });
        names << QString::fromStdString(name);
    }

private slots:
    // Fixes the C locale so field texts use '.' as the decimal separator. cleanup() restores it
    // after the German-locale test.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The dialog is built last because it is given the document and prompts, and both must already
    // exist. The fourth PdfSources member is left empty, so no interface counts as a run source
    // here.
    void init() {
        document = std::make_unique<Document>();
        workspace = &document->workspace();
        prompts = std::make_unique<ScriptedPrompts>();
        names.clear();
        rppChart = {0, 45, -0.3, 0.1};
        PdfSources sources{
            [this] { return names; }, [this] { return rppChart; }, [this] { return interceptGradientChart; }, {}};
        dialog = std::make_unique<PdfGenerationDialog>(*document, *prompts, sources);
    }

    // Every scripted prompt answer must have been used by the test. The dialog was built over the
    // document, so it is destroyed first.
    void cleanup() {
        QCOMPARE(prompts->unusedAnswers(), 0);
        dialog.reset();
        document.reset();
        QLocale::setDefault(QLocale::c());
    }

    // State before the dialog is ever opened. The angle grid is fixed at 0 to 45 with 46 bins, one
    // per whole degree (45 - 0 + 1). The vertical fields stay at "0" until openForSelection()
    // fills them from the chart.
    void createdWithTheAngleGridAndTypeZeroLabels() {
        QCOMPARE(dialog->objectName(), QStringLiteral("Form6"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("2D PDF generation"));
        QCOMPARE(dialog->size(), QSize(325, 554));
        QCOMPARE(dialog->minimumHeight(), 250);
        // Showing forces a real layout, so widget heights can be compared with their size hints.
        dialog->show(); // laid out as a user sees it: no field or label is cut
        for (int n = 1; n <= 6; ++n) {
            QVERIFY2(field(n)->height() >= field(n)->sizeHint().height(), qPrintable(label(n)->text()));
            QVERIFY2(label(n)->height() >= label(n)->sizeHint().height(), qPrintable(label(n)->text()));
        }
        dialog->hide();
        QCOMPARE(fieldTexts(), QStringList({"0", "45", "46", "0", "0", "0"}));
        QCOMPARE(label(1)->text(), QStringLiteral("Min. angle"));
        QVERIFY(!field(1)->isEnabled() && !field(2)->isEnabled() && !field(3)->isEnabled());
        QVERIFY(field(4)->isEnabled() && field(5)->isEnabled() && field(6)->isEnabled());
        QVERIFY(!dialog->isVisible());
    }

    // The first opening offers every stored name in storing order and fills the vertical fields
    // from rppChart (-0.3, 0.1). The vertical bin count is 50.
    void firstOpeningWithThreeInterfaces() {
        store("Gas", test::kShaleOverGasSand);
        store("Brine", test::kShaleOverBrineSand);
        store("Stiff", test::kShaleOverStiffGasSand);
        dialog->openForSelection();

        QVERIFY(dialog->isVisible());
        QCOMPARE(textsOf(list("ListBox1")), QStringList({"Gas", "Brine", "Stiff"}));
        QCOMPARE(list("ListBox2")->count(), 0);
        QCOMPARE(fieldTexts(), QStringList({"0", "45", "46", "-0.3", "0.1", "50"}));
        for (int n = 1; n <= 3; ++n) QVERIFY(!field(n)->isEnabled());
        const QStringList labels = {"Min. angle", "Max. angle", "Nr. of bins", "Min. Rpp", "Max. Rpp", "Nr. of bins"};
        for (int n = 1; n <= 6; ++n) QCOMPARE(label(n)->text(), labels[n - 1]);
    }

    // The same move-close-reopen scenario runs under both types, so the kept choice does not
    // depend on the type.
    void reopeningAfterANewInterface_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("Rpp vs angle keeps the choice") << 0 << QStringList{"B", "D"} << QStringList{"A", "C"};
        QTest::newRow("intercept-gradient keeps the choice") << 1 << QStringList{"B", "D"} << QStringList{"A", "C"};
    }
    // Trace: A, B and C are stored, and rows 0 and 2 (A and C) are moved over. BitBtn2 then closes
    // the dialog. D is added while the dialog is closed, and on reopening it joins the available
    // list after B while the selected list is kept.
    void reopeningAfterANewInterface() {
        QFETCH(int, type);
        QFETCH(QStringList, available);
        QFETCH(QStringList, selected);
        for (const char* name : {"A", "B", "C"}) store(name, test::kShaleOverGasSand);
        chooseType(type);
        dialog->openForSelection();
        selectRows(list("ListBox1"), {0, 2});
        // SpeedButton1 moves the selected rows of ListBox1 into ListBox2.
        click("SpeedButton1");
        click("BitBtn2");
        QVERIFY(!dialog->isVisible());

        store("D", test::kShaleOverBrineSand);
        dialog->openForSelection();
        QCOMPARE(textsOf(list("ListBox1")), available);
        QCOMPARE(textsOf(list("ListBox2")), selected);
    }

    // The move alone writes the chosen names to the workspace form. The undo label still reads
    // "Set up" afterwards, so the move added no entry to the undo history.
    void theChoiceIsKeptInTheCore() {
        for (const char* name : {"A", "B", "C"}) store(name, test::kShaleOverGasSand);
        dialog->openForSelection();
        selectRows(list("ListBox1"), {0, 2});
        click("SpeedButton1");
        QCOMPARE(workspace->Forms.pdf.selectedNames, (std::vector<std::string>{"A", "C"}));
        QCOMPARE(document->undoLabel(), std::string("Set up")); // a choice is no step to undo

        // Another dialog over the same work shows the same choice.
        PdfSources sources{
            [this] { return names; }, [this] { return rppChart; }, [this] { return interceptGradientChart; }, {}};
        // A second dialog built over the same document takes its lists from the workspace, not
        // from the first dialog.
        dialog = std::make_unique<PdfGenerationDialog>(*document, *prompts, sources);
        dialog->openForSelection();
        QCOMPARE(textsOf(list("ListBox2")), QStringList({"A", "C"}));
        QCOMPARE(textsOf(list("ListBox1")), QStringList({"B"}));
        selectRows(list("ListBox2"), {0});
        // SpeedButton2 moves A back out of the selected list, and the stored names follow at once.
        click("SpeedButton2");
        QCOMPARE(workspace->Forms.pdf.selectedNames, std::vector<std::string>{"C"});
    }

    // A form in and the same form out: each field of the window is the
    // field of the form it stands for.
    void aFormSetIsTheFormGot() {
        // selectedNames is given as C, A, and ListBox2 keeps that order rather than the storing
        // order. Names not in the form (B) stay available, and form() must compare equal to what
        // was set.
        for (const char* name : {"A", "B", "C"}) store(name, test::kShaleOverGasSand);
        PdfForm form;
        form.type = PdfType::InterceptGradient;
        form.horizontalMin = -0.21;
        form.horizontalMax = 0.32;
        form.horizontalBins = 41;
        form.verticalMin = -0.45;
        form.verticalMax = 0.15;
        form.verticalBins = 36;
        form.selectedNames = {"C", "A"};
        dialog->setForm(form);
        QCOMPARE(fieldTexts(), QStringList({"-0.21", "0.32", "41", "-0.45", "0.15", "36"}));
        QCOMPARE(label(1)->text(), QStringLiteral("Min. P"));
        QCOMPARE(textsOf(list("ListBox2")), QStringList({"C", "A"}));
        QCOMPARE(textsOf(list("ListBox1")), QStringList({"B"}));
        QVERIFY(dialog->form() == form);
    }

    // A form without numbers leaves the type's own set-up in the fields.
    void aFormWithoutNumbersKeepsTheTypesSetUp() {
        // Only the type is set here, so the numeric fields come from the intercept-gradient chart,
        // with 50 bins on each axis.
        PdfForm form;
        form.type = PdfType::InterceptGradient;
        dialog->setForm(form);
        QCOMPARE(fieldTexts(), QStringList({"-0.5", "0.25", "50", "-0.75", "0.6", "50"}));
    }

    // Changing the type discards the user's edit of field 4 (-0.9) and rebuilds all six fields
    // from the new type's set-up. All six fields are editable for intercept-gradient. Switching
    // back restores the fixed angle grid and disables its fields again, while neither list
    // changes.
    void switchingTheTypeSetsUpTheFields() {
        store("A", test::kShaleOverGasSand);
        dialog->openForSelection();
        field(4)->setText("-0.9");
        chooseType(1);
        QCOMPARE(fieldTexts(), QStringList({"-0.5", "0.25", "50", "-0.75", "0.6", "50"}));
        const QStringList labels = {"Min. P", "Max. P", "Nr. of bins", "Min. G", "Max. G", "Nr. of bins"};
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(label(n)->text(), labels[n - 1]);
            QVERIFY(field(n)->isEnabled());
        }
        QCOMPARE(textsOf(list("ListBox1")), QStringList({"A"})); // lists stay

        chooseType(0);
        QCOMPARE(fieldTexts(), QStringList({"0", "45", "46", "-0.3", "0.1", "50"}));
        for (int n = 1; n <= 3; ++n) QVERIFY(!field(n)->isEnabled());
        QCOMPARE(label(4)->text(), QStringLiteral("Min. Rpp"));
    }

    // Trace: E is moved first. Then D, A and C are selected, in that order, and moved. They are
    // appended after E in list order (A, C, D), not in the order they were selected. Moving rows 0
    // and 2 of ListBox2 (E and C) back appends them after B, and the moved rows are left
    // unselected.
    void movesKeepTheOrderAndAppend() {
        for (const char* name : {"A", "B", "C", "D", "E"}) store(name, test::kShaleOverGasSand);
        dialog->openForSelection();
        selectRows(list("ListBox1"), {4});
        click("SpeedButton1");
        selectRows(list("ListBox1"), {3, 0, 2}); // selection order does not matter
        click("SpeedButton1");
        QCOMPARE(textsOf(list("ListBox1")), QStringList({"B"}));
        QCOMPARE(textsOf(list("ListBox2")), QStringList({"E", "A", "C", "D"}));

        selectRows(list("ListBox2"), {0, 2});
        click("SpeedButton2");
        QCOMPARE(textsOf(list("ListBox1")), QStringList({"B", "E", "C"}));
        QCOMPARE(textsOf(list("ListBox2")), QStringList({"A", "D"}));
        QVERIFY(list("ListBox2")->selectedItems().isEmpty());
    }

    // The toggle selects every row unless every row is already selected, in which case it clears
    // the selection. An empty list stays at zero either way.
    void selectAllToggles_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("selectedBefore");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("none selected: all") << 4 << QList<int>{} << 4;
        QTest::newRow("some selected: all") << 4 << QList<int>{1, 3} << 4;
        QTest::newRow("all selected: none") << 4 << QList<int>{0, 1, 2, 3} << 0;
        QTest::newRow("empty list") << 0 << QList<int>{} << 0;
    }
    // The same row indices are reused on ListBox2 because moving all rows keeps their order. With
    // zero items nothing is moved, and both lists stay empty.
    void selectAllToggles() {
        QFETCH(int, items);
        QFETCH(QList<int>, selectedBefore);
        QFETCH(int, selectedAfter);
        for (int n = 0; n < items; ++n) store("I" + std::to_string(n), test::kShaleOverGasSand);
        dialog->openForSelection();
        selectRows(list("ListBox1"), selectedBefore);
        click("SpeedButton3");
        QCOMPARE(list("ListBox1")->selectedItems().size(), selectedAfter);

        // The same toggle on the selected list, after moving everything over.
        list("ListBox1")->selectAll();
        click("SpeedButton1");
        selectRows(list("ListBox2"), selectedBefore);
        click("SpeedButton4");
        QCOMPARE(list("ListBox2")->selectedItems().size(), selectedAfter);
    }

    // As in the P10P50P90 window, Select All leaves out the interfaces that
    // runs were made from.
    void selectAllLeavesOutRunSources_data() {
        // sources is what the dialog's fourth PdfSources callback returns, the names that runs
        // were made from.
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("selectedAfter");
        QTest::newRow("no run") << QStringList{} << QStringList{"A", "B", "C"};
        QTest::newRow("one run of B") << QStringList{"B"} << QStringList{"A", "C"};
        QTest::newRow("runs of A and C") << QStringList{"A", "C"} << QStringList{"B"};
    }
    // The dialog is rebuilt because the run sources are fixed when it is constructed. The selected
    // texts are sorted so the check does not depend on the order in which selectedItems() returns
    // them.
    void selectAllLeavesOutRunSources() {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, selectedAfter);
        for (const char* name : {"A", "B", "C"}) store(name, test::kShaleOverGasSand);
        PdfSources withRuns{[this] { return names; }, [this] { return rppChart; },
                            [this] { return interceptGradientChart; }, [sources] { return sources; }};
        dialog = std::make_unique<PdfGenerationDialog>(*document, *prompts, withRuns);
        dialog->openForSelection();
        click("SpeedButton3");
        QStringList selected;
        for (const QListWidgetItem* item : list("ListBox1")->selectedItems()) selected << item->text();
        selected.sort();
        QCOMPARE(selected, selectedAfter);
    }

    // One interface with all 46 angles gives one column per angle, each holding a single 1.0. Its
    // row is the Zoeppritz Rpp's offset from yMin (-0.3) in units of PdfYWidth, rounded to the
    // nearest integer. Every other cell of the column is 0.
    void oneInterfaceGivesOneCellOfOnePerColumn() {
        store("Gas", test::kShaleOverGasSand);
        dialog->openForSelection();
        list("ListBox1")->selectAll();
        click("SpeedButton1");
        // The spy is attached before the click so the single emission is counted.
        QSignalSpy created(dialog.get(), &PdfGenerationDialog::pdfCreated);
        click("BitBtn1");

        QCOMPARE(created.count(), 1);
        QVERIFY(dialog->isVisible()); // stays open for another run
        const PdfGrid2D& grid = *workspace->Pdf;
        QCOMPARE(grid.PdfXBins, 46);
        QCOMPARE(grid.PdfYBins, 50);
        for (int angle = 0; angle < 46; ++angle) {
            const double rpp = ZoeppritzRpp(angle, test::kShaleOverGasSand);
            const int row = static_cast<int>(std::nearbyint((rpp + 0.3) / grid.PdfYWidth));
            for (int j = 0; j < 50; ++j) QCOMPARE(grid.PdfGrid[angle][j], j == row ? 1.0 : 0.0);
        }
    }

    // With two interfaces each column holds a total of 1. It is either 1.0 in one shared bin or
    // 0.5 in each of two bins, so no column holds any other value.
    void twoInterfacesSharingABin() {
        store("Gas", test::kShaleOverGasSand);
        store("Stiff", test::kShaleOverStiffGasSand);
        rppChart.yMin = -0.45; // the stiffer sand's Rpp reaches -0.37 at 45 degrees
        dialog->openForSelection();
        list("ListBox1")->selectAll();
        click("SpeedButton1");
        click("BitBtn1");

        const auto& cells = workspace->Pdf->PdfGrid;
        // Non-zero cells of one angle column, in row order.
        auto nonZero = [&](int angle) {
            QList<double> values;
            for (double cell : cells[angle])
                if (cell != 0) values << cell;
            return values;
        };
        QCOMPARE(nonZero(0), QList<double>({1.0})); // equal impedances: the same Rpp at 0 degrees
        QCOMPARE(nonZero(45), QList<double>({0.5, 0.5}));
        for (int angle = 0; angle < 46; ++angle) {
            const QList<double> values = nonZero(angle);
            QVERIFY(values == QList<double>({1.0}) || values == QList<double>({0.5, 0.5}));
        }
    }

    // Nothing has been moved to ListBox2, so BitBtn1 only shows a plain message. No error is
    // reported, no signal is emitted and the grid stays empty.
    void emptySelectionAsksForInterfaces() {
        store("Gas", test::kShaleOverGasSand);
        dialog->openForSelection();
        QSignalSpy created(dialog.get(), &PdfGenerationDialog::pdfCreated);
        click("BitBtn1");
        QCOMPARE(prompts->messages(), QStringList({"Please Add interfaces!"}));
        QVERIFY(prompts->errors().isEmpty());
        QCOMPARE(created.count(), 0);
        QVERIFY(workspace->Pdf->empty());
    }

    // A valid first run leaves a grid to compare against. The bad field 5 then comes together with
    // a valid change of field 6 to 20. The bin count staying at 50 shows that nothing is written
    // when any field fails.
    void aBadFieldIsReportedAndChangesNothing() {
        store("Gas", test::kShaleOverGasSand);
        dialog->openForSelection();
        list("ListBox1")->selectAll();
        click("SpeedButton1");
        click("BitBtn1");
        const auto before = workspace->Pdf->PdfGrid;

        QSignalSpy created(dialog.get(), &PdfGenerationDialog::pdfCreated);
        field(5)->setText("abc");
        field(6)->setText("20");
        click("BitBtn1");
        QCOMPARE(prompts->warnings().size(), 1); // a refusal of input: a plain warning
        QVERIFY2(prompts->warnings().first().contains("Max. Rpp"), qPrintable(prompts->warnings().first()));
        QVERIFY(prompts->warnings().first().contains("\"abc\" is an invalid float"));
        QVERIFY(prompts->errors().isEmpty());
        // The warning is the only prompt recorded of any kind.
        QCOMPARE(prompts->messages(), prompts->warnings()); // no other message
        QCOMPARE(created.count(), 0);
        QCOMPARE(workspace->Pdf->PdfYBins, 50);
        QVERIFY(workspace->Pdf->PdfGrid == before);
    }

    // The locale is switched before opening, so the fields are written in German form when the
    // dialog opens: -0.25 shows as "-0,25". "0,05" is parsed back as 0.05, and cleanup() restores
    // the C locale.
    void fieldsFollowTheUserDecimalSeparator() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        store("Gas", test::kShaleOverGasSand);
        rppChart.yMin = -0.25;
        dialog->openForSelection();
        QCOMPARE(field(4)->text(), QStringLiteral("-0,25"));
        list("ListBox1")->selectAll();
        click("SpeedButton1");
        field(5)->setText("0,05");
        click("BitBtn1");
        QCOMPARE(workspace->Pdf->PdfYMin, -0.25);
        QCOMPARE(workspace->Pdf->PdfYMax, 0.05);
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PdfGenerationDialogTest)
#include "test_pdf_generation_dialog.moc"
