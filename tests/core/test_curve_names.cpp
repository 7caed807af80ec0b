// Curves are found by mnemonic, in any case, by every lookup of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wells/curve_names.h"

namespace brimel {
namespace {

struct MnemonicCase {
    std::string line, key;
};

class MnemonicKeyTest : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicKeyTest, IsTheUpperCaseNameBeforeTheDot) {
    // The key is the mnemonic with leading blanks removed, cut at the first dot or blank and
    // upper-cased. A blank line, or one that starts with a dot, gives an empty key.
    EXPECT_EQ(MnemonicKey(GetParam().line), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(CurveNames, MnemonicKeyTest,
                         ::testing::Values(MnemonicCase{" DTCO .US/F  : sonic", "DTCO"},
                                           MnemonicCase{"vp_frm.M/S", "VP_FRM"}, MnemonicCase{"\tRhob", "RHOB"},
                                           MnemonicCase{"DT sonic", "DT"}, MnemonicCase{"   ", ""},
                                           MnemonicCase{".M/S", ""}));

TEST(SubstitutedCurves, AreFoundInAnyCaseAndOnlyAllThree) {
    const std::vector<std::string> names = {"DEPT.M", "vp_frm.m/s", "VS_FRM.M/S", "DT.US/F"};
    // Index 0 is the depth. vp_frm at 1 and VS_FRM at 2 are found whatever their case, but there
    // is no density curve, so the set as a whole is not returned.
    EXPECT_EQ(FindSubstitutedCurve(names, 0), 1);
    EXPECT_EQ(FindSubstitutedCurve(names, 1), 2);
    EXPECT_EQ(FindSubstitutedCurve(names, 2), -1);
    EXPECT_FALSE(FindSubstitutedCurves(names));

    std::vector<std::string> all = names;
    all.emplace_back("Rho_Frm.G/CC");
    const auto found = FindSubstitutedCurves(all);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (std::array<int, 3>{1, 2, 4}));
}

TEST(SubstitutedCurves, NeverTakeTheDepthAndTakeTheLastOfTwins) {
    // The depth is no curve to substitute, whatever its name.
    EXPECT_EQ(FindCurveByMnemonic({"VP_FRM", "DT"}, "VP_FRM"), -1);
    // Of the two VP_FRM lines, at 1 and 3, the later one is returned.
    EXPECT_EQ(FindCurveByMnemonic({"DEPT", "VP_FRM.M/S", "DT", "vp_frm"}, "VP_FRM"), 3);
}

TEST(SubstitutedCurves, NameLinesCarryTheirUnit) {
    // The name line is the upper-case mnemonic, a dot and the upper-case unit.
    EXPECT_EQ(SubstitutedCurveNames()[0].nameLine(), "VP_FRM.M/S");
    EXPECT_EQ(SubstitutedCurveNames()[2].nameLine(), "RHO_FRM.G/CC");
}

} // namespace
} // namespace brimel
