// A value the command line has in the right place but that cannot be used is
// bad input (exit code 1), told with the option it came from. These are all
// found before any file is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"

namespace brimel::cli {
namespace {

using Run = int (*)(const std::vector<std::string>&);
using Words = std::vector<std::string>;

// head is taken by value, so the caller's list is left unchanged and the joined copy is returned.
Words Join(Words head, const Words& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Describes one command run that must fail: the command's entry point, its words and the start of
// the expected message.
struct BadValueCase {
    const char* name;
    Run run;
    Words args;
    const char* messageStart; // the message begins with it
};

class CommandBadValue : public testing::TestWithParam<BadValueCase> {};

// Only the front of the message is compared, as many characters as messageStart has, so each case
// pins the option named and as much of the wording as it lists.
TEST_P(CommandBadValue, IsAnInputErrorNamingTheOption) {
    const BadValueCase& c = GetParam();
    try {
        c.run(c.args);
        FAIL() << "no input error";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.messageStart).size()), c.messageStart) << e.what();
    }
}

// Names each instance after its case so that a failure reports the case by name.
std::string Name(const testing::TestParamInfo<BadValueCase>& info) {
    return info.param.name;
}

Words Conditions(const char* pressure, const char* temperature, const char* salinity) {
    return {"--pressure", pressure, "--temperature", temperature, "--salinity", salinity};
}
// Pressure 20, temperature 80 and salinity 0.05 lie inside every range, so cases built on these
// fail only on the option they add.
const Words kConditions = Conditions("20", "80", "0.05");

// Each case breaks one value just past a limit: temperature outside -20 to 350, salinity above
// 0.35, gas gravity outside 0.55 to 1.8, API at 0 or far above 100, GOR negative or above 300, and
// pressure negative or above 100. Pressure 0 is refused only once a gas gravity is given; the
// first edge run below uses pressure 0 with --api and no gas. The value is echoed in the message
// in its own form, 1e6 as 1E6.
INSTANTIATE_TEST_SUITE_P(
    Fluid, CommandBadValue,
    testing::Values(
        BadValueCase{"NegativePressure", RunFluid, Conditions("-1", "80", "0.05"), "--pressure: The pressure -1"},
        BadValueCase{"NotANumber", RunFluid, Conditions("20", "hot", "0.05"), "--temperature: \"hot\" is an invalid"},
        BadValueCase{"TemperatureJustBelow", RunFluid, Conditions("20", "-20.01", "0.05"), "--temperature: "},
        BadValueCase{"TemperatureJustAbove", RunFluid, Conditions("20", "350.01", "0.05"), "--temperature: "},
        BadValueCase{"SalinityAbove", RunFluid, Conditions("20", "80", "0.36"), "--salinity: "},
        BadValueCase{"GasGravityBelow", RunFluid, Join(kConditions, {"--gas-gravity", "0.54"}), "--gas-gravity: "},
        BadValueCase{"GasGravityAbove", RunFluid, Join(kConditions, {"--gas-gravity", "1.81"}), "--gas-gravity: "},
        BadValueCase{"ApiZero", RunFluid, Join(kConditions, {"--api", "0"}), "--api: "},
        BadValueCase{"NegativeGor", RunFluid, Join(kConditions, {"--api", "35", "--gor", "-1"}), "--gor: "},
        BadValueCase{"GasAtPressureZero", RunFluid, Join(Conditions("0", "80", "0.05"), {"--gas-gravity", "0.6"}),
                     "--pressure: The pressure 0 MPa is not above 0, which a gas needs"},
        BadValueCase{"PressureAbove", RunFluid, Conditions("100.1", "80", "0.05"), "--pressure: The pressure 100.1"},
        BadValueCase{"ApiMillion", RunFluid, Join(kConditions, {"--api", "1e6"}),
                     "--api: The oil API gravity 1E6 is outside [0, 100]"},
        BadValueCase{"GorAbove", RunFluid, Join(kConditions, {"--gas-gravity", "0.6", "--api", "35", "--gor", "300.5"}),
                     "--gor: The GOR 300.5 L/L is outside [0, 300]"}),
    Name);

// The edges of the conditions are taken: T -20 and 350, S 0 and 0.35, G 0.55 and 1.8.
TEST(FluidConditions, AreTakenAtTheEdgesOfTheRange) {
    // Output is captured only to keep it off the test log; the captured text is never checked.
    testing::internal::CaptureStdout();
    // The low edges, pressure 0, temperature -20, salinity 0, API 100 and GOR 0, all run with exit
    // code 0.
    EXPECT_EQ(RunFluid(Join(Conditions("0", "-20", "0"), {"--api", "100", "--gor", "0"})), 0);
    // A gas needs pressure above 0, so the lowest gas gravity, 0.55, is run at pressure 0.001.
    EXPECT_EQ(RunFluid(Join(Conditions("0.001", "-20", "0"), {"--gas-gravity", "0.55"})), 0);
    // The high edges, all at once: pressure 100, temperature 350, salinity 0.35, gas gravity 1.8,
    // API 5 and GOR 300.
    EXPECT_EQ(RunFluid(Join(Conditions("100", "350", "0.35"), {"--gas-gravity", "1.8", "--api", "5", "--gor", "300"})),
              0);
    testing::internal::GetCapturedStdout();
}

