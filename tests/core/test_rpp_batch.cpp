/*
 * Checks that the batch Zoeppritz routines reproduce the scalar ZoeppritzRpp bit for bit, on both
 * the Best and the Portable instruction sets. ZoeppritzRppBatch fills one value and one failure
 * byte for each realization of an ElasticColumns set at a single angle. RppFailure rebuilds the
 * scalar's message for a failed realization. ZoeppritzRppGrid runs every tabulated angle and
 * records how far each realization got. The scalar call, wrapped in Scalar, is the reference
 * throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/rock/reflectivity.h"
#include "core/rock/rpp_batch.h"

using namespace brimel;

namespace {

// memcpy reads the double's bits without breaking aliasing rules. Comparing bits rather than
// values makes 0.0 and −0.0 differ, so the batch must match the scalar's sign as well.
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What ZoeppritzRpp gives for one realization: its value, or its message.
struct ScalarRpp {
    double value = 0;
    // Empty when the scalar call succeeded; value stays 0 when it threw.
    std::string failure;
};

ScalarRpp Scalar(int angle, const ElasticPair& m) {
    ScalarRpp result;
    try {
        result.value = ZoeppritzRpp(angle, m);
    } catch (const Error& e) {
        result.failure = e.what();
    }
    return result;
}

struct BatchCase {
    const char* what;
    ElasticPair layers;
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Valid pairs, the two critical-angle pairs, each zero velocity, a zero denominator, and
// non-finite, huge and negative inputs, each realization checked independently.
const BatchCase kCases[] = {
    {"shale over gas sand", {2438, 1006, 2.25, 2600, 1700, 2.05}},
    {"fast lower layer, critical angle above 45", {3000, 1500, 2.4, 4200, 2300, 2.55}},
    {"critical angle 38.68: 38 below it, 39 past it", {2500, 1200, 2.3, 4000, 2200, 2.6}},
    {"lower S wave critical at 41.81", {1000, 500, 2.0, 1200, 1500, 2.2}},
    {"slow lower layer", {2600, 1700, 2.05, 2438, 1006, 2.25}},
    {"identical layers", {2438, 1006, 2.25, 2438, 1006, 2.25}},
    {"upper Vp 0", {0, 1006, 2.25, 2600, 1700, 2.05}},
    {"upper Vs 0", {2438, 0, 2.25, 2600, 1700, 2.05}},
    {"lower Vp 0", {2438, 1006, 2.25, 0, 1700, 2.05}},
    {"lower Vs 0", {2438, 1006, 2.25, 2600, 0, 2.05}},
    {"both densities 0: denominator 0", {2438, 1006, 0, 2600, 1700, 0}},
    {"density not a number", {2438, 1006, NAN, 2600, 1700, 2.05}},
    {"infinite velocity", {kInfinity, 1006, 2.25, 2600, 1700, 2.05}},
    {"huge density", {2438, 1006, 1e308, 2600, 1700, -1e308}},
    {"negative velocities", {-2438, -1006, 2.25, -2600, -1700, 2.05}},
};

// Every angle of the grid and a few beyond, which are not tabulated.
std::vector<int> AnglesToCheck() {
    std::vector<int> angles;
    for (int angle = 0; angle < kAngleCount; ++angle) angles.push_back(angle);
    // 60, 90, 91 and 120 degrees lie beyond the grid; the batch must agree with the scalar there
    // too, success or failure.
    for (int angle : {60, 90, 91, 120}) angles.push_back(angle);
    return angles;
}

// Seven copies: whole vectors of two and of four, and a remainder.
ElasticColumns Copies(const ElasticPair& m, int count = 7) {
    ElasticColumns columns;
    for (int i = 0; i < count; ++i) columns.push_back(m);
    return columns;
}

class RppBatchTable : public ::testing::TestWithParam<BatchCase> {};

TEST_P(RppBatchTable, SameBitsOrSameFailureAsZoeppritzRpp) {
    const ElasticColumns columns = Copies(GetParam().layers);
    // The same bits are required whichever instruction set runs.
    for (RppInstructions instructions : {RppInstructions::Best, RppInstructions::Portable}) {
        for (int angle : AnglesToCheck()) {
            const ScalarRpp expected = Scalar(angle, GetParam().layers);
            std::vector<double> rpp(columns.size());
            // Flags start at 7, neither 0 nor 1, so a flag that the batch leaves unwritten fails
            // the check.
            std::vector<std::uint8_t> failed(columns.size(), 7);
            ZoeppritzRppBatch(angle, columns, rpp.data(), failed.data(), instructions);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                SCOPED_TRACE(std::to_string(angle) + " degrees, realization " + std::to_string(i));
                // A realization is flagged exactly when the scalar call threw for it.
                ASSERT_EQ(int{failed[i]}, expected.failure.empty() ? 0 : 1);
                // The batch gives no message, so RppFailure must reproduce the scalar's text for
                // the flagged realization.
                if (failed[i])
                    EXPECT_EQ(RppFailure(angle, columns.at(i)), expected.failure);
                else
                    EXPECT_EQ(BitsOf(rpp[i]), BitsOf(expected.value)) << rpp[i] << " vs " << expected.value;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Realizations, RppBatchTable, ::testing::ValuesIn(kCases));

// Two whole blocks of 256 and three over, each realization one of the table's
// cases in turn, so that a realization read from the wrong place of a block,
// or a remainder left unwritten, shows; on each instruction set.
TEST(RppBatch, TwoBlocksAndARemainderMatchZoeppritzRppEverywhere) {
    // 2 × 256 + 3 = 515 realizations.
    constexpr std::size_t kCount = 2 * 256 + 3;
    const std::size_t caseCount = sizeof kCases / sizeof kCases[0];
    ElasticColumns columns;
    // Stride 7 shares no factor with the 15 cases, so the index visits every case in a shuffled
    // order (0, 7, 14, 6, 13, …) and neighbouring realizations differ.
    for (std::size_t i = 0; i < kCount; ++i) columns.push_back(kCases[(i * 7) % caseCount].layers);
    for (RppInstructions instructions : {RppInstructions::Best, RppInstructions::Portable}) {
        // 39 degrees is past the 38.68-degree critical angle of one case, so failures are
        // scattered inside each block.
        for (int angle : {0, 30, 39, 45}) {
            std::vector<double> rpp(kCount);
            std::vector<std::uint8_t> failed(kCount, 7);
            ZoeppritzRppBatch(angle, columns, rpp.data(), failed.data(), instructions);
            for (std::size_t i = 0; i < kCount; ++i) {
                SCOPED_TRACE(std::to_string(angle) + " degrees, realization " + std::to_string(i) +
                             (instructions == RppInstructions::Best ? ", best" : ", portable"));
                const ScalarRpp expected = Scalar(angle, columns.at(i));
                ASSERT_EQ(int{failed[i]}, expected.failure.empty() ? 0 : 1);
                if (!failed[i]) {
                    EXPECT_EQ(BitsOf(rpp[i]), BitsOf(expected.value));
                }
            }
        }
        const RppGrid grid = ZoeppritzRppGrid(columns, instructions);
        ASSERT_EQ(grid.count, kCount);
        for (std::size_t i = 0; i < kCount; ++i) {
            // Values are compared only below reached[i], the angles at which the scalar call
            // succeeded.
            for (int angle = 0; angle < grid.reached[i]; ++angle) {
                ASSERT_EQ(BitsOf(grid.at(i, angle)), BitsOf(Scalar(angle, columns.at(i)).value))
                    << "realization " << i << " at " << angle << " degrees";
            }
        }
    }
}

// A single realization, run with the default instruction set.
TEST(RppBatch, CriticalAngleJustBelowAndJustPast) {
    const ElasticColumns columns = Copies({2500, 1200, 2.3, 4000, 2200, 2.6}, 1);
    double rpp = 0;
    std::uint8_t failed = 1;
    ZoeppritzRppBatch(38, columns, &rpp, &failed);
    EXPECT_EQ(int{failed}, 0);
    EXPECT_NEAR(rpp, 0.509782, 5e-7);
    ZoeppritzRppBatch(39, columns, &rpp, &failed);
    EXPECT_EQ(int{failed}, 1);
    EXPECT_EQ(RppFailure(39, columns.at(0)), "Rpp at 39 degrees: the angle is past the critical angle (38.68 degrees)");
}

// RppFailure throws Error when the realization does not fail, here shale over gas at 10 degrees.
TEST(RppBatch, RppFailureRefusesARealizationThatDoesNotFail) {
    EXPECT_THROW(RppFailure(10, {2438, 1006, 2.25, 2600, 1700, 2.05}), Error);
}

// All the cases side by side: each realization's curve stops at its own
// first failing angle, whatever its neighbours do.
TEST(RppGrid, EachRealizationReachesItsOwnFirstFailure) {
    ElasticColumns columns;
    for (const BatchCase& c : kCases) columns.push_back(c.layers);
    for (RppInstructions instructions : {RppInstructions::Best, RppInstructions::Portable}) {
        const RppGrid grid = ZoeppritzRppGrid(columns, instructions);
        ASSERT_EQ(grid.count, columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            SCOPED_TRACE(kCases[i].what);
            // reached counts the leading angles, from 0, at which the scalar call succeeds. It
            // stops at the first failure even if a later angle would succeed.
            int reached = 0;
            while (reached < kAngleCount && Scalar(reached, kCases[i].layers).failure.empty()) ++reached;
            ASSERT_EQ(grid.reached[i], reached);
            // complete(i) holds only when every angle of the grid succeeded.
            EXPECT_EQ(grid.complete(i), reached == kAngleCount);
            const RppCurve curve = grid.curve(i);
            for (int angle = 0; angle < kAngleCount; ++angle) {
                // The curve holds 0.0 from the first failing angle on; the bits are compared, so
                // it must be +0.0.
                const double expected = angle < reached ? ZoeppritzRpp(angle, kCases[i].layers) : 0.0;
                EXPECT_EQ(BitsOf(curve[angle]), BitsOf(expected)) << angle;
                if (angle < reached) {
                    EXPECT_EQ(BitsOf(grid.at(i, angle)), BitsOf(expected)) << angle;
                }
            }
        }
    }
}

// No realizations give a zero count and no reached entries.
TEST(RppGrid, NoRealizationsGiveAnEmptyGrid) {
    const RppGrid grid = ZoeppritzRppGrid(ElasticColumns{});
    EXPECT_EQ(grid.count, 0u);
    EXPECT_TRUE(grid.reached.empty());
}

// A round trip through ColumnsOf and at must return every field exactly and in its own place.
TEST(ElasticColumns, KeepEachRealizationWhole) {
    const std::vector<ElasticPair> layers = {kCases[0].layers, kCases[1].layers};
    const ElasticColumns columns = ColumnsOf(layers);
    ASSERT_EQ(columns.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const ElasticPair back = columns.at(i);
        EXPECT_EQ(back.VpUpper, layers[i].VpUpper);
        EXPECT_EQ(back.VsUpper, layers[i].VsUpper);
        EXPECT_EQ(back.DenUpper, layers[i].DenUpper);
        EXPECT_EQ(back.VpLower, layers[i].VpLower);
        EXPECT_EQ(back.VsLower, layers[i].VsLower);
        EXPECT_EQ(back.DenLower, layers[i].DenLower);
    }
}

} // namespace
