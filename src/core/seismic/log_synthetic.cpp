/*
 * Builds the synthetic angle gather of a window of well log. SamplesIn keeps the window's samples
 * that have all three curves and notes each run of missing ones. TwoWayTimes turns the kept depths
 * into two-way times, and AtTimes resamples Vp, Vs and density onto a grid every wavelet.dt.
 * Boundaries pairs neighbouring grid samples. For each angle, ZoeppritzRppBatch gives a
 * reflectivity series, which ConvolveSame spreads with the wavelet. Size and work are checked
 * before the grid is allocated.
 */
#include "core/seismic/log_synthetic.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/rock/rpp_batch.h"
#include "core/seismic/convolution.h"
#include "core/seismic/seismic_limits.h"

namespace brimel {

namespace {

std::string Depth(double z) {
    return FormatGeneral(z, 8);
}

// NaN never equals itself, so with the default NaN missing value it is the isfinite test that
// catches NaN samples.
bool Missing(double value, double missing) {
    return !std::isfinite(value) || value == missing;
}

// The samples of the window with all three curves present, and the notes of
// the runs of samples where one is missing.
struct WindowSamples {
    std::vector<double> depth, vp, vs, den;
    std::vector<std::string> notes;
};

std::string MissingCurves(const bool which[3]) {
    static const char* const names[3] = {"Vp", "Vs", "density"};
    std::string text;
    for (int c = 0; c < 3; ++c)
        if (which[c]) text += (text.empty() ? "" : ", ") + std::string(names[c]);
    return text;
}

// Gathers consecutive missing samples into one run: from_ is the first depth added since the last
// close, to_ the latest, and which_ the union of the curves missing anywhere in the run.
class MissingRuns {
public:
    void add(double depth, const bool which[3]) {
        if (!open_) from_ = depth;
        open_ = true;
        to_ = depth;
        for (int c = 0; c < 3; ++c) which_[c] = which_[c] || which[c];
    }
    // Closes the run at a valid sample; `bridged` when valid samples lie on both sides.
    void close(bool bridged, std::vector<std::string>& notes) {
        // With no run open, close adds nothing, so it can be called at every valid sample.
        if (!open_) return;
        notes.push_back(MissingCurves(which_) + " missing from " + Depth(from_) + " to " + Depth(to_) +
                        (bridged ? ": bridged by interpolation in time"
                                 : ": at the window's edge, the nearest valid sample is held"));
        open_ = false;
        for (bool& w : which_) w = false;
    }

private:
    bool open_ = false;
    double from_ = 0, to_ = 0;
    bool which_[3] = {false, false, false};
};

WindowSamples SamplesIn(const ElasticLog& log, double top, double base) {
    if (log.vp.size() != log.depth.size() || log.vs.size() != log.depth.size() || log.den.size() != log.depth.size())
        throw Error("Synthetic: the Vp, Vs and density curves do not have one value per depth");
    WindowSamples window;
    MissingRuns runs;
    for (std::size_t i = 0; i < log.depth.size(); ++i) {
        const double z = log.depth[i];
        // Written as a negation so that a NaN depth, which fails both comparisons, is skipped too.
        if (!(z >= top && z <= base)) continue;
        const bool which[3] = {Missing(log.vp[i], log.missing), Missing(log.vs[i], log.missing),
                               Missing(log.den[i], log.missing)};
        if (which[0] || which[1] || which[2]) {
            runs.add(z, which);
            continue;
        }
        // The run counts as bridged only when a valid sample was kept before it; the current
        // sample is the valid one after it.
        runs.close(!window.depth.empty(), window.notes);
        window.depth.push_back(z);
        window.vp.push_back(log.vp[i]);
        window.vs.push_back(log.vs[i]);
        window.den.push_back(log.den[i]);
    }
    // A run still open at the end has no valid sample after it, so it is noted as at the edge; a
    // run before the first valid sample was already closed with bridged false above.
    runs.close(false, window.notes);
    // Two samples are the fewest that give a boundary between them.
    if (window.depth.size() < 2)
        throw Error("Synthetic: the window from " + Depth(top) + " to " + Depth(base) + " holds " +
                    std::to_string(window.depth.size()) + " samples with Vp, Vs and density; at least 2 are needed");
    return window;
}

// One curve at the grid's times, linear in time, the edge values held.
std::vector<double> AtTimes(const std::vector<double>& sampleTimes, const std::vector<double>& values,
                            const std::vector<double>& times) {
    std::vector<double> out(times.size());
    std::size_t above = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double t = times[k];
        while (above < sampleTimes.size() && sampleTimes[above] <= t) ++above;
        if (above == 0) {
            out[k] = values.front();
        } else if (above == sampleTimes.size()) {
            out[k] = values.back();
        } else {
            const std::size_t below = above - 1;
            // Sample times strictly increase, so the divisor is positive. Example: sample times
            // 0.010 and 0.014 s with t = 0.011 s give a fraction of 0.25.
            const double fraction = (t - sampleTimes[below]) / (sampleTimes[above] - sampleTimes[below]);
            out[k] = values[below] + fraction * (values[above] - values[below]);
        }
    }
    return out;
}

// The boundary k is between grid samples k and k + 1.
ElasticColumns Boundaries(const std::vector<double>& vp, const std::vector<double>& vs,
                          const std::vector<double>& den) {
    ElasticColumns columns;
    // n grid values give n - 1 boundaries, and none for a single value; boundary k takes its upper
    // layer from sample k and its lower layer from sample k + 1.
    columns.VpUpper.assign(vp.begin(), vp.end() - 1);
    columns.VsUpper.assign(vs.begin(), vs.end() - 1);
    columns.DenUpper.assign(den.begin(), den.end() - 1);
    columns.VpLower.assign(vp.begin() + 1, vp.end());
    columns.VsLower.assign(vs.begin() + 1, vs.end());
    columns.DenLower.assign(den.begin() + 1, den.end());
    return columns;
}

std::string LeftOutNote(int count, int firstAngle, int lastAngle) {
    return std::to_string(count) + " reflection coefficient" + (count == 1 ? "" : "s") +
           " past a critical angle left out (at " + std::to_string(firstAngle) +
           (lastAngle != firstAngle ? " to " + std::to_string(lastAngle) : std::string()) + " degrees)";
}

} // namespace

