#include "core/stochastic/percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

struct Rank {
    std::size_t below = 0; // floor of the fractional rank
    double fraction = 0;   // its distance to the next rank
};

Rank RankOf(double level, std::size_t count) {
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

// Places the k-th smallest value at index k for every k of the ascending
// ranks in [rankFirst, rankLast), all lying in [first, last): the middle
// rank first, then each side on its own part, so that every selection runs
// on a part as small as possible.
void SelectRanks(double* base, double* first, double* last, const std::size_t* rankFirst, const std::size_t* rankLast) {
    if (rankFirst == rankLast) return;
    const std::size_t* middle = rankFirst + (rankLast - rankFirst) / 2;
    double* nth = base + *middle;
    std::nth_element(first, nth, last);
    SelectRanks(base, first, nth, rankFirst, middle);
    SelectRanks(base, nth + 1, last, middle + 1, rankLast);
}

// With every rank of `selected` in place, the value of rank k + 1 (k in
// `selected`) is the smallest value after k up to the next selected rank.
double NextRankValue(const std::vector<double>& values, const std::vector<std::size_t>& selected, std::size_t k) {
    if (k + 1 >= values.size()) return values[k];
    const auto next = std::upper_bound(selected.begin(), selected.end(), k);
    const std::size_t end = next == selected.end() ? values.size() : *next + 1;
    return *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(k + 1),
                             values.begin() + static_cast<std::ptrdiff_t>(end));
}

// The values of ranks k and k + 1 of one level (k + 1 = k at the last rank).
struct RankPair {
    double low = 0, high = 0;
};

// Exact for any input: selects the ranks in `values` (which is reordered).
std::vector<RankPair> RankPairsBySelection(std::vector<double>& values, const std::vector<std::size_t>& ranks) {
    std::vector<std::size_t> selected = ranks;
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    double* data = values.data();
    SelectRanks(data, data, data + values.size(), selected.data(), selected.data() + selected.size());
    std::vector<RankPair> pairs;
    for (std::size_t k : ranks) pairs.push_back({values[k], NextRankValue(values, selected, k)});
    return pairs;
}

// Below this many values a plain selection is as fast as sampling.
constexpr std::size_t kSamplingThreshold = 4096;
constexpr std::size_t kSampleSize = 2048;
// Half-width of each bracket in sample ranks: about 3.5 standard deviations
// of a sample quantile, so that a bracket seldom misses.
constexpr std::ptrdiff_t kBracketMargin = 80;

// For large inputs: a sorted sample of the values gives, around each rank, a
// bracket [lo, hi] that holds it; one pass counts the values below each
// bracket and keeps those inside (without branches on the data, which would
// mispredict about half the time), and only those few are selected. Nothing
// when a bracket missed its ranks (the caller then selects exactly).
std::optional<std::vector<RankPair>> RankPairsBySample(const std::vector<double>& values,
                                                       const std::vector<std::size_t>& ranks) {
    const std::size_t n = values.size(), targets = ranks.size();
    std::vector<double> sample(kSampleSize);
    for (std::size_t i = 0; i < kSampleSize; ++i) sample[i] = values[i * n / kSampleSize];
    std::sort(sample.begin(), sample.end());

    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<double> lo(targets), hi(targets);
    for (std::size_t j = 0; j < targets; ++j) {
        const auto at = static_cast<std::ptrdiff_t>(ranks[j] * kSampleSize / n);
        const std::ptrdiff_t first = at - kBracketMargin, last = at + 1 + kBracketMargin;
        lo[j] = first < 0 ? -kInfinity : sample[first];
        hi[j] = last >= static_cast<std::ptrdiff_t>(kSampleSize) ? kInfinity : sample[last];
    }
    const std::unique_ptr<double[]> scratch(new double[n * targets]);
    std::vector<std::size_t> below(targets, 0), inside(targets, 0);
    for (double x : values) {
        for (std::size_t j = 0; j < targets; ++j) {
            below[j] += x < lo[j];
            scratch[j * n + inside[j]] = x;
            inside[j] += (x >= lo[j]) & (x <= hi[j]);
        }
    }

    std::vector<RankPair> pairs;
    for (std::size_t j = 0; j < targets; ++j) {
        const std::size_t k = ranks[j];
        const std::size_t needed = k + 1 < n ? k + 2 : k + 1; // ranks k and k + 1 inside
        if (below[j] > k || below[j] + inside[j] < needed) return std::nullopt;
        double* first = scratch.get() + j * n;
        double* last = first + inside[j];
        double* nth = first + (k - below[j]);
        std::nth_element(first, nth, last);
        const double next = nth + 1 != last ? *std::min_element(nth + 1, last) : *nth;
        pairs.push_back({*nth, next});
    }
    return pairs;
}

