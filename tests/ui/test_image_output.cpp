// Pictures of the main window and the 2D PDF viewer: the grabbed areas,
// saved in the format of the file's extension or copied to the clipboard,
// "Image saved!" after a save and nothing after a failure.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "support/scripted_prompts.h"
#include "support/workspace_setup.h"
#include "ui/charts/avo_charts.h"
#include "ui/common/prompts.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/images/window_image.h"
#include "ui/main/main_window.h"
#include "ui/pdf/pdf_color_scale.h"
#include "ui/pdf/pdf_generation_dialog.h"
#include "ui/pdf/pdf_viewer.h"
#include "ui/session/pdf_session_wiring.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::ScriptedPrompts;

namespace {

// Converting both sides to RGB32 lets a picture read back from disk be compared with a fresh grab,
// whatever format either one came in.
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ImageOutputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Document> document;
    // The scripted answers stand in for dialogs; cleanup fails any test that queued an answer it
    // never used.
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    // Set anew in each init from createPdfViewer on that test's fresh window.
    PdfViewer* viewer = nullptr;
    // A new temporary folder for each test, so the empty-folder and file-count checks start from
    // nothing.
    std::unique_ptr<QTemporaryDir> folder;

    QString pathOf(const QString& name) const { return folder->filePath(name); }
    // Finds the tool button by object name; if it is missing, the failure message is that name.
    void click(QWidget* parent, const char* name) {
        auto* button = parent->findChild<QToolButton*>(name);
        QVERIFY2(button, name);
        button->click();
    }
    // Gives the workspace a 2 x 2 grid with values from 0 to 1, then waits until the viewer is
    // exposed so its grabs hold drawn pixels.
    void showViewerWithAGrid() {
        test::SetUpWorkspace(*document, [](Workspace& ws) {
            PdfGrid2D& grid = ws.Pdf.edit();
            grid.PdfXBins = grid.PdfYBins = 2;
            grid.PdfXMax = grid.PdfYMax = grid.PdfXWidth = grid.PdfYWidth = 1;
            grid.PdfGrid = {{0, 0.5}, {0.25, 1}};
            grid.xTitle = "Incident Angle";
            grid.yTitle = "Rpp";
        });
        viewer->showPdf();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
    }

private slots:
    // The C locale keeps numbers in messages and file names the same on any machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Each test builds its own document, prompts and window. The dialog is made before the viewer
    // because createPdfViewer takes it, and the outputs are connected once both exist.
    void init() {
        document = std::make_unique<Document>();
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<MainWindow>(*document, *prompts);
        PdfGenerationDialog* dialog = createPdfGenerationDialog(*window);
        viewer = createPdfViewer(*window, *dialog);
        connectMainWindowOutputs(*window);
        folder = std::make_unique<QTemporaryDir>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Destroying the window here means the next init starts without it.
    void cleanup() {
        QCOMPARE(prompts->unusedAnswers(), 0);
        window.reset();
    }

    // Each row pairs a result page index with the object name of the chart shown on that page.
    void mainWindowPictureIsTheShownChartAlone_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("chart");
        QTest::addRow("Rpp") << 0 << "Chart4";
        QTest::addRow("intercept and gradient") << 1 << "Chart5";
    }
    void mainWindowPictureIsTheShownChartAlone() {
        QFETCH(int, page);
        QFETCH(QString, chart);
        window->resultCharts()->pageControl()->setCurrentIndex(page);
        const QString path = pathOf("main.png");
        prompts->answerSaveFile(path);
        click(window.get(), "SpeedButton6");

        // The expected area is the shown chart's rectangle in window coordinates, so the picture
        // holds that chart and nothing else.
        auto* shown = window->findChild<QWidget*>(chart);
        const QRect area(shown->mapTo(window.get(), QPoint(0, 0)), shown->size());
        QCOMPARE(mainWindowImageArea(*window), area);
        // QImageReader decides the format from the file's content, so this checks that PNG bytes
        // were written and not just a .png name.
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        const QImage saved(path);
        QCOMPARE(saved.size(), shown->size());
        QCOMPARE(comparable(saved), comparable(shown->grab().toImage()));
        QCOMPARE(prompts->messages(), QStringList({"Image saved!"}));
        // The filters offered in the last save prompt must include each of the three picture
        // patterns.
        for (const char* pattern : {"*.png", "*.jpg", "*.bmp"})
            QVERIFY(prompts->lastFilters.join(' ').contains(QLatin1String(pattern)));
    }

