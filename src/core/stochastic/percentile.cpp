#include "core/stochastic/percentile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/rock/rpp_batch.h"
#include "core/stochastic/bracket_pass.h"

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
    pairs.reserve(ranks.size());
    for (std::size_t k : ranks) pairs.push_back({values[k], NextRankValue(values, selected, k)});
    return pairs;
}

// Below this many values a plain selection is as fast as sampling.
constexpr std::size_t kSamplingThreshold = 4096;
constexpr std::size_t kSampleSize = 2048;
// Half-width of each bracket in sample ranks: about 3.5 standard deviations
// of a sample quantile, so that a bracket seldom misses.
constexpr std::ptrdiff_t kBracketMargin = 80;

// The values of ranks k and k + 1 from the `inside` values kept for a
// bracket with `below` values under it; nothing when the bracket missed.
std::optional<RankPair> RankPairOfKept(double* kept, std::size_t below, std::size_t inside, std::size_t k,
                                       std::size_t n) {
    const std::size_t needed = k + 1 < n ? k + 2 : k + 1; // ranks k and k + 1 inside
    if (below > k || below + inside < needed) return std::nullopt;
    double* last = kept + inside;
    double* nth = kept + (k - below);
    std::nth_element(kept, nth, last);
    const double next = nth + 1 != last ? *std::min_element(nth + 1, last) : *nth;
    return RankPair{*nth, next};
}

// Room for the values kept inside brackets, reused from one call to the
// next. Not zero-filled: only the few values inside are ever written.
class BracketScratch {
public:
    double* room(std::size_t size) {
        if (size > size_) {
            data_.reset(new double[size]);
            size_ = size;
        }
        return data_.get();
    }

private:
    std::unique_ptr<double[]> data_;
    std::size_t size_ = 0;
};

// Around each rank, a range of values that should hold ranks k and k + 1.
std::vector<ValueRange> BracketsFromSample(const double* values, std::size_t n, const std::vector<std::size_t>& ranks) {
    std::vector<double> sample(kSampleSize);
    for (std::size_t i = 0; i < kSampleSize; ++i) sample[i] = values[i * n / kSampleSize];
    std::sort(sample.begin(), sample.end());
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<ValueRange> brackets;
    brackets.reserve(ranks.size());
    for (std::size_t k : ranks) {
        const auto at = static_cast<std::ptrdiff_t>(k * kSampleSize / n);
        const std::ptrdiff_t first = at - kBracketMargin, last = at + 1 + kBracketMargin;
        const double lo = first < 0 ? -kInfinity : sample[first];
        const double hi = last >= static_cast<std::ptrdiff_t>(kSampleSize) ? kInfinity : sample[last];
        brackets.push_back({lo, hi});
    }
    return brackets;
}

// For large inputs: a sorted sample of the values gives, around each rank, a
// bracket that holds it, and each rank is found among the few values in its
// bracket. The values are only read, once per group of brackets. Nothing
// when a bracket missed its ranks (the caller then selects exactly).
std::optional<std::vector<RankPair>> RankPairsBySample(const double* values, std::size_t n,
                                                       const std::vector<std::size_t>& ranks, BracketScratch& scratch) {
    const std::vector<ValueRange> brackets = BracketsFromSample(values, n, ranks);
    double* room = scratch.room(kRangesPerPass * n);
    std::vector<RankPair> pairs;
    pairs.reserve(ranks.size());
    for (std::size_t first = 0; first < brackets.size(); first += kRangesPerPass) {
        const std::size_t count = std::min(kRangesPerPass, brackets.size() - first);
        std::array<std::size_t, kRangesPerPass> below{}, inside{};
        CountAndKeepInRanges(values, n, &brackets[first], count, room, below.data(), inside.data());
        for (std::size_t g = 0; g < count; ++g) {
            const std::optional<RankPair> pair = RankPairOfKept(room + g * n, below[g], inside[g], ranks[first + g], n);
            if (!pair) return std::nullopt;
            pairs.push_back(*pair);
        }
    }
    return pairs;
}

void CheckLevelRange(double level) {
    if (!(level >= 0 && level <= 100))
        throw Error("Percentile: the level " + FormatGeneral(level, 15) + " is not between 0 and 100");
}

// Each level's rank among `count` values (checking the levels).
std::vector<Rank> RanksOf(const std::vector<double>& levels, std::size_t count) {
    if (count == 0) throw Error("Percentile: there are no values");
    std::vector<Rank> ranks;
    for (double level : levels) {
        CheckLevelRange(level);
        ranks.push_back(RankOf(level, count));
    }
    return ranks;
}

