/*
 * Tests drawing correlated Vp, Vs and density realizations of two layers into an InterfaceStore,
 * both through RunSimulation and through a SimulationRun that draws in steps and commits at the
 * end. Each run appends records named Prob_1 upward after those already stored. Invalid input
 * comes back as a refusal or an Error, and the store is left as it was. The random generator is
 * shared state set by SeedGenerator. Several tests reseed it before a run and then compare the
 * next output with NextAfterSeeding, which shows that a refused run drew no numbers and did not
 * reseed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/base/error.h"
#include "core/stochastic/multinormal.h"
#include "core/stochastic/simulation.h"

using namespace brimel;

namespace {

// Builds a layer around the given means with fixed standard deviations of 100, 50 and 0.05 and
// correlations 0.8, 0.7 and 0.7. These are the values that the not-positive-definite cases
// override.
LayerDistribution Layer(double vp, double vs, double den) {
    LayerDistribution layer;
    layer.mean = {vp, vs, den};
    layer.stdDev = {100, 50, 0.05};
    layer.corrVpVs = 0.8;
    layer.corrVpDen = 0.7;
    layer.corrVsDen = 0.7;
    return layer;
}

class SimulationTest : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so every test starts from an empty store.
    std::unique_ptr<InterfaceStore> store = std::make_unique<InterfaceStore>();
    SimulationInput input;

    SimulationTest() {
        input.upper = Layer(2438, 1006, 2.25);
        input.lower = Layer(2600, 1700, 2.05);
        // Three realizations, with the marker at 1510 between the upper top of 1500 and the lower
        // base of 1520.
        input.count = 3;
        input.marker = 1510;
        input.upperTop = 1500;
        input.lowerBase = 1520;
    }
    // Appends n records named Picked0 upward. Two of their correlations are set to 0.9 so that a
    // later realization written into the same slot can be checked for zeroed fields.
    void fill(int n) {
        for (int k = 0; k < n; ++k) {
            ReflAttr record;
            record.Name = "Picked" + std::to_string(k);
            record.CorrVpVsUpper = record.CorrVsDenLower = 0.9; // a slot with old correlations
            store->append(record);
        }
    }
    // The next generator output, to tell whether a run drew anything.
    static std::uint32_t NextAfterSeeding(std::uint32_t seed) {
        SeedGenerator(seed);
        return NextRandom32();
    }
};

TEST_F(SimulationTest, FirstRealizationIsTheWorkedExample) {
    // The seed is passed explicitly, and the result reports it back.
    const SimulationResult result = RunSimulation(*store, input, 5489);
    ASSERT_FALSE(result.error.has_value());
    EXPECT_EQ(result.seed, 5489u);
    const ReflAttr& first = store->record(0);
    EXPECT_NEAR(first.VpUpper, 2337.785478, 5e-7);
    EXPECT_NEAR(first.VsUpper, 931.606134, 5e-7);
    EXPECT_NEAR(first.DenUpper, 2.178508, 5e-7);
}

TEST_F(SimulationTest, AppendsNamedRealizationsAfterTheExistingOnes) {
    fill(8);
    // Clearing and refilling with 5 records leaves slots 5 to 7 as they were after the first fill,
    // still holding the 0.9 correlations.
    store->clear();
    fill(5); // slots 5 .. 7 still hold old correlations
    const SimulationResult result = RunSimulation(*store, input, 42);
    ASSERT_FALSE(result.error.has_value());
    EXPECT_FALSE(result.notPositiveDefinite);
    // The first new index equals the store's count before the run, 5 here.
    EXPECT_EQ(result.firstIndex, 5);
    ASSERT_EQ(result.added(), 3);
    ASSERT_EQ(store->InterfaceCount(), 8);
    for (int k = 1; k <= 3; ++k) {
        // For k from 1 to 3 this reads slots 5 to 7. The names count from Prob_1 whatever the
        // first index is, and every standard deviation and correlation must read 0, not the 0.9
        // left in the slot.
        const ReflAttr& r = store->record(4 + k);
        EXPECT_EQ(r.Name, "Prob_" + std::to_string(k));
        EXPECT_EQ(r.Marker, 1510);
        EXPECT_EQ(r.UpperTop, 1500);
        EXPECT_EQ(r.LowerBase, 1520);
        for (double zero :
             {r.VpUpperStd, r.VsUpperStd, r.DenUpperStd, r.VpLowerStd, r.VsLowerStd, r.DenLowerStd, r.CorrVpVsUpper,
              r.CorrVpDenUpper, r.CorrVsDenUpper, r.CorrVpVsLower, r.CorrVpDenLower, r.CorrVsDenLower})
            EXPECT_EQ(zero, 0);
        // The curves handed back are those of the stored means.
        EXPECT_EQ(result.rpp[k - 1], ComputeRppCurve(r.means()));
        // Exact equality on doubles, so the intercept and gradient handed back must come from the
        // same stored means.
        double intercept = 0, gradient = 0;
        InterceptGradient(r.means(), intercept, gradient);
        EXPECT_EQ(result.interceptGradient[k - 1][0], intercept);
        EXPECT_EQ(result.interceptGradient[k - 1][1], gradient);
    }
}

// Both runs reseed with 7 and draw identical values. Names restart at Prob_1 each run, so the
// store keeps duplicates, found at indices 0 and 3.
TEST_F(SimulationTest, SameSeedSameRealizationsAndNamesRepeat) {
    RunSimulation(*store, input, 7);
    RunSimulation(*store, input, 7);
    ASSERT_EQ(store->InterfaceCount(), 6);
    EXPECT_EQ(store->indicesOf("Prob_1"), (std::vector<int>{0, 3}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(store->record(k).VpLower, store->record(k + 3).VpLower);
        EXPECT_EQ(store->record(k).DenUpper, store->record(k + 3).DenUpper);
    }
}

// Property is an index into stdDev: 0 for Vp, 1 for Vs, 2 for density. Separator is the decimal
// separator the refusal message uses, so -2.5 is quoted as -2,5.
struct RefusedInput {
    const char* label;
    int count;
    bool lower;
    int property; // whose standard deviation is set, -1 for none
    double stdDev;
    char separator;
    const char* message;
};

void PrintTo(const RefusedInput& c, std::ostream* os) {
    *os << c.label;
}

class RefusedBeforeAnyDraw : public SimulationTest, public ::testing::WithParamInterface<RefusedInput> {};

TEST_P(RefusedBeforeAnyDraw, NamesTheFieldAndAddsNothing) {
    const RefusedInput& c = GetParam();
    input.count = c.count;
    input.decimalSeparator = c.separator;
    if (c.property >= 0) (c.lower ? input.lower : input.upper).stdDev[c.property] = c.stdDev;
    fill(2);
    // The expected output is taken first and the generator then reseeded with 321. Because the run
    // is given seed 5489, an unchanged next output shows it neither drew nor reseeded.
    const std::uint32_t expectedNext = NextAfterSeeding(321);
    SeedGenerator(321);
    const SimulationResult result = RunSimulation(*store, input, 5489);
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(*result.refusal, c.message);
    EXPECT_FALSE(result.notPositiveDefinite);
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.added(), 0);
    EXPECT_EQ(store->InterfaceCount(), 2);
    EXPECT_EQ(NextRandom32(), expectedNext);
}

// Counts of 0 and below are refused with the count quoted. A NaN standard deviation fails the "0
// or more" check just like a negative one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBeforeAnyDraw,
    ::testing::Values(
        RefusedInput{"zero count", 0, false, -1, 0, '.', "Nothing to simulate: the number of realizations is 0."},
        RefusedInput{"negative count", -7, false, -1, 0, '.', "Nothing to simulate: the number of realizations is -7."},
        RefusedInput{"upper Vp", 3, false, 0, -50, '.', "Upper Vp st. dev.: -50 must be 0 or more"},
        RefusedInput{"upper Vs comma", 3, false, 1, -2.5, ',', "Upper Vs st. dev.: -2,5 must be 0 or more"},
        RefusedInput{"lower density", 3, true, 2, -0.01, '.', "Lower density st. dev.: -0.01 must be 0 or more"},
        RefusedInput{"lower Vp not a number", 3, true, 0, std::nan(""), '.',
                     "Lower Vp st. dev.: NaN must be 0 or more"}));

TEST_F(SimulationTest, APrefixTheExportedFilesCannotHoldIsRefused) {
    // The prefix holds a character outside Windows-1252, so the run is refused with the character
    // and its code point named, and nothing is stored.
    input.prefix = "\u0393_";
    EXPECT_EQ(RunSimulation(*store, input, 1).refusal,
              "Curves name \"\u0393_\": the character \"\u0393\" (U+0393) cannot be written in Windows-1252");
    EXPECT_EQ(store->InterfaceCount(), 0);
}

// With the store already full, the standard-deviation refusal still comes back, so the input
// checks run before the capacity check that throws in the capacity test.
TEST_F(SimulationTest, ANegativeStdDevIsRefusedEvenWhenTheStoreIsFull) {
    fill(InterfaceStore::kCapacity);
    input.upper.stdDev[0] = -1;
    const SimulationResult result = RunSimulation(*store, input, 1);
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(*result.refusal, "Upper Vp st. dev.: -1 must be 0 or more");
}

struct BadCorrelation {
    bool lower;
    double vpVs, vpDen, vsDen, vsStd;
};

void PrintTo(const BadCorrelation& c, std::ostream* os) {
    *os << (c.lower ? "lower" : "upper") << " r " << c.vpVs << " " << c.vpDen << " " << c.vsDen << ", Vs std "
        << c.vsStd;
}

class NotPositiveDefiniteRun : public SimulationTest, public ::testing::WithParamInterface<BadCorrelation> {};

// The first case's correlation matrix has determinant 1 − 0.81 − 0.01 − 0.81 + 2·0.9·0.1·0.9 =
// −0.468, so it cannot be positive definite. The second gives 1 − 1 − 0.49 − 0.49 + 0.98 = 0,
// which is singular. The third sets the Vs standard deviation to 0.
TEST_P(NotPositiveDefiniteRun, AddsAndDrawsNothing) {
    const BadCorrelation& c = GetParam();
    LayerDistribution& layer = c.lower ? input.lower : input.upper;
    layer.corrVpVs = c.vpVs;
    layer.corrVpDen = c.vpDen;
    layer.corrVsDen = c.vsDen;
    layer.stdDev[1] = c.vsStd;
    fill(2);
    const std::uint32_t expectedNext = NextAfterSeeding(123);
    SeedGenerator(123);
    const SimulationResult result = RunSimulation(*store, input, 5489);
    EXPECT_TRUE(result.notPositiveDefinite);
    ASSERT_TRUE(result.refusal.has_value());
    // rfind with position 0 only matches at the start, so this is a starts-with check on the layer
    // label.
    EXPECT_EQ(result.refusal->rfind(c.lower ? "lower layer: " : "upper layer: ", 0), 0u) << *result.refusal;
    EXPECT_EQ(result.added(), 0);
    EXPECT_EQ(store->InterfaceCount(), 2);
    EXPECT_EQ(NextRandom32(), expectedNext); // the generator was not touched
}

INSTANTIATE_TEST_SUITE_P(Cases, NotPositiveDefiniteRun,
                         ::testing::Values(BadCorrelation{false, 0.9, 0.1, 0.9, 50},
                                           BadCorrelation{false, 1.0, 0.7, 0.7, 50},
                                           BadCorrelation{false, 0.8, 0.7, 0.7, 0},
                                           BadCorrelation{true, 0.9, 0.1, 0.9, 50}));

TEST_F(SimulationTest, ARealizationFromAZeroStdModelIsNotPositiveDefinite) {
    RunSimulation(*store, input, 5489);
    const ReflAttr& r = store->record(0);
    SimulationInput again = input;
    // Realizations store zero standard deviations, so the copied layer has all three at 0 and zero
    // correlations. The first one the check meets, Upper Vp, is the one named.
    again.upper = {{r.VpUpper, r.VsUpper, r.DenUpper}, {r.VpUpperStd, r.VsUpperStd, r.DenUpperStd}, 0, 0, 0};
    const SimulationResult result = RunSimulation(*store, again, 1);
    EXPECT_TRUE(result.notPositiveDefinite);
    EXPECT_EQ(result.refusal, "upper layer: Upper Vp st. dev. is 0, so the variance-covariance matrix is not positive "
                              "definite; give it a value above 0.");
}

TEST_F(SimulationTest, InconsistentCorrelationsAreQuotedWithTheirLayer) {
    input.lower.corrVpVs = 0.9;
    input.lower.corrVpDen = 0.1;
    input.lower.corrVsDen = 0.9;
    // The decimal separator also formats the correlations quoted in the message.
    input.decimalSeparator = ',';
    EXPECT_EQ(RunSimulation(*store, input, 1).refusal,
              "lower layer: the correlations (Vp-Vs 0,9, Vp-density 0,1, Vs-density 0,9) do not form a valid "
              "correlation matrix; the variance-covariance matrix is not positive definite.");
}

TEST_F(SimulationTest, ARunPastTheCapacityIsRefusedBeforeDrawing) {
    // Only 2 free slots remain for a run of 5. This is thrown as an Error, not returned as a
    // refusal, and it leaves both the store and the generator untouched. A run of exactly 2 then
    // fills the store and succeeds.
    fill(InterfaceStore::kCapacity - 2);
    input.count = 5;
    const std::uint32_t expectedNext = NextAfterSeeding(99);
    SeedGenerator(99);
    try {
        RunSimulation(*store, input, 5489);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("only 2 more realizations fit"), std::string::npos) << e.what();
    }
    EXPECT_EQ(store->InterfaceCount(), InterfaceStore::kCapacity - 2);
    EXPECT_EQ(NextRandom32(), expectedNext);
    input.count = 2;
    EXPECT_EQ(RunSimulation(*store, input, 5489).added(), 2); // exactly filling the store is fine
}

TEST_F(SimulationTest, AFailingRealizationIsNotKeptAndStopsTheRun) {
    // The lower Vp sits just under sqrt(2) times the upper one, so some drawn
    // pairs pass the critical angle below 45 degrees.
    input.upper = Layer(2500, 1200, 2.3);
    input.upper.stdDev = {20, 10, 0.01};
    input.lower = Layer(3470, 2000, 2.4);
    input.lower.stdDev = {20, 10, 0.01};
    input.count = 200;
    // The check on kept relies on seed 5489 giving at least one good realization before a failing
    // one among the 200.
    const SimulationResult result = RunSimulation(*store, input, 5489);
    ASSERT_TRUE(result.error.has_value());
    const int kept = result.added();
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, 200);
    // The realization after the last kept one is the failing one; its name must not be in the
    // store.
    const std::string failed = "Prob_" + std::to_string(kept + 1);
    EXPECT_EQ(result.error->rfind("Realization " + failed + ": Rpp at ", 0), 0u) << *result.error;
    EXPECT_NE(result.error->find("past the critical angle"), std::string::npos);
    EXPECT_EQ(store->InterfaceCount(), kept);
    EXPECT_FALSE(store->nameTaken(failed));
    // Every kept realization's means must still produce a full Rpp curve.
    for (int k = 0; k < kept; ++k) EXPECT_NO_THROW(ComputeRppCurve(store->record(k).means()));
}

} // namespace

namespace {

// With 25 realizations drawn 3 at a time, the drawn count goes 3, 6, … 24, 25 and finishes on the
// ninth step. The guard of 10 steps stops a run that never finishes.
TEST_F(SimulationTest, ARunInStepsDrawsWhatOneRunDraws) {
    input.count = 25;
    const SimulationResult whole = RunSimulation(*store, input, 77);
    auto other = std::make_unique<InterfaceStore>();
    SimulationRun run(*other, input, 77);
    for (int step = 0; !run.finished(); ++step) {
        ASSERT_LT(step, 10);
        run.drawNext(3);
        EXPECT_EQ(run.drawn(), std::min(3 * (step + 1), 25));
        EXPECT_EQ(other->InterfaceCount(), 0); // nothing stored before the commit
    }
    // A stepped run seeded with 77 must give the same curves, names and values as one whole run
    // with the same seed.
    const SimulationResult& stepped = run.commit(*other);
    ASSERT_EQ(stepped.added(), 25);
    EXPECT_EQ(stepped.rpp, whole.rpp);
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(other->record(k).Name, store->record(k).Name);
        EXPECT_EQ(other->record(k).VsLower, store->record(k).VsLower);
    }
}

TEST_F(SimulationTest, AnUncommittedRunLeavesTheStoreAsItWas) {
    fill(3);
    {
        // The run is destroyed without a commit, so the 3 existing records are all that remain.
        SimulationRun run(*store, input, 5);
        run.drawNext(2);
    }
    EXPECT_EQ(store->InterfaceCount(), 3);
}

TEST_F(SimulationTest, ACommitAppendsAfterWhatWasAddedMeanwhile) {
    // The run is committed after 2 records were added, so the commit places Prob_1 at index 2, not
    // 0.
    SimulationRun run(*store, input, 5);
    run.drawNext(input.count);
    fill(2); // added while the run was drawing
    const SimulationResult& result = run.commit(*store);
    EXPECT_EQ(result.firstIndex, 2);
    EXPECT_EQ(store->record(2).Name, "Prob_1");
    EXPECT_EQ(store->InterfaceCount(), 5);
}

// The 3 drawn realizations no longer fit after kCapacity − 1 records were added, so commit throws
// and the count stays unchanged.
TEST_F(SimulationTest, ACommitThatNoLongerFitsAddsNothing) {
    SimulationRun run(*store, input, 5);
    run.drawNext(input.count);
    fill(InterfaceStore::kCapacity - 1);
    EXPECT_THROW(run.commit(*store), Error);
    EXPECT_EQ(store->InterfaceCount(), InterfaceStore::kCapacity - 1);
}

} // namespace
