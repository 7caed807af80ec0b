#pragma once
// Commands of the Synthetic page. Each checks its values first: a refused
// value throws Error naming the setting and changes nothing.
#include <optional>
#include <string>

#include "core/workspace/document.h"

namespace brimel::command {

// "Synthetic Wavelet": the Ricker of this frequency (Hz), dt and length (s),
// which replaces a wavelet file in force.
void SetRickerWavelet(Document& document, double frequency, double dt, double length);

// "Wavelet File": reads the file (two columns, time in s and amplitude) and
// keeps its samples. A file refused changes nothing.
void UseWaveletFile(Document& document, const std::string& path);

// "Synthetic Angles": 0 to 45 degrees by `step`.
void SetSyntheticAngleStep(Document& document, int step);

// "Synthetic Window": the margins above the top pick and below the base pick.
void SetSyntheticMargins(Document& document, double above, double below);

// "Trace Gain": trace spacings per unit amplitude, in every gather; none for
// the automatic gain (the largest amplitude spans one spacing).
void SetTraceGain(Document& document, std::optional<double> gain);

// "Tuning Wedge": the wedge's angle (degrees) and maximum thickness (s).
void SetTuningWedge(Document& document, int angle, double maxThickness);

// The tuning page or the gathers in front: unsaved work, no undo entry.
void ShowTuning(Document& document, bool shown);

} // namespace brimel::command