// Typed fluids given as modulus then density, the order named in the TypedFluidZero message; both
// pairs here are valid.
const Words kTyped = {"--from", "2.8,1.05", "--to", "0.05,0.2"};
// A valid rock apart from the porosity: a layer triple whose second number is Vs, and a mineral
// given as modulus then density.
Words Rock(const char* porosity) {
    return {"--layer", "3000,1500,2.25", "--porosity", porosity, "--mineral", "37,2.65"};
}
// Valid conditions plus a gas gravity for a gas fill starting from full water saturation; the
// cases add --sw-to.
const Words kGasFill = Join(kConditions, {"--gas-gravity", "0.6", "--hydrocarbon", "gas", "--sw-from", "1"});

INSTANTIATE_TEST_SUITE_P(
    Fluidsub, CommandBadValue,
    testing::Values(
        BadValueCase{"PorosityOne", RunFluidsub, Join(Rock("1"), kTyped),
                     "--porosity: the porosity 1 is outside (0, 1)"},
        BadValueCase{"PorosityZero", RunFluidsub, Join(Rock("0"), kTyped), "--porosity: the porosity 0 is outside"},
        BadValueCase{"LayerOfTwo", RunFluidsub,
                     Join({"--layer", "3000,1500", "--porosity", "0.2", "--mineral", "37,2.65"}, kTyped),
                     "--layer: expected three numbers"},
        BadValueCase{"NegativeVs", RunFluidsub,
                     Join({"--layer", "3000,-1,2.25", "--porosity", "0.2", "--mineral", "37,2.65"}, kTyped),
                     "--layer: the Vs -1 m/s is negative"},
        BadValueCase{"TypedFluidOfOne", RunFluidsub, Join(Rock("0.25"), {"--from", "2.8", "--to", "0.05,0.2"}),
                     "--from: expected two numbers"},
        BadValueCase{"TypedFluidZero", RunFluidsub, Join(Rock("0.25"), {"--from", "2.8,1.05", "--to", "0,0.2"}),
                     "--to: the modulus and density must be above 0, not 0,0.2"},
        BadValueCase{"FluidAsStiffAsMineral", RunFluidsub, Join(Rock("0.25"), {"--from", "2.8,1.05", "--to", "37,1"}),
                     "--to: the target fluid modulus 37 GPa is not below the mineral modulus"},
        BadValueCase{"MineralZero", RunFluidsub,
                     Join({"--layer", "3000,1500,2.25", "--porosity", "0.25", "--mineral", "0,2.65"}, kTyped),
                     "--mineral: "},
        BadValueCase{
            "FractionsShort", RunFluidsub,
            Join({"--layer", "3000,1500,2.25", "--porosity", "0.25", "--minerals", "quartz=0.5,clay=0.4"}, kTyped),
            "--minerals: The mineral fractions add up to 0.9, not 1"},
        BadValueCase{"SwAboveOne", RunFluidsub, Join(Rock("0.25"), Join(kGasFill, {"--sw-to", "1.01"})), "--sw-to: "},
        BadValueCase{"SwBelowZero", RunFluidsub, Join(Rock("0.25"), Join(kGasFill, {"--sw-to", "-0.01"})), "--sw-to: "},
        BadValueCase{"BrieExponentBelowOne", RunFluidsub,
                     Join(Rock("0.25"), Join(kGasFill, {"--sw-to", "0.3", "--mixing", "brie:0.5"})), "--mixing: "}),
    Name);

// A valid Ricker setup: 25 Hz, sampled every 0.002 s over 0.128 s.
const Words kRicker = {"--frequency", "25", "--dt", "0.002", "--length", "0.128"};
// Two valid layers, each with Vs as its second number and density as its third.
const Words kLayers = {"--upper", "2438,1006,2.25", "--lower", "2600,1700,2.05"};
Words Ricker(const char* frequency, const char* dt, const char* length) {
    return {"--frequency", frequency, "--dt", dt, "--length", length};
}

