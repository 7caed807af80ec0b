// The Select window and the reference overlays over the 2D PDF map: curves
// after an Rpp-against-angle run, hollow circles after an intercept-gradient
// run, their replacement and removal, and when the check list is refilled.
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/base/error.h"
#include "core/rock/reflectivity.h"
#include "core/workspace/workspace.h"
#include "support/pdf_test_data.h"
#include "support/scripted_prompts.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/pdf_viewer.h"
#include "ui/pdf/reference_select_dialog.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::interfaceRecord;
using brimel::ui::test::ScriptedPrompts;

class ReferenceOverlaysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<PdfViewer> viewer;
    std::unique_ptr<ReferenceSelectDialog> select;
    // The viewer's name callback returns this list by value on each call, so a name that store()
    // adds after init reaches the viewer only when the viewer asks again.
    QStringList names;

    // Keeps the workspace's interface list and the fixture's name list in the same order, so row k
    // of the Select list and interface k stand for the same interface. The colour test relies on
    // this: index 0 is Gas and index 2 is Stiff.
    void store(const std::string& name, const ElasticPair& means) {
        workspace->Interfaces.append(interfaceRecord(name, means));
        names << QString::fromStdString(name);
    }
    // Calls Calc2DPDF and then showPdf. The Rpp request spans 0 to 45 with 46 nodes, one per whole
    // degree, which the curve checks rely on: 46 points, with point k at key k.
    void runPdf(PdfType type) {
        const PdfRequest request = type == PdfType::InterceptGradient
                                       ? PdfRequest{type, -0.5, 0.5, -0.5, 0.5, 50, 50, {"Gas"}}
                                       : PdfRequest{type, 0, 45, -0.3, 0.1, 46, 50, {"Gas"}};
        // The run writes into the workspace's PDF. showPdf must follow so the viewer redraws, and,
        // as overlaysKeepTheirFormAcrossRuns shows, hides overlays drawn for the other PDF type.
        Calc2DPDF(workspace->Interfaces, request, workspace->Pdf.edit());
        viewer->showPdf();
    }
    void openSelect() { viewer->findChild<QToolButton*>("SpeedButton4")->click(); }
    // Sets every row, so a name missing from `checked` is unchecked and an empty list clears all
    // marks.
    void check(const QStringList& checked) {
        QListWidget* list = select->checkList();
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(checked.contains(list->item(row)->text()) ? Qt::Checked : Qt::Unchecked);
    }
    void pressOk() { select->findChild<QPushButton*>("BitBtn1")->click(); }
    // The tests read chart graph n as the nth drawn overlay, in the list order of the checked
    // names.
    QCPGraph* overlay(int n) const { return viewer->mapChart()->graph(n); }
    int overlays() const { return viewer->mapChart()->referenceCount(); }
    QStringList listed() const {
        QStringList texts;
        for (int row = 0; row < select->checkList()->count(); ++row) texts << select->checkList()->item(row)->text();
        return texts;
    }

