#pragma once
// Vectors and matrices addressed from a caller-given lower bound, the Cholesky
// factorisation, the MT19937 generator and normal deviates. Module-wide state
// (status, generator, cached deviate), used from the one UI thread only.
#include <cstdint>
#include <vector>

namespace brimel {

using TVector = std::vector<double>;
using TMatrix = std::vector<TVector>;

constexpr int NotPositiveDefinite = -4;
extern int StatsStatus; // 0 after a successful factorisation

TVector AllocVector(int n);          // n + 1 zeros for 0 <= n <= 32767, else empty
TMatrix AllocMatrix(int n1, int n2); // (n1 + 1) x (n2 + 1) zeros, else empty

void CholeskyFactor(int lb, int ub, const TMatrix& A, TMatrix& L);

void SeedGenerator(std::uint32_t seed);
std::uint32_t NextRandom32();
double UniformRandom();
double StandardNormal();
void DrawMultiNormal(int lb, int ub, const TVector& M, const TMatrix& L, TVector& X);

// A seed in 0 .. 2147483646 drawn from a generator seeded by the millisecond clock.
std::uint32_t ClockSeed();

} // namespace brimel
