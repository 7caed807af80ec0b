#pragma once
// The values the interface dialogs hand to the commands, and the one place
// where their texts become numbers. Each reader checks every field before it
// returns, and its Error names the field or cell the way the dialogs always
// have, so a window only shows the message.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/stochastic/simulation.h"

namespace brimel {

// What "Interface Properties" OK writes into a record.
struct InterfaceEdit {
    std::string name;
    std::uint32_t colour = 0; // 0xRRGGBB
    int width = 1;
    ElasticPair means;
};

// The Interface Properties fields as typed. A mean cell whose text is still
// the one the dialog filled in keeps the stored value to every digit.
struct InterfaceEditTexts {
    std::string name;
    std::uint32_t colour = 0;
    int width = 1;
    // Upper Vp, Vs, Den, then lower Vp, Vs, Den.
    std::array<std::string, 6> means;
    std::array<std::string, 6> meansAsFilled;
};

// Names the mean cells in the order they are read: "Upper Vp" .. "Lower Den".
const std::array<const char*, 6>& MeanCellLabels();

// Checks the name and width, and reads each touched mean over `stored`.
// Throws Error "Upper Vs: ..." for a mean that is no number or not above 0.
InterfaceEdit ReadInterfaceEdit(const InterfaceEditTexts& texts, const ElasticPair& stored, char decimalSeparator);

// The "Create Probabilistic Models" fields as typed, with the geometry the
// Interface Properties window shows (none when there is no such window).
struct SimulationTexts {
    std::string count;
    // Per layer (upper, lower): Vp mean, Vp st.dev, Vs mean, Vs st.dev,
    // density mean, density st.dev.
    std::array<std::array<std::string, 6>, 2> values;
    // Per layer: Vp-Vs, Vp-density, Vs-density.
    std::array<std::array<std::string, 3>, 2> correlations;
    std::string prefix;
    struct Geometry {
        std::string upperTop, marker, lowerBase;
        LengthUnit unit = LengthUnit::Unknown; // of the interface the depths are shown for
    };
    std::optional<Geometry> geometry;
};

// Reads the count, the layers (means before deviations), the correlations
// and, for a run that draws anything, the depths; the first bad text throws.
SimulationInput ReadSimulationInput(const SimulationTexts& texts, char decimalSeparator);

// The "Seed" field of "Create Probabilistic Models": none for a blank text
// (a new seed each run); otherwise a whole number 0 .. 4294967295, refused
// as "Seed: ..." when it is not.
std::optional<std::uint32_t> ReadSimulationSeed(const std::string& text);

// The P field of the P10P50P90 window: throws "P: ..." for a text that is no
// number, and the level check's message for one outside 0 .. 100.
double ReadPercentileLevel(const std::string& text, char decimalSeparator);

// The levels of one "Calculate": those ticked (P10, P50, P90) and the P
// field's, ascending and each once. A blank P field adds none; no level at
// all is refused as "P: ...", as a P field that is no level is.
std::vector<double> ReadPercentileLevels(const std::vector<double>& ticked, const std::string& text,
                                         char decimalSeparator);

// The line under the P field, following what is typed: "P50: 50 % of the
// curves lie below"; the P10 example while the text is no level.
std::string PercentileConvention(const std::string& levelText, char decimalSeparator);

} // namespace brimel
