/*
 * Draws Monte-Carlo realizations of a two-layer model, each layer's Vp, Vs and density taken from
 * a multinormal distribution built from its means, standard deviations and correlations. The
 * constructor checks the input, builds and factors both variance-covariance matrices and seeds the
 * generator. drawNext then draws batches, computes their Rpp curves together and each intercept
 * and gradient, keeping realizations in order until one fails. commit moves the kept records into
 * the store. The calls must come in that order; RunSimulation makes all three at once.
 */
#include "core/stochastic/simulation.h"

#include <algorithm>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/windows1252.h"
#include "core/rock/interface_rules.h"
#include "core/rock/rpp_batch.h"
#include "core/stochastic/multinormal.h"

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
    // Covariance is correlation times both standard deviations: a Vp-Vs correlation of 0.5 with
    // st. devs. 100 and 50 gives C[2][1] = 0.5 * 50 * 100 = 2500.
    C[2][1] = layer.corrVpVs * S[2] * S[1];
    C[3][1] = layer.corrVpDen * S[3] * S[1];
    C[3][2] = layer.corrVsDen * S[3] * S[2];
    // Copies each lower entry to its mirror, so C is symmetric.
    for (int i = 2; i <= kProperties; ++i)
        for (int j = 1; j <= i - 1; ++j) C[j][i] = C[i][j];
}

const char* const kPropertyNames[kProperties] = {"Vp", "Vs", "density"};

std::string LayerName(bool upper) {
    return upper ? "upper" : "lower";
}

// StdDevField(true, 1) gives "Upper Vs st. dev.".
std::string StdDevField(bool upper, int property) {
    return std::string(upper ? "Upper " : "Lower ") + kPropertyNames[property] + " st. dev.";
}

// A standard deviation below 0 (or not a number) would flip the sign of the
// correlations it multiplies: refused, naming the field.
std::optional<std::string> NegativeStdDev(const LayerDistribution& layer, bool upper, char separator) {
    // Written as !(x >= 0) so that NaN, for which every comparison is false, is refused along with
    // negative values.
    for (int i = 0; i < kProperties; ++i)
        if (!(layer.stdDev[i] >= 0))
            return StdDevField(upper, i) + ": " + FormatGeneral(layer.stdDev[i], 15, separator) + " must be 0 or more";
    return std::nullopt;
}

// The first problem found is returned: the count, then the prefix (an Error from either check
// becomes the refusal text), then the upper layer, then the lower.
std::optional<std::string> CheckInput(const SimulationInput& input) {
    if (input.count <= 0)
        return "Nothing to simulate: the number of realizations is " + std::to_string(input.count) + ".";
    try { // the realizations' names go into the exported files
        EncodeWindows1252(input.prefix, "Curves name \"" + input.prefix + "\"");
        RequireRunPrefix(input.prefix); // its length: the realizations' names must open again
    } catch (const Error& refusal) {
        return std::string(refusal.what());
    }
    if (auto refusal = NegativeStdDev(input.upper, true, input.decimalSeparator)) return refusal;
    return NegativeStdDev(input.lower, false, input.decimalSeparator);
}

// Why the layer's variance-covariance matrix could not be factored: a zero
// standard deviation, or correlations that cannot belong together.
std::string NotPositiveDefiniteReason(const LayerDistribution& layer, bool upper, char separator) {
    // A zero standard deviation zeroes its diagonal entry and its whole row, so it is named first;
    // only when none is zero are the correlations blamed.
    for (int i = 0; i < kProperties; ++i)
        if (layer.stdDev[i] == 0)
            return LayerName(upper) + " layer: " + StdDevField(upper, i) +
                   " is 0, so the variance-covariance matrix is not positive definite; give it a value above 0.";
    auto number = [separator](double value) { return FormatGeneral(value, 15, separator); };
    return LayerName(upper) + " layer: the correlations (Vp-Vs " + number(layer.corrVpVs) + ", Vp-density " +
           number(layer.corrVpDen) + ", Vs-density " + number(layer.corrVsDen) +
           ") do not form a valid correlation matrix; the variance-covariance matrix is not positive definite.";
}

ElasticPair PairOf(const TVector& X1, const TVector& X2) {
    return {X1[1], X1[2], X1[3], X2[1], X2[2], X2[3]};
}

ReflAttr RealizationRecord(const SimulationInput& input, const std::string& name, const ElasticPair& means) {
    ReflAttr record; // standard deviations and correlations stay 0
    record.Name = name;
    record.Marker = input.marker;
    record.UpperTop = input.upperTop;
    record.LowerBase = input.lowerBase;
    record.DepthUnit = input.depthUnit;
    record.setMeans(means);
    return record;
}

} // namespace

