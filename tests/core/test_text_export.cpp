/*
 * Tests three text exports and the file write behind them. BuildPdfText lays out a 2D probability
 * grid as CR LF lines with a fixed header and fixed-width cells. BuildInterfaceTable writes one
 * fixed-width row per listed interface, holding its means, intercept, gradient and Rpp at 0 to 45
 * degrees. WriteFileAtomically either replaces a file whole or leaves it unchanged. Names and
 * dates are written in Windows-1252; a character outside it raises an Error that names it. The
 * decimal separator changes only the numbers.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/exports/text_export.h"

using namespace brimel;
namespace fs = std::filesystem;

namespace {

// Splits at each CR LF. Text after the last CR LF, a bare LF line ending included, fails the
// expectation. An empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// ---- 2D PDF ------------------------------------------------------------------

PdfGrid2D ThreeByTwo() {
    // The grid is 3 columns by 2 rows. The Y maximum is the minimum plus one bin width, as 2 bins
    // span one width between their mid-points.
    PdfGrid2D g;
    g.PdfXBins = 3;
    g.PdfYBins = 2;
    g.PdfXMin = 0;
    g.PdfXMax = 2;
    g.PdfXWidth = 1;
    g.PdfYMin = -0.3;
    g.PdfYMax = -0.3 + 0.4 / 49;
    g.PdfYWidth = 0.4 / 49;
    // The cells show three significant digits in the output: 1/3 becomes 0.333, 0.000012345
    // becomes 0.0000123, and the smaller 0.0000012345 switches to 1.23E-6.
    g.PdfGrid = {{1, 0.5}, {1.0 / 3, 0}, {0.000012345, 0.0000012345}}; // [column][row]
    g.xTitle = "Incident Angle";
    g.yTitle = "Rpp";
    return g;
}

TEST(BuildPdfText, ThreeByTwoGridByteForByte) {
    // The header cells are 28 wide (3 · 28 = 84) and the data cells 20 wide (3 · 20 = 60). The
    // highest Y row comes first: the first data line holds row 1 of each column (0.5, 0, 1.23E-6),
    // then row 0 follows. The Y bin width 0.4 / 49 = 0.00816326530… shows as 0.0081632653.
    const std::string expected =
        "Probability Density Function 2D output by brimel on 14.12.2026,09:15:42\r\n"
        "\r\n"
        "X Log Type        : Incident Angle\r\n"
        "X Mid Bin Minimum : 0\r\n"
        "X Bin Width       : 1\r\n"
        "X No of Bins      : 3\r\n"
        "\r\n"
        "Y Log Type        : Rpp\r\n"
        "Y Mid Bin Minimum : -0.3\r\n"
        "Y Bin Width       : 0.0081632653\r\n"
        "Y No of Bins      : 2\r\n"
        "\r\n"
        "X Bin 0                     X Bin 1                     X Bin 2                     \r\n"
        "0.5                 0                   1.23E-6             \r\n"
        "1                   0.333               0.0000123           \r\n";
    const std::string text = BuildPdfText(ThreeByTwo(), "14.12.2026,09:15:42", '.');
    EXPECT_EQ(text, expected);

    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[12].size(), 84u);
    EXPECT_EQ(lines[13].size(), 60u);
    EXPECT_EQ(lines[14].size(), 60u);
    // The colon at index 18 puts each value at index 20.
    for (int n : {2, 3, 4, 5, 7, 8, 9, 10}) EXPECT_EQ(lines[n].find(": "), 18u) << n; // values from column 21
}

// The date's own comma and the header words stay the same; only the numbers take the comma.
TEST(BuildPdfText, CommaSeparatorChangesNumbersOnly) {
    const std::vector<std::string> lines = Lines(BuildPdfText(ThreeByTwo(), "14.12.2026,09:15:42", ','));
    EXPECT_EQ(lines[0], "Probability Density Function 2D output by brimel on 14.12.2026,09:15:42");
    EXPECT_EQ(lines[9], "Y Bin Width       : 0,0081632653");
    EXPECT_EQ(lines[8], "Y Mid Bin Minimum : -0,3");
    EXPECT_EQ(lines[13].substr(0, 20), "0,5                 ");
}

TEST(BuildPdfText, InterceptGradientTitles) {
    PdfGrid2D g = ThreeByTwo();
    g.xTitle = "Intercept";
    g.yTitle = "Gradient";
    const std::vector<std::string> lines = Lines(BuildPdfText(g, "d,t", '.'));
    EXPECT_EQ(lines[2], "X Log Type        : Intercept");
    EXPECT_EQ(lines[7], "Y Log Type        : Gradient");
}

TEST(BuildPdfText, RefusesAMissingOrMisshapenGrid) {
    // An empty grid throws. So does a bin count that disagrees with the rows held by the cells.
    EXPECT_THROW(BuildPdfText(PdfGrid2D{}, "d,t", '.'), Error);
    PdfGrid2D g = ThreeByTwo();
    g.PdfYBins = 3; // the cells hold 2 rows
    EXPECT_THROW(BuildPdfText(g, "d,t", '.'), Error);
}

TEST(BuildPdfText, TheDateIsWrittenInWindows1252) {
    // A date character that Windows-1252 holds becomes a single byte. A character outside the code
    // page throws.
    const std::vector<std::string> lines = Lines(BuildPdfText(ThreeByTwo(), "14.d\u00E9c.2026,09:15:42", '.'));
    EXPECT_EQ(lines[0], "Probability Density Function 2D output by brimel on 14.d\xE9"
                        "c.2026,09:15:42");
    EXPECT_THROW(BuildPdfText(ThreeByTwo(), "\u0661\u0664.12.2026,09:15:42", '.'), Error);
}

// ---- Interface table ------------------------------------------------------------

class TableTest : public ::testing::Test {
protected:
    std::unique_ptr<InterfaceStore> store = std::make_unique<InterfaceStore>();
    TableSettings settings; // 30, 20, 4, 8

    // Returns the index at which the store placed the record.
    int add(const std::string& name, const ElasticPair& means) {
        ReflAttr record;
        record.Name = name;
        record.setMeans(means);
        return store->append(record);
    }
    std::vector<std::string> table(const std::vector<int>& listed, char separator = '.') {
        return Lines(BuildInterfaceTable(*store, listed, settings, separator));
    }
    // The data cells of a line (after the name column), each `width` wide.
    static std::string Cell(const std::string& line, int nameWidth, int width, int column) {
        return line.substr(nameWidth + column * width, width);
    }
};

TEST_F(TableTest, HeaderAndRowsOfTheStandardLayout) {
    add("Shale/Gas", {2438, 1006, 2.25, 2600, 1700, 2.05});
    const std::vector<std::string> lines = table({0});
    ASSERT_EQ(lines.size(), 2u);
    // 30 for the name plus 54 cells of 20: six means, intercept, gradient and 46 angles from 0 to
    // 45, giving 30 + 1080 = 1110.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 1110u);
    EXPECT_EQ(lines[0].substr(0, 30), std::string(26, ' ') + "Name");
    EXPECT_EQ(Cell(lines[0], 30, 20, 0), std::string(17, ' ') + "Vp1");
    EXPECT_EQ(Cell(lines[0], 30, 20, 7), std::string(19, ' ') + "G");
    EXPECT_EQ(Cell(lines[0], 30, 20, 8), std::string(19, ' ') + "0");
    // Headers are right-aligned within their cells, like the values.
    EXPECT_EQ(Cell(lines[0], 30, 20, 53), std::string(18, ' ') + "45");

    EXPECT_EQ(lines[1].substr(0, 30), std::string(21, ' ') + "Shale/Gas");
    EXPECT_EQ(Cell(lines[1], 30, 20, 0), std::string(16, ' ') + "2438");
    EXPECT_EQ(Cell(lines[1], 30, 20, 2), std::string(16, ' ') + "2.25");
    double intercept = 0, gradient = 0;
    InterceptGradient({2438, 1006, 2.25, 2600, 1700, 2.05}, intercept, gradient);
    EXPECT_EQ(Cell(lines[1], 30, 20, 6), PadLeft(FormatGeneral(intercept, 8), 20));
    EXPECT_EQ(Cell(lines[1], 30, 20, 7), PadLeft(FormatGeneral(gradient, 8), 20));
    EXPECT_EQ(Cell(lines[1], 30, 20, 8 + 40),
              PadLeft(FormatGeneral(ZoeppritzRpp(40, {2438, 1006, 2.25, 2600, 1700, 2.05}), 8), 20));
    // The zero-angle Rpp is shown with 8 significant digits.
    EXPECT_EQ(Cell(lines[1], 30, 20, 8), "        -0.014377514"); // Rpp at 0 degrees, 8 digits
}

TEST_F(TableTest, RowsFollowTheListedOrderAndRoundToTheDigitCount) {
    add("A", {2438, 1006, 2.0 / 3, 2600, 1700, 2.05});
    add("B", {3000, 1500, 2.4, 4200, 2300, 2.55});
    const std::vector<std::string> lines = table({1, 0});
    ASSERT_EQ(lines.size(), 3u);
    // Names are right-aligned, so a one-letter name sits at index 29, the last of the 30-wide
    // column.
    EXPECT_EQ(lines[1].substr(29, 1), "B");
    EXPECT_EQ(lines[2].substr(29, 1), "A");
    // 2/3 rounded to the default 8 significant digits.
    EXPECT_EQ(Cell(lines[2], 30, 20, 2), "          0.66666667");
}

TEST_F(TableTest, NoInterfacesGiveTheHeaderOnly) {
    EXPECT_EQ(table({}).size(), 1u);
}

TEST_F(TableTest, AnOverlongNameShiftsItsLineAndIsNotCut) {
    const std::string name(35, 'n');
    add(name, {2438, 1006, 2.25, 2600, 1700, 2.05});
    const std::vector<std::string> lines = table({0});
    // A 35-character name gets no padding and is kept whole, so the line grows by 5 to 1115 while
    // each cell stays 20 wide.
    EXPECT_EQ(lines[1].size(), 1115u);
    EXPECT_EQ(lines[1].substr(0, 35 + 20), name + std::string(16, ' ') + "2438");
}

struct NameBytesCase {
    const char* utf8;
    const char* windows1252;
};

void PrintTo(const NameBytesCase& c, std::ostream* os) {
    *os << c.utf8;
}

class TableNameBytes : public TableTest, public ::testing::WithParamInterface<NameBytesCase> {};

// A name is one byte per character in the file, and the line keeps its width.
TEST_P(TableNameBytes, NamesAreWindows1252AndPaddedByCharacters) {
    add(GetParam().utf8, {2438, 1006, 2.25, 2600, 1700, 2.05});
    const std::vector<std::string> lines = table({0});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), 1110u);
    const std::string expected = GetParam().windows1252;
    // Padding is counted in encoded bytes, one per character, so every name fills exactly 30 and
    // the line stays 1110.
    EXPECT_EQ(lines[1].substr(0, 30), std::string(30 - expected.size(), ' ') + expected);
}

INSTANTIATE_TEST_SUITE_P(Names, TableNameBytes,
                         ::testing::Values(NameBytesCase{"Shale", "Shale"},
                                           NameBytesCase{"Grès à gaz", "Gr\xE8s \xE0 gaz"},
                                           NameBytesCase{"Top \u20AC \u2013 base", "Top \x80 \x96 base"},
                                           NameBytesCase{"\u00C5sgard \u00FF", "\xC5sgard \xFF"}));

TEST_F(TableTest, ANameOutsideTheCodePageIsNamedAndNothingIsReturned) {
    add("Reservoir \u03A9", {2438, 1006, 2.25, 2600, 1700, 2.05});
    try {
        BuildInterfaceTable(*store, {0}, settings, '.');
        FAIL() << "no error";
    } catch (const Error& e) {
        // The message quotes the name as given and the offending character with its code point,
        // and no table is returned.
        EXPECT_STREQ(e.what(), "Cannot export interface \"Reservoir \u03A9\": the character \"\u03A9\" (U+03A9) "
                               "cannot be written in Windows-1252");
    }
}

struct DigitCase {
    int digitCount;
    const char* vpUpper;
};

void PrintTo(const DigitCase& c, std::ostream* os) {
    *os << c.digitCount << " digits";
}

class TableDigits : public TableTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(TableDigits, FormatTheCellsInTheGeneralFormat) {
    add("A", {2438, 1006, 2.25, 2600, 1700, 2.05});
    settings.digitCount = GetParam().digitCount;
    // Cells use the general format: with 3 digits, 2438 becomes 2.44E3, while 8 or more digits
    // show it whole.
    EXPECT_EQ(Cell(table({0})[1], 30, 20, 0), PadLeft(GetParam().vpUpper, 20));
}

INSTANTIATE_TEST_SUITE_P(Cases, TableDigits,
                         ::testing::Values(DigitCase{3, "2.44E3"}, DigitCase{8, "2438"}, DigitCase{17, "2438"},
                                           DigitCase{25, "2438"}));

TEST_F(TableTest, DigitCountAboveSeventeenCountsAsSeventeen) {
    add("A", {2438, 1006, 2.0 / 3, 2600, 1700, 2.05});
    settings.digitCount = 17;
    const std::vector<std::string> at17 = table({0});
    settings.digitCount = 40;
    // A request of 40 digits yields the same table as 17.
    EXPECT_EQ(table({0}), at17);
}

TEST_F(TableTest, DecimalPlacesPlayNoPart) {
    add("A", {2438, 1006, 2.0 / 3, 2600, 1700, 2.05});
    const std::vector<std::string> before = table({0});
    settings.decimalPlaces = 1;
    // Only the digit count shapes the cells; changing decimalPlaces leaves the table identical.
    EXPECT_EQ(table({0}), before);
}

TEST_F(TableTest, DataColumnWidthZeroJoinsTheCells) {
    add("A", {2438, 1006, 2.25, 2600, 1700, 2.05});
    settings.dataColumnWidth = 0;
    settings.nameColumnWidth = 0;
    const std::vector<std::string> lines = table({0});
    // With both widths at 0, cells carry no padding and run together.
    EXPECT_EQ(lines[0].substr(0, 26), "NameVp1Vs1d1Vp2Vs2d2PG0123");
    EXPECT_EQ(lines[1].substr(0, 19), "A243810062.25260017");
}

TEST_F(TableTest, CommaSeparator) {
    add("A", {2438, 1006, 2.25, 2600, 1700, 2.05});
    EXPECT_EQ(Cell(table({0}, ',')[1], 30, 20, 2), std::string(16, ' ') + "2,25");
}

TEST_F(TableTest, AFailingInterfaceIsNamedAndNothingIsReturned) {
    add("good", {2438, 1006, 2.25, 2600, 1700, 2.05});
    add("too fast", {2500, 1200, 2.3, 4000, 2200, 2.6});
    try {
        BuildInterfaceTable(*store, {0, 1}, settings, '.');
        FAIL() << "no error";
    } catch (const Error& e) {
        // Vp 2500 over 4000 puts the critical angle at asin(0.625) ≈ 38.68 degrees, so the
        // 39-degree column fails. The good first row does not rescue the table; the whole table is
        // refused.
        EXPECT_EQ(std::string(e.what()), "Cannot export interface \"too fast\": Rpp at 39 degrees: the angle is past "
                                         "the critical angle (38.68 degrees)");
    }
}

TEST_F(TableTest, ADigitCountBelowOneIsRefused) {
    add("A", {2438, 1006, 2.25, 2600, 1700, 2.05});
    settings.digitCount = 0;
    // A digit count of 0 throws instead of producing cells.
    EXPECT_THROW(BuildInterfaceTable(*store, {0}, settings, '.'), Error);
}

// ---- Atomic write -------------------------------------------------------------------

class AtomicWriteTest : public ::testing::Test {
protected:
    fs::path dir;
    AtomicWriteTest() {
        // The random seed and test name keep each test's directory apart. It is emptied before use
        // and removed in the destructor.
        dir = fs::temp_directory_path() /
              ("brimel-write-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AtomicWriteTest() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Counts the directory's entries; 1 means the target alone, with no temporary file left.
    int entries() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    // Returns the error text, or "(no error)" when the write succeeds.
    static std::string MessageOf(const std::string& path, const std::string& content) {
        try {
            WriteFileAtomically(path, content);
        } catch (const Error& e) {
            return e.what();
        }
        return "(no error)";
    }
};

TEST_F(AtomicWriteTest, WritesAndReplacesTheWholeFile) {
    const fs::path target = dir / "table.txt";
    WriteFileAtomically(target.string(), "first\r\nsecond\r\n");
    EXPECT_EQ(Read(target), "first\r\nsecond\r\n");
    WriteFileAtomically(target.string(), "x");
    EXPECT_EQ(Read(target), "x");
    EXPECT_EQ(entries(), 1); // no temporary file left behind
}

TEST_F(AtomicWriteTest, AFailedRenameKeepsTheTargetAndLeavesNoTemporaryFile) {
    const fs::path target = dir / "busy";
    fs::create_directories(target / "inside"); // a non-empty directory cannot be replaced by a file
    const std::string message = MessageOf(target.string(), "new");
    EXPECT_EQ(message.rfind("Cannot write \"" + target.string() + "\": ", 0), 0u) << message;
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicWriteTest, AFailedWriteKeepsTheOldFile) {
    const fs::path target = dir / "pdf.txt";
    Write(target, "old content");
    // Limit the size of files this process may write, so the write fails halfway.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = MessageOf(target.string(), std::string(100000, 'y'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The message ends with the system's text for the failed write.
    EXPECT_EQ(message, "Cannot write \"" + target.string() + "\": File too large");
    EXPECT_EQ(Read(target), "old content");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicWriteTest, AFailingTableExportWritesNothing) {
    const fs::path target = dir / "table.txt";
    Write(target, "old table");
    auto store = std::make_unique<InterfaceStore>();
    ReflAttr tooFast;
    tooFast.Name = "too fast";
    tooFast.setMeans({2500, 1200, 2.3, 4000, 2200, 2.6});
    store->append(tooFast);
    // The table is built before WriteFileAtomically is called, so the throw happens before any
    // write and the old file stays.
    EXPECT_THROW(WriteFileAtomically(target.string(), BuildInterfaceTable(*store, {0}, TableSettings{}, '.')), Error);
    EXPECT_EQ(Read(target), "old table");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicWriteTest, AMissingFolderIsNamed) {
    const fs::path target = dir / "missing" / "out.txt";
    // A missing parent folder yields the system's "No such file or directory" after the path.
    EXPECT_EQ(MessageOf(target.string(), "x"), "Cannot write \"" + target.string() + "\": No such file or directory");
}

} // namespace
