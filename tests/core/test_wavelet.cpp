/*
 * Tests wavelet construction and reading. RickerWavelet makes 2n + 1 samples centred on time 0
 * with a peak of 1, where n = round(length / (2 dt)); it refuses a bad dt, frequency or length,
 * and any size past 10,001 samples, computed in double. WaveletAt interpolates between samples,
 * and AmplitudeSpectrum samples the spectrum from 0 Hz up. ParseWaveletText reads time–amplitude
 * pairs with increasing, even steps and sets dt to the mean step; CheckWaveletShape checks a kept
 * wavelet against its own times. RefusalOf returns a call's refusal message, or "" when the call
 * is accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/seismic/wavelet.h"
#include "core/seismic/wavelet_file.h"
#include "refusal.h"

using namespace brimel;

namespace {

// f 25 Hz, dt 2 ms, length 0.128 s: n = round(0.128 / 0.004) = 32, 65 samples.
TEST(RickerWavelet, ReferenceSamples) {
    const Wavelet w = RickerWavelet(25, 0.002, 0.128);
    // 2 × 32 + 1 = 65 samples, running from -32 × 0.002 = -0.064 s to +0.064 s.
    ASSERT_EQ(w.size(), 65u);
    EXPECT_DOUBLE_EQ(w.dt, 0.002);
    EXPECT_DOUBLE_EQ(w.times.front(), -0.064);
    EXPECT_DOUBLE_EQ(w.times.back(), 0.064);
    // The centre sample, at index n, is at time 0.
    const std::size_t peak = 32;
    EXPECT_EQ(w.times[peak], 0.0);
    EXPECT_EQ(w.amplitudes[peak], 1.0);
    const struct {
        std::size_t offset;
        double expected;
    } table[] = {{1, 0.9274826}, {2, 0.7271773}, {3, 0.4451736}};
    for (const auto& row : table) {
        EXPECT_NEAR(w.amplitudes[peak + row.offset], row.expected, 5e-8) << "+" << row.offset;
        EXPECT_NEAR(w.amplitudes[peak - row.offset], row.expected, 5e-8) << "-" << row.offset;
    }
}

TEST(RickerWavelet, CountIsOddAndRoundsHalfTheLength) {
    // length / (2 dt): 0.01 / 0.002 = 5 -> 11; 0.011 / 0.002 = 5.5 -> 6 -> 13; 2 dt -> 3.
    EXPECT_EQ(RickerWavelet(25, 0.001, 0.01).size(), 11u);
    EXPECT_EQ(RickerWavelet(25, 0.001, 0.011).size(), 13u);
    // A length of exactly 2 dt gives n = 1, or three samples, the shortest wavelet accepted.
    EXPECT_EQ(RickerWavelet(25, 0.001, 0.002).size(), 3u);
}

struct RickerRefusal {
    const char* name;
    double frequency, dt, length;
    const char* message; // "" when accepted
};

void PrintTo(const RickerRefusal& c, std::ostream* os) {
    *os << c.name;
}

class RickerRefusals : public ::testing::TestWithParam<RickerRefusal> {};

TEST_P(RickerRefusals, RefusedAtTheBoundAcceptedInside) {
    const RickerRefusal& c = GetParam();
    // The call is wrapped, so an accepted case yields an empty message instead of a thrown
    // refusal.
    const std::string message = RefusalOf([&] { RickerWavelet(c.frequency, c.dt, c.length); });
    if (std::string(c.message).empty())
        EXPECT_EQ(message, "");
    else
        EXPECT_TRUE(Says(message, c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RickerRefusals,
    ::testing::Values(RickerRefusal{"dtZero", 25, 0, 0.128, "dt must be above 0 s (it is 0 s)"},
                      RickerRefusal{"dtNegative", 25, -0.001, 0.128, "(it is -0.001 s)"},
                      RickerRefusal{"frequencyZero", 0, 0.002, 0.128, "The Ricker frequency 0 Hz must be above 0"},
                      RickerRefusal{"frequencyNegative", -5, 0.002, 0.128, "frequency -5 Hz"},
                      RickerRefusal{"frequencyAtNyquist", 250, 0.002, 0.128, "below the Nyquist frequency 250 Hz"},
                      RickerRefusal{"frequencyJustBelowNyquist", 249.99, 0.002, 0.128, ""},
                      RickerRefusal{"lengthTwoDt", 25, 0.002, 0.004, ""},
                      RickerRefusal{"lengthJustUnderTwoDt", 25, 0.002, 0.0039, "length 0.0039 s must be at least 2 dt"},
                      // Sizes, checked in double before the samples are made.
                      RickerRefusal{"samplesAtTheCap", 25, 0.0001, 1.0, ""},
                      RickerRefusal{"samplesPastTheCap", 25, 0.0001, 1.0002,
                                    "The wavelet length 1.0002 s at dt 0.0001 s makes a wavelet of 10,003 samples; "
                                    "at most 10,001 are made"},
                      RickerRefusal{"dtTiny", 25, 1e-300, 0.128, "makes a wavelet of 1.28E299 samples"},
                      RickerRefusal{"dtNanosecond", 25, 1e-9, 0.128, "makes a wavelet of 128,000,001 samples"},
                      RickerRefusal{"lengthBillion", 25, 0.001, 1e9, "makes a wavelet of 1,000,000,000,001 samples"},
                      RickerRefusal{"lengthPastAnyInteger", 25, 1e-9, 1e290, "makes a wavelet of 1E299 samples"}),
    [](const auto& test) { return std::string(test.param.name); });

// Halfway between the amplitudes 1 and -0.25 is 0.375. Times outside the first and last sample
// give 0, even just past them (0.0011).
TEST(WaveletAt, ExactOnSamplesLinearBetweenZeroOutside) {
    const Wavelet w{0.001, {-0.001, 0, 0.001}, {-0.5, 1, -0.25}};
    EXPECT_EQ(WaveletAt(w, 0), 1.0);
    EXPECT_EQ(WaveletAt(w, -0.001), -0.5);
    EXPECT_NEAR(WaveletAt(w, 0.0005), 0.375, 1e-12);
    EXPECT_EQ(WaveletAt(w, 0.0011), 0.0);
    EXPECT_EQ(WaveletAt(w, -0.002), 0.0);
}

TEST(AmplitudeSpectrum, RickerPeaksAtItsFrequency) {
    // At dt 1 ms, 501 frequencies run from 0 Hz to the 500 Hz Nyquist frequency, 1 Hz apart, so
    // the 25 Hz peak falls exactly on a bin.
    const Spectrum s = AmplitudeSpectrum(RickerWavelet(25, 0.001, 0.256), 501);
    ASSERT_EQ(s.frequencies.size(), 501u);
    EXPECT_EQ(s.frequencies.back(), 500.0);
    std::size_t peak = 0;
    for (std::size_t i = 0; i < s.amplitudes.size(); ++i)
        if (s.amplitudes[i] > s.amplitudes[peak]) peak = i;
    EXPECT_EQ(s.frequencies[peak], 25.0); // 1 Hz apart
    EXPECT_EQ(s.amplitudes[peak], 1.0);
    EXPECT_NEAR(s.amplitudes[0], 0.0, 1e-6); // a Ricker has no zero frequency
}

TEST(WaveletFile, ReadsTwoColumnsSkippingCommentsAndBlanks) {
    // Covers a '#' comment line, a blank line, a comma followed by a tab as the separator, and a
    // CRLF line end.
    const Wavelet w =
        ParseWaveletText("# time amplitude\n-0.002 0.1\n\n-0.001,\t-0.5\n0 1\r\n0.001 -0.25\n0.002 0\n", "w.txt");
    // dt is derived from the parsed times, so it is compared to a tolerance, not exactly.
    EXPECT_NEAR(w.dt, 0.001, 1e-15);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_DOUBLE_EQ(w.times.front(), -0.002);
    EXPECT_NEAR(w.times[2], 0.0, 1e-15);
    EXPECT_EQ(w.amplitudes[1], -0.5);
    EXPECT_EQ(w.amplitudes[3], -0.25);
}

struct BadWaveletFile {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BadWaveletFile& c, std::ostream* os) {
    *os << c.name;
}

class BadWaveletFiles : public ::testing::TestWithParam<BadWaveletFile> {};

TEST_P(BadWaveletFiles, RefusedNamingTheLine) {
    EXPECT_EQ(RefusalOf([&] { ParseWaveletText(GetParam().text, "w.txt"); }), GetParam().message);
}

// A comma counts as a column separator, so "0,5 1" has three columns. In timesOverflow a single
// step, 1e308 − (−1e308), overflows to infinity. In meanStepOverflows each step is finite, but the
// mean step over the whole span is infinite, so the refusal comes from the dt check and names no
// line.
INSTANTIATE_TEST_SUITE_P(
    Files, BadWaveletFiles,
    ::testing::Values(
        BadWaveletFile{"threeColumns", "0 1\n0.001 0.5 7\n",
                       "w.txt, line 2: 2 numeric columns expected (time in s, amplitude), found 3"},
        BadWaveletFile{"oneColumn", "# t a\n0\n",
                       "w.txt, line 2: 2 numeric columns expected (time in s, amplitude), found 1"},
        BadWaveletFile{"textAmplitude", "0 1\n0.001 high\n", "w.txt, line 2, field 2: \"high\" is an invalid float"},
        BadWaveletFile{"decimalComma", "0,5 1\n",
                       "w.txt, line 1: 2 numeric columns expected (time in s, amplitude), found 3"},
        BadWaveletFile{
            "unevenStep", "0 1\n0.001 0.5\n0.003 0.2\n0.004 0.1\n",
            "w.txt, line 3: the time step 0.002 s differs from the first step 0.001 s (the steps must be even)"},
        BadWaveletFile{"decreasing", "0.002 1\n0.001 0.5\n0 0.2\n",
                       "w.txt, line 2: the time 0.001 s does not follow 0.002 s (times must increase)"},
        BadWaveletFile{"timesOverflow", "-1e308 0\n1e308 1\n",
                       "w.txt, line 2: the time step INF s from -1E308 s to 1E308 s is not a finite number"},
        BadWaveletFile{"meanStepOverflows", "-1e308 0\n0 1\n1e308 0\n",
                       "w.txt: The sample interval dt must be above 0 s (it is INF s)"},
        BadWaveletFile{"oneSample", "0 1\n",
                       "w.txt: a wavelet needs at least 2 samples (time in s, amplitude), found 1"}),
    [](const auto& test) { return std::string(test.param.name); });

// A NUL or other control byte in a field is written visibly, so that the
// message is not cut at it, and a long binary field is cut short.
TEST(WaveletFile, BinaryBytesInAFieldAreShownEscaped) {
    // The length of 16 keeps the embedded NUL and the 'x' after it in the string.
    const std::string nul("0 1\n0.001 0.5\0x\n", 16);
    EXPECT_EQ(RefusalOf([&] { ParseWaveletText(nul, "w.txt"); }),
              "w.txt, line 2, field 2: \"0.5\\x00x\" is an invalid float");
    // Sixty 0x01 bytes: the message shows only the first 40, escaped, followed by an ellipsis.
    const std::string binary = "0 1\n0.001 " + std::string(60, '\x01') + "\n";
    std::string shown; // the first 40 bytes, each escaped
    for (int i = 0; i < 40; ++i) shown += "\\x01";
    EXPECT_EQ(RefusalOf([&] { ParseWaveletText(binary, "w.txt"); }),
              "w.txt, line 2, field 2: \"" + shown + "…\" is an invalid float");
}

TEST(WaveletFile, StepsEvenWithinPrintedRoundingAreAccepted) {
    // 1/3 ms printed to 7 decimals: each step within 0.1% of the first (3.333e-4).
    const Wavelet w = ParseWaveletText("0 0\n0.0003333 1\n0.0006667 0\n0.0010000 -1\n", "w.txt");
    EXPECT_EQ(w.size(), 4u);
    EXPECT_NEAR(w.dt, 0.001 / 3, 1e-15); // the mean step
    // 0.000332 is 0.39% short of the first step.
    EXPECT_TRUE(Says(RefusalOf([] { ParseWaveletText("0 0\n0.0003333 1\n0.0006653 0\n0.001 -1\n", "w.txt"); }),
                     "line 3: the time step 0.000332 s"));
}

// Samples at 1 ms from 0, `count` of them.
std::string EvenSamples(std::size_t count) {
    // Times are written as "0e-3", "1e-3" and so on, one sample per line.
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += std::to_string(k) + "e-3 0.5\n";
    return text;
}

TEST(WaveletFile, TakesTheSampleCapAndRefusesTheLinePastIt) {
    EXPECT_EQ(ParseWaveletText(EvenSamples(10001), "w.txt").size(), 10001u);
    EXPECT_EQ(RefusalOf([] { ParseWaveletText("# header\n" + EvenSamples(10002), "w.txt"); }),
              "w.txt, line 10003: more than the 10,001 samples a wavelet file may have");
}

// A wavelet kept in a project is checked against its own times.
struct KeptWavelet {
    const char* name;
    Wavelet wavelet;
    const char* message; // "" when accepted
};

void PrintTo(const KeptWavelet& c, std::ostream* os) {
    *os << c.name;
}

class KeptWavelets : public ::testing::TestWithParam<KeptWavelet> {};

TEST_P(KeptWavelets, AreCheckedAgainstTheirOwnTimes) {
    EXPECT_EQ(RefusalOf([] { CheckWaveletShape(GetParam().wavelet); }), GetParam().message);
}

// In the messages, samples are counted from 1, and each time is checked against the first time
// plus (sample − 1) × dt: in otherDt the expected time is -0.001 + 0.002 = 0.001 s. A NaN time
// fails the same check. In unpaired, two times against three amplitudes make the wavelet unpaired.
INSTANTIATE_TEST_SUITE_P(
    Shapes, KeptWavelets,
    ::testing::Values(
        KeptWavelet{"even", {0.001, {-0.001, 0, 0.001}, {0, 1, 0}}, ""},
        KeptWavelet{"otherDt",
                    {0.002, {-0.001, 0, 0.001}, {0, 1, 0}},
                    "The wavelet's time 0 s (sample 2) is not 0.001 s, its first time plus 1 steps of dt 0.002 s"},
        KeptWavelet{"decreasing",
                    {0.001, {0.001, 0, -0.001}, {0, 1, 0}},
                    "The wavelet's time 0 s (sample 2) is not 0.002 s, its first time plus 1 steps of dt 0.001 s"},
        KeptWavelet{
            "dtInfinite", {INFINITY, {0, INFINITY}, {0, 1}}, "The sample interval dt must be above 0 s (it is INF s)"},
        KeptWavelet{"timeNaN",
                    {0.001, {0, NAN, 0.002}, {0, 1, 0}},
                    "The wavelet's time NaN s (sample 2) is not 0.001 s, its first time plus 1 steps of dt 0.001 s"},
        KeptWavelet{"unpaired",
                    {0.001, {0, 0.001}, {0, 1, 0}},
                    "The wavelet's samples are not at least 2 pairs of a time and an amplitude"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WaveletFile, AFileThatCannotBeReadIsNamed) {
    EXPECT_EQ(RefusalOf([] { ReadWaveletFile("/nonexistent/w.txt"); }),
              "/nonexistent/w.txt: the wavelet file cannot be read");
}

} // namespace
