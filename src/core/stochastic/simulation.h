#pragma once
// Monte-Carlo realizations of a two-layer interface model.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rock/interface_store.h"
#include "core/stochastic/multinormal.h"

namespace brimel {

struct LayerDistribution {
    std::array<double, 3> mean{}; // Vp, Vs, density
    std::array<double, 3> stdDev{};
    double corrVpVs = 0, corrVpDen = 0, corrVsDen = 0;
};

struct SimulationInput {
    LayerDistribution upper, lower;
    int count = 500;
    std::string prefix = "Prob_";
    double marker = 0, upperTop = 0, lowerBase = 0;
    LengthUnit depthUnit = LengthUnit::Unknown; // of the three depths
    char decimalSeparator = '.';                // for numbers quoted in a refusal
};

struct SimulationResult {
    bool notPositiveDefinite = false; // nothing drawn, nothing added
    // Why nothing was drawn or added (no realization, a negative standard
    // deviation, a matrix that is not positive definite); the input can be mended.
    std::optional<std::string> refusal;
    std::uint32_t seed = 0;
    int firstIndex = 0;                                   // record index of the first realization
    std::vector<RppCurve> rpp;                            // one per kept realization, in order
    std::vector<std::array<double, 2>> interceptGradient; // (intercept, gradient)
    std::optional<std::string> error;                     // set when a realization failed; the ones before it are kept
    int added() const { return static_cast<int>(rpp.size()); }
};

inline const char* kSimulationDoneMessage = "Simulation was succesfull!";

// Checks the input (a refusal names the field or layer) and the room (throws
// Error naming how many still fit), factors both covariance matrices, seeds
// the generator with `seed` and appends one record per realization named
// prefix + k, with standard deviations and correlations 0.
SimulationResult RunSimulation(InterfaceStore& store, const SimulationInput& input, std::uint32_t seed);

// The same run in steps, so that a window can show its progress and stop it:
// nothing reaches the store before commit, so a run left uncommitted leaves
// the interfaces as they were. The generator is seeded at construction; no
// other draw may come between the steps.
class SimulationRun {
public:
    // Checks the input (refusal) and the room (throws Error), factors the matrices.
    SimulationRun(const InterfaceStore& store, const SimulationInput& input, std::uint32_t seed);

    // Refused, every realization drawn, or stopped at a failing one.
    bool finished() const;
    int drawn() const { return static_cast<int>(result_.rpp.size()); }
    int total() const { return input_.count; }
    // Draws up to `count` more realizations.
    void drawNext(int count);
    // Appends the kept realizations to `store` (throws Error, adding nothing,
    // when they no longer fit) and returns the result with their first index.
    const SimulationResult& commit(InterfaceStore& store);
    const SimulationResult& result() const { return result_; }
    const SimulationInput& input() const { return input_; }

private:
    SimulationInput input_;
    SimulationResult result_;
    std::array<TVector, 2> means_;   // upper, lower; indices 1 .. 3
    std::array<TMatrix, 2> factors_; // Cholesky factors
    std::vector<ReflAttr> records_;  // drawn, not yet committed
};

} // namespace brimel