std::vector<std::size_t> RanksBelow(const std::vector<Rank>& ranks) {
    std::vector<std::size_t> below;
    below.reserve(ranks.size());
    for (const Rank& rank : ranks) below.push_back(rank.below);
    return below;
}

std::vector<double> Interpolated(const std::vector<Rank>& ranks, const std::vector<RankPair>& pairs) {
    std::vector<double> result;
    result.reserve(ranks.size());
    for (std::size_t j = 0; j < ranks.size(); ++j)
        result.push_back(Interpolate(pairs[j].low, pairs[j].high, ranks[j].fraction));
    return result;
}

// Percentiles of values that stay as they are: those that sampling misses
// are selected on a copy made in `copy`.
std::vector<double> PercentilesKeepingOrder(const double* values, std::size_t n, const std::vector<double>& levels,
                                            std::vector<double>& copy, BracketScratch& scratch) {
    const std::vector<Rank> ranks = RanksOf(levels, n);
    const std::vector<std::size_t> below = RanksBelow(ranks);
    std::optional<std::vector<RankPair>> pairs;
    if (n >= kSamplingThreshold) pairs = RankPairsBySample(values, n, below, scratch);
    if (!pairs) {
        copy.assign(values, values + n);
        pairs = RankPairsBySelection(copy, below);
    }
    return Interpolated(ranks, *pairs);
}

} // namespace

std::vector<double> Percentiles(std::vector<double>& values, const std::vector<double>& levels) {
    const std::vector<Rank> ranks = RanksOf(levels, values.size());
    const std::vector<std::size_t> below = RanksBelow(ranks);
    std::optional<std::vector<RankPair>> pairs;
    BracketScratch scratch;
    if (values.size() >= kSamplingThreshold) pairs = RankPairsBySample(values.data(), values.size(), below, scratch);
    if (!pairs) pairs = RankPairsBySelection(values, below);
    return Interpolated(ranks, *pairs);
}

double Percentile(std::vector<double> values, double level) {
    return Percentiles(values, {level}).front();
}

void InterfaceSamples::reserve(int interfaces) {
    for (std::vector<double>& column : columns) column.reserve(interfaces);
    angles.reserve(interfaces);
    interceptGradient.reserve(interfaces);
}

void InterfaceSamples::add(const double* curve, int angleCount, double intercept, double gradient) {
    const int kept = std::max(0, std::min(angleCount, kAngleCount));
    for (int a = 0; a < kAngleCount; ++a) columns[a].push_back(a < kept ? curve[a] : 0.0);
    angles.push_back(kept);
    interceptGradient.push_back({intercept, gradient});
}

