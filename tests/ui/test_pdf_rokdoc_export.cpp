// "Export as Rokdoc PDF": the file of a small grid byte for byte in two
// locales, the viewer's button, a cancelled dialog and a failed write.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/workspace/workspace.h"
#include "support/scripted_prompts.h"
#include "ui/export/rokdoc_export.h"
#include "ui/pdf/pdf_viewer.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::ScriptedPrompts;

namespace {

// Three angle columns, two Rpp rows.
PdfGrid2D threeByTwoGrid() {
    // The grid's columns are indexed by angle bin and then by Rpp bin. The expected file lists the
    // top Rpp bin first: "1 0.5 0.333" holds the second entry of each column, and "0 0.0000123
    // 1.23E-6" holds the first.
    PdfGrid2D grid;
    grid.PdfXBins = 3;
    grid.PdfYBins = 2;
    grid.PdfXMin = 0;
    grid.PdfXMax = 2;
    grid.PdfXWidth = 1;
    grid.PdfYMin = -0.3;
    grid.PdfYMax = 0.1;
    // 0.4 / 49 is 0.00816326530612…, which the file shows as 0.0081632653.
    grid.PdfYWidth = 0.4 / 49;
    // The small values show how numbers are written. 0.000012345 appears as "0.0000123",
    // 0.0000012345 as "1.23E-6", and 1/3 as "0.333".
    grid.PdfGrid = {{0, 1}, {0.000012345, 0.5}, {0.0000012345, 1.0 / 3}};
    grid.xTitle = "Incident Angle";
    grid.yTitle = "Rpp";
    return grid;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing export fails the byte comparison
    // instead of stopping the run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Swaps every '.' for the locale's decimal separator. It is applied only to the numeric pieces
// that have a fraction; whole numbers such as the bin counts are written the same in every locale.
QByteArray withSeparator(const char* text, char separator) {
    QByteArray bytes(text);
    bytes.replace('.', separator);
    return bytes;
}

} // namespace

class PdfRokDocExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    // A fresh folder for each slot lets the cancelled export check that nothing at all was
    // written.
    std::unique_ptr<QTemporaryDir> folder;

    QString pathOf(const char* name) const { return folder->filePath(QString::fromLatin1(name)); }

private slots:
    void init() {
        // Data rows change the default locale, so it is reset both before and after each slot.
        QLocale::setDefault(QLocale::c());
        prompts = std::make_unique<ScriptedPrompts>();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void cleanup() {
        QCOMPARE(prompts->unusedAnswers(), 0);
        QLocale::setDefault(QLocale::c());
    }

    // Each row gives a locale, the date and time text it must stamp on the first line, and its
    // decimal separator. The German row writes commas and a dotted date, and the US English row
    // writes a 12-hour time without a leading zero.
    void fileOfAThreeByTwoGrid_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("dateTime");
        QTest::addColumn<char>("separator");
        QTest::newRow("C locale") << QLocale::c() << QByteArray("14 Dec 2026,09:15:42") << '.';
        QTest::newRow("German locale") << QLocale(QLocale::German, QLocale::Germany)
                                       << QByteArray("14.12.2026,09:15:42") << ',';
        QTest::newRow("US English locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("12/14/2026,9:15:42 AM") << '.';
        QTest::newRow("British English locale")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << QByteArray("14/12/2026,09:15:42") << '.';
    }
    void fileOfAThreeByTwoGrid() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, dateTime);
        QFETCH(char, separator);
        // Setting the default locale is what the export sees, since QLocale objects built without
        // arguments take the default.
        QLocale::setDefault(locale);
        const QString path = pathOf("grid.pdf.txt");
        prompts->answerSaveFile(path);
        // A fixed moment is passed so the stamp can be compared byte for byte. The null first
        // argument means no parent widget.
        QVERIFY(exportRokDocPdf(nullptr, *prompts, threeByTwoGrid(), QDateTime(QDate(2026, 12, 14), QTime(9, 15, 42))));