void CheckLevelRange(double level) {
    if (!(level >= 0 && level <= 100))
        throw Error("Percentile: the level " + FormatGeneral(level, 15) + " is not between 0 and 100");
}

} // namespace

std::vector<double> Percentiles(std::vector<double>& values, const std::vector<double>& levels) {
    if (values.empty()) throw Error("Percentile: there are no values");
    std::vector<Rank> ranks;
    std::vector<std::size_t> below;
    for (double level : levels) {
        CheckLevelRange(level);
        ranks.push_back(RankOf(level, values.size()));
        below.push_back(ranks.back().below);
    }
    std::optional<std::vector<RankPair>> pairs;
    if (values.size() >= kSamplingThreshold) pairs = RankPairsBySample(values, below);
    if (!pairs) pairs = RankPairsBySelection(values, below);

    std::vector<double> result;
    result.reserve(ranks.size());
    for (std::size_t j = 0; j < ranks.size(); ++j)
        result.push_back(Interpolate((*pairs)[j].low, (*pairs)[j].high, ranks[j].fraction));
    return result;
}

double Percentile(std::vector<double> values, double level) {
    return Percentiles(values, {level}).front();
}

void InterfaceSamples::reserve(int interfaces) {
    rpp.reserve(interfaces);
    angles.reserve(interfaces);
    interceptGradient.reserve(interfaces);
}

void InterfaceSamples::add(const double* curve, int angleCount, double intercept, double gradient) {
    const int kept = std::max(0, std::min(angleCount, kAngleCount));
    RppCurve copy{};
    std::copy(curve, curve + kept, copy.begin());
    rpp.push_back(copy);
    angles.push_back(kept);
    interceptGradient.push_back({intercept, gradient});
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

namespace {

// Angles taken together when the curves are read into columns: one cache
// line of each curve per block, and only these columns in memory at a time.
constexpr int kAngleBlock = 8;

// The one routine behind both entry points. `angles` may be null: every
// curve then has all 46 angles.
std::vector<PercentileCurve> CurvesOf(const RppCurve* rpp, const int* angles,
                                      const std::array<double, 2>* interceptGradient, std::size_t count,
                                      const std::vector<double>& levels) {
    for (double level : levels) CheckPercentileLevel(level);
    if (count < 2)
        throw Error("A percentile needs at least 2 interfaces (there " +
                    std::string(count == 1 ? "is 1" : "are " + std::to_string(count)) + ")");
    std::vector<PercentileCurve> curves(levels.size());
    for (std::size_t j = 0; j < levels.size(); ++j) curves[j].level = levels[j];

    std::array<std::vector<double>, kAngleBlock> columns;
    for (auto& column : columns) column.reserve(count);
    for (int first = 0; first < kAngleCount; first += kAngleBlock) {
        const int last = std::min(kAngleCount, first + kAngleBlock);
        for (auto& column : columns) column.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const int end = angles ? std::min(last, angles[i]) : last;
            for (int a = first; a < end; ++a) columns[a - first].push_back(rpp[i][a]);
        }
        for (int a = first; a < last; ++a) {
            std::vector<double>& column = columns[a - first];
            if (column.size() < 2) continue;
            const std::vector<double> values = Percentiles(column, levels);
            for (std::size_t j = 0; j < levels.size(); ++j) curves[j].rpp[a] = values[j];
        }
    }
    for (int which = 0; which < 2; ++which) {
        std::vector<double>& column = columns[0];
        column.clear();
        for (std::size_t i = 0; i < count; ++i) column.push_back(interceptGradient[i][which]);
        const std::vector<double> values = Percentiles(column, levels);
        for (std::size_t j = 0; j < levels.size(); ++j)
            (which == 0 ? curves[j].intercept : curves[j].gradient) = values[j];
    }
    return curves;
}

} // namespace

std::vector<PercentileCurve> PercentileCurves(const InterfaceSamples& samples, const std::vector<double>& levels) {
    return CurvesOf(samples.rpp.data(), samples.angles.data(), samples.interceptGradient.data(), samples.rpp.size(),
                    levels);
}

std::vector<PercentileCurve> PercentileCurves(const std::vector<RppCurve>& rpp,
                                              const std::vector<std::array<double, 2>>& interceptGradient,
                                              const std::vector<double>& levels) {
    if (rpp.size() != interceptGradient.size())
        throw Error("Percentile: " + std::to_string(rpp.size()) + " Rpp curves but " +
                    std::to_string(interceptGradient.size()) + " intercept/gradient pairs");
    return CurvesOf(rpp.data(), nullptr, interceptGradient.data(), rpp.size(), levels);
}

} // namespace brimel
