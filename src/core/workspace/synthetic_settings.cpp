/*
 * Holds the rules for the Synthetic page's settings and turns them into the wavelet and angle list
 * that the gathers use. Each Check function throws an Error naming its setting.
 * CheckSyntheticSettings runs them all in a fixed order, so the first broken rule is the one
 * reported. Equality compares a file wavelet by its samples.
 */
#include "core/workspace/synthetic_settings.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/forms/trace_gain.h"
#include "core/seismic/angles.h"

namespace brimel {

namespace {

// Two absent wavelets are equal, and an absent one never equals a present one. Present wavelets
// must match exactly in dt, times and amplitudes.
bool SameWavelet(const std::optional<Wavelet>& a, const std::optional<Wavelet>& b) {
    if (!a || !b) return !a && !b;
    return a->dt == b->dt && a->times == b->times && a->amplitudes == b->amplitudes;
}

// Six significant digits are used for values shown in messages.
std::string Number(double value) {
    return FormatGeneral(value, 6);
}

} // namespace

bool SyntheticSettings::operator==(const SyntheticSettings& o) const {
    return RickerFrequency == o.RickerFrequency && SampleInterval == o.SampleInterval &&
           WaveletLength == o.WaveletLength && SameWavelet(FileWavelet, o.FileWavelet) &&
           WaveletFileName == o.WaveletFileName && AngleStep == o.AngleStep && MarginAbove == o.MarginAbove &&
           MarginBelow == o.MarginBelow && TraceGain == o.TraceGain && TuningAngle == o.TuningAngle &&
           MaxThickness == o.MaxThickness && TuningShown == o.TuningShown;
}

void CheckRicker(double frequency, double dt, double length) {
    CheckRickerFrequency(frequency, dt);
    CheckWaveletLength(length, dt);
}

void CheckAngleStep(int step) {
    if (step < 1 || step > kSyntheticLastAngle)
        throw Error("The angle step must be 1 to " + std::to_string(kSyntheticLastAngle) + " degrees (it is " +
                    std::to_string(step) + ")");
}

void CheckMargins(double above, double below) {
    // The test !(value >= 0) also catches NaN, and isfinite then rules out positive infinity.
    for (const auto& [value, which] : {std::pair{above, "above the top pick"}, std::pair{below, "below the base pick"}})
        if (!(value >= 0) || !std::isfinite(value))
            throw Error(std::string("The margin ") + which + " must be 0 or more (it is " + Number(value) + ")");
}

void CheckTuning(int angle, double maxThickness) {
    // The angle is checked by AngleRange's own rules on a one-angle range; the list it returns is
    // discarded.
    AngleRange(angle, angle, 1);
    // The tests are written as negations so that NaN fails. For example, 0 and 1.5 s are refused
    // while 1.0 s is accepted.
    if (!(maxThickness > 0) || !(maxThickness <= kMaxWedgeThickness))
        throw Error("The wedge's maximum thickness must be above 0 and at most " + Number(kMaxWedgeThickness) +
                    " s (it is " + Number(maxThickness) + " s)");
}

void CheckSyntheticSettings(const SyntheticSettings& s) {
    CheckRicker(s.RickerFrequency, s.SampleInterval, s.WaveletLength);
    // The Ricker values are checked even when a file wavelet replaces them.
    if (s.FileWavelet) CheckWaveletShape(*s.FileWavelet);
    CheckAngleStep(s.AngleStep);
    CheckMargins(s.MarginAbove, s.MarginBelow);
    if (s.TraceGain) CheckTraceGain(*s.TraceGain);
    CheckTuning(s.TuningAngle, s.MaxThickness);
}

Wavelet SyntheticWavelet(const SyntheticSettings& settings) {
    // A file wavelet takes precedence whenever one is held, and the Ricker fields are then
    // ignored.
    if (settings.FileWavelet) return *settings.FileWavelet;
    return RickerWavelet(settings.RickerFrequency, settings.SampleInterval, settings.WaveletLength);
}

std::vector<int> SyntheticAngles(const SyntheticSettings& settings) {
    return AngleRange(0, kSyntheticLastAngle, settings.AngleStep);
}

} // namespace brimel