        // Every line ends in CR LF. Header cells are padded to 28 characters ("X Bin 0" plus 21
        // spaces), so the header row is 84 characters. Value cells are padded to 20, so each data
        // row is 60.
        const QByteArray expected =
            "Probability Density Function 2D output by brimel on " + dateTime +
            "\r\n"
            "\r\n"
            "X Log Type        : Incident Angle\r\n"
            "X Mid Bin Minimum : 0\r\n"
            "X Bin Width       : 1\r\n"
            "X No of Bins      : 3\r\n"
            "\r\n"
            "Y Log Type        : Rpp\r\n"
            "Y Mid Bin Minimum : " +
            withSeparator("-0.3", separator) +
            "\r\n"
            "Y Bin Width       : " +
            withSeparator("0.0081632653", separator) +
            "\r\n"
            "Y No of Bins      : 2\r\n"
            "\r\n"
            "X Bin 0                     X Bin 1                     X Bin 2                     \r\n"
            "1                   " +
            withSeparator("0.5                 0.333               ", separator) +
            "\r\n"
            "0                   " +
            withSeparator("0.0000123           1.23E-6             ", separator) + "\r\n";
        const QByteArray written = readFile(path);
        QCOMPARE(written, expected);
        const QList<QByteArray> lines = written.split('\n');
        // 15 lines ended by CR LF split on '\n' into 16 pieces, the last empty.
        QCOMPARE(lines.size(), 16); // 15 lines, each ended by CR LF
        // The +1 is the '\r' that splitting on '\n' leaves at the end of each piece.
        QCOMPARE(lines[12].size(), 84 + 1);
        QCOMPARE(lines[13].size(), 60 + 1);
        QCOMPARE(lines[14].size(), 60 + 1);
        QVERIFY(prompts->errors().isEmpty() && prompts->messages().isEmpty());
    }

    // The viewer's button writes the current grid, stamped with the present
    // moment, over an existing file.
    void theViewerButtonWritesTheWorkspaceGrid() {
        Workspace workspace;
        workspace.Pdf = threeByTwoGrid();
        // The viewer is built on a workspace whose grid is already the three-by-two example; the
        // lambda supplies an empty name list.
        PdfViewer viewer(workspace, *prompts, [] { return QStringList(); });
        const QString path = pathOf("existing.txt");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than any line of the new export. Exactly 16 pieces afterwards
        // show the file was truncated, not written over in place.
        old.write("an older export that is much longer than the new one ..................................\n");
        old.close();

        prompts->answerSaveFile(path);
        viewer.findChild<QToolButton*>("SpeedButton1")->click();
        // The save prompt must have been offered a filter containing a "*" pattern.
        QVERIFY(prompts->lastFilters.join(' ').contains("*"));
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.size(), 16);
        // The stamp is the present moment in the C locale: a day of one or two digits, a
        // three-letter month, a four-digit year, a 24-hour time and the trailing '\r'.
        static const QRegularExpression stamp(QStringLiteral("^Probability Density Function 2D output by brimel on "
                                                             "\\d{1,2} [A-Z][a-z]{2} \\d{4},\\d{2}:\\d{2}:\\d{2}\\r$"));
        QVERIFY2(stamp.match(QString::fromLatin1(lines[0])).hasMatch(), lines[0].constData());
        QCOMPARE(lines[13], QByteArray("1                   0.5                 0.333               \r"));
    }

    void aCancelledDialogWritesNothing() {
        Workspace workspace;
        workspace.Pdf = threeByTwoGrid();
        PdfViewer viewer(workspace, *prompts, [] { return QStringList(); });
        // The next save prompt answers as cancelled. The folder must stay empty and no error or
        // message may be shown.
        prompts->cancelNext();
        viewer.findChild<QToolButton*>("SpeedButton1")->click();
        QVERIFY(QDir(folder->path()).isEmpty());
        QVERIFY(prompts->errors().isEmpty() && prompts->messages().isEmpty());
    }

    void aFailedWriteIsReportedAndLeavesNoFile() {
        // The subfolder does not exist, so the file cannot be created. The export must return
        // false, show one error naming the path (answered by the queued answerError) and leave no
        // file.
        const QString path = pathOf("missing-folder/grid.txt");
        prompts->answerSaveFile(path);
        prompts->answerError(true);
        QVERIFY(!exportRokDocPdf(nullptr, *prompts, threeByTwoGrid()));
        QCOMPARE(prompts->errors().size(), 1);
        QVERIFY2(prompts->errors().first().contains(path), qPrintable(prompts->errors().first()));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(PdfRokDocExportTest)
#include "test_pdf_rokdoc_export.moc"
