// Every refusal of the fluid core, right at its bound (accepted) and just past
// it (refused with a message that names the field).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/error.h"
#include "core/fluid/batzle_wang.h"
#include "core/fluid/fluid_mix.h"
#include "core/fluid/gassmann.h"
#include "core/fluid/mineral.h"

namespace {

using namespace brimel;

struct BoundCase {
    const char* name;
    std::function<void()> call;
    const char* refusal; // empty when the call must succeed, else a part of the message
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class FluidBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(FluidBounds, AcceptAtTheBoundAndRefusePastIt) {
    const BoundCase& c = GetParam();
    if (std::string(c.refusal).empty()) {
        EXPECT_NO_THROW(c.call());
        return;
    }
    try {
        c.call();
        FAIL() << "no refusal";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
}

// Wraps BrineProperties and discards its result, so each case only checks whether the call throws;
// the arguments are pressure, temperature and salinity, in the order the cases below vary them.
void Brine(double p, double t, double s) {
    BrineProperties(p, t, s);
}
// Holds pressure at 20 and temperature at 80, so the gas-gravity cases move one value only.
void Gas(double g) {
    GasProperties(20, 80, g);
}

const FluidProperties kBrine{2.8, 1.05};
const FluidProperties kGas{0.05, 0.2};

// Mixes brine with gas at water saturation sw under the default Mixing; the last argument is the
// field name the refusal must carry, which is why the sw cases look for "target Sw".
void Wood(double sw) {
    MixFluids(kBrine, kGas, sw, Mixing{}, "target Sw");
}

// The reference rock with one value changed.
GassmannInput Rock(const std::function<void(GassmannInput&)>& change) {
    // The reference rock is Vp 3000 m/s, Vs 1500 m/s, density 2.25, porosity 0.25 and mineral
    // modulus 37 GPa, with brine replaced by gas. The Gassmann cases at the bounds pass with these
    // values unchanged.
    GassmannInput in;
    in.vp = 3000;
    in.vs = 1500;
    in.density = 2.25;
    in.porosity = 0.25;
    in.mineralModulus = 37;
    in.fluidBefore = kBrine;
    in.fluidAfter = kGas;
    // The change runs after every default is set, so a case overrides only what it touches and
    // keeps the rest of the reference rock.
    change(in);
    return in;
}

// Only whether Gassmann throws matters here, so its result is dropped.
void Substitute(const std::function<void(GassmannInput&)>& change) {
    Gassmann(Rock(change));
}

// Bounds read off these pairs: brine pressure 0 to 100, temperature -20 to 350, salinity 0 to
// 0.35, gas gravity 0.55 to 1.8, API above 0 and up to 100, and GOR 0 to 300. Gas refuses a
// pressure of 0, which brine accepts. The last lambda names each test after its case, so names
// must be distinct within the suite.
INSTANTIATE_TEST_SUITE_P(
    Conditions, FluidBounds,
    ::testing::Values(BoundCase{"pressure_0", [] { Brine(0, 80, 0.05); }, ""},
                      BoundCase{"pressure_negative", [] { Brine(-1e-6, 80, 0.05); }, "pressure"},
                      BoundCase{"temperature_minus_20", [] { Brine(20, -20, 0.05); }, ""},
                      BoundCase{"temperature_below", [] { Brine(20, -20.001, 0.05); }, "temperature"},
                      BoundCase{"temperature_350", [] { Brine(20, 350, 0.05); }, ""},
                      BoundCase{"temperature_above", [] { Brine(20, 350.001, 0.05); }, "temperature"},
                      BoundCase{"salinity_0", [] { Brine(20, 80, 0); }, ""},
                      BoundCase{"salinity_negative", [] { Brine(20, 80, -0.001); }, "salinity"},
                      BoundCase{"salinity_0_35", [] { Brine(20, 80, 0.35); }, ""},
                      BoundCase{"salinity_above", [] { Brine(20, 80, 0.351); }, "salinity"},
                      BoundCase{"gas_gravity_0_55", [] { Gas(0.55); }, ""},
                      BoundCase{"gas_gravity_below", [] { Gas(0.549); }, "gas gravity"},
                      BoundCase{"gas_gravity_1_8", [] { Gas(1.8); }, ""},
                      BoundCase{"gas_gravity_above", [] { Gas(1.801); }, "gas gravity"},
                      BoundCase{"gas_temperature", [] { GasProperties(20, 351, 0.6); }, "temperature"},
                      BoundCase{"api_0", [] { DeadOilProperties(20, 80, 0); }, "API"},
                      BoundCase{"api_100", [] { DeadOilProperties(20, 80, 100); }, ""},
                      BoundCase{"api_above", [] { DeadOilProperties(20, 80, 100.01); }, "API"},
                      BoundCase{"api_million", [] { DeadOilProperties(20, 80, 1e6); }, "API"},
                      BoundCase{"gor_300", [] { LiveOilProperties(20, 80, 35, 300, 0.6); }, ""},
                      BoundCase{"gor_above", [] { LiveOilProperties(20, 80, 35, 300.01, 0.6); }, "GOR"},
                      BoundCase{"pressure_100", [] { Brine(100, 80, 0.05); }, ""},
                      BoundCase{"pressure_above", [] { Brine(100.01, 80, 0.05); }, "pressure"},
                      BoundCase{"brine_pressure_0", [] { Brine(0, 80, 0.05); }, ""},
                      BoundCase{"gas_pressure_0", [] { GasProperties(0, 80, 0.6); }, "pressure 0 MPa is not above 0"},
                      BoundCase{"gas_pressure_small", [] { GasProperties(0.001, 80, 0.6); }, ""},
                      BoundCase{"gor_negative", [] { LiveOilProperties(20, 80, 35, -1, 0.6); }, "GOR"},
                      BoundCase{"live_oil_gas_gravity", [] { LiveOilProperties(20, 80, 35, 100, 0.5); },
                                "gas gravity"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(Mixing, FluidBounds,
                         ::testing::Values(BoundCase{"sw_0", [] { Wood(0); }, ""},
                                           BoundCase{"sw_negative", [] { Wood(-0.001); }, "target Sw"},
                                           BoundCase{"sw_1", [] { Wood(1); }, ""},
                                           BoundCase{"sw_above", [] { Wood(1.001); }, "target Sw"},
                                           BoundCase{"brie_exponent_1",
                                                     [] {
                                                         // Brie mixing with exponent 1 is accepted and 0.99
                                                         // is refused, so 1 is the lowest exponent allowed.
                                                         // These calls pass no field label, so MixFluids has
                                                         // a default for it.
                                                         MixFluids(kBrine, kGas, 0.5, {MixingLaw::Brie, 1});
                                                     },
                                                     ""},
                                           BoundCase{"brie_exponent_below",
                                                     [] {
                                                         MixFluids(kBrine, kGas, 0.5, {MixingLaw::Brie, 0.99});
                                                     },
                                                     "Brie exponent"},
                                           BoundCase{"hydrocarbon_modulus_0",
                                                     [] {
                                                         // The hydrocarbon side has modulus 0, which must be
                                                         // refused and named, not mixed.
                                                         MixFluids(kBrine, {0, 0.2}, 0.5, Mixing{});
                                                     },
                                                     "hydrocarbon modulus"},
                                           BoundCase{"fractions_not_one",
                                                     [] {
                                                         // The fractions add up to 0.9, and the message must
                                                         // quote that sum.
                                                         VoigtReussHill(DefaultMinerals(), {0.5, 0.4, 0, 0});
                                                     },
                                                     "add up to 0.9"},
                                           BoundCase{"fraction_negative",
                                                     [] {
                                                         // These fractions add up to exactly 1, so the sum
                                                         // check passes and the refusal must come from a
                                                         // single fraction; the expected message names
                                                         // quartz.
                                                         VoigtReussHill(DefaultMinerals(), {1.1, -0.1, 0, 0});
                                                     },
                                                     "quartz fraction"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Porosity must lie strictly between 0 and 1: 0.9999 passes, while 0 and 1 are refused. The
// trailing space in "porosity 0 " keeps the match from also hitting a message such as "porosity
// 0.01". Either fluid's modulus must stay below the mineral's 37 GPa: 36.99 passes and 37 is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Gassmann, FluidBounds,
    ::testing::Values(
        BoundCase{"porosity_0", [] { Substitute([](GassmannInput& in) { in.porosity = 0; }); }, "porosity 0 "},
        BoundCase{"porosity_too_small_for_the_rock", [] { Substitute([](GassmannInput& in) { in.porosity = 0.01; }); },
                  "dry-rock modulus"},
        BoundCase{"porosity_just_below_1", [] { Substitute([](GassmannInput& in) { in.porosity = 0.9999; }); }, ""},
        BoundCase{"porosity_1", [] { Substitute([](GassmannInput& in) { in.porosity = 1; }); }, "porosity 1 "},
        BoundCase{"fluid_just_below_mineral",
                  [] { Substitute([](GassmannInput& in) { in.fluidAfter.modulus = 36.99; }); }, ""},
        BoundCase{"fluid_at_mineral", [] { Substitute([](GassmannInput& in) { in.fluidAfter.modulus = 37; }); },
                  "target fluid modulus 37 GPa is not below the mineral"},
        BoundCase{"in_situ_fluid_at_mineral",
                  [] { Substitute([](GassmannInput& in) { in.fluidBefore.modulus = 37; }); }, "in-situ fluid modulus"},
        BoundCase{"dry_negative",
                  [] {
                      // A slow rock with no shear velocity and porosity 0.3; the refusal must show
                      // a negative dry-rock modulus, that is, a minus sign right after the field
                      // name.
                      Substitute([](GassmannInput& in) {
                          in.vp = 1500;
                          in.vs = 0;
                          in.density = 2.0;
                          in.porosity = 0.3;
                      });
                  },
                  "dry-rock modulus -"},
        BoundCase{"dry_above_mineral",
                  [] {
                      // A fast, stiff rock with porosity 0.1, whose dry-rock modulus must be
                      // refused for exceeding the 37 GPa mineral.
                      Substitute([](GassmannInput& in) {
                          in.vp = 6000;
                          in.vs = 3000;
                          in.density = 2.65;
                          in.porosity = 0.1;
                      });
                  },
                  "above the mineral modulus"},
        BoundCase{"density_result_negative",
                  [] {
                      // A bulk density of 0.3 with half the volume as pore space; the case expects
                      // the substituted density to be refused when brine gives way to gas.
                      Substitute([](GassmannInput& in) {
                          in.density = 0.3;
                          in.vp = 5000;
                          in.vs = 2000;
                          in.porosity = 0.5;
                      });
                  },
                  "substituted density"},
        BoundCase{"vp_0", [] { Substitute([](GassmannInput& in) { in.vp = 0; }); }, "Vp 0 m/s"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