private slots:
    // Makes every QLocale built later default to the C locale, so numbers are formatted the same
    // on any machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() {
        workspace = std::make_unique<Workspace>();
        prompts = std::make_unique<ScriptedPrompts>();
        names.clear();
        // The lambda captures this, so the fixture's names must outlive the viewer; cleanup resets
        // the viewer first.
        viewer = std::make_unique<PdfViewer>(*workspace, *prompts, [this] { return names; });
        select = std::make_unique<ReferenceSelectDialog>();
        // The fixture owns the dialog and the viewer gets only a raw pointer. That is why cleanup
        // destroys the viewer before the dialog.
        viewer->useReferenceSelect(select.get());
        store("Gas", test::kShaleOverGasSand);
        store("Brine", test::kShaleOverBrineSand);
        store("Stiff", test::kShaleOverStiffGasSand);
    }

    void cleanup() {
        // Every answer a test queued, such as answerError, must have been consumed by a prompt, or
        // the test fails here.
        QCOMPARE(prompts->unusedAnswers(), 0);
        viewer.reset();
        select.reset();
    }

    void selectWindowLayout() {
        QCOMPARE(select->objectName(), QStringLiteral("Form10"));
        QCOMPARE(select->windowTitle(), QStringLiteral("Select"));
        QCOMPARE(select->minimumWidth(), 175);
        QCOMPARE(select->maximumWidth(), 175);
        QCOMPARE(select->height(), 327);
        QCOMPARE(select->findChild<QPushButton*>("BitBtn1")->text(), QStringLiteral("OK"));
        QCOMPARE(select->findChild<QPushButton*>("BitBtn2")->text(), QStringLiteral("Cancel"));
    }

    // No name starts checked. OK draws one black 3-pixel curve per checked name, each holding
    // ZoeppritzRpp at the 46 whole angles. A second OK replaces the set instead of adding to it.
    void curvesOverAnRppPdf() {
        runPdf(PdfType::RppAngle);
        openSelect();
        QVERIFY(select->isVisible());
        QCOMPARE(listed(), names);
        QCOMPARE(select->checkedNames(), QStringList());
        check({"Gas", "Stiff"});
        pressOk();
        QVERIFY(select->isVisible()); // OK leaves it open

        // Overlays follow list order, Gas before Stiff, so overlay(1) is Stiff.
        QCOMPARE(overlays(), 2);
        const ElasticPair means[] = {test::kShaleOverGasSand, test::kShaleOverStiffGasSand};
        for (int n = 0; n < 2; ++n) {
            QCPGraph* curve = overlay(n);
            QCOMPARE(curve->lineStyle(), QCPGraph::lsLine);
            QCOMPARE(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
            QCOMPARE(curve->pen().color(), QColor(Qt::black));
            QCOMPARE(curve->pen().width(), 3);
            QCOMPARE(curve->data()->size(), 46);
            for (int angle : {0, 20, 45}) {
                QCOMPARE(curve->data()->at(angle)->key, double(angle));
                QCOMPARE(curve->data()->at(angle)->value, ZoeppritzRpp(angle, means[n]));
            }
        }
        QCOMPARE(overlay(1)->name(), QStringLiteral("Stiff"));

        check({"Gas"});
        pressOk();
        QCOMPARE(overlays(), 1);
        QCOMPARE(overlay(0)->name(), QStringLiteral("Gas"));
        QVERIFY(prompts->errors().isEmpty());
    }

    // Each checked interface becomes one hollow circle (NoBrush) at the single point (intercept,
    // gradient) that InterceptGradient returns for its means.
    void circlesOverAnInterceptGradientPdf() {
        runPdf(PdfType::InterceptGradient);
        openSelect();
        check({"Gas", "Brine"});
        pressOk();
        QCOMPARE(overlays(), 2);
        const ElasticPair means[] = {test::kShaleOverGasSand, test::kShaleOverBrineSand};
        for (int n = 0; n < 2; ++n) {
            QCPGraph* point = overlay(n);
            double intercept = 0, gradient = 0;
            InterceptGradient(means[n], intercept, gradient);
            QCOMPARE(point->lineStyle(), QCPGraph::lsNone);
            QCOMPARE(point->scatterStyle().shape(), QCPScatterStyle::ssCircle);
            QCOMPARE(point->scatterStyle().brush().style(), Qt::NoBrush);
            QCOMPARE(point->pen().color(), QColor(Qt::black));
            QCOMPARE(point->data()->size(), 1);
            QCOMPARE(point->data()->at(0)->key, intercept);
            QCOMPARE(point->data()->at(0)->value, gradient);
        }
    }

    // A new run does not recompute overlays. They keep the old data and are hidden until OK
    // redraws them in the form of the current run: 46 points become 1.
    void overlaysKeepTheirFormAcrossRuns() {
        runPdf(PdfType::RppAngle);
        openSelect();
        check({"Gas"});
        pressOk();
        runPdf(PdfType::InterceptGradient);
        QCOMPARE(overlays(), 1);
        QCOMPARE(overlay(0)->data()->size(), 46);
        QVERIFY(!overlay(0)->visible()); // a curve means nothing on an intercept/gradient map
        pressOk();                       // redrawn in the form of the new run
        QCOMPARE(overlay(0)->data()->size(), 1);
        QVERIFY(overlay(0)->visible());
        runPdf(PdfType::RppAngle);
        QVERIFY(!overlay(0)->visible()); // nor a point on an Rpp map
    }

    void overlaysTakeTheirInterfacesColour() {
        // Colours are looked up by interface position. An invalid QColor, returned here for index
        // 1, falls back to black.
        viewer->useInterfaceColours([](int k) {
            return k == 0 ? QColor(Qt::red) : k == 2 ? QColor(Qt::blue) : QColor();
        });
        runPdf(PdfType::RppAngle);
        openSelect();
        check({"Gas", "Brine", "Stiff"});
        pressOk();
        QCOMPARE(overlays(), 3);
        QCOMPARE(overlay(0)->pen().color(), QColor(Qt::red));
        QCOMPARE(overlay(1)->pen().color(), QColor(Qt::black)); // no colour known: black
        QCOMPARE(overlay(2)->pen().color(), QColor(Qt::blue));
        // After an intercept-gradient run, OK redraws circles whose scatter pen carries the same
        // per-interface colour.
        runPdf(PdfType::InterceptGradient);
        pressOk();
        QCOMPARE(overlay(0)->scatterStyle().pen().color(), QColor(Qt::red));
        QCOMPARE(overlay(2)->scatterStyle().pen().color(), QColor(Qt::blue));
    }

    // While a check mark is set, reopening keeps both the mark and the old list, so "New" stays
    // out. Once OK with nothing checked removes every overlay, reopening refills the list from the
    // callback with no marks.
    void checkMarksStayWhileOverlaysAreDrawn() {
        runPdf(PdfType::RppAngle);
        openSelect();
        check({"Brine"});
        pressOk();
        select->findChild<QPushButton*>("BitBtn2")->click();
        QVERIFY(!select->isVisible());

        store("New", test::kShaleOverGasSand);
        openSelect();
        QCOMPARE(listed(), QStringList({"Gas", "Brine", "Stiff"}));
        QCOMPARE(select->checkedNames(), QStringList({"Brine"}));

        check({});
        pressOk(); // removes every overlay
        QCOMPARE(overlays(), 0);
        openSelect();
        QCOMPARE(listed(), QStringList({"Gas", "Brine", "Stiff", "New"}));
        QCOMPARE(select->checkedNames(), QStringList());
    }

    // Checked names are resolved against the workspace's interfaces when OK is pressed. A name
    // with no stored record draws nothing and raises no error prompt.
    void aNameWithoutStoredInterfaceDrawsNothing() {
        runPdf(PdfType::RppAngle);
        openSelect();
        check({"Gas", "Brine"});
        workspace->Interfaces.clear(); // "Delete All Interfaces"
        pressOk();
        QCOMPARE(overlays(), 0);
        QVERIFY(prompts->errors().isEmpty());
    }

    // ZoeppritzRpp throws Error for kSlowOverFast at some angle. Drawing goes down the list: Gas
    // in full, Fast up to the failing angle, and stops there, so Late is never drawn.
    void aFailingRppKeepsTheOverlaysBeforeIt() {
        store("Fast", test::kSlowOverFast);
        store("Late", test::kShaleOverBrineSand);
        runPdf(PdfType::RppAngle);
        openSelect();
        // List order decides: Gas, then Fast fails, Late is never drawn.
        check({"Gas", "Fast", "Late"});
        // Queues the one answer the single error prompt consumes; cleanup fails if it is left
        // unused.
        prompts->answerError(true);
        pressOk();

        QCOMPARE(prompts->errors().size(), 1);
        QVERIFY2(prompts->errors().first().contains("Fast"), qPrintable(prompts->errors().first()));
        QCOMPARE(overlays(), 2);
        QCOMPARE(overlay(0)->data()->size(), 46);
        // Counts the whole angles computed before the first throw. The check below that it lies
        // strictly between 0 and 46 makes sure the fixture fails mid-range, so the partial curve
        // is a real case.
        int reachable = 0;
        try {
            for (; reachable < 46; ++reachable) ZoeppritzRpp(reachable, test::kSlowOverFast);
        } catch (const Error&) {}
        QVERIFY(reachable > 0 && reachable < 46);
        // Fast keeps exactly the points before the failing angle. If angle 30 throws, its curve
        // holds 30 points, angles 0 to 29.
        QCOMPARE(overlay(1)->data()->size(), reachable);
    }
};

QTEST_MAIN(ReferenceOverlaysTest)
#include "test_reference_overlays.moc"
