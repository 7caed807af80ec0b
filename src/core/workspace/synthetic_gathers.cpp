/*
 * Builds the Synthetic page's gathers and tuning wedge from the workspace each time they are asked
 * for. ComputeSyntheticGathers sets a depth window around the current picks and builds the in-situ
 * log gather. It then builds the blocked gather on that gather's times and marker time, and, when
 * substituted curves are found, a third log gather from them. Each case catches its own Error and
 * keeps the message, so the other cases stand. The gain functions collect every trace drawn, so
 * that one gain is shared.
 */
#include "core/workspace/synthetic_gathers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/base/error.h"
#include "core/forms/trace_gain.h"
#include "core/seismic/log_synthetic.h"
#include "core/wells/curve_names.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// LogCurves[0] serves as the depth column, and ChosenCurve holds the indices of the Vp, Vs and
// density curves, in that order.
ElasticLog ChosenLog(const Workspace& ws) {
    return {ws.LogCurves[0], ws.LogCurves[ws.ChosenCurve[0]], ws.LogCurves[ws.ChosenCurve[1]],
            ws.LogCurves[ws.ChosenCurve[2]], Workspace::NullValue};
}

// A well listed from deep to shallow is turned over: time runs down.
ElasticLog ShallowFirst(ElasticLog log) {
    // Only the first and last depths are compared. All four columns are reversed together so the
    // samples stay aligned. A log with one sample or none is returned unchanged.
    if (log.depth.size() > 1 && log.depth.front() > log.depth.back())
        for (std::vector<double>* column : {&log.depth, &log.vp, &log.vs, &log.den})
            std::reverse(column->begin(), column->end());
    return log;
}

bool Present(double value) {
    // A sample counts only if it is finite and not the workspace's null value.
    return std::isfinite(value) && value != Workspace::NullValue;
}

// The substituted curves where they hold a value, the chosen ones elsewhere:
// substitution may write only the layers it changed.
ElasticLog SubstitutedLog(const Workspace& ws, const std::array<int, 3>& curves) {
    ElasticLog log = ChosenLog(ws);
    std::vector<double>* columns[3] = {&log.vp, &log.vs, &log.den};
    for (std::size_t role = 0; role < 3; ++role) {
        // Only indices present in both the substituted curve and the chosen column are
        // overwritten. A shorter substituted curve therefore leaves the tail as chosen, and a
        // missing substituted sample keeps the chosen value.
        const std::vector<double>& substituted = ws.LogCurves[static_cast<std::size_t>(curves[role])];
        for (std::size_t i = 0; i < substituted.size() && i < columns[role]->size(); ++i)
            if (Present(substituted[i])) (*columns[role])[i] = substituted[i];
    }
    return log;
}

// Converts the upper top, marker and lower base, in that order, through the gather's time-depth
// table, matching the order of pickTimes.
std::array<double, 3> PickTimes(const TimeDepth& table, const Picks& picks) {
    return {TimeAtDepth(table, picks.UpperTop), TimeAtDepth(table, picks.Marker), TimeAtDepth(table, picks.LowerBase)};
}

SyntheticCase LogCase(std::string title, const ElasticLog& log, const SyntheticGathers& frame, const Wavelet& wavelet,
                      const Picks& picks) {
    // Starts with no gather and zero pick times. On an Error the gather stays empty and only the
    // message is kept.
    SyntheticCase c{std::move(title), std::nullopt, {}, {}};
    try {
        LogSynthetic synthetic = LogSyntheticGather(log, frame.windowTop, frame.windowBase, wavelet, frame.angles);
        c.pickTimes = PickTimes(synthetic.timeDepth, picks);
        // The pick times are computed before the gather is moved in, so if they throw, the case is
        // left without a gather as well.
        c.gather = std::move(synthetic.gather);
    } catch (const Error& e) {
        c.error = e.what();
    }
    return c;
}

