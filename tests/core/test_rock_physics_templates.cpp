// The dry-rock models and templates against the published reference numbers,
// their end members, and every refusal at its bound and one past it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "core/rockphysics/rpt_template.h"
#include "refusal.h"

namespace brimel {
namespace {

// The row's name as the test's.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
    // gtest appends the returned string to each generated test's name, so the names within a table
    // must be unique and use only letters, digits and underscores.
    return row.param.name;
}

// Quartz, phi_c 0.4, n 8.6, 25 MPa, no slip.
GrainPack QuartzPack(double slip = 1.0) {
    GrainPack pack;
    pack.mineral = {36.6, 45.0, 2.65};
    pack.criticalPorosity = 0.4;
    pack.coordination = 8.6;
    pack.pressure = 25.0;
    // Slip is the only field that callers vary. The NoFriction rows pass 0 and expect the same K,
    // 2.0535208, but a smaller G, 1.2321125 against 3.0192306.
    pack.slip = slip;
    return pack;
}

// Cement with quartz's moduli. The boundary porosity 0.37 is the phi_b at which ConstantCement
// must equal ContactCement, and it is also the upper porosity bound that the constant-cement model
// accepts.
Cement QuartzCement(CementScheme scheme, double boundaryPorosity = 0.37) {
    return {36.6, 45.0, boundaryPorosity, scheme};
}

// Modulus in GPa, then density in g/cc. The reference densities follow from these: 0.8 × 2.65 +
// 0.2 × 1.05 = 2.33 for brine at porosity 0.2, and 2.12 + 0.2 × 0.2 = 2.16 for gas.
const FluidProperties kBrine{2.8, 1.05};
const FluidProperties kGas{0.05, 0.2};

TemplatePoint Filled(const DryModuli& dry, double porosity, const FluidProperties& fluid) {
    // Always fills with the mineral of the default quartz pack, whatever pack produced the dry
    // moduli.
    return FillFrame(QuartzPack().mineral, dry, porosity, fluid);
}

// Shorthands at the default pack; Constant uses contact-scheme cement with phi_b 0.37.
DryModuli Soft(double phi) {
    return SoftSand(QuartzPack(), phi);
}
DryModuli Stiff(double phi) {
    return StiffSand(QuartzPack(), phi);
}
DryModuli Constant(double phi) {
    return ConstantCement(QuartzPack(), QuartzCement(CementScheme::Contact), phi);
}

struct ReferenceRow {
    const char* name;
    // A lambda defers each computation until the test body runs, so a throw fails only its own row
    // and not the building of the whole table.
    std::function<double()> value;
    double expected;
};

void PrintTo(const ReferenceRow& row, std::ostream* os) {
    *os << row.name;
}

class ReferenceNumbers : public ::testing::TestWithParam<ReferenceRow> {};

// The references carry eight significant digits.
TEST_P(ReferenceNumbers, HoldToTheirPrintedDigits) {
    const ReferenceRow& row = GetParam();
    // The tolerance scales with the expected value. For 3219.7239 it allows about 0.00032, roughly
    // three units in the eighth significant digit.
    EXPECT_NEAR(row.value(), row.expected, 1e-7 * std::abs(row.expected));
}

// The brine and gas rows share the dry frame Soft(0.2), so only the fluid differs. Vs rises with
// gas, 1861.3643 against 1792.1746, because the shear modulus stays 7.4837028 while density drops
// from 2.33 to 2.16: 1000 × sqrt(7.4837028 / 2.16) ≈ 1861.36.
INSTANTIATE_TEST_SUITE_P(
    Published, ReferenceNumbers,
    ::testing::Values(
        ReferenceRow{"HertzMindlinK", [] { return HertzMindlin(QuartzPack()).modulus; }, 2.0535208},
        ReferenceRow{"HertzMindlinG", [] { return HertzMindlin(QuartzPack()).shearModulus; }, 3.0192306},
        ReferenceRow{"HertzMindlinGNoFriction", [] { return HertzMindlin(QuartzPack(0.0)).shearModulus; }, 1.2321125},
        ReferenceRow{"HertzMindlinKNoFriction", [] { return HertzMindlin(QuartzPack(0.0)).modulus; }, 2.0535208},
        ReferenceRow{"SoftSandK", [] { return Soft(0.2).modulus; }, 6.5501383},
        ReferenceRow{"SoftSandG", [] { return Soft(0.2).shearModulus; }, 7.4837028},
        ReferenceRow{"SoftSandBrineVp", [] { return Filled(Soft(0.2), 0.2, kBrine).vp; }, 3219.7239},
        ReferenceRow{"SoftSandBrineVs", [] { return Filled(Soft(0.2), 0.2, kBrine).vs; }, 1792.1746},
        ReferenceRow{"SoftSandBrineDensity", [] { return Filled(Soft(0.2), 0.2, kBrine).density; }, 2.33},
        ReferenceRow{"SoftSandGasVp", [] { return Filled(Soft(0.2), 0.2, kGas).vp; }, 2780.2396},
        ReferenceRow{"SoftSandGasVs", [] { return Filled(Soft(0.2), 0.2, kGas).vs; }, 1861.3643},
        ReferenceRow{"SoftSandGasDensity", [] { return Filled(Soft(0.2), 0.2, kGas).density; }, 2.16},
        ReferenceRow{"StiffSandK", [] { return Stiff(0.2).modulus; }, 15.565548},
        ReferenceRow{"StiffSandG", [] { return Stiff(0.2).shearModulus; }, 17.215622},
        ReferenceRow{"StiffSandBrineVp", [] { return Filled(Stiff(0.2), 0.2, kBrine).vp; }, 4274.0923},
        ReferenceRow{"StiffSandBrineVs", [] { return Filled(Stiff(0.2), 0.2, kBrine).vs; }, 2718.2124},
        ReferenceRow{"ContactCementAtContactsK",
                     [] { return ContactCement(QuartzPack(), QuartzCement(CementScheme::Contact), 0.35).modulus; },
                     11.241204},
        ReferenceRow{"ContactCementAtContactsG",
                     [] { return ContactCement(QuartzPack(), QuartzCement(CementScheme::Contact), 0.35).shearModulus; },
                     15.345478},
        ReferenceRow{"ContactCementCoatingK",
                     [] { return ContactCement(QuartzPack(), QuartzCement(CementScheme::Coating), 0.35).modulus; },
                     5.7920572},
        ReferenceRow{"ContactCementCoatingG",
                     [] { return ContactCement(QuartzPack(), QuartzCement(CementScheme::Coating), 0.35).shearModulus; },
                     7.9960239},
        ReferenceRow{"ConstantCementK", [] { return Constant(0.25).modulus; }, 15.259226},
        ReferenceRow{"ConstantCementG", [] { return Constant(0.25).shearModulus; }, 19.251588},
        ReferenceRow{"ConstantCementBrineVp", [] { return Filled(Constant(0.25), 0.25, kBrine).vp; }, 4441.4017},
        ReferenceRow{"ConstantCementBrineVs", [] { return Filled(Constant(0.25), 0.25, kBrine).vs; }, 2925.1088},
        ReferenceRow{"ConstantCementBrineDensity", [] { return Filled(Constant(0.25), 0.25, kBrine).density; }, 2.25}),
    RowName<ReferenceRow>);

// The end members: at phi_c the sands are the pack, at phi_b constant cement
// is the contact-cement rock, and at 0 every template model is the mineral.
struct EndMemberRow {
    const char* name;
    std::function<DryModuli()> model;
    // Both are evaluated when the test runs; model's K and G must equal endMember's.
    std::function<DryModuli()> endMember;
};

void PrintTo(const EndMemberRow& row, std::ostream* os) {
    *os << row.name;
}

class EndMembers : public ::testing::TestWithParam<EndMemberRow> {};

TEST_P(EndMembers, MeetTheirEndMember) {
    const DryModuli model = GetParam().model(), end = GetParam().endMember();
    // A relative tolerance of 1e-12 requires the identities to hold to rounding, far tighter than
    // the published digits.
    EXPECT_NEAR(model.modulus, end.modulus, 1e-12 * end.modulus);
    EXPECT_NEAR(model.shearModulus, end.shearModulus, 1e-12 * end.shearModulus);
}

// The same K and G, in GPa, as QuartzPack's mineral: the zero-porosity end member of every model.
DryModuli QuartzModuli() {
    return {36.6, 45.0};
}

// The constant-cement row at 0.37 relies on QuartzCement's default phi_b. The sands at 0.4 rely on
// QuartzPack's critical porosity.
INSTANTIATE_TEST_SUITE_P(
    Identities, EndMembers,
    ::testing::Values(
        EndMemberRow{"SoftSandAtCriticalPorosity", [] { return Soft(0.4); }, [] { return HertzMindlin(QuartzPack()); }},
        EndMemberRow{"StiffSandAtCriticalPorosity", [] { return Stiff(0.4); },
                     [] { return HertzMindlin(QuartzPack()); }},
        EndMemberRow{"ConstantCementAtItsPorosity", [] { return Constant(0.37); },
                     [] { return ContactCement(QuartzPack(), QuartzCement(CementScheme::Contact), 0.37); }},
        EndMemberRow{"SoftSandAtZero", [] { return Soft(0); }, QuartzModuli},
        EndMemberRow{"StiffSandAtZero", [] { return Stiff(0); }, QuartzModuli},
        EndMemberRow{"ConstantCementAtZero", [] { return Constant(0); }, QuartzModuli}),
    RowName<EndMemberRow>);

TEST(TemplateFill, WithNoPoreSpaceTheRockIsTheMineral) {
    // Vp = sqrt((K + 4/3 G) / rho) of quartz, whatever the fluid.
    const TemplatePoint rock = Filled(Soft(0), 0, kGas);
    // Velocities come out in m/s from GPa and g/cc: 1000 × sqrt(96.6 / 2.65) ≈ 6037.6.
    EXPECT_NEAR(rock.vp, 1000 * std::sqrt((36.6 + 4.0 / 3.0 * 45.0) / 2.65), 1e-9);
    EXPECT_NEAR(rock.vs, 1000 * std::sqrt(45.0 / 2.65), 1e-9);
    // With zero porosity the gas adds no density, so the bulk density is the mineral's.
    EXPECT_DOUBLE_EQ(rock.density, 2.65);
}

TEST(TemplateFill, DerivesTheCrossplotQuantities) {
    const TemplatePoint p = Filled(Soft(0.2), 0.2, kBrine);
    EXPECT_DOUBLE_EQ(p.ai, 2.33 * p.vp);
    EXPECT_DOUBLE_EQ(p.si, 2.33 * p.vs);
    EXPECT_DOUBLE_EQ(p.vpvs, p.vp / p.vs);
    // Poisson's ratio of the velocities is the one of the saturated moduli.
    const double k = 2.33 * p.vp * p.vp / 1e6 - 4.0 / 3.0 * 7.4837028;
    // Worked numbers: 2.33 × 3219.7239² / 1e6 ≈ 24.154 GPa, less 4/3 × 7.4837 ≈ 9.978, gives a
    // saturated K of about 14.18 GPa. The dry G serves as the saturated G because the fluid leaves
    // shear unchanged, as the Vs row shows: 1000 × sqrt(7.4837028 / 2.33) ≈ 1792.17.
    EXPECT_NEAR(p.poissonRatio, PoissonRatio(k, 7.4837028), 1e-7);
    // lambda rho = (rho Vp)^2 - 2 (rho Vs)^2 and mu rho = (rho Vs)^2, in GPa g/cc.
    EXPECT_NEAR(p.muRho, 2.33 * 7.4837028, 1e-6);
    // lambda = K − 2/3 G, so lambdaRho is density times lambda.
    EXPECT_NEAR(p.lambdaRho, 2.33 * (k - 2.0 / 3.0 * 7.4837028), 1e-6);
}

TEST(Template, HoldsOneLinePerSwOverTheGrid) {
    RockModel rock;
    rock.pack = QuartzPack();
    TemplateFluids fluids{kBrine, kGas, {}};
    const RockTemplate t = BuildTemplate(rock, fluids, PorosityGrid(0, 0.4, 0.05), {1, 0.5, 0});
    ASSERT_EQ(t.dry.size(), 9u);
    ASSERT_EQ(t.lines.size(), 3u);
    // Index 4 is porosity 0.2, the reference porosity, so the dry K and the two end lines' Vp must
    // equal the reference rows.
    EXPECT_EQ(t.dry[4].porosity, 0.2);
    EXPECT_NEAR(t.dry[4].moduli.modulus, 6.5501383, 1e-6);
    EXPECT_NEAR(t.lines[0].points[4].vp, 3219.7239, 1e-4);
    EXPECT_NEAR(t.lines[2].points[4].vp, 2780.2396, 1e-4);
    // Wood's mix at Sw 0.5 is nearly as soft as gas: Vp close to the gas line's.
    const double half = t.lines[1].points[4].vp;
    // The half-saturated Vp may lie at most 50 m/s above and 200 m/s below the gas line's Vp.
    EXPECT_LT(half, 2780.2396 + 50);
    EXPECT_GT(half, 2780.2396 - 200);
    EXPECT_EQ(t.lines[1].points[4].sw, 0.5);
    // Patchy mixing is stiffer than Wood's at the same Sw.
    fluids.mixing.law = MixingLaw::Patchy;
    // One porosity and one Sw give one line of one point, whose patchy Vp must exceed Wood's by
    // more than 100 m/s.
    EXPECT_GT(BuildTemplate(rock, fluids, {0.2}, {0.5}).lines[0].points[0].vp, half + 100);
}

struct GridRow {
    double from, to, step;
    std::vector<double> grid;
};

class PorosityGrids : public ::testing::TestWithParam<GridRow> {};

TEST_P(PorosityGrids, EndExactlyAtTheUpperBound) {
    const GridRow& row = GetParam();
    const std::vector<double> grid = PorosityGrid(row.from, row.to, row.step);
    ASSERT_EQ(grid.size(), row.grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_NEAR(grid[i], row.grid[i], 1e-15) << i;
    EXPECT_EQ(grid.back(), row.to); // bit for bit, not an accumulated sum
}

// The second row ends with a shortened step from 0.35 to 0.37. A step longer than the span gives
// just the two ends, and equal ends give a single point.
INSTANTIATE_TEST_SUITE_P(Grids, PorosityGrids,
                         ::testing::Values(GridRow{0, 0.4, 0.05, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4}},
                                           GridRow{0, 0.37, 0.05, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.37}},
                                           GridRow{0.1, 0.3, 0.1, {0.1, 0.2, 0.3}}, GridRow{0.2, 0.2, 0.05, {0.2}},
                                           GridRow{0, 0.3, 0.7, {0, 0.3}}));

