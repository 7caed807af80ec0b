#pragma once
// Monte-Carlo realizations of a two-layer interface model.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interface_store.h"

namespace brimel {

struct LayerDistribution {
    std::array<double, 3> mean{};  // Vp, Vs, density
    std::array<double, 3> stdDev{};
    double corrVpVs = 0, corrVpDen = 0, corrVsDen = 0;
};

struct SimulationInput {
    LayerDistribution upper, lower;
    int count = 500;
    std::string prefix = "Prob_";
    double marker = 0, upperTop = 0, lowerBase = 0;
    char decimalSeparator = '.'; // for numbers quoted in a refusal
};

struct SimulationResult {
    bool notPositiveDefinite = false; // nothing drawn, nothing added
    // Why nothing was drawn or added (no realization, a negative standard
    // deviation, a matrix that is not positive definite); the input can be mended.
    std::optional<std::string> refusal;
    std::uint32_t seed = 0;
    int firstIndex = 0;               // record index of the first realization
    std::vector<RppCurve> rpp;        // one per kept realization, in order
    std::vector<std::array<double, 2>> interceptGradient; // (intercept, gradient)
    std::optional<std::string> error; // set when a realization failed; the ones before it are kept
    int added() const { return static_cast<int>(rpp.size()); }
};

inline const char* kSimulationDoneMessage = "Simulation was succesfull!";

// Checks the input (a refusal names the field or layer) and the room (throws
// Error naming how many still fit), factors both covariance matrices, seeds
// the generator with `seed` and appends one record per realization named
// prefix + k, with standard deviations and correlations 0.
SimulationResult RunSimulation(InterfaceStore& store, const SimulationInput& input, std::uint32_t seed);

} // namespace brimel