    void viewerPictureLeavesOutTheButtonBar_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "pdf.png" << QByteArray("png");
        // The upper-case .BMP row checks that the extension still chooses BMP; for .jpg the reader
        // reports the format as jpeg.
        QTest::newRow("bmp") << "pdf.BMP" << QByteArray("bmp");
        QTest::newRow("jpg") << "pdf.jpg" << QByteArray("jpeg");
    }
    void viewerPictureLeavesOutTheButtonBar() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        showViewerWithAGrid();
        prompts->answerSaveFile(pathOf(name));
        click(viewer, "SpeedButton3");

        QCOMPARE(QImageReader(pathOf(name)).format(), format);
        const QImage saved(pathOf(name));
        // The saved height is 387 less 22, the button bar left out; the width is unchanged.
        QCOMPARE(saved.size(), QSize(539, 387 - 22));
        QCOMPARE(prompts->messages(), QStringList({"Image saved!"}));
        // Format and size are checked above; only the pixel comparison is skipped.
        if (format == "jpeg") return; // lossy: the pixels are only close
        QCOMPARE(comparable(saved), comparable(viewer->grab(viewer->imageArea()).toImage()));
        // The colour scale is in the picture: red at the top of its bar.
        PdfColorScale* strip = viewer->colorScale();
        const QCPColorScale* scale = strip->scale();
        // Samples the middle of the bar's width, one pixel below the top of the scale's rectangle,
        // offset by the strip's geometry.
        const QPoint top =
            strip->geometry().topLeft() + QPoint(scale->rect().left() + scale->barWidth() / 2, scale->rect().top() + 1);
        const QColor nearTop = saved.pixelColor(top);
        // Full red with a little green allowed; blue must be 0.
        QVERIFY2(nearTop.red() == 255 && nearTop.green() < 16 && nearTop.blue() == 0, qPrintable(nearTop.name()));
    }

    // Copying shows no message in either window. The viewer's copy must have the same 539 x 365
    // size and pixels as its saved picture.
    void copyPutsTheGrabOnTheClipboard() {
        const QRect mainArea = mainWindowImageArea(*window);
        click(window.get(), "SpeedButton11");
        QCOMPARE(comparable(QGuiApplication::clipboard()->image()), comparable(window->grab(mainArea).toImage()));

        showViewerWithAGrid();
        click(viewer, "SpeedButton2");
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(539, 365));
        QCOMPARE(comparable(copied), comparable(viewer->grab(viewer->imageArea()).toImage()));
        QVERIFY(prompts->messages().isEmpty());
    }

    void aFailedSaveIsReportedWithoutImageSaved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // An empty reason matches any message, so this row checks only that the error names the
        // path.
        QTest::newRow("missing folder") << "missing/pdf.png"
                                        << "";
        QTest::newRow("unknown extension") << "pdf.xyz"
                                           << "extension";
        QTest::newRow("no extension") << "pdf"
                                      << "extension";
    }
    void aFailedSaveIsReportedWithoutImageSaved() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        showViewerWithAGrid();
        prompts->answerSaveFile(pathOf(name));
        // Queues the answer for the error prompt, so the error is recorded and cleanup's
        // unused-answer check still passes.
        prompts->answerError(true);
        click(viewer, "SpeedButton3");
        QCOMPARE(prompts->errors().size(), 1);
        const QString error = prompts->errors().first();
        QVERIFY2(error.contains(pathOf(name)) && error.contains(reason), qPrintable(error));
        QVERIFY(prompts->messages().isEmpty());
        // A failed save leaves no file at the path.
        QVERIFY(!QFile::exists(pathOf(name)));
    }

    // The rows cover: an extension added from the filter's first pattern (so JPEG gives .jpg), a
    // relative name, an existing extension kept, a dot in a folder name not taken as an extension,
    // and "All files (*)", which adds nothing.
    void aNameWithoutExtensionTakesTheFilters_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("png") << "/data/shot"
                             << "PNG image (*.png)"
                             << "/data/shot.png";
        QTest::newRow("jpeg") << "/data/shot"
                              << "JPEG image (*.jpg *.jpeg)"
                              << "/data/shot.jpg";
        QTest::newRow("bitmap") << "shot"
                                << "Bitmap (*.bmp)"
                                << "shot.bmp";
        QTest::newRow("own extension kept") << "/data/shot.png"
                                            << "Bitmap (*.bmp)"
                                            << "/data/shot.png";
        QTest::newRow("dotted folder") << "/data/run.v2/shot"
                                       << "PNG image (*.png)"
                                       << "/data/run.v2/shot.png";
        QTest::newRow("all files") << "/data/table"
                                   << "All files (*)"
                                   << "/data/table";
    }
    void aNameWithoutExtensionTakesTheFilters() {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(withFilterExtension(path, filter), expected);
    }

    // The real save dialog: a name typed without extension comes back with
    // the extension of the filter chosen in it.
    void theSaveDialogAddsTheChosenFiltersExtension() {
        const QString typed = pathOf("typed");
        // A zero-time single shot runs only once the modal file dialog's event loop is running, so
        // the active modal widget is the dialog. The filter is chosen before the name so that the
        // typed name takes the Bitmap extension.
        QTimer::singleShot(0, [typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->selectNameFilter(QStringLiteral("Bitmap (*.bmp)"));
            dialog->selectFile(typed);
            static_cast<QDialog*>(dialog)->accept(); // protected in QFileDialog
        });
        QtPrompts real;
        const std::optional<QString> chosen =
            real.saveFile(window.get(), QStringLiteral("Save Image"), pictureFileFilters());
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, typed + QStringLiteral(".bmp"));
    }

    // Prepares a file whose owner cannot write to it, then asks the main window to save over it.
    void aReadOnlyPictureIsRefusedAndKept() {
        const QString path = pathOf("kept.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();
        // Removing owner write permission is what makes the save refuse with the "is read-only"
        // error below.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        prompts->answerSaveFile(path);
        prompts->answerError(true);
        click(window.get(), "SpeedButton6");
        QCOMPARE(prompts->errors(), QStringList{QStringLiteral("\"%1\" is read-only").arg(path)});
        QVERIFY(prompts->messages().isEmpty());
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("old picture"));
        // Exactly one entry remains, hidden files included, so the refused save left no other file
        // behind.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void aLinkedPictureReplacesItsTargetAndKeepsTheLink() {
        const QString target = pathOf("target.png");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();
        // The target starts as owner read and write only. After the save, the link is still a
        // link, the target holds PNG data, and its checked permission bits are unchanged.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString link = pathOf("link.png");
        QVERIFY(QFile::link(target, link));
        prompts->answerSaveFile(link);
        click(window.get(), "SpeedButton6");
        QCOMPARE(prompts->messages(), QStringList({"Image saved!"}));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QImageReader(target).format(), QByteArray("png"));
        const QFileDevice::Permissions checked =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // Masking with checked compares only the owner, group and other bits listed above, so any
        // other permission bit does not matter.
        QCOMPARE(QFile::permissions(target) & checked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void aCancelledSaveDoesNothing() {
        // The next save prompt returns nothing, as if the user cancelled; the folder must stay
        // empty, with no message and no error.
        prompts->cancelNext();
        click(window.get(), "SpeedButton6");
        QVERIFY(QDir(folder->path()).isEmpty());
        QVERIFY(prompts->messages().isEmpty() && prompts->errors().isEmpty());
    }
};

QTEST_MAIN(ImageOutputTest)
#include "test_image_output.moc"