TEST(PorosityGrid, RefusesBadStepsAndTooManyPoints) {
    EXPECT_TRUE(Says(RefusalOf([] { PorosityGrid(0, 0.4, 0); }), "porosity step 0 is not above 0"));
    EXPECT_TRUE(Says(RefusalOf([] { PorosityGrid(0.3, 0.2, 0.05); }), "starts at 0.3, above its end 0.2"));
    // 10001 points is the limit; one more is refused before anything is allocated.
    EXPECT_EQ(PorosityGrid(0, 1, 1e-4).size(), kMaxTemplatePorosities);
    EXPECT_TRUE(Says(RefusalOf([] { PorosityGrid(0, 1.0001, 1e-4); }), "has 10002 points; at most 10001"));
    // A step of 1e-300 would ask for about 1e300 points; it is refused on the count with the same
    // limit wording.
    EXPECT_TRUE(Says(RefusalOf([] { PorosityGrid(0, 1, 1e-300); }), "at most 10001"));
}

// Every refusal right at its bound (accepted) and one past it (refused,
// naming the field), through the template that a window or a batch run builds.
struct BoundRow {
    const char* name;
    // Edits the default rock, fluids, porosities or saturations in place, usually one field,
    // before the template is built.
    std::function<void(RockModel&, TemplateFluids&, std::vector<double>&, std::vector<double>&)> change;
    const char* refusal; // "" when accepted
};

