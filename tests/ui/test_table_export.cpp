// "Export PG and Rpp": the table with no interfaces, an overlong name, the
// settings as typed (an invalid one writes nothing), a cancelled dialog, and
// the records the interface list stands for.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/rock/interface_store.h"
#include "support/pdf_test_data.h"
#include "support/scripted_prompts.h"
#include "ui/export/interface_table_export.h"

using namespace brimel;
using namespace brimel::ui;
using brimel::ui::test::interfaceRecord;
using brimel::ui::test::ScriptedPrompts;

namespace {

// Returns an empty array when the file cannot be opened, so a file that was never written compares
// as empty content instead of stopping the test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray spaces(int count) {
    return QByteArray(count, ' ');
}

// The four texts as typed into the export form: name column width, data column width, decimal
// places and significant digits, as the tests below show by changing each one.
const TableExportTexts kStandardSettings{"30", "20", "4", "8"};

} // namespace

class TableExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<InterfaceStore> store;

    // Each test gets a fresh temporary folder from init, so a file left here by one test is never
    // seen by the next; within a test every export overwrites the same file.
    QString path() const { return folder->filePath(QStringLiteral("table.txt")); }
    // The export asks for its target through the prompts, so the save-file answer must be queued
    // before the call, with no parent widget.
    bool exportTable(const std::vector<int>& records, const TableExportTexts& settings) {
        prompts->answerSaveFile(path());
        return exportInterfaceTable(nullptr, *prompts, *store, records, settings);
    }

private slots:
    void init() {
        // The C locale keeps the decimal point a full stop, so values such as "2.44E3" read the
        // same on any machine.
        QLocale::setDefault(QLocale::c());
        prompts = std::make_unique<ScriptedPrompts>();
        folder = std::make_unique<QTemporaryDir>();
        store = std::make_unique<InterfaceStore>();
    }

    // Every answer a test queues must be used, so a prompt the export never showed fails the test
    // here.
    void cleanup() { QCOMPARE(prompts->unusedAnswers(), 0); }

    void noInterfacesGiveTheHeaderOnly() {
        QVERIFY(exportTable({}, kStandardSettings));
        const QByteArray table = readFile(path());
        QVERIFY(table.endsWith("\r\n"));
        QCOMPARE(table.count('\n'), 1);
        const QByteArray header = table.chopped(2);
        // One 30-wide name column plus 54 data columns 20 wide: 30 + 1080 = 1110 characters, the
        // same width as an interface line below.
        QCOMPARE(header.size(), 30 + 20 * 54);
        // Headers are right-aligned: "Name" is 4 characters after 26 spaces, filling 30; "Vp1" is
        // 3 after 17, filling 20.
        QVERIFY(header.startsWith(spaces(26) + "Name" + spaces(17) + "Vp1" + spaces(17) + "Vs1" + spaces(18) + "d1"));
        QVERIFY(header.contains(spaces(19) + "G" + spaces(19) + "0" + spaces(19) + "1"));
        QVERIFY(header.endsWith(spaces(18) + "44" + spaces(18) + "45"));
        QVERIFY(prompts->messages().isEmpty() && prompts->errors().isEmpty());
    }

    void anOverlongNamePushesItsLine_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QByteArray>("firstValue");
        // With 8 digits the first value prints whole as "2438"; with 3 it becomes "2.44E3"; both
        // are padded on the left to 20.
        QTest::newRow("8 digits") << "8" << QByteArray("2438");
        QTest::newRow("3 digits") << "3" << QByteArray("2.44E3");
    }
    void anOverlongNamePushesItsLine() {
        QFETCH(QString, digits);
        QFETCH(QByteArray, firstValue);
        const std::string longName(35, 'N');
        store->append(interfaceRecord("Short", test::kShaleOverGasSand));
        store->append(interfaceRecord(longName, test::kShaleOverGasSand));
        // Record 1, the long name, is listed first, so the file follows the order of the list
        // given, not the order of the store.
        QVERIFY(exportTable({1, 0}, {"30", "20", "4", digits.toStdString()}));

        const QList<QByteArray> lines = readFile(path()).split('\n');
        // Splitting on '\n' leaves an empty last piece after the final CR LF, so three lines give
        // four pieces.
        QCOMPARE(lines.size(), 4); // header, two interfaces, nothing after the last CR LF
        const QByteArray overlong = lines[1].chopped(1);
        const QByteArray normal = lines[2].chopped(1);
        QCOMPARE(normal.size(), 1110);
        // The 35-character name overflows its 30-wide column by 5; the name is kept whole and the
        // line grows by 5.
        QCOMPARE(overlong.size(), 1110 + 5);
        QVERIFY(overlong.startsWith(QByteArray::fromStdString(longName) + spaces(20 - firstValue.size()) + firstValue));
        QVERIFY(normal.startsWith(spaces(25) + "Short" + spaces(20 - firstValue.size()) + firstValue));
        // From the first data column on, both lines are byte for byte the same, so the overflow
        // only moves the values right.
        QCOMPARE(overlong.mid(35), normal.mid(30)); // the same values, shifted by the excess
    }

    void decimalPlacesDoNotChangeTheTable() {
        store->append(interfaceRecord("Gas", test::kShaleOverGasSand));
        // Both exports write to the same path, and the second overwrites the first, so the two
        // reads compare the two tables.
        QVERIFY(exportTable({0}, {"30", "20", "4", "8"}));
        const QByteArray first = readFile(path());
        QVERIFY(exportTable({0}, {"30", "20", "11", "8"}));
        QCOMPARE(readFile(path()), first);
    }

    void anInvalidSettingWritesNothing() {
        // A file already at the target path holds "kept", to show that a refused export leaves it
        // untouched.
        QFile old(path());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        store->append(interfaceRecord("Gas", test::kShaleOverGasSand));
        // The error prompt is answered in advance; cleanup then checks that exactly this prompt
        // was shown.
        prompts->answerError(true);
        // "2x" in the data column width fails the integer check, so the export returns false
        // before anything is written.
        QVERIFY(!exportTable({0}, {"30", "2x", "4", "8"}));
        QCOMPARE(prompts->errors().size(), 1);
        const QString error = prompts->errors().first();
        QVERIFY2(error.contains("\"2x\" is an invalid integer") && error.contains("Data Column Width"),
                 qPrintable(error));
        QCOMPARE(readFile(path()), QByteArray("kept"));
    }

    void aCancelledDialogWritesNothing() {
        // The save dialog is cancelled, so no path is chosen: nothing is created, and no error is
        // reported.
        prompts->cancelNext();
        QVERIFY(!exportInterfaceTable(nullptr, *prompts, *store, {}, kStandardSettings));
        QVERIFY(!QFile::exists(path()));
        QVERIFY(prompts->errors().isEmpty());
    }
};

QTEST_MAIN(TableExportTest)
#include "test_table_export.moc"