// The layer means as one interface at the marker's time, on the log gather's times.
SyntheticCase BlockedCase(const Workspace& ws, const SyntheticCase& log, const Wavelet& wavelet,
                          const std::vector<int>& angles) {
    // Shares the log case's pick times; pickTimes[1] is the marker's time, where the single
    // interface is placed.
    SyntheticCase c{"Blocked", std::nullopt, log.pickTimes, {}};
    // Without a log gather there are no times to place the interface on, so the log case's reason
    // is repeated.
    if (!log.gather) {
        c.error = log.error;
        return c;
    }
    if (!ws.HasCompleteModel()) {
        c.error = "The current pick has no complete layer means";
        return c;
    }
    try {
        c.gather =
            InterfaceGatherAt(ws.CurrentLayerStats.means(), wavelet, angles, log.gather->times, log.pickTimes[1]);
    } catch (const Error& e) {
        c.error = e.what();
    }
    return c;
}

} // namespace

SyntheticGathers ComputeSyntheticGathers(const Workspace& ws) {
    SyntheticGathers gathers;
    // Returns early with only the overall error: log and blocked have no gathers and there is no
    // substituted case.
    if (!ws.AllChosen() || !ws.ReadyForUpdate()) {
        gathers.error = "Choose the Vp, Vs and density curves to see the synthetic gathers";
        gathers.log.title = "In situ"; // the empty charts keep their names
        gathers.blocked.title = "Blocked";
        return gathers;
    }
    const SyntheticSettings& settings = ws.Synthetic;
    // For example, picks at 2000 and 2100 with both margins at 20 give a window from 1980 to 2120.
    gathers.windowTop = ws.CurrentPicks.UpperTop - settings.MarginAbove;
    gathers.windowBase = ws.CurrentPicks.LowerBase + settings.MarginBelow;
    gathers.angles = SyntheticAngles(settings);
    const Wavelet wavelet = SyntheticWavelet(settings);
    gathers.log = LogCase("In situ", ShallowFirst(ChosenLog(ws)), gathers, wavelet, ws.CurrentPicks);
    // This must follow the log case, because it reuses that case's times and marker time.
    gathers.blocked = BlockedCase(ws, gathers.log, wavelet, gathers.angles);
    // substituted stays empty unless FindSubstitutedCurves returns curve indices.
    if (const auto curves = FindSubstitutedCurves(ws.CurveNames))
        gathers.substituted =
            LogCase("Substituted", ShallowFirst(SubstitutedLog(ws, *curves)), gathers, wavelet, ws.CurrentPicks);
    return gathers;
}

SyntheticTuning ComputeTuning(const Workspace& ws) {
    SyntheticTuning tuning;
    if (!ws.HasCompleteModel()) {
        tuning.error = "Pick two layers to see their tuning";
        return tuning;
    }
    try {
        const Wavelet wavelet = SyntheticWavelet(ws.Synthetic);
        tuning.wedge =
            WedgeTuning(ws.CurrentLayerStats.means(), wavelet, ws.Synthetic.MaxThickness, ws.Synthetic.TuningAngle);
        tuning.section = WedgeSectionOf(*tuning.wedge, wavelet);
    } catch (const Error& e) {
        // The wedge is cleared on failure, so a wedge built before WedgeSectionOf threw is not
        // kept alongside the error.
        tuning.wedge.reset();
        tuning.error = e.what();
    }
    return tuning;
}

double GathersGain(const SyntheticGathers& gathers, const std::optional<double>& kept) {
    std::vector<const std::vector<double>*> traces;
    // The substituted case is included only when present. A case without a gather adds no traces,
    // so a failed case does not change the shared gain.
    for (const SyntheticCase* c :
         {&gathers.log, &gathers.blocked, gathers.substituted ? &*gathers.substituted : nullptr})
        if (c && c->gather)
            for (const std::vector<double>& trace : c->gather->traces) traces.push_back(&trace);
    return GainInForce(kept, traces);
}

double TuningGain(const SyntheticTuning& tuning, const std::optional<double>& kept) {
    std::vector<const std::vector<double>*> traces;
    for (const std::vector<double>& trace : tuning.section.traces) traces.push_back(&trace);
    return GainInForce(kept, traces);
}

} // namespace brimel
