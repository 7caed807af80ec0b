// The reference numbers for the fluids, the mixes and Gassmann, as tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/fluid/batzle_wang.h"
#include "core/fluid/fluid_mix.h"
#include "core/fluid/fluid_settings.h"
#include "core/fluid/gassmann.h"
#include "core/fluid/mineral.h"

namespace {

using namespace brimel;

// The published value as written: the computed one must round to it.
void ExpectRoundsTo(double actual, const std::string& published, const std::string& what) {
    // decimals counts the digits after the point: "1278.43" has 2, so the tolerance is 0.005.
    const size_t point = published.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(published.size() - point - 1);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    // The tiny widening lets a value lying exactly half a unit away pass despite floating-point
    // error.
    EXPECT_NEAR(actual, std::stod(published), halfUnit * (1 + 1e-9)) << what;
}

// P 20 MPa, T 80 C, S 0.05, G 0.6, API 35.
const FluidConditions kReference{20, 80, 0.05, 0.6, 35, 0};

struct FluidCase {
    const char* name;
    // The call sits in a lambda so each row computes only when it runs.
    std::function<FluidProperties()> compute;
    std::string density, modulus, velocity; // velocity empty when not published
};

void PrintTo(const FluidCase& c, std::ostream* os) {
    *os << c.name;
}

class BatzleWangReference : public ::testing::TestWithParam<FluidCase> {};

TEST_P(BatzleWangReference, MatchesThePublishedNumbers) {
    const FluidCase& c = GetParam();
    const FluidProperties fluid = c.compute();
    ExpectRoundsTo(fluid.density, c.density, "density");
    ExpectRoundsTo(fluid.modulus, c.modulus, "modulus");
    // A row without a published velocity skips that check, as for gas.
    if (!c.velocity.empty()) ExpectRoundsTo(fluid.velocity(), c.velocity, "velocity");
}

// The oil row with kReference expects the dead-oil numbers, so oil under these conditions is
// computed as dead oil.
INSTANTIATE_TEST_SUITE_P(
    AtP20T80, BatzleWangReference,
    ::testing::Values(
        FluidCase{"gas", [] { return GasProperties(20, 80, 0.6); }, "0.129522", "0.0405147", ""},
        FluidCase{"dead_oil", [] { return DeadOilProperties(20, 80, 35); }, "0.816717", "1.334825", "1278.43"},
        FluidCase{"oil_without_gas", [] { return OilProperties(kReference); }, "0.816717", "1.334825", "1278.43"},
        FluidCase{"brine", [] { return BrineProperties(20, 80, 0.05); }, "1.016122", "2.72217", "1636.76"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BatzleWang, PureWaterAtRoomConditionsIsNear1482) {
    // Sound in fresh water at 20 C and atmospheric pressure: about 1482 m/s.
    EXPECT_NEAR(WaterVelocity(0.1, 20), 1482.3, 0.5);
    // With salinity 0 the brine is fresh water, about 0.998 g/cc at 20 C.
    EXPECT_NEAR(BrineProperties(0.1, 20, 0).density, 0.998, 0.001);
}

TEST(BatzleWang, GasDerivativeIsTheSlopeOfZ) {
    for (double pressure : {5.0, 20.0, 45.0}) {
        const double g = 0.7, t = 60, h = 1e-4;
        const GasZFactor at = GasCompressibility(pressure, t, g);
        const GasZFactor up = GasCompressibility(pressure + h, t, g);
        const GasZFactor down = GasCompressibility(pressure - h, t, g);
        // The central difference is taken over the pseudo-pressures of the two evaluations
        // themselves, so it matches dzdPpr whatever scaling turns pressure into pseudo-pressure.
        const double numeric = (up.z - down.z) / (up.pseudoPressure - down.pseudoPressure);
        EXPECT_NEAR(at.dzdPpr, numeric, 1e-6) << pressure;
    }
}

TEST(BatzleWang, LiveOilIsLighterAndSlowerThanDeadOil) {
    const FluidProperties dead = DeadOilProperties(20, 80, 35);
    const FluidProperties live = LiveOilProperties(20, 80, 35, 100, 0.6);
    EXPECT_LT(live.density, dead.density);
    EXPECT_LT(live.velocity(), dead.velocity());
    FluidConditions withGas = kReference;
    withGas.gor = 100;
    // Once the conditions carry GOR 100, OilProperties gives exactly the live-oil modulus at gas
    // gravity 0.6, the G of kReference.
    EXPECT_EQ(OilProperties(withGas).modulus, live.modulus);
}

// Vp 3000, Vs 1500, rho 2.25, phi 0.25, K0 37, brine 2.8 GPa / 1.05 g/cc.
GassmannInput ReferenceRock(FluidProperties after) {
    GassmannInput in;
    in.vp = 3000;
    in.vs = 1500;
    in.density = 2.25;
    in.porosity = 0.25;
    in.mineralModulus = 37;
    in.fluidBefore = {2.8, 1.05};
    in.fluidAfter = after;
    return in;
}

// Both are modulus then density: 2.8 GPa and 1.05 g/cc for brine, 0.05 and 0.2 for gas.
const FluidProperties kBrine{2.8, 1.05};
const FluidProperties kGas{0.05, 0.2};

struct GassmannCase {
    const char* name;
    std::function<FluidProperties()> target;
    std::string fluidModulus, vp, vs, density, dryModulus;
};

void PrintTo(const GassmannCase& c, std::ostream* os) {
    *os << c.name;
}

class GassmannReference : public ::testing::TestWithParam<GassmannCase> {};

TEST_P(GassmannReference, MatchesThePublishedNumbers) {
    const GassmannCase& c = GetParam();
    const FluidProperties target = c.target();
    // The fluid modulus is checked only where published, for the mixed target.
    if (!c.fluidModulus.empty()) ExpectRoundsTo(target.modulus, c.fluidModulus, "fluid modulus");
    const GassmannResult r = Gassmann(ReferenceRock(target));
    ExpectRoundsTo(r.vp, c.vp, "Vp");
    ExpectRoundsTo(r.vs, c.vs, "Vs");
    ExpectRoundsTo(r.density, c.density, "density");
    ExpectRoundsTo(r.dryModulus, c.dryModulus, "Kdry");
}

// Both rows share Kdry 7.32838: the dry frame comes from the same brine rock whatever the target.
// The Wood value is 1 / (0.3 / 2.8 + 0.7 / 0.05) = 1 / 14.1071 = 0.0708861.
INSTANTIATE_TEST_SUITE_P(
    BrineSand, GassmannReference,
    ::testing::Values(GassmannCase{"to_gas", [] { return kGas; }, "", "2640.5628", "1576.2812", "2.0375", "7.32838"},
                      GassmannCase{"to_wood_sw_0_3", [] { return MixFluids(kBrine, kGas, 0.3, Mixing{}); }, "0.0708861",
                                   "2605.0751", "1552.1856", "2.10125", "7.32838"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Gassmann, BrineToGasToBrineReturnsTheInput) {
    const GassmannResult gas = Gassmann(ReferenceRock(kGas));
    GassmannInput back = ReferenceRock(kBrine);
    // The gas results become the new in-situ rock, with gas as its fluid and brine as the target.
    back.vp = gas.vp;
    back.vs = gas.vs;
    back.density = gas.density;
    back.fluidBefore = kGas;
    const GassmannResult brine = Gassmann(back);
    EXPECT_NEAR(brine.vp, 3000, 1e-9);
    EXPECT_NEAR(brine.vs, 1500, 1e-9);
    EXPECT_NEAR(brine.density, 2.25, 1e-12);
    EXPECT_NEAR(brine.dryModulus, gas.dryModulus, 1e-9);
}

TEST(FluidMix, LawsAgreeAtTheEndsAndOrderBetween) {
    const Mixing wood{}, patchy{MixingLaw::Patchy, 3}, brie{MixingLaw::Brie, 3};
    for (const Mixing& m : {wood, patchy, brie}) {
        // At Sw 1 and 0 every law returns the pure brine or gas modulus; density is the
        // Sw-weighted average under all three.
        EXPECT_EQ(MixFluids(kBrine, kGas, 1, m).modulus, kBrine.modulus);
        EXPECT_EQ(MixFluids(kBrine, kGas, 0, m).modulus, kGas.modulus);
        EXPECT_DOUBLE_EQ(MixFluids(kBrine, kGas, 0.4, m).density, 0.4 * 1.05 + 0.6 * 0.2);
    }
    const double sw = 0.6;
    // At Sw 0.6, Wood gives 1 / (0.6 / 2.8 + 0.4 / 0.05), about 0.122; Brie gives 2.75 * 0.216 +
    // 0.05 = 0.644; and patchy gives 1.7, hence the order.
    const double w = MixFluids(kBrine, kGas, sw, wood).modulus;
    const double b = MixFluids(kBrine, kGas, sw, brie).modulus;
    const double p = MixFluids(kBrine, kGas, sw, patchy).modulus;
    EXPECT_LT(w, b);
    EXPECT_LT(b, p);
    EXPECT_DOUBLE_EQ(b, (2.8 - 0.05) * std::pow(sw, 3) + 0.05);
    // Brie with exponent 1 is linear in Sw and equals patchy: 2.75 * 0.6 + 0.05 = 1.7.
    EXPECT_DOUBLE_EQ(MixFluids(kBrine, kGas, sw, Mixing{MixingLaw::Brie, 1}).modulus, p);
}

TEST(FluidMix, KeysRoundTrip) {
    for (const char* key : {"wood", "patchy", "brie", "brie:5"}) {
        // "brie" alone round-trips without an exponent and "brie:5" keeps its exponent; a
        // non-number exponent or a capitalised name is refused.
        const auto mixing = MixingFromKey(key);
        ASSERT_TRUE(mixing) << key;
        EXPECT_EQ(MixingKey(*mixing), key);
    }
    EXPECT_FALSE(MixingFromKey("brie:x"));
    EXPECT_FALSE(MixingFromKey("Wood"));
}

TEST(Mineral, VoigtReussHillOfTheDefaultTable) {
    const std::vector<Mineral> table = DefaultMinerals();
    const MineralMix quartz = VoigtReussHill(table, {1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(quartz.modulus, 36.6);
    EXPECT_DOUBLE_EQ(quartz.density, 2.65);
    const MineralMix mix = VoigtReussHill(table, {0.7, 0.3, 0, 0});
    // Hill's modulus is the mean of the Voigt (weighted arithmetic) and Reuss (weighted harmonic)
    // averages.
    const double voigt = 0.7 * 36.6 + 0.3 * 20.9, reuss = 1 / (0.7 / 36.6 + 0.3 / 20.9);
    EXPECT_DOUBLE_EQ(mix.modulus, (voigt + reuss) / 2);
    EXPECT_DOUBLE_EQ(mix.density, 0.7 * 2.65 + 0.3 * 2.58);
    // The 0.3 here is the second mineral's share, matching the {0.7, 0.3} mix.
    const MineralMix clay = ClayQuartzMix(table[0], table[1], 0.3);
    EXPECT_DOUBLE_EQ(clay.modulus, mix.modulus);
    EXPECT_DOUBLE_EQ(clay.density, mix.density);
}

TEST(FluidSettings, ResolvesTheMixesAndTypedValues) {
    FluidSettings s;
    s.conditions = kReference;
    s.inSitu = {Hydrocarbon::Gas, 1};
    s.target = {Hydrocarbon::Gas, 0.3};
    ResolvedFluids r = ResolveFluids(s);
    // With in-situ Sw 1 the before fluid is the brine itself.
    EXPECT_EQ(r.before.modulus, r.brine.modulus);
    ASSERT_TRUE(r.gas);
    // Gas is resolved because a fill names it; oil is named by neither fill and stays empty.
    EXPECT_FALSE(r.oil);
    EXPECT_DOUBLE_EQ(r.after.modulus, MixFluids(r.brine, *r.gas, 0.3, Mixing{}).modulus);

    s.overrides.brine = {2.8, 1.05};
    // A typed value replaces only that property; the other still comes from the conditions.
    s.overrides.gas.modulus = 0.05; // the density still from the conditions
    r = ResolveFluids(s);
    EXPECT_EQ(r.brine.modulus, 2.8);
    EXPECT_EQ(r.gas->modulus, 0.05);
    EXPECT_DOUBLE_EQ(r.gas->density, GasProperties(20, 80, 0.6).density);

    // Fully typed fluids need no conditions at all.
    s.conditions.temperature = 999;
    s.overrides.gas.density = 0.2;
    // 999 C is past the temperature bound a project refuses, yet nothing throws: with brine and
    // gas fully typed the conditions are not checked.
    EXPECT_NO_THROW(ResolveFluids(s));
}

TEST(FluidSettings, DescribesFills) {
    // Sw 1 names brine whatever the hydrocarbon, Sw 0 the hydrocarbon alone, and anything between
    // the hydrocarbon with its Sw.
    EXPECT_EQ(DescribeFill({Hydrocarbon::Gas, 1}), "brine");
    EXPECT_EQ(DescribeFill({Hydrocarbon::Gas, 0.3}), "gas Sw 0.3");
    EXPECT_EQ(DescribeFill({Hydrocarbon::Oil, 0}), "oil");
}

} // namespace
