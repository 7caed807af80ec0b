/*
 * Checks the one-based vector and matrix helpers, the Cholesky factorisation, the seeded random
 * generator and the correlated normal draw built on them. Index 0 of every vector and matrix row
 * is left unused, so the allocators add one slot and the routines take explicit lower and upper
 * bounds. CholeskyFactor reports through the shared StatsStatus, and all random functions share
 * one generator state, so each test reseeds before comparing values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/stochastic/multinormal.h"

using namespace brimel;

namespace {

// The upper-layer example: standard deviations (100, 50, 0.05), correlations
// Vp-Vs 0.8, Vp-density 0.7, Vs-density 0.7.
TMatrix ExampleCovariance() {
    // Row 0 stays zero; off-diagonal entries are correlation times both deviations, e.g. Vp-Vs 0.8
    // × 100 × 50 = 4000 and Vs-density 0.7 × 50 × 0.05 = 1.75.
    TMatrix C = AllocMatrix(3, 3);
    C[1] = {0, 10000, 4000, 3.5};
    C[2] = {0, 4000, 2500, 1.75};
    C[3] = {0, 3.5, 1.75, 0.0025};
    return C;
}

// Indices run 0..n, so n + 1 slots; a size past 32767 or below 0 gives an empty vector rather than
// an error.
TEST(AllocVector, HoldsNPlusOneZerosWithinBounds) {
    EXPECT_EQ(AllocVector(3), TVector(4, 0.0));
    EXPECT_EQ(AllocVector(0).size(), 1u);
    EXPECT_EQ(AllocVector(32767).size(), 32768u);
    EXPECT_TRUE(AllocVector(32768).empty());
    EXPECT_TRUE(AllocVector(-1).empty());
}

// AllocMatrix(3, 2) yields 4 rows of 3 zeros; an out-of-range bound again gives an empty matrix.
TEST(AllocMatrix, HoldsRowsOfZerosWithinBounds) {
    const TMatrix m = AllocMatrix(3, 2);
    ASSERT_EQ(m.size(), 4u);
    for (const TVector& row : m) EXPECT_EQ(row, TVector(3, 0.0));
    EXPECT_TRUE(AllocMatrix(-1, 3).empty());
    EXPECT_TRUE(AllocMatrix(3, 32768).empty());
}

TEST(CholeskyFactor, FactorsTheWorkedExample) {
    const TMatrix C = ExampleCovariance();
    TMatrix L = AllocMatrix(3, 3);
    // Preset to the failure value so the check below proves that a successful factorisation writes
    // 0.
    StatsStatus = NotPositiveDefinite;
    CholeskyFactor(1, 3, C, L);
    EXPECT_EQ(StatsStatus, 0);
    // By hand: 100 = √10000, 40 = 4000 / 100, 30 = √(2500 − 1600), 0.035 = 3.5 / 100, 0.011667 =
    // (1.75 − 40 × 0.035) / 30.
    const double expected[4][4] = {{0, 0, 0, 0}, {0, 100, 0, 0}, {0, 40, 30, 0}, {0, 0.035, 0.011667, 0.033747}};
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) EXPECT_NEAR(L[i][j], expected[i][j], 5e-7) << i << "," << j;
    // C = L L^T
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            double product = 0;
            for (int k = 1; k <= 3; ++k) product += L[i][k] * L[j][k];
            EXPECT_NEAR(product, C[i][j], 1e-9 * std::fabs(C[i][j]) + 1e-15);
        }
}

TEST(CholeskyFactor, ReadsOnlyTheLowerTriangle) {
    TMatrix C = ExampleCovariance();
    C[1][2] = C[1][3] = C[2][3] = 1e9; // garbage above the diagonal
    TMatrix L = AllocMatrix(3, 3), reference = AllocMatrix(3, 3);
    CholeskyFactor(1, 3, C, L);
    CholeskyFactor(1, 3, ExampleCovariance(), reference);
    // Exact equality: no entry above the diagonal may enter any step.
    EXPECT_EQ(L, reference);
}

TEST(CholeskyFactor, ReportsAMatrixThatIsNotPositiveDefinite) {
    TMatrix L = AllocMatrix(2, 2);
    CholeskyFactor(1, 2, {{0, 0, 0}, {0, 4, 2}, {0, 2, 1}}, L); // singular: s = 0 at k = 2
    EXPECT_EQ(StatsStatus, NotPositiveDefinite);
    CholeskyFactor(1, 2, {{0, 0, 0}, {0, NAN, 0}, {0, 0, 1}}, L);
    EXPECT_EQ(StatsStatus, NotPositiveDefinite);
    // Here the second pivot is 5 − 1 = 4, giving L22 = 2.
    CholeskyFactor(1, 2, {{0, 0, 0}, {0, 4, 2}, {0, 2, 5}}, L);
    EXPECT_EQ(StatsStatus, 0); // the status is that of the last factorisation
    EXPECT_EQ(L[2][2], 2);
}

TEST(Generator, MatchesTheMT19937ReferenceOutputs) {
    // 5489 is the standard default seed of MT19937, so these outputs match any conforming
    // implementation.
    SeedGenerator(5489);
    EXPECT_EQ(NextRandom32(), 3499211612u);
    EXPECT_EQ(NextRandom32(), 581869302u);
    EXPECT_EQ(NextRandom32(), 3890346734u);
    SeedGenerator(5489);
    std::uint32_t value = 0;
    for (int n = 0; n < 10000; ++n) value = NextRandom32();
    EXPECT_EQ(value, 4123659995u); // the 10000th output, a second published check
}

// The 32-bit output, read as signed, is shifted by 2^31 + 0.5 and divided by 2^32, so even the
// extreme outputs land strictly between 0 and 1.
TEST(UniformRandom, MapsTheSignedOutputIntoTheOpenUnitInterval) {
    SeedGenerator(5489);
    EXPECT_NEAR(UniformRandom(), 0.314724, 5e-7);
    EXPECT_NEAR(UniformRandom(), 0.635477, 5e-7);
    EXPECT_NEAR(UniformRandom(), 0.405792, 5e-7);
    // 3499211612 read as signed is -795755684.
    SeedGenerator(5489);
    EXPECT_EQ(UniformRandom(), (-795755684 + 2147483648.5) / 4294967296.0);
}

TEST(StandardNormal, BoxMullerWithOneCachedDeviate) {
    SeedGenerator(5489);
    // Box-Muller turns each pair of uniforms into two deviates; the second is held for the next
    // call.
    const double expected[] = {-1.002145, -1.143602, -0.683739, 1.155997, -0.947833, 0.187807};
    for (double value : expected) EXPECT_NEAR(StandardNormal(), value, 5e-7);
}

TEST(StandardNormal, ReseedingDiscardsAPendingDeviate) {
    SeedGenerator(5489);
    const double first = StandardNormal(); // leaves the second deviate cached
    SeedGenerator(5489);
    // Had the held deviate survived reseeding, this call would return it instead of the first.
    EXPECT_EQ(StandardNormal(), first);
}

TEST(DrawMultiNormal, FirstRealizationOfTheWorkedExample) {
    TMatrix L = AllocMatrix(3, 3);
    CholeskyFactor(1, 3, ExampleCovariance(), L);
    // Index 0 is the unused slot; the means follow the Vp, Vs, density order of the covariance.
    const TVector M = {0, 2438, 1006, 2.25};
    TVector X = AllocVector(3);
    SeedGenerator(5489);
    DrawMultiNormal(1, 3, M, L, X);
    EXPECT_NEAR(X[1], 2337.785478, 5e-7);
    EXPECT_NEAR(X[2], 931.606134, 5e-7);
    EXPECT_NEAR(X[3], 2.178508, 5e-7);
    EXPECT_EQ(X[0], 0); // below the lower bound nothing is touched
}

TEST(ClockSeed, LiesInTheSeedRange) {
    const std::uint32_t seed = ClockSeed();
    EXPECT_LE(seed, 2147483646u);
}

} // namespace
