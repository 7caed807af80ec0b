/*
 * Renders synthetic gathers and the tuning wedge as tab-separated text. Each gather block has a
 * title line, a time column with one column per angle, the gather's notes as '#' lines and a
 * closing blank line. A gather without data still gets its title and reason. A failed overall
 * result or a missing wedge throws instead.
 */
#include "core/exports/synthetic_text.h"

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

std::string Value(double value) {
    return FormatGeneral(value, 8);
}

void AppendGather(std::string& text, const SyntheticCase& c) {
    text += "# " + c.title + "\n";
    if (!c.gather) {
        text += "# no gather: " + c.error + "\n\n";
        return;
    }
    const Gather& g = *c.gather;
    text += "time_s";
    for (int angle : g.angles) text += "\t" + std::to_string(angle) + "deg";
    text += "\n";
    // Row k reads sample k of every trace, so each trace must hold at least as many samples as
    // there are times.
    for (std::size_t k = 0; k < g.times.size(); ++k) {
        text += Value(g.times[k]);
        for (const auto& trace : g.traces) text += "\t" + Value(trace[k]);
        text += "\n";
    }
    for (const std::string& note : g.notes) text += "# " + note + "\n";
    text += "\n";
}

} // namespace

std::string SyntheticGathersText(const SyntheticGathers& gathers) {
    if (!gathers.error.empty()) throw Error(gathers.error);
    std::string text = "# Synthetic angle gathers, window " + Value(gathers.windowTop) + " to " +
                       Value(gathers.windowBase) + ", time from the window's top\n";
    AppendGather(text, gathers.log);
    AppendGather(text, gathers.blocked);
    // The substituted gather is optional and adds a third block only when present.
    if (gathers.substituted) AppendGather(text, *gathers.substituted);
    return text;
}

std::string TuningText(const SyntheticTuning& tuning) {
    if (!tuning.wedge) throw Error(tuning.error);
    const Wedge& w = *tuning.wedge;
    std::string text = "# Tuning wedge at " + std::to_string(w.angle) + " degrees: tuning thickness " +
                       Value(w.tuningThickness) + " s, amplitude " + Value(w.tuningAmplitude) + "\n";
    text += "thickness_s\tamplitude\n";
    for (std::size_t j = 0; j < w.thickness.size(); ++j)
        text += Value(w.thickness[j]) + "\t" + Value(w.amplitude[j]) + "\n";
    return text;
}

} // namespace brimel