namespace {

std::vector<std::array<double, 2>> InterceptsAndGradients(const std::vector<ElasticPair>& interfaces) {
    std::vector<std::array<double, 2>> pairs(interfaces.size());
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        try {
            InterceptGradient(interfaces[i], pairs[i][0], pairs[i][1]);
        } catch (const Error& e) {
            throw Error("Interface " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return pairs;
}

} // namespace

InterfaceSamples SampleInterfaces(const std::vector<ElasticPair>& interfaces) {
    InterfaceSamples samples;
    samples.interceptGradient = InterceptsAndGradients(interfaces);
    const RppGrid grid = ZoeppritzRppGrid(ColumnsOf(interfaces));
    for (int a = 0; a < kAngleCount; ++a) {
        std::vector<double>& column = samples.columns[a];
        column.assign(grid.column(a), grid.column(a) + grid.count);
        // A curve ends at its first failing angle.
        for (std::size_t i = 0; i < grid.count; ++i)
            if (grid.reached[i] <= a) column[i] = 0;
    }
    samples.angles = grid.reached;
    return samples;
}

void CheckPercentileLevel(double level) {
    if (!(level > 0 && level < 100))
        throw Error("The percentile must be a number greater than 0 and less than 100 (it is " +
                    FormatGeneral(level, 15) + ")");
}

namespace {

// Levels first, then the number of interfaces.
std::vector<PercentileCurve> EmptyCurves(std::size_t count, const std::vector<double>& levels) {
    for (double level : levels) CheckPercentileLevel(level);
    if (count < 2)
        throw Error("A percentile needs at least 2 interfaces (there " +
                    std::string(count == 1 ? "is 1" : "are " + std::to_string(count)) + ")");
    std::vector<PercentileCurve> curves(levels.size());
    for (std::size_t j = 0; j < levels.size(); ++j) curves[j].level = levels[j];
    return curves;
}

// The percentiles of one angle's values (reordered), when there are at least 2.
void SetRppAt(int angle, std::vector<double>& column, const std::vector<double>& levels,
              std::vector<PercentileCurve>& curves) {
    if (column.size() < 2) return;
    const std::vector<double> values = Percentiles(column, levels);
    for (std::size_t j = 0; j < levels.size(); ++j) curves[j].rpp[angle] = values[j];
}

void SetInterceptGradient(const std::array<double, 2>* interceptGradient, std::size_t count,
                          const std::vector<double>& levels, std::vector<double>& column,
                          std::vector<PercentileCurve>& curves) {
    for (int which = 0; which < 2; ++which) {
        column.clear();
        for (std::size_t i = 0; i < count; ++i) column.push_back(interceptGradient[i][which]);
        const std::vector<double> values = Percentiles(column, levels);
        for (std::size_t j = 0; j < levels.size(); ++j)
            (which == 0 ? curves[j].intercept : curves[j].gradient) = values[j];
    }
}

// Angles taken together when whole curves are read into columns: one cache
// line of each curve per block, and only these columns in memory at a time.
constexpr int kAngleBlock = 8;

std::vector<PercentileCurve> CurvesOfWholeCurves(const std::vector<RppCurve>& rpp,
                                                 const std::vector<std::array<double, 2>>& interceptGradient,
                                                 const std::vector<double>& levels) {
    const std::size_t count = rpp.size();
    std::vector<PercentileCurve> curves = EmptyCurves(count, levels);
    std::array<std::vector<double>, kAngleBlock> columns;
    for (auto& column : columns) column.reserve(count);
    for (int first = 0; first < kAngleCount; first += kAngleBlock) {
        const int last = std::min(kAngleCount, first + kAngleBlock);
        for (auto& column : columns) column.clear();
        for (std::size_t i = 0; i < count; ++i)
            for (int a = first; a < last; ++a) columns[a - first].push_back(rpp[i][a]);
        for (int a = first; a < last; ++a) SetRppAt(a, columns[a - first], levels, curves);
    }
    SetInterceptGradient(interceptGradient.data(), count, levels, columns[0], curves);
    return curves;
}

// Each angle's column holds the values of the interfaces that reach it:
// read in place when every curve is whole, else gathered first.
std::vector<PercentileCurve> CurvesOfSamples(const InterfaceSamples& samples, const std::vector<double>& levels) {
    const std::size_t count = samples.angles.size();
    std::vector<PercentileCurve> curves = EmptyCurves(count, levels);
    const bool allWhole =
        std::all_of(samples.angles.begin(), samples.angles.end(), [](int angles) { return angles == kAngleCount; });
    std::vector<double> column;
    column.reserve(count);
    BracketScratch scratch;
    for (int a = 0; a < kAngleCount; ++a) {
        const std::vector<double>& values = samples.columns[a];
        if (allWhole) {
            const std::vector<double> result =
                PercentilesKeepingOrder(values.data(), values.size(), levels, column, scratch);
            for (std::size_t j = 0; j < levels.size(); ++j) curves[j].rpp[a] = result[j];
            continue;
        }
        column.clear();
        for (std::size_t i = 0; i < count; ++i)
            if (samples.angles[i] > a) column.push_back(values[i]);
        SetRppAt(a, column, levels, curves);
    }
    SetInterceptGradient(samples.interceptGradient.data(), count, levels, column, curves);
    return curves;
}

} // namespace

std::vector<PercentileCurve> PercentileCurves(const InterfaceSamples& samples, const std::vector<double>& levels) {
    return CurvesOfSamples(samples, levels);
}

std::vector<PercentileCurve> PercentileCurves(const std::vector<RppCurve>& rpp,
                                              const std::vector<std::array<double, 2>>& interceptGradient,
                                              const std::vector<double>& levels) {
    if (rpp.size() != interceptGradient.size())
        throw Error("Percentile: " + std::to_string(rpp.size()) + " Rpp curves but " +
                    std::to_string(interceptGradient.size()) + " intercept/gradient pairs");
    return CurvesOfWholeCurves(rpp, interceptGradient, levels);
}

} // namespace brimel
