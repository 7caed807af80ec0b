// The 2D PDF windows and the table export plugged into the main window: the
// "Calculate 2D PDF" button, the viewer that follows a run, the Select window
// and "Export PG and Rpp" with the Settings dialog's export fields.
#include <qcustomplot.h>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "support/pdf_test_data.h"
#include "support/scripted_prompts.h"
#include "support/workspace_setup.h"
#include "ui/charts/avo_charts.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/pdf/pdf_generation_dialog.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/pdf_viewer.h"
#include "ui/pdf/reference_select_dialog.h"
#include "ui/session/pdf_session_wiring.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::interfaceRecord;
using brimel::ui::test::ScriptedPrompts;

class PdfMainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Document> document;
    const Workspace* workspace = nullptr;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    SettingsDialog* settings = nullptr;
    PdfGenerationDialog* dialog = nullptr;
    PdfViewer* viewer = nullptr;
    ReferenceSelectDialog* select = nullptr;

    // Stores an interface: the PDF windows list the core's live records.
    void addInterface(const std::string& name, const ElasticPair& means) {
        test::SetUpWorkspace(*document, [&](Workspace& ws) { ws.Interfaces.append(interfaceRecord(name, means)); });
        // QAbstractButton::click() does nothing on a disabled button, so the 2D PDF button is
        // enabled here by hand once an interface exists; every later click on "SpeedButton14"
        // relies on it.
        window->interfaceListPanel()->pdfButton()->setEnabled(true);
    }
    // Clicks the button with this object name anywhere under `parent`. If none is found, QVERIFY2
    // records the failure and returns from this helper only, so the calling slot carries on past
    // the missed click.
    void click(QWidget* parent, const char* name) {
        auto* button = parent->findChild<QAbstractButton*>(name);
        QVERIFY2(button, name);
        button->click();
    }

