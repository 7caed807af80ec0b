/*
 * Turns the texts of the interface and probabilistic dialogs into checked values, and each reader
 * throws an Error naming the cell or field at the first bad text. ReadInterfaceEdit starts from
 * the stored means and parses only the cells the user changed. ReadSimulationInput reads the
 * count, then the layers, then the correlations, and reads the depths only when a run will draw
 * anything. The seed and percentile readers trim blanks, refuse bad text with a "Seed:" or "P:"
 * prefix, and the convention line falls back to the P10 example while the field holds no level.
 */
#include "core/forms/dialog_values.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/rock/interface_rules.h"
#include "core/stochastic/percentile.h"

namespace brimel {

namespace {

// Members in the same order as MeanCellLabels and InterfaceEditTexts::means, so one index links a
// cell, its label and its field.
constexpr std::array<double ElasticPair::*, 6> kMeanFields = {
    &ElasticPair::VpUpper, &ElasticPair::VsUpper, &ElasticPair::DenUpper,
    &ElasticPair::VpLower, &ElasticPair::VsLower, &ElasticPair::DenLower,
};

// Means first, then standard deviations, as the run reads them.
LayerDistribution ReadLayer(const std::array<std::string, 6>& texts, char separator) {
    LayerDistribution layer;
    // Each layer's texts alternate mean and deviation per property, so index 2i is a mean and 2i+1
    // its deviation; e.g. Vs mean is at index 2 and its deviation at 3.
    for (std::size_t i = 0; i < 3; ++i) layer.mean[i] = ParseFloat(texts[2 * i], separator);
    for (std::size_t i = 0; i < 3; ++i) layer.stdDev[i] = ParseFloat(texts[2 * i + 1], separator);
    return layer;
}

void ReadCorrelations(const std::array<std::string, 3>& texts, char separator, LayerDistribution& layer) {
    layer.corrVpVs = ParseFloat(texts[0], separator);
    layer.corrVpDen = ParseFloat(texts[1], separator);
    layer.corrVsDen = ParseFloat(texts[2], separator);
}

// Velocities and densities of rock are above zero; anything else would only
// come back later as a puzzling reflectivity failure.
double PositiveMean(double value, std::size_t cell) {
    // The negated comparison also rejects NaN, and isfinite rejects infinity.
    if (!(value > 0) || !std::isfinite(value)) {
        // Cells 2 and 5 are the upper and lower densities; every other cell is a velocity.
        const bool density = cell % 3 == 2;
        throw Error(std::string(density ? "a density" : "a velocity") + " must be above 0 (it is " +
                    FormatGeneral(value, 15) + ")");
    }
    return value;
}

} // namespace

const std::array<const char*, 6>& MeanCellLabels() {
    static const std::array<const char*, 6> labels = {"Upper Vp", "Upper Vs", "Upper Den",
                                                      "Lower Vp", "Lower Vs", "Lower Den"};
    return labels;
}

InterfaceEdit ReadInterfaceEdit(const InterfaceEditTexts& texts, const ElasticPair& stored, char decimalSeparator) {
    // Name and width are checked first, so their errors come before any mean's.
    RequireInterfaceName(texts.name);
    RequireLineWidth(texts.width);
    // The colour is masked to its low 24 bits, and the means start as the stored pair.
    InterfaceEdit edit{texts.name, texts.colour & 0xffffffu, texts.width, stored};
    for (std::size_t i = 0; i < kMeanFields.size(); ++i) {
        // A cell that still holds the dialog's filled-in text is skipped, so a stored value that
        // the shown text rounds is not replaced by the rounded one.
        if (texts.means[i] == texts.meansAsFilled[i]) continue; // untouched: keep every digit
        try {
            edit.means.*kMeanFields[i] = PositiveMean(ParseFloat(texts.means[i], decimalSeparator), i);
        } catch (const Error& error) {
            // Prefixes the cell's label, e.g. "Upper Vs: a velocity must be above 0 (it is -1)".
            throw Error(std::string(MeanCellLabels()[i]) + ": " + error.what());
        }
    }
    return edit;
}

SimulationInput ReadSimulationInput(const SimulationTexts& texts, char decimalSeparator) {
    SimulationInput input;
    // Parsed first, so a bad count throws before any layer text is read.
    input.count = ParseInteger(texts.count);
    input.upper = ReadLayer(texts.values[0], decimalSeparator);
    input.lower = ReadLayer(texts.values[1], decimalSeparator);
    ReadCorrelations(texts.correlations[0], decimalSeparator, input.upper);
    ReadCorrelations(texts.correlations[1], decimalSeparator, input.lower);
    input.prefix = texts.prefix;
    input.decimalSeparator = decimalSeparator;
    // With a zero or negative count, or no geometry, the depth fields keep SimulationInput's
    // defaults.
    if (input.count > 0 && texts.geometry) {
        input.marker = ParseFloat(texts.geometry->marker, decimalSeparator);
        input.upperTop = ParseFloat(texts.geometry->upperTop, decimalSeparator);
        input.lowerBase = ParseFloat(texts.geometry->lowerBase, decimalSeparator);
        input.depthUnit = texts.geometry->unit;
    }
    return input;
}

std::optional<std::uint32_t> ReadSimulationSeed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    // Trims spaces and tabs at both ends; inner blanks stay and then fail the digit check.
    const std::string trimmed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    unsigned long long seed = 0;
    // More than 10 characters can't be a 32-bit value, and the 10-digit limit keeps the sum within
    // unsigned long long. Accumulation stops at the first non-digit.
    bool digits = trimmed.size() <= 10;
    for (char c : trimmed) {
        if (c < '0' || c > '9') digits = false;
        if (digits) seed = seed * 10 + static_cast<unsigned>(c - '0');
    }
    // E.g. "4294967296" has 10 digits but exceeds 0xffffffff and is refused.
    if (!digits || seed > 0xffffffffULL)
        throw Error("Seed: \"" + text + "\" is not a whole number from 0 to 4294967295");
    return static_cast<std::uint32_t>(seed);
}

double ReadPercentileLevel(const std::string& text, char decimalSeparator) {
    double level = 0;
    try {
        level = ParseFloat(text, decimalSeparator);
    } catch (const Error& e) {
        throw Error(std::string("P: ") + e.what());
    }
    // Range check after parsing, with its own message rather than a "P:" one.
    CheckPercentileLevel(level);
    return level;
}

std::vector<double> ReadPercentileLevels(const std::vector<double>& ticked, const std::string& text,
                                         char decimalSeparator) {
    std::vector<double> levels;
    for (double level : ticked) {
        // Ticked levels pass the same check as a typed one.
        CheckPercentileLevel(level);
        levels.push_back(level);
    }
    // A field holding only blanks adds no level instead of failing to parse.
    if (text.find_first_not_of(" \t") != std::string::npos)
        levels.push_back(ReadPercentileLevel(text, decimalSeparator));
    if (levels.empty()) throw Error("P: tick a level or type one");
    std::sort(levels.begin(), levels.end());
    // Sorting first lets unique drop exact repeats; e.g. ticked {10, 50} with "10" typed gives
    // {10, 50}.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

std::string PercentileConvention(const std::string& levelText, char decimalSeparator) {
    std::string level = "10";
    try {
        // Six significant digits with the user's separator, so "50" gives "P50: 50 % of the curves
        // lie below".
        level = FormatGeneral(ReadPercentileLevel(levelText, decimalSeparator), 6, decimalSeparator);
    } catch (const Error&) {
        // half-typed: the example stays
    }
    return "P" + level + ": " + level + " % of the curves lie below";
}

} // namespace brimel
