#include "core/stochastic/multinormal.h"

#include <chrono>
#include <cmath>
#include <random>

namespace brimel {

int StatsStatus = 0;

namespace {

constexpr int kMaxIndex = 32767;
constexpr double kTwoPi = 2 * 3.14159265358979323846;

// std::mt19937 is, by the standard's definition, the 32-bit MT19937 of
// Matsumoto and Nishimura with the reference seeding recurrence.
std::mt19937 generator; // default-seeded with 5489 until SeedGenerator runs

// Box-Muller yields deviates in pairs; the second one waits here.
bool normalCached = false;
double cachedNormal = 0;

} // namespace

TVector AllocVector(int n) {
    if (n < 0 || n > kMaxIndex) return {};
    return TVector(static_cast<std::size_t>(n) + 1, 0.0);
}

TMatrix AllocMatrix(int n1, int n2) {
    if (n1 < 0 || n1 > kMaxIndex || n2 < 0 || n2 > kMaxIndex) return {};
    return TMatrix(static_cast<std::size_t>(n1) + 1, AllocVector(n2));
}

void CholeskyFactor(int lb, int ub, const TMatrix& A, TMatrix& L) {
    for (int k = lb; k <= ub; ++k) {
        double s = A[k][k];
        for (int j = lb; j < k; ++j) s = s - L[k][j] * L[k][j];
        if (!(s > 0)) { // also catches NaN
            StatsStatus = NotPositiveDefinite;
            return;
        }
        L[k][k] = std::sqrt(s);
        for (int i = k + 1; i <= ub; ++i) {
            s = A[i][k];
            for (int j = lb; j < k; ++j) s = s - L[k][j] * L[i][j];
            L[i][k] = s / L[k][k];
            L[k][i] = 0;
        }
    }
    StatsStatus = 0;
}

void SeedGenerator(std::uint32_t seed) {
    generator.seed(seed);
    // A fresh seed starts a fresh sequence: a deviate left over from before
    // would make the draws depend on what ran earlier.
    normalCached = false;
}

std::uint32_t NextRandom32() {
    return static_cast<std::uint32_t>(generator());
}

double UniformRandom() {
    const auto signedOutput = static_cast<std::int32_t>(NextRandom32()); // two's complement
    return (signedOutput + 2147483648.5) / 4294967296.0;
}

double StandardNormal() {
    if (normalCached) {
        normalCached = false;
        return cachedNormal;
    }
    const double u1 = UniformRandom();
    const double r = std::sqrt(-2 * std::log(u1));
    const double u2 = UniformRandom();
    const double theta = kTwoPi * u2;
    cachedNormal = r * std::sin(theta);
    normalCached = true;
    return r * std::cos(theta);
}

void DrawMultiNormal(int lb, int ub, const TVector& M, const TMatrix& L, TVector& X) {
    // X first holds the deviates z; filling from the top down reads each
    // z[j] (j <= i) before row i overwrites it, so no scratch vector is needed.
    for (int i = lb; i <= ub; ++i) X[i] = StandardNormal();
    for (int i = ub; i >= lb; --i) {
        double value = M[i];
        for (int j = lb; j <= i; ++j) value = X[j] * L[i][j] + value;
        X[i] = value;
    }
}

std::uint32_t ClockSeed() {
    using namespace std::chrono;
    const auto ticks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    std::minstd_rand clockGenerator(static_cast<std::uint32_t>(ticks));
    // minstd_rand yields 1 .. 2147483646; shifted down that is u in [0, 1).
    const double u = (clockGenerator() - 1.0) / 2147483646.0;
    return static_cast<std::uint32_t>(std::floor(u * 2147483647.0));
}

} // namespace brimel
