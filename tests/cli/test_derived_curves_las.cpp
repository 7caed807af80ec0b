// brimel-cli vs and eei --output: the written LAS reads back with the curve
// the core computes from the same well, sample for sample (missing and
// refused samples as the null value), and the normalisation in its description.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/commands.h"
#include "core/rockphysics/elastic_impedance.h"
#include "core/rockphysics/shear_prediction.h"
#include "core/wells/log_file.h"
#include "core/workspace/workspace.h"

namespace brimel::cli {
namespace {

namespace fs = std::filesystem;

const std::string kSmall = BRIMEL_TEST_DATA "/cli-small.las";

fs::path TempLas(const char* name) {
    return fs::temp_directory_path() / ("brimel-cli-" + std::string(name) + "-" + std::to_string(::getpid()) + ".las");
}

// The small well with DT and DTS as m/s, as --vp-unit and --vs-unit make them.
Workspace SmallWell() {
    Workspace ws;
    ws.LoadLog(kSmall, LogFormat::Las);
    ws.ConvertOnNextChoice(CurveRole::Vp, *UnitCode(0, 0));
    ws.ConvertOnNextChoice(CurveRole::Vs, *UnitCode(0, 0));
    ws.ChooseCurve(CurveRole::Vp, 1);
    ws.ChooseCurve(CurveRole::Vs, 2);
    ws.ChooseCurve(CurveRole::Den, 3);
    return ws;
}

// The curve named `mnemonic` of the file (its name starts with it), and its line's description.
TVector CurveOfFile(const LogData& data, const std::string& mnemonic) {
    for (size_t k = 0; k < data.names.size(); ++k)
        if (data.names[k].rfind(mnemonic, 0) == 0 || data.names[k].find(" " + mnemonic) == 0) return data.curves[k];
    ADD_FAILURE() << mnemonic << " is not in the file";
    return {};
}

nlohmann::json RunPrinting(int (*command)(const std::vector<std::string>&), const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    const int code = command(args);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    return nlohmann::json::parse(out);
}

TEST(DerivedCurvesLas, VsPredReadsBackAsTheCorePredictsIt) {
    const fs::path out = TempLas("vs");
    const nlohmann::json printed =
        RunPrinting(RunVs, {kSmall, "--vp", "1", "--vp-unit", "us/ft:m/s", "--method", "mudrock", "--top", "1000.5",
                            "--base", "1004.5", "--output", out.string()});
    const Workspace ws = SmallWell();
    ShearCurves curves;
    curves.depth = ws.LogCurves[0];
    curves.vp = ws.LogCurves[1];
    ShearSettings settings;
    settings.method = ShearMethod::Mudrock;
    settings.interval = {1000.5, 1004.5};
    const ShearPrediction expected = PredictShear(curves, settings);
    EXPECT_EQ(printed.at("predicted"), expected.predicted);
    EXPECT_EQ(printed.at("missing"), 2); // Vp missing at 1001.5 and 1004.5

    const LogData data = LoadLasFile(out.string());
    EXPECT_EQ(CurveOfFile(data, "VS_PRED"), expected.vs);
    EXPECT_EQ(CurveOfFile(data, "VS_PRED").front(), kNullValue); // outside the interval
    EXPECT_EQ(data.curves[1], ws.LogCurves[1]);                  // DT as m/s
    fs::remove(out);
}

TEST(DerivedCurvesLas, EeiReadsBackWithItsNormalisationInTheDescription) {
    const fs::path out = TempLas("eei");
    const nlohmann::json printed =
        RunPrinting(RunEei, {kSmall, "--vp", "1", "--vs", "2", "--den", "3", "--vp-unit", "us/ft:m/s", "--vs-unit",
                             "us/ft:m/s", "--chi", "-51.3", "--output", out.string()});
    EXPECT_EQ(printed.at("curve"), "EEI_M51");
    const Workspace ws = SmallWell();
    const ElasticLogs logs{ws.LogCurves[0], ws.LogCurves[1], ws.LogCurves[2], ws.LogCurves[3]};
    const ImpedanceNormalisation n = DefaultNormalisation(logs, {});
    EXPECT_EQ(printed.at("vp0"), n.vp0);
    EXPECT_EQ(printed.at("k"), n.k);
    const ImpedanceCurve expected = ComputeImpedance(logs, {}, n, EeiExponents(-51.3, n.k));
    EXPECT_EQ(printed.at("samples"), expected.computed);

    const LogData data = LoadLasFile(out.string());
    EXPECT_EQ(CurveOfFile(data, "EEI_M51"), expected.values);
    bool described = false;
    for (const std::string& name : data.names)
        described = described || name.find("EEI(chi -51.3 deg) normalised by Vp0") != std::string::npos;
    EXPECT_TRUE(described);
    fs::remove(out);
}

// A well whose LAS file has a full ~Well and ~Parameter section, Vp and Vs in
// "M/S" and a density in "g/cm3".
const std::string kFullHeader = BRIMEL_TEST_DATA "/full-header.las";

// The unit of the curve named `mnemonic` as the file writes it.
std::string UnitOfFile(const LogData& data, const std::string& mnemonic) {
    for (size_t k = 0; k < data.names.size(); ++k)
        if (data.names[k].find(mnemonic + ".") != std::string::npos) return data.units[k];
    ADD_FAILURE() << mnemonic << " is not in the file";
    return {};
}

struct OutputCase {
    const char* label;
    int (*command)(const std::vector<std::string>&);
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> units; // new curve, unit as written
};

class DerivedCurvesHeader : public testing::TestWithParam<OutputCase> {};

TEST_P(DerivedCurvesHeader, OutputKeepsTheWellSectionAndTheSourceUnitSpelling) {
    const fs::path out = TempLas(GetParam().label);
    std::vector<std::string> args = {kFullHeader};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    args.insert(args.end(), {"--output", out.string()});
    RunPrinting(GetParam().command, args);
    const LogData source = LoadLasFile(kFullHeader);
    const LogData written = LoadLasFile(out.string());
    EXPECT_EQ(written.header, source.header);
    for (const auto& [mnemonic, unit] : GetParam().units) EXPECT_EQ(UnitOfFile(written, mnemonic), unit) << mnemonic;
    fs::remove(out);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DerivedCurvesHeader,
    testing::Values(
        OutputCase{"substitute",
                   RunSubstitute,
                   {"--vp", "1", "--vs", "2", "--den", "3", "--top", "1000", "--base", "1002", "--porosity-value",
                    "0.2", "--from", "2.8,1.05", "--to", "0.05,0.2"},
                   {{"VP_FRM", "M/S"}, {"VS_FRM", "M/S"}, {"RHO_FRM", "g/cm3"}, {"RHOB", "g/cm3"}}},
        OutputCase{"vs", RunVs, {"--vp", "1", "--method", "mudrock"}, {{"VS_PRED", "M/S"}}},
        OutputCase{"vsFromConvertedSonic",
                   RunVs,
                   {"--vp", "4", "--vp-unit", "us/ft:m/s", "--method", "mudrock"},
                   {{"VS_PRED", "m/s"}, {"DT", "m/s"}}},
        OutputCase{"eei", RunEei, {"--vp", "1", "--vs", "2", "--den", "3", "--chi", "20"}, {{"EEI_20", "M/S*g/cm3"}}}),
    [](const testing::TestParamInfo<OutputCase>& test) { return std::string(test.param.label); });

} // namespace
} // namespace brimel::cli