// At dt 0.002 the Nyquist frequency is 1 / (2 × 0.002) = 250 Hz, and 250 is refused, so the
// frequency must stay below it; 0.0039 s is under two samples of 0.002. Angles are
// start:stop:step, with a step above 0 and no angle above 89. A sample count is length / dt + 1,
// so 0.128 s at 1e-6 gives 128,001 and 1e9 s at 0.002 gives 500,000,000,001. Checks that span two
// options, such as top against base, put no single option name in front.
INSTANTIATE_TEST_SUITE_P(
    Seismic, CommandBadValue,
    testing::Values(
        BadValueCase{"FrequencyZero", RunWavelet, Ricker("0", "0.002", "0.128"), "--frequency: "},
        BadValueCase{"FrequencyAtNyquist", RunWavelet, Ricker("250", "0.002", "0.128"), "--frequency: "},
        BadValueCase{"DtZero", RunWavelet, Ricker("25", "0", "0.128"), "--dt: "},
        BadValueCase{"LengthBelowTwoSamples", RunWavelet, Ricker("25", "0.002", "0.0039"), "--length: "},
        BadValueCase{"AngleAbove89", RunGather, Join(Join(kLayers, kRicker), {"--angles", "0:90:10"}), "--angles: "},
        BadValueCase{"AngleStepZero", RunGather, Join(Join(kLayers, kRicker), {"--angles", "0:30:0"}), "--angles: "},
        BadValueCase{"AnglesNotARange", RunGather, Join(Join(kLayers, kRicker), {"--angles", "0-30"}), "--angles: "},
        BadValueCase{"LayerNotANumber", RunGather,
                     Join(Join({"--upper", "a,1,1", "--lower", "1,1,1"}, kRicker), {"--angles", "0:3:1"}),
                     "--upper (item 1): \"a\" is an invalid float"},
        BadValueCase{
            "GatherNegativeVs", RunGather,
            Join(Join({"--upper", "2438,-1,2.25", "--lower", "2600,1700,2.05"}, kRicker), {"--angles", "0:30:10"}),
            "--upper: the Vs -1 is negative"},
        BadValueCase{
            "GatherDensityZero", RunGather,
            Join(Join({"--upper", "2438,1006,2.25", "--lower", "2600,1700,0"}, kRicker), {"--angles", "0:30:10"}),
            "--lower: the density 0 is not above 0"},
        BadValueCase{"RppNegativeVp",
                     RunRpp,
                     {"-2438", "1006", "2.25", "2600", "1700", "2.05"},
                     "VP1, VS1, RHO1: the Vp -2438 is not above 0"},
        BadValueCase{"RppDensityZero",
                     RunRpp,
                     {"2438", "1006", "2.25", "2600", "1700", "0"},
                     "VP2, VS2, RHO2: the density 0 is not above 0"},
        // Sizes are checked in double before anything is allocated, with the true figure.
        BadValueCase{"DtTiny", RunWavelet, Ricker("25", "1e-300", "0.128"),
                     "--length: The wavelet length 0.128 s at dt 1E-300 s makes a wavelet of 1.28E299 samples; "
                     "at most 10,001 are made"},
        BadValueCase{"DtOneMicrosecond", RunWavelet, Ricker("25", "1e-6", "0.128"),
                     "--length: The wavelet length 0.128 s at dt 1E-6 s makes a wavelet of 128,001 samples"},
        BadValueCase{"LengthBillion", RunWavelet, Ricker("25", "0.002", "1e9"),
                     "--length: The wavelet length 1E9 s at dt 0.002 s makes a wavelet of 500,000,000,001"},
        BadValueCase{"WedgeThicknessMillion", RunWedge,
                     Join(kLayers, {"--frequency", "25", "--dt", "0.002", "--max-thickness", "1e6"}),
                     "--max-thickness: 1e6 s is past the 1 s of the thickest wedge made"},
        BadValueCase{"GatherSegyHalfMicrosecond", RunSynthetic,
                     Join({"w.las", "--vp", "1", "--vs", "2", "--den", "3", "--top", "5", "--base", "6", "--angles",
                           "0:3:1", "--segy", "o.sgy"},
                          Ricker("25", "0.0000005", "0.004")),
                     "--segy: the sample interval 5E-7 s is not a whole number of microseconds"},
        BadValueCase{"WedgeAngle90", RunWedge,
                     Join(Join(kLayers, kRicker), {"--max-thickness", "0.05", "--angle", "90"}),
                     "--angle: 90 is outside 0 to 89"},
        BadValueCase{"WedgeNegativeThickness", RunWedge, Join(Join(kLayers, kRicker), {"--max-thickness", "-0.001"}),
                     "--max-thickness: the thickness cannot be negative"},
        BadValueCase{
            "SyntheticTopAtBase", RunSynthetic,
            Join({"w.las", "--vp", "1", "--vs", "2", "--den", "3", "--top", "5", "--base", "5", "--angles", "0:3:1"},
                 kRicker),
            "--top 5 is not above --base 5"},
        BadValueCase{"SubstituteTopBelowBase", RunSubstitute,
                     Join({"w.las", "--vp", "1", "--vs", "2", "--den", "3", "--top", "6", "--base", "5", "--output",
                           "o.las", "--porosity-value", "0.2"},
                          kTyped),
                     "--top 6 is below --base 5"}),
    Name);

} // namespace
} // namespace brimel::cli
