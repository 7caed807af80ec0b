/*
 * Checks the 2D PDF builder: Calc2DPDF takes the records of the selected names from an
 * InterfaceStore and bins either Rpp against incidence angle or intercept against gradient into a
 * PdfGrid2D. The PdfTest fixture fills the store through add and builds requests, and RppRow
 * predicts the row a value should land in. Invalid requests must throw Error and leave the
 * previous grid untouched, and ParsePdfRequest turns the dialog's six text fields into a request,
 * naming a faulty field by its label.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/base/error.h"
#include "core/stochastic/pdf2d.h"

using namespace brimel;

namespace {

// Means in the order upper Vp, Vs, density, then lower Vp, Vs, density.
const ElasticPair kShaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};
const ElasticPair kSameLayers{2438, 1006, 2.25, 2438, 1006, 2.25}; // Rpp, intercept, gradient all 0

class PdfTest : public ::testing::Test {
protected:
    // Each test gets a fresh store, so records added by add never carry over between tests.
    std::unique_ptr<InterfaceStore> store = std::make_unique<InterfaceStore>();
    PdfGrid2D out;

    // Records are appended, not merged: adding a name twice keeps both models.
    void add(const std::string& name, const ElasticPair& means) {
        ReflAttr record;
        record.Name = name;
        record.setMeans(means);
        store->append(record);
    }
    // Type 0 with the defaults of the dialog: angles 0 .. 45 in 46 bins.
    static PdfRequest RppRequest(std::vector<std::string> names, double yMin = -0.3, double yMax = 0.1,
                                 int yBins = 50) {
        PdfRequest r;
        r.type = PdfType::RppAngle;
        r.xMin = 0;
        r.xMax = 45;
        // 46 bins over 0..45 give a width of 1 degree, one column per integer angle.
        r.xBins = 46;
        r.yMin = yMin;
        r.yMax = yMax;
        r.yBins = yBins;
        r.selectedNames = std::move(names);
        return r;
    }
    static PdfRequest IgRequest(std::vector<std::string> names, double xMin, double xMax, double yMin, double yMax,
                                int bins = 10) {
        PdfRequest r;
        r.type = PdfType::InterceptGradient;
        r.xMin = xMin;
        r.xMax = xMax;
        r.xBins = bins;
        r.yMin = yMin;
        r.yMax = yMax;
        r.yBins = bins;
        r.selectedNames = std::move(names);
        return r;
    }
    static int RppRow(const ElasticPair& m, int angle, const PdfGrid2D& g) {
        // Mirrors the Rpp binning: the offset from the minimum over the row width, rounded to
        // nearest with ties to even under the default rounding mode.
        return static_cast<int>(std::nearbyint((ZoeppritzRpp(angle, m) - g.PdfYMin) / g.PdfYWidth));
    }
    // Counts the filled cells of one column.
    static int NonZeroCells(PdfColumn<const double> column) {
        int n = 0;
        for (double cell : column) n += cell != 0;
        return n;
    }
};

// With one interface each angle column holds exactly one value, so its cell carries the full
// weight 1.
TEST_F(PdfTest, OneInterfaceGivesOneFullCellPerAngle) {
    add("A", kShaleOverGas);
    Calc2DPDF(*store, RppRequest({"A"}), out);
    EXPECT_EQ(out.PdfXBins, 46);
    EXPECT_EQ(out.PdfYBins, 50);
    EXPECT_EQ(out.PdfXWidth, 1);
    // The width is the range over bins − 1, (0.1 − (−0.3)) / 49, so the end values fall on the
    // first and last rows.
    EXPECT_EQ(out.PdfYWidth, 0.4 / 49);
    EXPECT_EQ(out.xTitle, "Incident Angle");
    EXPECT_EQ(PdfXAxisLabel(out), "Incident Angle (degrees)");
    EXPECT_EQ(out.yTitle, "Rpp");
    ASSERT_EQ(out.PdfGrid.size(), 46u);
    for (int angle = 0; angle < 46; ++angle) {
        ASSERT_EQ(out.PdfGrid[angle].size(), 50u);
        EXPECT_EQ(NonZeroCells(out.PdfGrid[angle]), 1) << angle;
        EXPECT_EQ(out.PdfGrid[angle][RppRow(kShaleOverGas, angle, out)], 1.0) << angle;
    }
}

TEST_F(PdfTest, SharedCellsAreOneAndTheOthersHalf) {
    // Same impedances, different Vs: equal at normal incidence, apart at wide angles.
    const ElasticPair other{2438, 800, 2.25, 2600, 1700, 2.05};
    add("A", kShaleOverGas);
    add("B", other);
    Calc2DPDF(*store, RppRequest({"A", "B"}), out);
    int shared = 0, apart = 0;
    for (int angle = 0; angle < 46; ++angle) {
        const int rowA = RppRow(kShaleOverGas, angle, out), rowB = RppRow(other, angle, out);
        // Equal rows: both interfaces' shares add up to 1 in one cell.
        if (rowA == rowB) {
            ++shared;
            EXPECT_EQ(out.PdfGrid[angle][rowA], 1.0);
            EXPECT_EQ(NonZeroCells(out.PdfGrid[angle]), 1);
        } else {
            // Apart, each interface gets half of the column's weight of 1.
            ++apart;
            EXPECT_EQ(out.PdfGrid[angle][rowA], 0.5);
            EXPECT_EQ(out.PdfGrid[angle][rowB], 0.5);
            EXPECT_EQ(NonZeroCells(out.PdfGrid[angle]), 2);
        }
    }
    EXPECT_GT(shared, 0);
    EXPECT_GT(apart, 0);
}

TEST_F(PdfTest, HalfBinTiesGoToTheEvenBin) {
    add("flat", kSameLayers);
    // Width 1 in both cases; Rpp 0 sits 2.5 resp. 3.5 widths above the minimum.
    Calc2DPDF(*store, RppRequest({"flat"}, -2.5, 6.5, 10), out);
    // 2.5 rounds to the even row 2, not 3.
    EXPECT_EQ(out.PdfGrid[0][2], 1.0);
    Calc2DPDF(*store, RppRequest({"flat"}, -3.5, 5.5, 10), out);
    EXPECT_EQ(out.PdfGrid[0][4], 1.0);
}

TEST_F(PdfTest, InterceptGradientTruncatesTowardZero) {
    add("flat", kSameLayers);
    // Width 1: the point (0, 0) lies half a width below the minimum: bin 0.
    Calc2DPDF(*store, IgRequest({"flat"}, 0.5, 9.5, 0.5, 9.5), out);
    EXPECT_EQ(out.xTitle, "Intercept");
    EXPECT_EQ(PdfXAxisLabel(out), "Intercept");
    EXPECT_EQ(out.yTitle, "Gradient");
    EXPECT_EQ(out.PdfGrid[0][0], 1.0);
    // One and a half widths below: dropped, so nothing is left to scale.
    EXPECT_THROW(Calc2DPDF(*store, IgRequest({"flat"}, 1.5, 10.5, 0.5, 9.5), out), Error);
}

TEST_F(PdfTest, InterceptGradientBinsOfTheWorkedExample) {
    add("A", kShaleOverGas); // intercept -0.014356, gradient -0.506088
    Calc2DPDF(*store, IgRequest({"A"}, -0.1, 0.1, -1, 0.5, 21), out);
    // (-0.014356 + 0.1) / 0.01 = 8.56 -> 8; (-0.506088 + 1) / 0.075 = 6.59 -> 6
    EXPECT_EQ(out.PdfGrid[8][6], 1.0);
    double sum = 0;
    for (const auto& column : out.PdfGrid)
        for (double cell : column) sum += cell;
    // One interface gives one point, so the whole grid sums exactly to 1.
    EXPECT_EQ(sum, 1.0);
}

TEST_F(PdfTest, ValuesOutsideTheGridAreDropped) {
    // Rpp runs from -0.014 at 0 degrees down to -0.223 at 45; a width of 0.01
    // from -0.1 keeps the values from -0.105 up.
    add("A", kShaleOverGas);
    Calc2DPDF(*store, RppRequest({"A"}, -0.1, 0.1, 21), out);
    for (int angle = 0; angle < 46; ++angle) {
        const double rpp = ZoeppritzRpp(angle, kShaleOverGas);
        EXPECT_EQ(NonZeroCells(out.PdfGrid[angle]), rpp >= -0.105 ? 1 : 0) << angle;
    }
    // At 45 degrees Rpp is about −0.223, far below the grid's reach.
    EXPECT_EQ(NonZeroCells(out.PdfGrid[45]), 0);
}

TEST_F(PdfTest, FewerColumnsThanAnglesDropTheWiderAngles) {
    add("A", kShaleOverGas);
    PdfRequest request = RppRequest({"A"});
    // Columns stay tied to integer angles: column k still holds angle k, and angles 10 to 45 get
    // no column.
    request.xBins = 10;
    Calc2DPDF(*store, request, out);
    ASSERT_EQ(out.PdfGrid.size(), 10u);
    for (int angle = 0; angle < 10; ++angle) EXPECT_EQ(out.PdfGrid[angle][RppRow(kShaleOverGas, angle, out)], 1.0);
}

TEST_F(PdfTest, AnUnknownNameAddsNothingAndRunsRepeat) {
    add("A", kShaleOverGas);
    Calc2DPDF(*store, RppRequest({"A"}), out);
    const auto alone = out.PdfGrid;
    // A name absent from the store contributes nothing, and a second run into the same output
    // replaces the grid rather than adding to it.
    Calc2DPDF(*store, RppRequest({"nobody", "A"}), out);
    EXPECT_EQ(out.PdfGrid, alone);
}

TEST_F(PdfTest, EveryRecordOfASelectedNameCounts) {
    add("A", kShaleOverGas);
    add("B", {2438, 800, 2.25, 2600, 1700, 2.05});
    add("A", {3000, 1500, 2.4, 4200, 2300, 2.55}); // same name, other model
    Calc2DPDF(*store, RppRequest({"A"}, -0.3, 0.5, 50), out);
    // At 30 degrees the two A models fall in different rows and the unselected B adds nothing, so
    // two cells are filled.
    EXPECT_EQ(NonZeroCells(out.PdfGrid[30]), 2);
}

TEST(Pdf2DMemory, CountsTheGridAndItsExportText) {
    // 2000 x 2000: 32 MB of cells and 76 MB of text.
    EXPECT_NEAR(Pdf2DMemoryBytes(2000, 2000) / (1024 * 1024), 106.87, 0.01);
    // 4378² cells fit under the 512 MB limit and 4379² do not, the exact edge of the check.
    EXPECT_LT(Pdf2DMemoryBytes(4378, 4378), kPdfMemoryLimitBytes);
    EXPECT_GT(Pdf2DMemoryBytes(4379, 4379), kPdfMemoryLimitBytes);
}

TEST(PdfCells, ColumnsLieOneAfterTheOther) {
    // Three columns of two rows, stored flat column after column.
    PdfCells cells(3, 2);
    cells[1][0] = 5;
    cells[2][1] = 7;
    EXPECT_EQ(cells.values(), (std::vector<double>{0, 0, 5, 0, 0, 7}));
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.rows(), 2u);
    // Nested lists build the same cells, one inner list per column; a ragged list throws.
    EXPECT_EQ(PdfCells({{0, 0}, {5, 0}, {0, 7}}), cells);
    EXPECT_THROW(PdfCells({{0, 0}, {5}}), Error);
}

// ---- Invalid input changes nothing ----------------------------------------

struct InvalidCase {
    const char* what;
    // Turns an otherwise valid request into the invalid case.
    std::function<void(PdfRequest&)> spoil;
    const char* message;
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.what;
}

class PdfInvalidInput : public PdfTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(PdfInvalidInput, IsRefusedAndKeepsThePreviousGrid) {
    add("A", kShaleOverGas);
    // asin(2500 / 4000) = 38.68 degrees, so the 39-degree column is already past it.
    add("C", {2500, 1200, 2.3, 4000, 2200, 2.6}); // past its critical angle from 39 degrees
    // A successful first run fills out, so the refusal can be shown to keep it.
    Calc2DPDF(*store, RppRequest({"A"}), out);
    const PdfGrid2D before = out;

    // Differs from the stored grid in range and bin count, so any partial write would show.
    PdfRequest request = RppRequest({"A"}, -0.5, 0.5, 20);
    GetParam().spoil(request);
    try {
        Calc2DPDF(*store, request, out);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    // Axis fields are compared too, not just the cells.
    EXPECT_EQ(out.PdfGrid, before.PdfGrid);
    EXPECT_EQ(out.PdfYBins, before.PdfYBins);
    EXPECT_EQ(out.PdfYMin, before.PdfYMin);
    EXPECT_EQ(out.PdfYWidth, before.PdfYWidth);
    EXPECT_EQ(out.yTitle, before.yTitle);
}

// Field labels follow the request type, angle and Rpp for RppAngle and P for InterceptGradient;
// bin counts up to the largest int still yield a size message in MB.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfInvalidInput,
    ::testing::Values(
        InvalidCase{"one y bin", [](PdfRequest& r) { r.yBins = 1; },
                    "Nr. of bins (Rpp axis): at least 2 bins are needed (it is 1)"},
        InvalidCase{"no x bins", [](PdfRequest& r) { r.xBins = 0; },
                    "Nr. of bins (angle axis): at least 2 bins are needed (it is 0)"},
        InvalidCase{"equal range", [](PdfRequest& r) { r.yMax = r.yMin; },
                    "Min. Rpp (-0.5) must be below Max. Rpp (-0.5)"},
        InvalidCase{"reversed range",
                    [](PdfRequest& r) {
                        r.type = PdfType::InterceptGradient;
                        r.xMin = 1;
                        r.xMax = -1;
                    },
                    "Min. P (1) must be below Max. P (-1)"},
        InvalidCase{"not a number", [](PdfRequest& r) { r.yMin = NAN; }, "Min. Rpp: \"NaN\" is not a finite number"},
        InvalidCase{"infinite", [](PdfRequest& r) { r.xMax = INFINITY; }, "Max. angle: \"INF\" is not a finite number"},
        InvalidCase{"range too wide", [](PdfRequest& r) { r.yMin = -1e308, r.yMax = 1e308; },
                    "Min. Rpp to Max. Rpp: the range is too large or too small to divide into 20 bins"},
        InvalidCase{"too many cells", [](PdfRequest& r) { r.yBins = 3000000; },
                    "A 2D PDF of 46 x 3000000 bins would need 3691 MB for its grid and its export text; at most 512 "
                    "MB are allowed. Use fewer bins."},
        InvalidCase{"8000 x 8000", [](PdfRequest& r) { r.xBins = r.yBins = 8000; },
                    "A 2D PDF of 8000 x 8000 bins would need 1710 MB for its grid and its export text; at most 512 "
                    "MB are allowed. Use fewer bins."},
        InvalidCase{"50000000 x 2",
                    [](PdfRequest& r) {
                        r.xBins = 50000000;
                        r.yBins = 2;
                    },
                    "A 2D PDF of 50000000 x 2 bins would need 4006 MB for its grid and its export text; at most 512 "
                    "MB are allowed. Use fewer bins."},
        InvalidCase{"largest int bins", [](PdfRequest& r) { r.xBins = r.yBins = 2147483647; },
                    "A 2D PDF of 2147483647 x 2147483647 bins would need 123145302257664 MB for its grid and its "
                    "export text; at most 512 MB are allowed. Use fewer bins."},
        InvalidCase{"empty selection", [](PdfRequest& r) { r.selectedNames.clear(); }, "Please Add interfaces!"},
        InvalidCase{"past the critical angle", [](PdfRequest& r) { r.selectedNames = {"C"}; },
                    "Interface \"C\": Rpp at 39 degrees: the angle is past the critical angle (38.68 degrees)"},
        InvalidCase{"nothing inside", [](PdfRequest& r) { r.yMin = 0.5, r.yMax = 1; },
                    "No value of the selected interfaces falls inside the ranges of the 2D PDF; "
                    "widen the minimum and maximum."}),
    [](const ::testing::TestParamInfo<InvalidCase>& test) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_'.
        std::string name = test.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// ---- Reading the dialog's fields --------------------------------------------

TEST(ParsePdfRequest, ReadsTheSixFields) {
    // Field order is x min, x max, x bins, y min, y max, y bins; the ',' separator applies to
    // every float field.
    const PdfRequest r = ParsePdfRequest(PdfType::InterceptGradient, {"-0,5", "0,5", "50", "-1", "1,25", "40"}, ',');
    EXPECT_EQ(r.type, PdfType::InterceptGradient);
    EXPECT_EQ(r.xMin, -0.5);
    EXPECT_EQ(r.xMax, 0.5);
    EXPECT_EQ(r.xBins, 50);
    EXPECT_EQ(r.yMin, -1);
    EXPECT_EQ(r.yMax, 1.25);
    EXPECT_EQ(r.yBins, 40);
}

struct ParseCase {
    PdfType type;
    PdfRequestText text;
    const char* message;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.message;
}

class ParsePdfRequestErrors : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePdfRequestErrors, NameTheFieldByItsLabel) {
    try {
        // With '.' as separator "1,5" is refused, and integer fields take no fraction.
        ParsePdfRequest(GetParam().type, GetParam().text, '.');
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParsePdfRequestErrors,
                         ::testing::Values(ParseCase{PdfType::RppAngle,
                                                     {"0", "45", "46", "abc", "0.1", "50"},
                                                     "Min. Rpp: \"abc\" is an invalid float"},
                                           ParseCase{PdfType::RppAngle,
                                                     {"0", "45", "46", "-0.3", "0.1", "5x"},
                                                     "Nr. of bins (Rpp axis): \"5x\" is an invalid integer"},
                                           ParseCase{PdfType::InterceptGradient,
                                                     {"-1", "1,5", "50", "-1", "1", "50"},
                                                     "Max. P: \"1,5\" is an invalid float"},
                                           ParseCase{PdfType::InterceptGradient,
                                                     {"-1", "1", "12.5", "-1", "1", "50"},
                                                     "Nr. of bins (P axis): \"12.5\" is an invalid integer"}));

} // namespace