private slots:
    // The C locale makes the dialog's range fields read "-0.35" and "0.15" with a dot whatever the
    // machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Each window is built from the ones before it: the dialog from the window, the viewer from
    // the dialog and the select window from the viewer. So this order is fixed by the arguments.
    // The three interfaces go in last, in the order Gas, Brine, Stiff, which later slots index by.
    void init() {
        document = std::make_unique<Document>();
        workspace = &document->workspace();
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<MainWindow>(*document, *prompts);
        // The settings dialog gets the window as its parent argument and must be handed to the
        // window before "Export PG and Rpp" reads its export fields.
        settings = new SettingsDialog(*prompts, window.get());
        window->setSettingsDialog(settings);
        dialog = createPdfGenerationDialog(*window);
        viewer = createPdfViewer(*window, *dialog);
        select = createReferenceSelectDialog(*window, *viewer);
        connectMainWindowOutputs(*window);
        addInterface("Gas", test::kShaleOverGasSand);
        addInterface("Brine", test::kShaleOverBrineSand);
        addInterface("Stiff", test::kShaleOverStiffGasSand);
    }

    void cleanup() {
        // Every scripted answer queued by a slot must have been used; an answer left over fails
        // the slot that queued it.
        QCOMPARE(prompts->unusedAnswers(), 0);
        // The window goes first, while the document it was built on still exists; the next init()
        // replaces the document only after this.
        window.reset();
    }

    void calculateOpensTheDialogWithTheChartsRanges() {
        // The range is set before the dialog opens, so the Rpp limit fields (LabeledEdit4 and
        // LabeledEdit5) show the chart's y range copied at opening.
        window->resultCharts()->rppChart()->yAxis->setRange(-0.35, 0.15);
        click(window.get(), "SpeedButton14");
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->parentWidget(), window.get());
        auto* available = dialog->findChild<QListWidget*>("ListBox1");
        QCOMPARE(available->count(), 3);
        QCOMPARE(available->item(2)->text(), QStringLiteral("Stiff"));
        QCOMPARE(dialog->findChild<QLineEdit*>("LabeledEdit4")->text(), QStringLiteral("-0.35"));
        QCOMPARE(dialog->findChild<QLineEdit*>("LabeledEdit5")->text(), QStringLiteral("0.15"));

        // This range changes only after the dialog is open. The intercept-gradient choice
        // (RadioGroup1Item1) still shows -0.2 and 0.3, so the x fields are filled when the choice
        // is made, not only at opening.
        window->resultCharts()->gradientChart()->xAxis->setRange(-0.2, 0.3);
        dialog->findChild<QAbstractButton*>("RadioGroup1Item1")->click();
        QCOMPARE(dialog->findChild<QLineEdit*>("LabeledEdit1")->text(), QStringLiteral("-0.2"));
        QCOMPARE(dialog->findChild<QLineEdit*>("LabeledEdit2")->text(), QStringLiteral("0.3"));
    }

    void aRunShowsTheViewerAndReferencesFollow() {
        click(window.get(), "SpeedButton14");
        // All three names are selected and moved to the chosen side with SpeedButton1. The Rpp
        // minimum is then typed over the chart's value before BitBtn1 runs the calculation.
        dialog->findChild<QListWidget*>("ListBox1")->selectAll();
        click(dialog, "SpeedButton1");
        dialog->findChild<QLineEdit*>("LabeledEdit4")->setText("-0.45");
        click(dialog, "BitBtn1");

        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->mapChart()->yAxis->label(), QStringLiteral("Rpp"));
        QCOMPARE(viewer->mapChart()->colorMap()->data()->keySize(), 46);
        // The lower end follows the typed -0.45, and the upper end is whatever the run stored in
        // the workspace's grid.
        QCOMPARE(viewer->mapChart()->yAxis->range(), QCPRange(-0.45, workspace->Pdf->PdfYMax));

        click(viewer, "SpeedButton4");
        QVERIFY(select->isVisible());
        QCOMPARE(select->checkList()->count(), 3);
        // Row 1 is Brine, the second interface added in init(). Checking only it must draw one
        // reference graph carrying its name.
        select->checkList()->item(1)->setCheckState(Qt::Checked);
        click(select, "BitBtn1");
        QCOMPARE(viewer->mapChart()->referenceCount(), 1);
        QCOMPARE(viewer->mapChart()->graph(0)->name(), QStringLiteral("Brine"));
    }

    void exportWritesTheListedInterfacesWithTheSettings() {
        QTemporaryDir folder;
        // The QTemporaryDir removes the folder and the written table when the slot returns.
        const QString path = folder.filePath("table.txt");
        // A width of 12 right-aligns each name: "Name" gets 8 leading spaces, "Gas" 9 and "Stiff"
        // 7, each making 12 characters.
        settings->exportEdit(1)->setText("12"); // name column width, read at the click
        prompts->answerSaveFile(path);
        click(window.get(), "SpeedButton12");

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Splitting on '\n' leaves an empty piece after the final newline, so a header and three
        // rows give 5 pieces.
        QCOMPARE(lines.size(), 5); // header and three interfaces
        QVERIFY(lines[0].startsWith(QByteArray(8, ' ') + "Name"));
        QVERIFY(lines[1].startsWith(QByteArray(9, ' ') + "Gas"));
        QVERIFY(lines[3].startsWith(QByteArray(7, ' ') + "Stiff"));

        // A width that is not an integer makes the second export fail. Both the save answer and
        // the error answer are queued, so cleanup() also checks that the error prompt was really
        // shown.
        settings->exportEdit(4)->setText("eight");
        prompts->answerSaveFile(path);
        prompts->answerError(true);
        click(window.get(), "SpeedButton12");
        QCOMPARE(prompts->errors().size(), 1);
        QVERIFY(prompts->errors().first().contains("\"eight\" is an invalid integer"));
    }
};

QTEST_MAIN(PdfMainWindowTest)
#include "test_pdf_main_window.moc"
