/*
 * Tests the handling of curve units. It covers recognising velocity and depth spellings in LAS
 * text, naming them in plain words for titles and list entries, spelling derived curves,
 * converting depths, and the Workspace's rules for converting a chosen velocity curve. The
 * UnitWell fixture writes a small LAS file for each load and reads it into one Workspace.
 * ConvertChosenCurve takes an index into the from-unit list (0 us/ft, 1 us/m, 2 ft/s, 3 km/s and 4
 * m/s, as the spelling test maps them) and one into the to-unit list, where the calls' notes give
 * 0 as m/s and 1 as ft/s.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/base/error.h"
#include "core/wells/curve_units.h"
#include "core/workspace/track_points.h"
#include "workspace_wells.h"

namespace {

using namespace brimel_test;
using brimel::CurveUnit;
using brimel::Error;
using brimel::LogFormat;

// A well whose curves carry the given LAS unit texts: depth 100 .. 103, a
// sonic of 100 us/ft (3048 m/s) with one missing sample, a velocity and a density.
std::string WriteUnitWell(const std::string& name, const std::string& depthUnit, const std::string& sonicUnit) {
    // Each call needs its own file name, and binary mode keeps each line ending in a bare newline.
    // The DT values of 100, -999.25, 50 and 100 us/ft become 3048, missing, 6096 and 3048 m/s,
    // since 50 us/ft is 20000 ft/s.
    const std::string path = (Temp().path / name).string();
    std::ofstream out(path, std::ios::binary);
    out << "~Version\n VERS. 2.0 :\n~Curve\n"
        << " DEPT." << depthUnit << " : depth\n"
        << " DT  ." << sonicUnit << " : sonic\n"
        << " VS  .M/S : shear\n"
        << " RHOB.G/C3 : density\n~A\n"
        << "100 100 1500 2.4\n101 -999.25 1510 2.41\n102 50 1520 2.42\n103 100 1530 2.43\n";
    return path;
}

struct UnitText {
    const char* text;
    // Empty when the text names no velocity unit that the converter knows.
    std::optional<int> fromIndex;
};

class RecognisedVelocityUnitTest : public ::testing::TestWithParam<UnitText> {};

TEST_P(RecognisedVelocityUnitTest, MapsLasSpellingsToTheConverterList) {
    EXPECT_EQ(brimel::RecognisedVelocityUnit(GetParam().text), GetParam().fromIndex) << GetParam().text;
}

// Microseconds are read from us, usec, micro, uspf, a lone u or either micro sign, even with no s
// after it. Other time units are refused, as are a missing side of the slash, an extra /s and
// mus/ft.
INSTANTIATE_TEST_SUITE_P(
    Spellings, RecognisedVelocityUnitTest,
    ::testing::Values(UnitText{"US/F", 0}, UnitText{"us/ft", 0}, UnitText{"USEC/FT", 0}, UnitText{" US/FT ", 0},
                      UnitText{"US/M", 1}, UnitText{"FT/S", 2}, UnitText{"km/s", 3}, UnitText{"M/S", 4},
                      UnitText{"G/C3", std::nullopt}, UnitText{"", std::nullopt}, UnitText{"US/S", std::nullopt},
                      // The micro sign (U+00B5) and the Greek mu (U+03BC) in UTF-8,
                      // and a lone Windows-1252 micro byte.
                      UnitText{"\xC2\xB5s/ft", 0}, UnitText{"\xCE\xBCs/ft", 0}, UnitText{"\xB5s/ft", 0},
                      UnitText{"\xC2\xB5s/m", 1}, UnitText{"US/FOOT", 0}, UnitText{"us/feet", 0},
                      UnitText{"microsec/ft", 0}, UnitText{"microseconds/foot", 0}, UnitText{"uspf", 0},
                      UnitText{"u/ft", 0}, UnitText{"usec/m", 1}, UnitText{"micro s/ m", 1}, UnitText{"m/sec", 4},
                      UnitText{"ft/sec", 2}, UnitText{"F/S", 2}, UnitText{"km/sec", 3},
                      // Units of time per length that are not microseconds: not known.
                      UnitText{"ms/ft", std::nullopt}, UnitText{"s/m", std::nullopt}, UnitText{"ns/ft", std::nullopt},
                      UnitText{"us/", std::nullopt}, UnitText{"/ft", std::nullopt}, UnitText{"\xC2\xB5/ft", 0},
                      UnitText{"us/ft/s", std::nullopt}, UnitText{"mus/ft", std::nullopt}));

TEST(CurveUnits, DepthUnitTextsInPlainWords) {
    const std::pair<const char*, const char*> cases[] = {{"M", "m"},         {"m", "m"},     {"FT", "ft"},
                                                         {"F", "ft"},        {"Feet", "ft"}, {"metres", "m"},
                                                         {".1IN", "0.1 in"}, {"", ""},       {"KM", "KM"}};
    // Metre and foot spellings in any case become m and ft, and .1IN becomes 0.1 in. An unknown
    // text such as KM is passed through unchanged.
    for (const auto& [text, name] : cases) EXPECT_EQ(brimel::DepthUnitName(text), name) << text;
    EXPECT_EQ(brimel::DepthAxisTitle("F"), "Depth (ft)");
    // With no depth unit, the axis title has no parentheses.
    EXPECT_EQ(brimel::DepthAxisTitle(""), "Depth");
}

// A derived curve is written in its source's spelling when its values are in
// that unit, so that one file spells one unit one way.
TEST(CurveUnits, DerivedCurvesTakeTheSourceSpellingOfTheirUnit) {
    struct Row {
        CurveUnit source;
        const char* unit;
        const char* written;
    };
    // A derived value keeps the source's spelling only when it is in the same unit, so m/sec,
    // GM/CC and G/C3 survive. K/M3, a slowness, and an unknown or empty unit give the requested
    // text instead. A converted source gives its current unit, m/s, not the file's US/F.
    const Row rows[] = {
        {brimel::UnitFromFile("M/S"), "m/s", "M/S"},
        {brimel::UnitFromFile("m/sec"), "M/S", "m/sec"},
        {brimel::UnitFromFile("g/cm3"), "G/CC", "g/cm3"},
        {brimel::UnitFromFile("GM/CC"), "G/CC", "GM/CC"},
        {brimel::UnitFromFile("G/C3"), "g/cc", "G/C3"},
        {brimel::UnitFromFile("K/M3"), "G/CC", "G/CC"},    // another unit: the values are not in it
        {brimel::UnitFromFile("US/F"), "M/S", "M/S"},      // a slowness read as it is
        {CurveUnit{"US/F", "m/s", "us/ft"}, "M/S", "m/s"}, // converted: the spelling the export writes
        {brimel::UnitFromFile(""), "M/S", "M/S"},          // unknown
        {brimel::UnitFromFile("ABC"), "G/CC", "G/CC"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(brimel::DerivedUnitText(row.source, row.unit), row.written) << row.source.fileText;
}

struct ListEntryCase {
    const char* name;
    CurveUnit unit;
    const char* entry;
};

class CurveListEntryTest : public ::testing::TestWithParam<ListEntryCase> {};

// The entry keeps the mnemonic, the unit in plain words and the description, and drops the API
// codes between the unit and the colon. A colon inside the unit is kept, and LAS 3 braces and
// associations are dropped. A line with no dot gives the mnemonic alone, and a converted curve
// gives only its title.
TEST_P(CurveListEntryTest, ShowsMnemonicUnitAndDescriptionWithoutApiCodes) {
    EXPECT_EQ(brimel::CurveListEntry(GetParam().name, GetParam().unit), GetParam().entry) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CurveListEntryTest,
    ::testing::Values(
        ListEntryCase{" RHOB.G/CC  45 350 02 00 : Bulk density", brimel::UnitFromFile("G/CC"),
                      "RHOB (g/cc) Bulk density"},
        ListEntryCase{" DT  .US/F                 : Sonic slowness", brimel::UnitFromFile("US/F"),
                      "DT (us/ft) Sonic slowness"},
        ListEntryCase{" GR  .GAPI                 : Gamma ray", brimel::UnitFromFile("GAPI"), "GR (GAPI) Gamma ray"},
        ListEntryCase{" DEPT.M : Depth", brimel::UnitFromFile("M"), "DEPT (m) Depth"},
        ListEntryCase{"NPHI.         : Neutron porosity", brimel::UnitFromFile(""), "NPHI Neutron porosity"},
        ListEntryCase{"RHO_FRM.G/CC", brimel::UnitFromFile("G/CC"), "RHO_FRM (g/cc)"},
        // LAS 3.0: the format in braces and the association after '|' are left out.
        ListEntryCase{"DT .US/F 11 : Sonic {F10.2} | Run1", brimel::UnitFromFile("US/F"), "DT (us/ft) Sonic"},
        // A colon in the unit is not the description's.
        ListEntryCase{"TIME.HH:MM : Time of day", brimel::UnitFromFile("HH:MM"), "TIME (HH:MM) Time of day"},
        ListEntryCase{"MD", brimel::UnitFromFile(""), "MD"}, // OpendTect: no unit dot
        // Converted: the title alone, as the description names the old values.
        ListEntryCase{" DT  .US/F : Sonic slowness", CurveUnit{"US/F", "m/s", "us/ft"}, "DT (m/s, from us/ft)"}));

struct DepthUnitText {
    const char* text;
    brimel::LengthUnit unit;
};

class RecognisedDepthUnitTest : public ::testing::TestWithParam<DepthUnitText> {};

TEST_P(RecognisedDepthUnitTest, TellsMetresAndFeetFromTheFileText) {
    // Matching ignores case and surrounding blanks. KM and MM are other lengths and stay unknown,
    // as does .1IN.
    EXPECT_EQ(brimel::RecognisedDepthUnit(GetParam().text), GetParam().unit) << GetParam().text;
}

constexpr auto kMetre = brimel::LengthUnit::Metre;
constexpr auto kFoot = brimel::LengthUnit::Foot;
constexpr auto kUnknown = brimel::LengthUnit::Unknown;

INSTANTIATE_TEST_SUITE_P(Spellings, RecognisedDepthUnitTest,
                         ::testing::Values(DepthUnitText{"M", kMetre}, DepthUnitText{"m", kMetre},
                                           DepthUnitText{" Metres ", kMetre}, DepthUnitText{"METER", kMetre},
                                           DepthUnitText{"F", kFoot}, DepthUnitText{"FT", kFoot},
                                           DepthUnitText{"ft", kFoot}, DepthUnitText{"Feet", kFoot},
                                           DepthUnitText{"", kUnknown}, DepthUnitText{".1IN", kUnknown},
                                           DepthUnitText{"KM", kUnknown}, DepthUnitText{"MM", kUnknown}));

TEST(CurveUnits, DepthsConvertByTheInternationalFootAndStayWhenAUnitIsUnknown) {
    // The international foot is exactly 0.3048 m, so 1000 ft is 304.8 m and 1000 m is 1000 /
    // 0.3048 ft. A round trip gives back the starting value.
    EXPECT_DOUBLE_EQ(brimel::ConvertDepth(1000, kMetre, kFoot), 1000 / 0.3048);
    EXPECT_DOUBLE_EQ(brimel::ConvertDepth(1000, kFoot, kMetre), 304.8);
    EXPECT_DOUBLE_EQ(brimel::ConvertDepth(brimel::ConvertDepth(1234.5, kMetre, kFoot), kFoot, kMetre), 1234.5);
    EXPECT_EQ(brimel::ConvertDepth(1000, kMetre, kMetre), 1000);
    // An unknown unit on either side leaves the value as it is.
    EXPECT_EQ(brimel::ConvertDepth(1000, kUnknown, kFoot), 1000);
    EXPECT_EQ(brimel::ConvertDepth(1000, kFoot, kUnknown), 1000);
}

TEST(CurveUnits, TitlesCarryTheUnitNowAndWhereItCameFrom) {
    const CurveUnit converted{"US/FT", "m/s", "us/ft"};
    // A converted title gives the mnemonic, the current unit and the unit it came from. An
    // unconverted one shows the file unit in plain words, such as G/C3 as g/cm3, and a line with
    // no unit shows only the mnemonic.
    EXPECT_EQ(brimel::CurveTitle(" DT  .US/FT      : sonic", converted), "DT (m/s, from us/ft)");
    EXPECT_EQ(brimel::CurveTitle(" DT  .US/FT      : sonic", brimel::UnitFromFile("US/FT")), "DT (us/ft)");
    EXPECT_EQ(brimel::CurveTitle(" RHOB.G/C3 : density", brimel::UnitFromFile("G/C3")), "RHOB (g/cm3)");
    EXPECT_EQ(brimel::CurveTitle(" GR.GAPI : gamma", brimel::UnitFromFile("GAPI")), "GR (GAPI)");
    EXPECT_EQ(brimel::CurveTitle("MD", brimel::UnitFromFile("")), "MD");
}

// Each Load writes a fresh numbered file and loads it into the same workspace, so a test can
// reload a well with another sonic unit.
class UnitWell : public ::testing::Test {
protected:
    void Load(const std::string& sonicUnit) {
        ws.LoadLog(WriteUnitWell("units-" + std::to_string(++count_) + ".las", "M", sonicUnit), LogFormat::Las);
    }
    // Runs the conversion for real. It returns the Error's message, or an empty string when the
    // conversion went through and the curve changed.
    std::string Refusal(CurveRole role, int from, int to) {
        try {
            ws.ConvertChosenCurve(role, from, to);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }
    Workspace ws;
    int count_ = 0;
};

TEST_F(UnitWell, ConversionWithoutAChosenCurveIsRefusedAndLeavesNoCode) {
    Load("US/F");
    // Refused before anything is chosen, and no conversion code is left waiting for either role.
    EXPECT_EQ(Refusal(CurveRole::Vp, 0, 0), "Choose the Vp curve first");
    EXPECT_EQ(Refusal(CurveRole::Vs, 3, 0), "Choose the Vs curve first");
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::None);
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vs), brimel::VelocityUnitCode::None);
    // The next choice draws the curve as the file gives it.
    ws.ChooseCurve(CurveRole::Vp, 1);
    // M stands where the file has -999.25, and the values are the file's us/ft, unconverted.
    EXPECT_EQ(ws.LogCurves[1], (TVector{100, M, 50, 100}));

    // After another load the lists have no selection again.
    ws.ConvertChosenCurve(CurveRole::Vp, 0, 0);
    Load("US/F");
    EXPECT_EQ(Refusal(CurveRole::Vp, 0, 0), "Choose the Vp curve first");
    ws.ChooseCurve(CurveRole::Vp, 1);
    // The reloaded curve comes back in us/ft, so the earlier conversion was not kept.
    EXPECT_EQ(ws.LogCurves[1], (TVector{100, M, 50, 100}));
}

TEST_F(UnitWell, SecondConversionFromTheOldUnitIsRefused) {
    Load("US/F");
    ws.ChooseCurve(CurveRole::Vp, 1);
    ws.ConvertChosenCurve(CurveRole::Vp, 0, 0); // us/ft to m/s
    EXPECT_EQ(ws.LogCurves[1], (TVector{3048, M, 6096, 3048}));
    // A second us/ft to m/s conversion on the same curve is refused, and it leaves the values and
    // the pending code as they were.
    const std::string refusal = Refusal(CurveRole::Vp, 0, 0);
    EXPECT_NE(refusal.find("DT is already in m/s"), std::string::npos) << refusal;
    EXPECT_EQ(ws.LogCurves[1], (TVector{3048, M, 6096, 3048}));
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::None);
    EXPECT_EQ(ws.CurveTitleOf(1), "DT (m/s, from us/ft)");
    EXPECT_EQ(ws.CurveListText(1), "DT (m/s, from us/ft)");

    // From the unit it is in now, a further conversion goes through.
    ws.ConvertChosenCurve(CurveRole::Vp, 4, 1); // m/s to ft/s
    // 3048 m/s times 3.28084 ft per m is about 10000 ft/s. The title keeps us/ft as the first unit
    // converted from.
    EXPECT_NEAR(ws.LogCurves[1][0], 3048 * 3.28084, 1e-9);
    EXPECT_EQ(ws.CurveTitleOf(1), "DT (ft/s, from us/ft)");
}

TEST_F(UnitWell, ACurveChosenInBothListsIsConvertedOnce) {
    Load("US/F");
    ws.ChooseCurve(CurveRole::Vp, 1);
    ws.ChooseCurve(CurveRole::Vs, 1);
    ws.ConvertChosenCurve(CurveRole::Vp, 0, 0);
    // Vp and Vs both point at curve 1, so the conversion through Vp has already moved it to m/s,
    // and the one through Vs is refused.
    EXPECT_NE(Refusal(CurveRole::Vs, 0, 0).find("already in m/s"), std::string::npos);
    EXPECT_EQ(ws.LogCurves[1][0], 3048);
}

TEST_F(UnitWell, TheFileUnitDecidesWhereAConversionMayStart) {
    Load("US/F");
    ws.ChooseCurve(CurveRole::Vp, 1);
    EXPECT_EQ(ws.ChosenVelocityUnit(CurveRole::Vp), 0);       // us/ft
    // The file's us/ft outranks a from-unit the user picks: starting at m/s is refused, and the
    // first value stays 100.
    const std::string refusal = Refusal(CurveRole::Vp, 4, 1); // "m/s" to ft/s
    EXPECT_NE(refusal.find("DT is in us/ft"), std::string::npos) << refusal;
    EXPECT_EQ(ws.LogCurves[1][0], 100);
    ws.ConvertChosenCurve(CurveRole::Vp, 0, 0);
    // After the us/ft to m/s conversion, the curve reports from-list index 4.
    EXPECT_EQ(ws.ChosenVelocityUnit(CurveRole::Vp), 4); // m/s
}

TEST_F(UnitWell, TheLayerValuesAreInTheChosenCurvesUnit) {
    // The unit is empty until a curve is chosen. It then becomes the file unit in plain words, and
    // after a conversion the unit converted to.
    EXPECT_EQ(ws.ChosenUnit(CurveRole::Vp), ""); // nothing loaded, nothing chosen
    Load("US/F");
    EXPECT_EQ(ws.ChosenUnit(CurveRole::Vp), "");
    ws.ChooseCurve(CurveRole::Vp, 1);
    EXPECT_EQ(ws.ChosenUnit(CurveRole::Vp), "us/ft");
    ws.ConvertChosenCurve(CurveRole::Vp, 0, 0);
    EXPECT_EQ(ws.ChosenUnit(CurveRole::Vp), "m/s");
    Load("G/C3"); // an unrecognised velocity unit: the file's text, in plain words
    ws.ChooseCurve(CurveRole::Den, 1);
    // With G/C3 on the DT column, curve 1 chosen as density reports g/cm3, and an empty file unit
    // reports empty.
    EXPECT_EQ(ws.ChosenUnit(CurveRole::Den), "g/cm3");
    Load("");
    ws.ChooseCurve(CurveRole::Den, 1);
    EXPECT_EQ(ws.ChosenUnit(CurveRole::Den), "");
}

TEST_F(UnitWell, AnUnknownUnitTakesTheUsersWord) {
    Load("XYZ");
    ws.ChooseCurve(CurveRole::Vp, 1);
    // When the file unit is unknown, the from-unit is the one the user gives, so ft/s to m/s turns
    // 100 into 30.48.
    EXPECT_EQ(ws.ChosenVelocityUnit(CurveRole::Vp), std::nullopt);
    EXPECT_EQ(ws.CurveTitleOf(1), "DT (XYZ)");
    ws.ConvertChosenCurve(CurveRole::Vp, 2, 0); // ft/s to m/s
    EXPECT_EQ(ws.LogCurves[1][0], 100 * 0.3048);
    EXPECT_EQ(ws.CurveTitleOf(1), "DT (m/s, from ft/s)");

    // "m/s" to "m/s" changes no value but records the unit.
    Load("");
    ws.ChooseCurve(CurveRole::Vp, 1);
    // From-list m/s into to-list m/s leaves 100 but records m/s. The title gains no from part, and
    // a later start at us/ft is refused.
    ws.ConvertChosenCurve(CurveRole::Vp, 4, 0);
    EXPECT_EQ(ws.LogCurves[1][0], 100);
    EXPECT_EQ(ws.CurveTitleOf(1), "DT (m/s)");
    EXPECT_NE(Refusal(CurveRole::Vp, 0, 0).find("DT is in m/s"), std::string::npos);
}

TEST_F(UnitWell, AxisTitlesFollowTheDisplayMode) {
    Load("US/F");
    ws.ChooseCurve(CurveRole::Vp, 1);
    ws.ChooseCurve(CurveRole::Vs, 2);
    ws.ChooseCurve(CurveRole::Den, 3);
    ws.ConvertChosenCurve(CurveRole::Vp, 0, 0);
    EXPECT_EQ(ws.DepthTitle(), "Depth (m)");
    // Without impedance, each track is titled by its chosen curve, and Vs is titled from its M/S
    // file unit.
    const auto plain = brimel::TrackAxisTitles(ws, false);
    EXPECT_EQ(plain[0], "DT (m/s, from us/ft)");
    EXPECT_EQ(plain[1], "VS (m/s)");
    EXPECT_EQ(plain[2], "RHOB (g/cm3)");
    // In impedance mode the first two tracks are AI and SI, in the product of the velocity and
    // density units, and the third is the unitless Vp/Vs ratio.
    const auto impedance = brimel::TrackAxisTitles(ws, true);
    EXPECT_EQ(impedance[0], "AI (m/s\u00b7g/cm3)");
    EXPECT_EQ(impedance[1], "SI (m/s\u00b7g/cm3)");
    EXPECT_EQ(impedance[2], "Vp/Vs");
}

} // namespace