SimulationRun::SimulationRun(const InterfaceStore& store, const SimulationInput& input, std::uint32_t seed)
    : input_(input) {
    result_.seed = seed;
    // Set before any check, so even a refused run reports where its records would begin.
    result_.firstIndex = store.InterfaceCount();
    result_.refusal = CheckInput(input);
    if (result_.refusal) return;
    // Comes after the refusal test, so a refused input never throws for lack of room.
    store.requireRoom(input.count);

    TVector M1 = AllocVector(kProperties), M2 = AllocVector(kProperties);
    TMatrix C1 = AllocMatrix(kProperties, kProperties), C2 = AllocMatrix(kProperties, kProperties);
    FillLayer(input.upper, M1, C1);
    FillLayer(input.lower, M2, C2);
    TMatrix L1 = AllocMatrix(kProperties, kProperties), L2 = AllocMatrix(kProperties, kProperties);
    // Upper layer first: when both matrices fail, only the upper one is reported. StatsStatus is
    // read right after each factoring.
    for (const bool upper : {true, false}) {
        CholeskyFactor(1, kProperties, upper ? C1 : C2, upper ? L1 : L2);
        if (StatsStatus == NotPositiveDefinite) {
            result_.notPositiveDefinite = true;
            result_.refusal =
                NotPositiveDefiniteReason(upper ? input.upper : input.lower, upper, input.decimalSeparator);
            return;
        }
    }
    means_ = {M1, M2};
    factors_ = {L1, L2};
    // Seeding only once both factors exist leaves the generator untouched by a refused run.
    SeedGenerator(seed);
    result_.rpp.reserve(input.count);
    result_.interceptGradient.reserve(input.count);
    records_.reserve(input.count);
}

bool SimulationRun::finished() const {
    return result_.refusal || result_.error || drawn() >= input_.count;
}

void SimulationRun::drawNext(int count) {
    if (finished() || count <= 0) return;
    // Never draws past the total: with 500 asked, 480 drawn and count 50, wanted is 20.
    const int wanted = std::min(count, input_.count - drawn());
    ElasticColumns layers;
    layers.reserve(static_cast<std::size_t>(wanted));
    TVector X1 = AllocVector(kProperties), X2 = AllocVector(kProperties);
    for (int n = 0; n < wanted; ++n) {
        // Upper before lower for every realization, so one seed always gives the same pairs.
        DrawMultiNormal(1, kProperties, means_[0], factors_[0], X1);
        DrawMultiNormal(1, kProperties, means_[1], factors_[1], X2);
        layers.push_back(PairOf(X1, X2));
    }
    // All the curves of the step at once; then, in order, everything that can
    // fail is checked before a realization is kept, so a failing one leaves
    // no trace and ends the run.
    const RppGrid grid = ZoeppritzRppGrid(layers);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const ElasticPair means = layers.at(i);
        // drawn() counts kept curves and grows within the loop: with prefix "Prob_" and 3 kept,
        // this one is "Prob_4".
        const std::string name = input_.prefix + std::to_string(drawn() + 1);
        double intercept = 0, gradient = 0;
        std::optional<std::string> failure;
        if (!grid.complete(i)) {
            failure = RppFailure(grid.reached[i], means);
        } else {
            try {
                InterceptGradient(means, intercept, gradient);
            } catch (const Error& e) {
                failure = e.what();
            }
        }
        // Returning here drops the rest of the batch; setting error makes finished() true, so no
        // later step draws.
        if (failure) {
            result_.error = "Realization " + name + ": " + *failure;
            return;
        }
        // The three pushes stay together so records_, rpp and interceptGradient keep one length;
        // drawn() reads rpp.
        records_.push_back(RealizationRecord(input_, name, means));
        result_.rpp.push_back(grid.curve(i));
        result_.interceptGradient.push_back({intercept, gradient});
    }
}

const SimulationResult& SimulationRun::commit(InterfaceStore& store) {
    // Checked again because the store may have changed since construction; firstIndex is re-read
    // for the same reason.
    store.requireRoom(static_cast<int>(records_.size()));
    result_.firstIndex = store.InterfaceCount();
    for (const ReflAttr& record : records_) store.append(record);
    // Cleared so a second commit adds nothing, while result_ keeps the curves.
    records_.clear();
    return result_;
}

SimulationResult RunSimulation(InterfaceStore& store, const SimulationInput& input, std::uint32_t seed) {
    SimulationRun run(store, input, seed);
    if (run.result().refusal) return run.result();
    // All realizations in one step.
    run.drawNext(input.count);
    return run.commit(store);
}

} // namespace brimel
