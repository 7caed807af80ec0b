// The interface dialogs' texts read into checked values, with the messages
// that name the field or cell the user has to mend.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/base/error.h"
#include "core/forms/dialog_values.h"

using namespace brimel;

namespace {

// Drives the dialog readers: ReadInterfaceEdit turns an interface dialog's texts into a name,
// colour, width and six elastic means; ReadSimulationInput reads the simulation form; the
// percentile and seed readers and PercentileConvention cover the remaining fields. Each good case
// starts from a known-good text helper and checks the values read. Each bad case spoils one field
// through a lambda, then compares the whole Error message, which names the field and quotes the
// text. The separator argument carries the user's decimal separator into every float read.
const ElasticPair kStored{2700.123456789, 1200, 2.35, 3000, 1500, 2.2};

// Builds the texts of a dialog nobody typed in: every mean equals what the dialog was filled with.
InterfaceEditTexts UntouchedTexts() {
    InterfaceEditTexts texts;
    texts.name = "Sand";
    texts.colour = 0x112233;
    texts.width = 2;
    texts.means = {"2700.12", "1200", "2.35", "3000", "1500", "2.2"};
    // A cell whose text still matches meansAsFilled is taken from the stored pair, so the shown
    // "2700.12" yields 2700.123456789, as the first test checks.
    texts.meansAsFilled = texts.means;
    return texts;
}

// Exact == is wanted: untouched cells must keep the stored value bit for bit, not a rounded
// re-read.
bool SameMeans(const ElasticPair& a, const ElasticPair& b) {
    return a.VpUpper == b.VpUpper && a.VsUpper == b.VsUpper && a.DenUpper == b.DenUpper && a.VpLower == b.VpLower &&
           a.VsLower == b.VsLower && a.DenLower == b.DenLower;
}

// Returns the Error's text, or "(no error)" so a missing throw shows as a mismatched message.
// Exceptions of other types pass through.
std::string MessageOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(InterfaceEditTest, UntouchedCellsKeepEveryDigit) {
    const InterfaceEdit edit = ReadInterfaceEdit(UntouchedTexts(), kStored, '.');
    EXPECT_TRUE(SameMeans(edit.means, kStored));
    EXPECT_EQ(edit.name, "Sand");
    EXPECT_EQ(edit.colour, 0x112233u);
    EXPECT_EQ(edit.width, 2);
}

TEST(InterfaceEditTest, TypedCellsAreReadWithTheUsersSeparator) {
    InterfaceEditTexts texts = UntouchedTexts();
    // Cell 4 is Lower Vs; with ',' as separator "1550,5" reads as 1550.5, while an untouched cell
    // keeps its stored value.
    texts.means[4] = "1550,5";
    EXPECT_EQ(ReadInterfaceEdit(texts, kStored, ',').means.VsLower, 1550.5);
}

struct BadEditCase {
    const char* name;
    std::function<void(InterfaceEditTexts&)> spoil;
    std::string message;
};

class BadInterfaceEditTest : public ::testing::TestWithParam<BadEditCase> {};

// Every case spoils fresh untouched texts, so only the spoiled cell can be the one named.
TEST_P(BadInterfaceEditTest, NamesTheField) {
    InterfaceEditTexts texts = UntouchedTexts();
    GetParam().spoil(texts);
    EXPECT_EQ(MessageOf([&] { ReadInterfaceEdit(texts, kStored, '.'); }), GetParam().message);
}

// Cells run Upper Vp, Vs, Den, then Lower Vp, Vs, Den; each message begins with the field's label.
const BadEditCase kBadEdits[] = {
    {"UpperVs", [](InterfaceEditTexts& t) { t.means[1] = "fast"; }, "Upper Vs: \"fast\" is an invalid float"},
    {"LowerDen", [](InterfaceEditTexts& t) { t.means[5] = ""; }, "Lower Den: \"\" is an invalid float"},
    // Read in order: the first bad cell is named.
    {"FirstBadCell",
     [](InterfaceEditTexts& t) {
         t.means[3] = "x";
         t.means[0] = "y";
     },
     "Upper Vp: \"y\" is an invalid float"},
    {"NegativeVp", [](InterfaceEditTexts& t) { t.means[0] = "-5"; }, "Upper Vp: a velocity must be above 0 (it is -5)"},
    {"ZeroVs", [](InterfaceEditTexts& t) { t.means[4] = "0"; }, "Lower Vs: a velocity must be above 0 (it is 0)"},
    {"ZeroDensity", [](InterfaceEditTexts& t) { t.means[2] = "0"; }, "Upper Den: a density must be above 0 (it is 0)"},
    {"EmptyName", [](InterfaceEditTexts& t) { t.name = ""; }, "Name: an interface needs a name; this one is empty"},
    {"BlankName", [](InterfaceEditTexts& t) { t.name = "  "; }, "Name: an interface needs a name; this one is empty"},
};

// The smallest positive value is a velocity or density like any other.
TEST(InterfaceEditTest, AnyPositiveMeanIsTaken) {
    InterfaceEditTexts texts = UntouchedTexts();
    texts.means[0] = "1e-300";
    texts.means[5] = "0.001";
    const InterfaceEdit edit = ReadInterfaceEdit(texts, kStored, '.');
    // Velocity and density need only be above 0, so even 1e-300 comes back unchanged.
    EXPECT_EQ(edit.means.VpUpper, 1e-300);
    EXPECT_EQ(edit.means.DenLower, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Cells, BadInterfaceEditTest, ::testing::ValuesIn(kBadEdits),
                         [](const auto& test) { return std::string(test.param.name); });

struct WidthCase {
    int width;
    bool valid;
};

class InterfaceEditWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(InterfaceEditWidthTest, IsCheckedAtItsBounds) {
    InterfaceEditTexts texts = UntouchedTexts();
    texts.width = GetParam().width;
    if (GetParam().valid)
        EXPECT_EQ(ReadInterfaceEdit(texts, kStored, '.').width, GetParam().width);
    else
        EXPECT_THROW(ReadInterfaceEdit(texts, kStored, '.'), Error);
}

// Widths 1 to 50 inclusive are taken; 0 and 51 sit just outside each end.
INSTANTIATE_TEST_SUITE_P(Bounds, InterfaceEditWidthTest,
                         ::testing::Values(WidthCase{0, false}, WidthCase{1, true}, WidthCase{50, true},
                                           WidthCase{51, false}));

TEST(InterfaceEditTest, ANameOutsideTheExportCodePageIsRefused) {
    InterfaceEditTexts texts = UntouchedTexts();
    texts.name = "\xe5\x90\x8d"; // a CJK character
    EXPECT_THROW(ReadInterfaceEdit(texts, kStored, '.'), Error);
}

// Each interface row holds, in order, Vp mean and deviation, Vs mean and deviation, Den mean and
// deviation; the three correlations of a row start with Vp-Vs and end with Vs-Den. Geometry is
// optional and holds upper top, marker and lower base texts with their unit.
SimulationTexts GoodSimulationTexts() {
    SimulationTexts texts;
    texts.count = "500";
    texts.values = {{{"2700", "50", "1200", "30", "2.35", "0.02"}, {"3000", "60", "1500", "40", "2.2", "0.03"}}};
    texts.correlations = {{{"0.8", "0.7", "0.7"}, {"0.6", "0.5", "0.4"}}};
    texts.prefix = "Prob_";
    texts.geometry = SimulationTexts::Geometry{"1040", "1050", "1060", LengthUnit::Foot};
    return texts;
}

TEST(SimulationInputTest, ReadsEveryField) {
    const SimulationInput input = ReadSimulationInput(GoodSimulationTexts(), '.');
    EXPECT_EQ(input.count, 500);
    // Upper means are row 0's cells 0, 2 and 4; lower deviations are row 1's cells 1, 3 and 5.
    EXPECT_EQ(input.upper.mean, (std::array<double, 3>{2700, 1200, 2.35}));
    EXPECT_EQ(input.lower.stdDev, (std::array<double, 3>{60, 40, 0.03}));
    EXPECT_EQ(input.upper.corrVpVs, 0.8);
    EXPECT_EQ(input.lower.corrVsDen, 0.4);
    EXPECT_EQ(input.prefix, "Prob_");
    EXPECT_EQ(input.upperTop, 1040);
    EXPECT_EQ(input.marker, 1050);
    EXPECT_EQ(input.lowerBase, 1060);
    EXPECT_EQ(input.depthUnit, LengthUnit::Foot); // the realizations keep the unit of the depths
}

struct BadSimulationCase {
    const char* name;
    std::function<void(SimulationTexts&)> spoil;
    std::string message;
};

class BadSimulationTextTest : public ::testing::TestWithParam<BadSimulationCase> {};

TEST_P(BadSimulationTextTest, TheFirstBadTextIsNamed) {
    SimulationTexts texts = GoodSimulationTexts();
    GetParam().spoil(texts);
    // These messages quote the text without a field label, unlike the interface dialog's.
    EXPECT_EQ(MessageOf([&] { ReadSimulationInput(texts, '.'); }), GetParam().message);
}

const BadSimulationCase kBadSimulations[] = {
    {"Count", [](SimulationTexts& t) { t.count = "5.5"; }, "\"5.5\" is an invalid integer"},
    // Means before deviations: a bad deviation yields to a bad later mean.
    {"MeansFirst",
     [](SimulationTexts& t) {
         t.values[0][1] = "sd";
         t.values[0][4] = "den";
     },
     "\"den\" is an invalid float"},
    {"Correlation", [](SimulationTexts& t) { t.correlations[1][2] = "r"; }, "\"r\" is an invalid float"},
    {"Geometry", [](SimulationTexts& t) { t.geometry->marker = "m"; }, "\"m\" is an invalid float"},
};

INSTANTIATE_TEST_SUITE_P(Fields, BadSimulationTextTest, ::testing::ValuesIn(kBadSimulations),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SimulationInputTest, ARunOfNothingReadsNoDepths) {
    SimulationTexts texts = GoodSimulationTexts();
    texts.count = "0";
    // With a count of 0 the geometry is never read, so an unreadable marker is no error and comes
    // back as 0.
    texts.geometry->marker = "not read";
    EXPECT_EQ(ReadSimulationInput(texts, '.').marker, 0);
}

struct LevelCase {
    const char* text;
    bool valid;
};

class PercentileLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PercentileLevelTest, AcceptsOnlyStrictlyBetween0And100) {
    if (GetParam().valid)
        EXPECT_NO_THROW(ReadPercentileLevel(GetParam().text, '.'));
    else
        EXPECT_THROW(ReadPercentileLevel(GetParam().text, '.'), Error);
}

// Both ends are refused and the values just inside them taken, so the test pins an open interval.
INSTANTIATE_TEST_SUITE_P(Bounds, PercentileLevelTest,
                         ::testing::Values(LevelCase{"0", false}, LevelCase{"0.001", true}, LevelCase{"99.999", true},
                                           LevelCase{"100", false}));

// Unlike the simulation texts, this message carries the field label P.
TEST(PercentileLevelTest, ATextThatIsNoNumberIsNamedP) {
    EXPECT_EQ(MessageOf([] { ReadPercentileLevel("ten", '.'); }), "P: \"ten\" is an invalid float");
}

struct LevelsCase {
    std::vector<double> ticked;
    const char* typed;
    std::vector<double> levels; // empty: refused
};

class PercentileLevelsTest : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(PercentileLevelsTest, TakeTheTickedAndTheTypedOnceEachAscending) {
    const LevelsCase& c = GetParam();
    if (c.levels.empty())
        EXPECT_THROW(ReadPercentileLevels(c.ticked, c.typed, '.'), Error);
    else
        EXPECT_EQ(ReadPercentileLevels(c.ticked, c.typed, '.'), c.levels);
}

// Ticked levels may come in any order; the typed one is trimmed and merged in, and a duplicate
// appears once. Example: {90, 10} and " 50 " give {10, 50, 90}. A blank text with no ticks, or a
// typed level that is out of range or no number, refuses the whole set even when levels are
// ticked.
INSTANTIATE_TEST_SUITE_P(Choices, PercentileLevelsTest,
                         ::testing::Values(LevelsCase{{}, "10", {10}}, LevelsCase{{10, 50, 90}, "", {10, 50, 90}},
                                           LevelsCase{{90, 10}, " 50 ", {10, 50, 90}},
                                           LevelsCase{{10, 50}, "10", {10, 50}}, LevelsCase{{}, "  ", {}},
                                           LevelsCase{{50}, "100", {}}, LevelsCase{{50}, "ten", {}}));

TEST(PercentileLevelsTest, NoLevelAtAllIsNamedP) {
    EXPECT_EQ(MessageOf([] { ReadPercentileLevels({}, "", '.'); }), "P: tick a level or type one");
}

struct SeedCase {
    const char* typed;
    std::optional<std::uint32_t> seed;
    bool valid;
};

class SimulationSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SimulationSeedTest, IsBlankOrAWholeNumberThatFits) {
    const SeedCase& c = GetParam();
    if (c.valid)
        EXPECT_EQ(ReadSimulationSeed(c.typed), c.seed);
    else
        EXPECT_EQ(MessageOf([&] { ReadSimulationSeed(c.typed); }),
                  std::string("Seed: \"") + c.typed + "\" is not a whole number from 0 to 4294967295");
}

