/*
 * Draws Monte-Carlo realizations of a two-layer interface. RunSimulation checks the input, builds
 * each layer's 1-based mean vector and covariance matrix, and Cholesky-factors both matrices. It
 * then seeds the shared generator and, for each k, draws Vp, Vs and density for both layers. From
 * each draw it computes the Rpp curve and the intercept and gradient, then appends a record. A
 * refusal returns before anything is appended, and a failing realization stops the loop while
 * keeping the ones before it.
 */
#include "simulation.h"

#include <string>

#include "error.h"
#include "format.h"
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
        // Each off-diagonal entry is rho times both standard deviations. For example, Vp sd 100
        // and Vs sd 50 with a correlation of 0.8 give C[2][1] = 4000.
        C[i][i] = S[i] * S[i];
    }
    C[2][1] = layer.corrVpVs * S[2] * S[1];
    C[3][1] = layer.corrVpDen * S[3] * S[1];
    C[3][2] = layer.corrVsDen * S[3] * S[2];
    for (int i = 2; i <= kProperties; ++i)
        for (int j = 1; j <= i - 1; ++j) C[j][i] = C[i][j];
}

const char* const kPropertyNames[kProperties] = {"Vp", "Vs", "density"};

std::string LayerName(bool upper) { return upper ? "upper" : "lower"; }

std::string StdDevField(bool upper, int property) {
    return std::string(upper ? "Upper " : "Lower ") + kPropertyNames[property] + " st. dev.";
}

// A standard deviation below 0 (or not a number) would flip the sign of the
// correlations it multiplies: refused, naming the field.
std::optional<std::string> NegativeStdDev(const LayerDistribution& layer, bool upper, char separator) {
    // The negated test refuses NaN as well as negative values.
    for (int i = 0; i < kProperties; ++i)
        if (!(layer.stdDev[i] >= 0))
            return StdDevField(upper, i) + ": " + FormatGeneral(layer.stdDev[i], 15, separator) +
                   " must be 0 or more";
    return std::nullopt;
}

std::optional<std::string> CheckInput(const SimulationInput& input) {
    // A count of 0 or below is refused before the room check below could throw.
    if (input.count <= 0)
        return "Nothing to simulate: the number of realizations is " + std::to_string(input.count) + ".";
    // The upper layer is checked first, so only the first failing field is named.
    if (auto refusal = NegativeStdDev(input.upper, true, input.decimalSeparator)) return refusal;
    return NegativeStdDev(input.lower, false, input.decimalSeparator);
}

// Why the layer's variance-covariance matrix could not be factored: a zero
// standard deviation, or correlations that cannot belong together.
std::string NotPositiveDefiniteReason(const LayerDistribution& layer, bool upper, char separator) {
    // A zero standard deviation is named first: it makes its diagonal term 0, so the factorization
    // fails whatever the correlations are. Otherwise the correlations themselves conflict; for
    // example, 0.9, 0.9 and -0.9 have a negative determinant.
    for (int i = 0; i < kProperties; ++i)
        if (layer.stdDev[i] == 0)
            return LayerName(upper) + " layer: " + StdDevField(upper, i) +
                   " is 0, so the variance-covariance matrix is not positive definite; give it a value above 0.";
    auto number = [separator](double value) { return FormatGeneral(value, 15, separator); };
    return LayerName(upper) + " layer: the correlations (Vp-Vs " + number(layer.corrVpVs) + ", Vp-density " +
           number(layer.corrVpDen) + ", Vs-density " + number(layer.corrVsDen) +
           ") do not form a valid correlation matrix; the variance-covariance matrix is not positive definite.";
}

// Indices 1 to 3 because the vectors are allocated with a 1-based layout.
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
    SimulationResult result;
    result.seed = seed;
    // The index is taken before anything is appended, so it is the first realization's place.
    result.firstIndex = store.InterfaceCount();
    result.refusal = CheckInput(input);
    if (result.refusal) return result;
    const int count = input.count;
    // Unlike the refusals, a lack of room throws.
    store.requireRoom(count);

    TVector M1 = AllocVector(kProperties), M2 = AllocVector(kProperties);
    TMatrix C1 = AllocMatrix(kProperties, kProperties), C2 = AllocMatrix(kProperties, kProperties);
    FillLayer(input.upper, M1, C1);
    FillLayer(input.lower, M2, C2);

    TVector X1 = AllocVector(kProperties), X2 = AllocVector(kProperties);
    TMatrix L1 = AllocMatrix(kProperties, kProperties), L2 = AllocMatrix(kProperties, kProperties);
    for (const bool upper : {true, false}) {
        CholeskyFactor(1, kProperties, upper ? C1 : C2, upper ? L1 : L2);
        // CholeskyFactor reports failure only through the global StatsStatus, so it is read right
        // after each call. The upper layer is factored first and is named if both fail.
        if (StatsStatus == NotPositiveDefinite) {
            result.notPositiveDefinite = true;
            result.refusal = NotPositiveDefiniteReason(upper ? input.upper : input.lower, upper, input.decimalSeparator);
            return result;
        }
    }

    // Seeding also clears the cached Box-Muller deviate, so the same seed and input repeat the
    // same draws.
    SeedGenerator(seed);
    result.rpp.reserve(count);
    result.interceptGradient.reserve(count);
    for (int k = 1; k <= count; ++k) {
        // Within each k the upper layer is drawn before the lower; changing that order changes
        // every realization for a given seed.
        DrawMultiNormal(1, kProperties, M1, L1, X1);
        DrawMultiNormal(1, kProperties, M2, L2, X2);
        const ElasticPair means = PairOf(X1, X2);
        // Names count from 1, so the default prefix gives Prob_1, Prob_2, and so on.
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
            // Breaking keeps the records already appended, and the error names the realization
            // that failed.
            break;
        }
        store.append(RealizationRecord(input, name, means));
        result.rpp.push_back(rpp);
        result.interceptGradient.push_back({intercept, gradient});
    }
    return result;
}

} // namespace brimel
