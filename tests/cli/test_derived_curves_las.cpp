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

} // namespace
} // namespace brimel::cli