void PrintTo(const BoundRow& row, std::ostream* os) {
    *os << row.name;
}

class TemplateBounds : public ::testing::TestWithParam<BoundRow> {};

TEST_P(TemplateBounds, AcceptAtTheBoundAndRefusePastIt) {
    RockModel rock;
    rock.pack = QuartzPack();
    TemplateFluids fluids{kBrine, kGas, {}};
    // The baseline, porosities 0 and 0.2 with full brine and full gas, is accepted as is; each row
    // changes it.
    std::vector<double> porosities{0, 0.2}, saturations{1, 0};
    GetParam().change(rock, fluids, porosities, saturations);
    // RefusalOf gives an empty string when nothing is refused, which the accepted rows expect.
    const std::string message = RefusalOf([&] { BuildTemplate(rock, fluids, porosities, saturations); });
    if (std::string(GetParam().refusal).empty())
        EXPECT_EQ(message, "");
    else
        EXPECT_TRUE(Says(message, GetParam().refusal));
}

using R = RockModel;
using F = TemplateFluids;
using V = std::vector<double>;
// Just below 0.5, the open upper bound of Poisson's ratio.
constexpr double kJustBelowHalf = 0.49999999;

// The bounds shown: critical porosity in the open (0, 1); porosity in the closed [0, phi_c], or
// [0, phi_b] for constant cement; phi_b strictly below phi_c; slip and Sw in the closed [0, 1];
// coordination, pressure, moduli and density above 0; each fluid modulus strictly below the
// mineral's; at most 1001 Sw values and 10001 porosities.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TemplateBounds,
    ::testing::Values(
        BoundRow{"MineralKZero", [](R& r, F&, V&, V&) { r.pack.mineral.modulus = 0; }, "The mineral K 0 GPa"},
        BoundRow{"MineralGZero", [](R& r, F&, V&, V&) { r.pack.mineral.shearModulus = 0; }, "The mineral G 0 GPa"},
        BoundRow{"MineralDensityZero", [](R& r, F&, V&, V&) { r.pack.mineral.density = 0; },
                 "mineral density 0 g/cc is not above 0"},
        BoundRow{"CriticalPorosityNearOne", [](R& r, F&, V&, V&) { r.pack.criticalPorosity = 0.999; }, ""},
        BoundRow{"CriticalPorosityOne", [](R& r, F&, V&, V&) { r.pack.criticalPorosity = 1; },
                 "The critical porosity 1 is outside (0, 1)"},
        BoundRow{"CriticalPorosityZero", [](R& r, F&, V&, V&) { r.pack.criticalPorosity = 0; },
                 "The critical porosity 0 is outside (0, 1)"},
        BoundRow{"PorosityAtCriticalPorosity", [](R&, F&, V& p, V&) { p = {0.4}; }, ""},
        BoundRow{"PorosityPastCriticalPorosity", [](R&, F&, V& p, V&) { p = {0.40001}; },
                 "The porosity 0.40001 is outside [0, 0.4]"},
        BoundRow{"PorosityBelowZero", [](R&, F&, V& p, V&) { p = {-0.001}; }, "The porosity -0.001 is outside"},
        BoundRow{"PorosityAtPhiB",
                 [](R& r, F&, V& p, V&) {
                     // Constant cement narrows the porosity range from phi_c to phi_b, 0.37 by
                     // default.
                     r.model = DryModel::ConstantCement;
                     p = {0.37};
                 },
                 ""},
        BoundRow{"PorosityPastPhiB",
                 [](R& r, F&, V& p, V&) {
                     r.model = DryModel::ConstantCement;
                     p = {0.38};
                 },
                 "The porosity 0.38 is outside [0, 0.37] (0 to phi_b)"},
        BoundRow{"PhiBJustBelowCriticalPorosity",
                 [](R& r, F&, V&, V&) {
                     r.model = DryModel::ConstantCement;
                     // Any phi_b just below phi_c 0.4 passes; 0.4 itself is refused in the next
                     // row.
                     r.cement.boundaryPorosity = 0.3999;
                 },
                 ""},
        BoundRow{"PhiBAtCriticalPorosity",
                 [](R& r, F&, V&, V&) {
                     r.model = DryModel::ConstantCement;
                     r.cement.boundaryPorosity = 0.4;
                 },
                 "phi_b 0.4 is not below the critical porosity 0.4"},
        BoundRow{"CementGZero",
                 [](R& r, F&, V&, V&) {
                     r.model = DryModel::ConstantCement;
                     r.cement.shearModulus = 0;
                 },
                 "The cement G 0 GPa is not above 0"},
        BoundRow{"CoordinationZero", [](R& r, F&, V&, V&) { r.pack.coordination = 0; },
                 "The coordination number 0 is not above 0"},
        BoundRow{"PressureZero", [](R& r, F&, V&, V&) { r.pack.pressure = 0; },
                 "The effective pressure 0 MPa is not above 0"},
        BoundRow{"SlipZero", [](R& r, F&, V&, V&) { r.pack.slip = 0; }, ""},
        BoundRow{"SlipBelowZero", [](R& r, F&, V&, V&) { r.pack.slip = -0.01; },
                 "The slip factor -0.01 is outside [0, 1]"},
        BoundRow{"SlipPastOne", [](R& r, F&, V&, V&) { r.pack.slip = 1.01; }, "The slip factor 1.01 is outside [0, 1]"},
        BoundRow{"SwPastOne", [](R&, F&, V&, V& s) { s = {1.01}; }, "The Sw 1.01 is outside [0, 1]"},
        BoundRow{"SwBelowZero", [](R&, F&, V&, V& s) { s = {-0.01}; }, "The Sw -0.01 is outside [0, 1]"},
        BoundRow{"BrineJustBelowMineral", [](R&, F& f, V&, V&) { f.brine.modulus = 36.59; }, ""},
        BoundRow{"BrineAtMineral", [](R&, F& f, V&, V&) { f.brine.modulus = 36.6; },
                 "The brine modulus 36.6 GPa is not below the mineral modulus 36.6 GPa"},
        BoundRow{"HydrocarbonAtMineral", [](R&, F& f, V&, V&) { f.hydrocarbon.modulus = 36.6; },
                 "The hydrocarbon modulus 36.6 GPa is not below the mineral modulus"},
        BoundRow{"HydrocarbonUnusedWhenBrineFilled",
                 [](R&, F& f, V&, V& s) {
                     // With the only Sw at 1 the hydrocarbon is never mixed in, so its modulus 0
                     // passes.
                     f.hydrocarbon.modulus = 0;
                     s = {1};
                 },
                 ""},
        BoundRow{"NoPorosity", [](R&, F&, V& p, V&) { p.clear(); }, "at least one porosity"},
        BoundRow{"SwCountAtTheLimit", [](R&, F&, V&, V& s) { s.assign(kMaxTemplateSaturations, 1.0); }, ""},
        BoundRow{"SwCountPastTheLimit", [](R&, F&, V&, V& s) { s.assign(kMaxTemplateSaturations + 1, 1.0); },
                 "1002 Sw values; at most 1001"},
        BoundRow{"PorosityCountPastTheLimit", [](R&, F&, V& p, V&) { p.assign(kMaxTemplatePorosities + 1, 0.1); },
                 "10002 porosities; at most 10001"}),
    RowName<BoundRow>);

TEST(PoissonRatioRule, RefusesAtBothOpenBounds) {
    // The second argument names the material in the message. Both ends of (−1, 0.5) are open:
    // −0.99999 and kJustBelowHalf pass, while −1 and 0.5 are refused.
    EXPECT_EQ(RefusalOf([] { RequirePoissonRatio(-0.99999, "mineral"); }), "");
    EXPECT_EQ(RefusalOf([] { RequirePoissonRatio(kJustBelowHalf, "mineral"); }), "");
    EXPECT_TRUE(Says(RefusalOf([] { RequirePoissonRatio(-1, "mineral"); }), "The mineral Poisson ratio -1 is outside"));
    EXPECT_TRUE(Says(RefusalOf([] { RequirePoissonRatio(0.5, "cement"); }), "The cement Poisson ratio 0.5 is outside"));
    // NaN lies in no interval, so it is refused with the same wording.
    EXPECT_TRUE(Says(RefusalOf([] { RequirePoissonRatio(std::numeric_limits<double>::quiet_NaN(), "mineral"); }),
                     "outside (-1, 0.5)"));
}

} // namespace
} // namespace brimel