// Blank or all-space text means no seed. Otherwise surrounding spaces are trimmed and the number
// must fit 0 to 4294967295. One past that, a larger number, a sign, trailing letters or a decimal
// point are all refused.
INSTANTIATE_TEST_SUITE_P(Bounds, SimulationSeedTest,
                         ::testing::Values(SeedCase{"", std::nullopt, true}, SeedCase{"  ", std::nullopt, true},
                                           SeedCase{"0", 0u, true}, SeedCase{" 5489 ", 5489u, true},
                                           SeedCase{"4294967295", 4294967295u, true},
                                           SeedCase{"4294967296", std::nullopt, false},
                                           SeedCase{"99999999999", std::nullopt, false},
                                           SeedCase{"-1", std::nullopt, false}, SeedCase{"12ab", std::nullopt, false},
                                           SeedCase{"1.5", std::nullopt, false}));

struct ConventionCase {
    const char* typed;
    char separator;
    std::string caption;
};

class PercentileConventionTest : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(PercentileConventionTest, FollowsTheTypedLevel) {
    EXPECT_EQ(PercentileConvention(GetParam().typed, GetParam().separator), GetParam().caption);
}

// The caption repeats the typed level as typed, trimmed and with the user's separator, so "2,5"
// stays "2,5" rather than becoming 2.5.
INSTANTIATE_TEST_SUITE_P(Levels, PercentileConventionTest,
                         ::testing::Values(ConventionCase{"10", '.', "P10: 10 % of the curves lie below"},
                                           ConventionCase{"50", '.', "P50: 50 % of the curves lie below"},
                                           ConventionCase{" 90 ", '.', "P90: 90 % of the curves lie below"},
                                           ConventionCase{"2,5", ',', "P2,5: 2,5 % of the curves lie below"},
                                           ConventionCase{"99.9", '.', "P99.9: 99.9 % of the curves lie below"},
                                           // Not a level: the example stays.
                                           ConventionCase{"100", '.', "P10: 10 % of the curves lie below"},
                                           ConventionCase{"", '.', "P10: 10 % of the curves lie below"}));

} // namespace
