/*
 * Computes linearly interpolated percentiles by partial selection instead of a full sort, and
 * applies them to interface samples. SampleInterfaces gathers each interface's Rpp per angle, its
 * intercept and its gradient. PercentileCurves then takes the requested levels over each of those
 * columns. Percentiles first collects every rank that any level needs, selects them in one
 * ascending pass with nth_element, and then interpolates each level from its two neighbouring
 * ranks.
 */
#include "percentile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "error.h"
#include "format.h"

namespace brimel {

namespace {

struct Rank {
    std::size_t below = 0; // floor of the fractional rank
    double fraction = 0;   // its distance to the next rank
};

Rank RankOf(double level, std::size_t count) {
    // Example: level 25 over 5 values gives h = 0.25 × 4 = 1, so below = 1 and fraction = 0. Level
    // 50 over 4 values gives h = 1.5, so below = 1 and fraction = 0.5.
    const double h = (level / 100) * static_cast<double>(count - 1);
    Rank rank;
    rank.below = std::min(static_cast<std::size_t>(std::floor(h)), count - 1);
    rank.fraction = h - static_cast<double>(rank.below);
    return rank;
}

// a + (b - a) t, taken from the nearer end so that t = 1 gives b exactly.
double Interpolate(double a, double b, double t) {
    const double difference = b - a;
    return t >= 0.5 ? b - difference * (1 - t) : a + difference * t;
}

// Places the k-th smallest value at index k for every k of `ranks`
// (ascending); each selection runs only on the part right of the previous one.
void SelectRanks(std::vector<double>& values, const std::vector<std::size_t>& ranks) {
    auto from = values.begin();
    for (std::size_t k : ranks) {
        const auto nth = values.begin() + static_cast<std::ptrdiff_t>(k);
        if (nth < from) continue;
        // After nth_element every value right of nth is at least as large, so the next, larger
        // rank can be selected within nth+1 .. end alone.
        std::nth_element(from, nth, values.end());
        from = nth + 1;
    }
}

void CheckLevelRange(double level) {
    if (!(level >= 0 && level <= 100))
        throw Error("Percentile: the level " + FormatGeneral(level, 15) + " is not between 0 and 100");
}

} // namespace

std::vector<double> Percentiles(std::vector<double>& values, const std::vector<double>& levels) {
    if (values.empty()) throw Error("Percentile: there are no values");
    std::vector<Rank> ranks;
    std::vector<std::size_t> needed;
    for (double level : levels) {
        CheckLevelRange(level);
        const Rank rank = RankOf(level, values.size());
        ranks.push_back(rank);
        needed.push_back(rank.below);
        // The upper neighbour is needed for interpolation unless below is already the last rank.
        if (rank.below + 1 < values.size()) needed.push_back(rank.below + 1);
    }
    // Sorting and removing duplicates gives SelectRanks the ascending, distinct ranks it expects.
    // Two levels that share a rank select it only once.
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    SelectRanks(values, needed);

    std::vector<double> result;
    result.reserve(ranks.size());
    for (const Rank& rank : ranks) {
        const double low = values[rank.below];
        // At the last rank there is no upper neighbour, and the fraction there is 0 because the
        // level is at most 100.
        const double high = rank.below + 1 < values.size() ? values[rank.below + 1] : low;
        result.push_back(Interpolate(low, high, rank.fraction));
    }
    return result;
}

double Percentile(std::vector<double> values, double level) { return Percentiles(values, {level}).front(); }

void InterfaceSamples::reserve(int interfaces) {
    for (auto& column : rppByAngle) column.reserve(interfaces);
    intercept.reserve(interfaces);
    gradient.reserve(interfaces);
}

void InterfaceSamples::add(const double* rpp, int angles, double interceptValue, double gradientValue) {
    // Angles past the curve's end are not pushed, so each angle's column holds only the interfaces
    // whose curve reached it, and columns can differ in length.
    for (int angle = 0; angle < std::min(angles, kAngleCount); ++angle) rppByAngle[angle].push_back(rpp[angle]);
    intercept.push_back(interceptValue);
    gradient.push_back(gradientValue);
    ++count;
}

InterfaceSamples SampleInterfaces(const std::vector<ElasticPair>& interfaces) {
    InterfaceSamples samples;
    samples.reserve(static_cast<int>(interfaces.size()));
    RppCurve curve{};
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        double intercept = 0, gradient = 0;
        try {
            InterceptGradient(interfaces[i], intercept, gradient);
        } catch (const Error& e) {
            throw Error("Interface " + std::to_string(i + 1) + ": " + e.what());
        }
        // curve is reused across interfaces. Only its first `angles` entries, the ones computed
        // for this interface, are passed to add.
        int angles = 0;
        try {
            for (; angles < kAngleCount; ++angles) curve[angles] = ZoeppritzRpp(angles, interfaces[i]);
        } catch (const Error&) {
            // The curve ends at its first failing angle.
        }
        samples.add(curve.data(), angles, intercept, gradient);
    }
    return samples;
}

void CheckPercentileLevel(double level) {
    if (!(level > 0 && level < 100))
        throw Error("The percentile must be a number greater than 0 and less than 100 (it is " +
                    FormatGeneral(level, 15) + ")");
}

std::vector<PercentileCurve> PercentileCurves(InterfaceSamples& samples, const std::vector<double>& levels) {
    for (double level : levels) CheckPercentileLevel(level);
    if (samples.count < 2)
        throw Error("A percentile needs at least 2 interfaces (there " +
                    std::string(samples.count == 1 ? "is 1" : "are " + std::to_string(samples.count)) + ")");
    std::vector<PercentileCurve> curves(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) curves[i].level = levels[i];

    for (int angle = 0; angle < kAngleCount; ++angle) {
        std::vector<double>& column = samples.rppByAngle[angle];
        // An angle reached by fewer than 2 interfaces leaves its rpp empty for every level.
        if (column.size() < 2) continue;
        const std::vector<double> values = Percentiles(column, levels);
        for (std::size_t i = 0; i < levels.size(); ++i) curves[i].rpp[angle] = values[i];
    }
    // Each add pushes one intercept and one gradient, so these columns hold every interface. Each
    // column is ranked on its own, so one curve's intercept and gradient may come from different
    // interfaces.
    const std::vector<double> intercepts = Percentiles(samples.intercept, levels);
    const std::vector<double> gradients = Percentiles(samples.gradient, levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        curves[i].intercept = intercepts[i];
        curves[i].gradient = gradients[i];
    }
    return curves;
}

} // namespace brimel
