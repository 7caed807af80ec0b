// The 2D PDF viewer: the colour map with its palette and nearest-bin cells,
// the colour scale, the axes and zero lines a run sets, and the window's
// layout.
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/workspace/workspace.h"
#include "support/scripted_prompts.h"
#include "ui/pdf/pdf_color_scale.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/pdf_viewer.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::ScriptedPrompts;

namespace {

// A grid over x = 0, 1, 2 and y = 0, 1, 2 (widths 1) holding `columns`.
PdfGrid2D gridOf(std::vector<std::vector<double>> columns, PdfType type = PdfType::RppAngle) {
    // `columns` must not be empty, since the row count is read from its first column. With minimum
    // 0 and width 1, the maximum is the last bin's middle, bins minus one.
    PdfGrid2D grid;
    grid.type = type;
    grid.PdfXBins = static_cast<int>(columns.size());
    grid.PdfYBins = static_cast<int>(columns.front().size());
    grid.PdfXMin = 0;
    grid.PdfXWidth = 1;
    grid.PdfXMax = grid.PdfXBins - 1;
    grid.PdfYMin = 0;
    grid.PdfYWidth = 1;
    grid.PdfYMax = grid.PdfYBins - 1;
    grid.PdfGrid = std::move(columns);
    grid.xTitle = PdfXTitle(type);
    grid.yTitle = PdfYTitle(type);
    return grid;
}

// Compares red, green and blue each within `tolerance`, ignoring alpha.
bool near(const QColor& actual, const QColor& expected, int tolerance = 1) {
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// Formats a colour for the failure messages of the colour checks.
QString describe(const QColor& color) {
    return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

class PdfViewerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<PdfViewer> viewer;

    // The colour the rendered map shows at (x, y) in axis units.
    QColor mapColourAt(double x, double y) {
        PdfMapChart* map = viewer->mapChart();
        // Rendering to a pixmap lays the chart out first, so the coordToPixel calls below map into
        // the same picture that is read.
        const QImage image = map->toPixmap().toImage(); // lays the chart out and draws it
        // Axis coordinates are rounded to the nearest pixel of the chart's own pixmap, whose
        // origin is the chart's top left.
        const QPoint pixel(qRound(map->xAxis->coordToPixel(x)), qRound(map->yAxis->coordToPixel(y)));
        return image.pixelColor(pixel);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() {
        workspace = std::make_unique<Workspace>();
        prompts = std::make_unique<ScriptedPrompts>();
        // The workspace starts with a default grid until a slot stores one.
        viewer = std::make_unique<PdfViewer>(*workspace, *prompts, [] { return QStringList(); });
    }

    void cleanup() {
        // The viewer goes before the scripted answers are counted, and while the prompts object it
        // was built on still exists.
        viewer.reset();
        QCOMPARE(prompts->unusedAnswers(), 0);
    }

    // The button bar is 22 high along the bottom and the colour scale 84 wide at the right edge.
    // The image area is the whole width and the 387 - 22 = 365 pixels above the bar.
    void windowLayout() {
        QCOMPARE(viewer->objectName(), QStringLiteral("Form7"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("2D PDF"));
        QCOMPARE(viewer->size(), QSize(539, 387));
        QVERIFY(!viewer->isVisible());
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        auto* bar = viewer->findChild<QWidget*>("Panel1");
        QCOMPARE(bar->height(), 22);
        QCOMPARE(bar->geometry().bottom(), viewer->height() - 1);
        QCOMPARE(viewer->colorScale()->width(), 84);
        QCOMPARE(viewer->colorScale()->geometry().right(), viewer->width() - 1);
        QCOMPARE(viewer->imageArea(), QRect(0, 0, 539, 387 - 22));

        const QStringList order = {"SpeedButton1", "SpeedButton3", "SpeedButton2", "SpeedButton4"};
        const QStringList hints = {"Export as Rokdoc PDF", "Save as image", "Copy image \nto clipboard",
                                   "Set and draw \nreference interfaces"};
        // Starting at -1 lets the first button sit at x 0. Each next button must then lie strictly
        // right of the one before, matching the order listed.
        int left = -1;
        for (int n = 0; n < order.size(); ++n) {
            auto* button = bar->findChild<QToolButton*>(order[n]);
            QVERIFY2(button, qPrintable(order[n]));
            QCOMPARE(button->size(), QSize(23, 22));
            QCOMPARE(button->toolTip(), hints[n]);
            QVERIFY(button->x() > left);
            left = button->x();
        }
    }

    // Beside the main window: right of it, else left of it, else over its
    // right edge; level with its top but on the screen.
    void opensBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("expected");
        QTest::addRow("room on the right") << QRect(0, 50, 900, 700) << QPoint(900, 50);
        QTest::addRow("right edge exactly") << QRect(0, 0, 1380, 700) << QPoint(1380, 0);
        QTest::addRow("one pixel short: left") << QRect(541, 0, 840, 700) << QPoint(1, 0);
        QTest::addRow("no room either side") << QRect(100, 0, 1500, 700) << QPoint(1380, 0);
        QTest::addRow("low main window") << QRect(0, 900, 900, 200) << QPoint(900, 1080 - 387);
    }
    void opensBesideTheMainWindow() {
        QFETCH(QRect, main);
        QFETCH(QPoint, expected);
        QCOMPARE(besideWindow(main, QSize(540, 387), QRect(0, 0, 1920, 1080)), expected);
    }

    // The palette's stops are white at 0, blue at 0.25, green at 0.5, yellow at 0.75 and red at 1.
    // Between stops the colour is blended, so 0.125, half way from white to blue, reads (127, 127,
    // 255) within the tolerance of 1.
    void paletteColoursReadBack_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0 white") << 0.0 << QColor(255, 255, 255);
        QTest::newRow("0.125 half way to blue") << 0.125 << QColor(127, 127, 255);
        QTest::newRow("0.25 blue") << 0.25 << QColor(0, 0, 255);
        QTest::newRow("0.5 green") << 0.5 << QColor(0, 255, 0);
        QTest::newRow("0.75 yellow") << 0.75 << QColor(255, 255, 0);
        QTest::newRow("1 red") << 1.0 << QColor(255, 0, 0);
    }
    void paletteColoursReadBack() {
        QFETCH(double, value);
        QFETCH(QColor, colour);
        // The tested value sits in the middle cell of a 3 by 3 grid whose other cells hold 1, so
        // the grid's largest value is 1 whatever value is tested.
        workspace->Pdf = gridOf({{1, 1, 1}, {1, value, 1}, {1, 1, 1}});
        viewer->showPdf();
        const QColor shown = mapColourAt(1, 1);
        QVERIFY2(near(shown, colour), qPrintable(describe(shown)));
    }

    // Each point shows its nearest bin, unblended, so a curve drawn through
    // a bin's value stands on that bin's colour.
    void eachPointShowsItsNearestBin() {
        // Columns x = 0, 1 and 2 hold 0, 1 and 0.5, which are white, red and green. The cell
        // borders fall half way between bin middles, at 0.5 and 1.5. So 0.45 is still white, 0.55
        // and 1.45 are red, and 1.55 is green.
        workspace->Pdf = gridOf({{0, 0, 0}, {1, 1, 1}, {0.5, 0.5, 0.5}});
        viewer->showPdf();
        QCOMPARE(mapColourAt(0.45, 1), QColor(Qt::white));
        QCOMPARE(mapColourAt(0.55, 1), QColor(Qt::red));
        QCOMPARE(mapColourAt(1.45, 1), QColor(Qt::red));
        QCOMPARE(mapColourAt(1.55, 1), QColor(Qt::green));
        QCOMPARE(mapColourAt(1.95, 1.9), QColor(Qt::green)); // the last half bin repeats the edge cell
    }

    void anEmptyGridShowsWhite() {
        // With no grid stored, the map is all white and the x axis falls back to 0 to 1.
        viewer->showPdf();
        QCOMPARE(mapColourAt(0.5, 0.5), QColor(Qt::white));
        QCOMPARE(viewer->mapChart()->xAxis->range(), QCPRange(0, 1));
    }

    // The grid type is carried as an int and cast back to PdfType in the slot. The Rpp row expects
    // no zero lines, and the intercept-gradient row expects both.
    void aRunSetsTitlesZeroLinesAndExtent_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<bool>("zeroLines");
        QTest::newRow("Rpp vs angle") << 0 << "Incident Angle (degrees)"
                                      << "Rpp" << false;
        QTest::newRow("intercept-gradient") << 1 << "Intercept"
                                            << "Gradient" << true;
    }
    void aRunSetsTitlesZeroLinesAndExtent() {
        QFETCH(int, type);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        QFETCH(bool, zeroLines);
        PdfGrid2D grid = gridOf({{1, 0}, {0, 0.5}, {0, 1}}, static_cast<PdfType>(type));
        // The extents override gridOf's: three x bins at -0.4, -0.1 and 0.2, and two y bins at
        // -0.5 and 0.25. The axes must span exactly minimum to maximum.
        grid.PdfXMin = -0.4;
        grid.PdfXWidth = 0.3;
        grid.PdfXMax = 0.2;
        grid.PdfYMin = -0.5;
        grid.PdfYWidth = 0.75;
        grid.PdfYMax = 0.25;
        workspace->Pdf = grid;
        viewer->showPdf();

        PdfMapChart* map = viewer->mapChart();
        QVERIFY(viewer->isVisible());
        QCOMPARE(map->xAxis->label(), xTitle);
        QCOMPARE(map->yAxis->label(), yTitle);
        // The horizontal zero line keeps this object name, so it can be found by name.
        QCOMPARE(map->horizontalZeroLine()->objectName(), QStringLiteral("Chart1ConstantLine1"));
        QCOMPARE(map->horizontalZeroLine()->visible(), zeroLines);
        QCOMPARE(map->verticalZeroLine()->visible(), zeroLines);
        QCOMPARE(map->xAxis->range(), QCPRange(-0.4, 0.2));
        QCOMPARE(map->yAxis->range(), QCPRange(-0.5, 0.25));
        // The colour map is indexed like the grid, column then row, so cell (2, 1) is
        // columns[2][1] = 1.
        QCOMPARE(map->colorMap()->data()->cell(2, 1), 1.0);
        QCOMPARE(map->colorMap()->dataRange(), QCPRange(0, 1));
    }

    void colourScaleRunsFromWhiteToRed() {
        // A 2 by 2 grid holding 0 and 1 spans the full range, so the strip should run from white
        // to red.
        workspace->Pdf = gridOf({{1, 0}, {0, 1}});
        viewer->showPdf();
        viewer->mapChart()->toPixmap(); // lays out the map the strip lines up with
        PdfColorScale* strip = viewer->colorScale();
        const QImage image = strip->toPixmap().toImage();
        QCPColorScale* scale = strip->scale();
        QCOMPARE(scale->dataRange(), QCPRange(0, 1));
        QCOMPARE(scale->axis()->range(), QCPRange(0, 1));
        QCOMPARE(scale->axis()->label(), QStringLiteral("Relative density (fullest cell = 1)"));
        const int x = scale->rect().left() + scale->barWidth() / 2; // the bar, left of its labels
        // The -1 and +1 step one pixel inside each end of the bar; pixel y grows downward, so 0 is
        // at the bottom. The ends are allowed 6 per channel and the middle 12.
        const int bottom = qRound(scale->axis()->coordToPixel(0.0)) - 1;
        const int top = qRound(scale->axis()->coordToPixel(1.0)) + 1;
        QVERIFY2(near(image.pixelColor(x, bottom), Qt::white, 6), qPrintable(describe(image.pixelColor(x, bottom))));
        QVERIFY2(near(image.pixelColor(x, top), Qt::red, 6), qPrintable(describe(image.pixelColor(x, top))));
        const int middle = qRound(scale->axis()->coordToPixel(0.5));
        QVERIFY2(near(image.pixelColor(x, middle), Qt::green, 12), qPrintable(describe(image.pixelColor(x, middle))));
        // The strip spans the map's plot area from its bottom to its top.
        QCOMPARE(scale->rect().top(), viewer->mapChart()->axisRect()->top());
        QCOMPARE(scale->rect().bottom(), viewer->mapChart()->axisRect()->bottom());
        // With BRIMEL_SHOTS set to a folder, the window is saved there to look at.
        if (const QString folder = qEnvironmentVariable("BRIMEL_SHOTS"); !folder.isEmpty())
            viewer->grab().save(folder + QStringLiteral("/pdf-viewer.png"));
    }
};

QTEST_MAIN(PdfViewerTest)
#include "test_pdf_viewer.moc"
