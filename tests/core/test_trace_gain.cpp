// The Synthetic page's gain: the field's text, the gain in force when it is
// blank, and the gain an older project's amplitude scale stands for.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/forms/trace_gain.h"
#include "core/seismic/wavelet.h"
#include "refusal.h"

using namespace brimel;

namespace {

struct GainText {
    const char* label;
    const char* text;
    std::optional<double> gain; // read, when refusal is empty
    const char* refusal;
};

class GainTextTest : public ::testing::TestWithParam<GainText> {};

TEST_P(GainTextTest, ReadsOrRefusesNamingTheField) {
    const GainText& c = GetParam();
    if (*c.refusal) {
        EXPECT_EQ(RefusalOf([&] { ReadTraceGain(c.text, '.'); }), c.refusal);
        return;
    }
    EXPECT_EQ(ReadTraceGain(c.text, '.'), c.gain);
    EXPECT_EQ(ReadTraceGain(TraceGainText(c.gain, '.'), '.'), c.gain); // shown, it reads back the same
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GainTextTest,
    ::testing::Values(GainText{"BlankIsAutomatic", "", std::nullopt, ""},
                      GainText{"SpacesAreAutomatic", "  ", std::nullopt, ""}, GainText{"ANumber", "12.5", 12.5, ""},
                      GainText{"TheSmallestAboveZero", "5e-324", 5e-324, ""},
                      GainText{"ZeroIsTheBound", "0", std::nullopt, "Gain: must be above 0 (it is 0)"},
                      GainText{"Negative", "-2", std::nullopt, "Gain: must be above 0 (it is -2)"},
                      GainText{"NoNumber", "big", std::nullopt, "Gain: \"big\" is an invalid float"}),
    [](const ::testing::TestParamInfo<GainText>& test) { return std::string(test.param.label); });

TEST(TraceGain, ADecimalCommaReadsAndShowsAsTheUserTypes) {
    EXPECT_EQ(ReadTraceGain("2,5", ','), 2.5);
    EXPECT_EQ(TraceGainText(2.5, ','), "2,5");
}

// An older project's scale was the amplitude drawn as one trace spacing: its
// gain draws every amplitude as wide as before.
TEST(TraceGain, AnOlderScaleBecomesTheGainOfTheSamePicture) {
    for (const double scale : {0.1, 0.25, 0.07, 3.0}) {
        const double gain = GainFromScale(scale);
        for (const double amplitude : {0.05, -0.3, 1.0})
            EXPECT_NEAR(amplitude * gain, amplitude / scale, 1e-12 * std::fabs(amplitude / scale)) << scale;
    }
    EXPECT_EQ(RefusalOf([] { GainFromScale(0); }), "The amplitude scale must be above 0 (it is 0)");
}

TEST(TraceGain, AutomaticDrawsTheLargestAmplitudeAsOneSpacing) {
    const std::vector<double> a{0.02, -0.08, 0.05}, b{0.04, 0.0};
    const std::vector<double> zeros{0, 0};
    EXPECT_DOUBLE_EQ(GainInForce(std::nullopt, {&a, &b}), 1 / 0.08); // negative lobes count too
    EXPECT_DOUBLE_EQ(GainInForce(std::nullopt, {&a, &b}) * 0.08, 1.0);
    EXPECT_EQ(GainInForce(3.0, {&a, &b}), 3.0); // a typed gain stands
    EXPECT_EQ(GainInForce(std::nullopt, {&zeros}), 1.0);
    EXPECT_EQ(GainInForce(std::nullopt, {}), 1.0);
}

// The Ricker boxes show a wavelet file's peak frequency: a Ricker's is its
// own, to the step of the search.
struct RickerPeak {
    double frequency, dt;
};

class PeakFrequencyTest : public ::testing::TestWithParam<RickerPeak> {};

TEST_P(PeakFrequencyTest, OfARickerIsItsFrequency) {
    const RickerPeak c = GetParam();
    const Wavelet w = RickerWavelet(c.frequency, c.dt, 0.2);
    EXPECT_NEAR(PeakFrequency(w), c.frequency, 1 / (2 * c.dt) / 1024);
    EXPECT_NEAR(WaveletSpan(w), 0.2, c.dt);
}

INSTANTIATE_TEST_SUITE_P(Rickers, PeakFrequencyTest,
                         ::testing::Values(RickerPeak{25, 0.001}, RickerPeak{40, 0.002}, RickerPeak{12.5, 0.004}));

} // namespace