LogSynthetic LogSyntheticGather(const ElasticLog& log, double top, double base, const Wavelet& wavelet,
                                const std::vector<int>& angles) {
    CheckSampleInterval(wavelet.dt);
    if (!(top < base) || !std::isfinite(top) || !std::isfinite(base))
        throw Error("Synthetic: the window's top " + Depth(top) + " must lie above its base " + Depth(base));
    const WindowSamples window = SamplesIn(log, top, base);

    LogSynthetic result;
    result.timeDepth = TwoWayTimes(window.depth, window.vp, top);
    // end is the two-way time of the base; below the last kept sample it extends with that
    // sample's Vp.
    const double end = TimeAtDepth(result.timeDepth, base);
    // The 1e-9 keeps the last sample when end falls a rounding error short of a whole number of
    // steps. Example: end 0.3 s at dt 0.001 s gives 300 steps and 301 times.
    const double steps = std::floor(end / wavelet.dt + 1e-9);
    // Checked before the size tests, so a NaN or infinite end is named as a time rather than as a
    // sample count.
    if (!std::isfinite(steps) || steps < 0)
        throw Error("Synthetic: the window's two-way time " + FormatGeneral(end, 6) + " s is not a finite number");
    const double traces = static_cast<double>(angles.size());
    // Both checks take the counts in double before any vector of that size is made.
    CheckGatherSize(traces, steps + 1);
    CheckConvolutionWork(steps + 1, static_cast<double>(wavelet.size()), traces);
    Gather& gather = result.gather;
    gather.angles = angles;
    gather.notes = window.notes;
    // Each time is k times dt rather than a running sum, so no rounding accumulates along the
    // grid.
    for (std::size_t k = 0; k <= static_cast<std::size_t>(steps); ++k)
        gather.times.push_back(static_cast<double>(k) * wavelet.dt);

    const std::vector<double>& sampleTimes = result.timeDepth.time;
    const std::vector<double> depth = AtTimes(sampleTimes, window.depth, gather.times);
    const ElasticColumns boundaries =
        Boundaries(AtTimes(sampleTimes, window.vp, gather.times), AtTimes(sampleTimes, window.vs, gather.times),
                   AtTimes(sampleTimes, window.den, gather.times));
    const std::size_t count = boundaries.size();
    std::vector<double> rpp(count);
    std::vector<std::uint8_t> failed(count);
    int firstLeftOut = -1, lastLeftOut = -1;
    for (int angle : angles) {
        // Fills rpp and failed for every boundary at this angle; the same two buffers are reused
        // for every angle.
        ZoeppritzRppBatch(angle, boundaries, rpp.data(), failed.data());
        std::vector<double> reflectivity(gather.times.size(), 0.0);
        for (std::size_t k = 0; k < count; ++k) {
            if (!failed[k]) {
                // Boundary k lies between grid samples k and k + 1 and is placed at k + 1.
                // reflectivity[0] therefore stays zero, and the series keeps the grid's length.
                reflectivity[k + 1] = rpp[k];
                continue;
            }
            const ElasticPair layers = boundaries.at(k);
            // A failed coefficient is only excused when the single-pair test calls it past
            // critical; any other failure throws, naming the depth halfway between the two grid
            // samples.
            if (!PastCriticalAngle(angle, layers))
                throw Error("Synthetic, at depth " + Depth(0.5 * (depth[k] + depth[k + 1])) + ": " +
                            RppFailure(angle, layers));
            // A left-out coefficient stays zero in the series. leftOut counts over all angles, and
            // the note's first and last are the first and last angles, in the order given, that
            // had any left out.
            ++result.leftOut;
            if (firstLeftOut < 0) firstLeftOut = angle;
            lastLeftOut = angle;
        }
        gather.traces.push_back(ConvolveSame(reflectivity, wavelet.amplitudes));
    }
    if (result.leftOut > 0) gather.notes.push_back(LeftOutNote(result.leftOut, firstLeftOut, lastLeftOut));
    return result;
}

} // namespace brimel
