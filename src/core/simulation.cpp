#include "simulation.h"

#include <string>

#include "error.h"
#include "stats_module.h"

namespace brimel {

namespace {

constexpr int kProperties = 3; // Vp, Vs, density at indices 1 .. 3

// Means, and the variance-covariance matrix with its lower triangle from the
// correlations (products left to right), mirrored into the upper triangle.
void FillLayer(const LayerDistribution& layer, TVector& M, TMatrix& C) {
    TVector S = AllocVector(kProperties);
    for (int i = 1; i <= kProperties; ++i) {
        M[i] = layer.mean[i - 1];
        S[i] = layer.stdDev[i - 1];
        C[i][i] = S[i] * S[i];
    }
    C[2][1] = layer.corrVpVs * S[2] * S[1];
    C[3][1] = layer.corrVpDen * S[3] * S[1];
    C[3][2] = layer.corrVsDen * S[3] * S[2];
    for (int i = 2; i <= kProperties; ++i)
        for (int j = 1; j <= i - 1; ++j) C[j][i] = C[i][j];
}

ElasticPair PairOf(const TVector& X1, const TVector& X2) { return {X1[1], X1[2], X1[3], X2[1], X2[2], X2[3]}; }

ReflAttr RealizationRecord(const SimulationInput& input, const std::string& name, const ElasticPair& means) {
    ReflAttr record; // standard deviations and correlations stay 0
    record.Name = name;
    record.Marker = input.marker;
    record.UpperTop = input.upperTop;
    record.LowerBase = input.lowerBase;
    record.setMeans(means);
    return record;
}

} // namespace

SimulationResult RunSimulation(InterfaceStore& store, const SimulationInput& input, std::uint32_t seed) {
    const int count = input.count;
    if (count > 0) store.requireRoom(count);

    SimulationResult result;
    result.seed = seed;
    result.firstIndex = store.InterfaceCount();

    TVector M1 = AllocVector(kProperties), M2 = AllocVector(kProperties);
    TMatrix C1 = AllocMatrix(kProperties, kProperties), C2 = AllocMatrix(kProperties, kProperties);
    FillLayer(input.upper, M1, C1);
    FillLayer(input.lower, M2, C2);

    TVector X1 = AllocVector(kProperties), X2 = AllocVector(kProperties);
    TMatrix L1 = AllocMatrix(kProperties, kProperties), L2 = AllocMatrix(kProperties, kProperties);
    CholeskyFactor(1, kProperties, C1, L1);
    if (StatsStatus == NotPositiveDefinite) {
        result.notPositiveDefinite = true;
        return result;
    }
    CholeskyFactor(1, kProperties, C2, L2);
    if (StatsStatus == NotPositiveDefinite) {
        result.notPositiveDefinite = true;
        return result;
    }

    SeedGenerator(seed);
    if (count > 0) {
        result.rpp.reserve(count);
        result.interceptGradient.reserve(count);
    }
    for (int k = 1; k <= count; ++k) {
        DrawMultiNormal(1, kProperties, M1, L1, X1);
        DrawMultiNormal(1, kProperties, M2, L2, X2);
        const ElasticPair means = PairOf(X1, X2);
        const std::string name = input.prefix + std::to_string(k);

        // Everything that can fail is computed before the record is stored,
        // so a failing realization leaves no trace.
        RppCurve rpp;
        double intercept = 0, gradient = 0;
        try {
            rpp = ComputeRppCurve(means);
            InterceptGradient(means, intercept, gradient);
        } catch (const Error& failure) {
            result.error = "Realization " + name + ": " + failure.what();
            break;
        }
        store.append(RealizationRecord(input, name, means));
        result.rpp.push_back(rpp);
        result.interceptGradient.push_back({intercept, gradient});
    }
    return result;
}

} // namespace brimel
