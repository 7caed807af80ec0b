/*
 * Changes the synthetic-seismogram settings. Each command validates its values first, so a bad
 * value throws before its single undo step opens. The wavelet is either a Ricker, defined by
 * frequency, sample interval and length, or one read from a file. Choosing a Ricker discards the
 * file wavelet and its name.
 */
#include "core/workspace/commands/synthetic_commands.h"

#include "core/forms/trace_gain.h"
#include "core/seismic/wavelet_file.h"
#include "core/workspace/internal/command_step.h"
#include "core/workspace/synthetic_settings.h"

namespace brimel::command {

void SetRickerWavelet(Document& document, double frequency, double dt, double length) {
    CheckRicker(frequency, dt, length);
    InStep(document, "Synthetic Wavelet", ChangeSynthetic, [&](Workspace& workspace) {
        SyntheticSettings& s = workspace.Synthetic;
        s.RickerFrequency = frequency;
        s.SampleInterval = dt;
        s.WaveletLength = length;
        s.FileWavelet.reset();
        s.WaveletFileName.clear();
    });
}

void UseWaveletFile(Document& document, const std::string& path) {
    // The file is read before the step, so an unreadable file changes nothing. The Ricker values
    // stay as they were alongside the file wavelet.
    Wavelet wavelet = ReadWaveletFile(path);
    InStep(document, "Wavelet File", ChangeSynthetic, [&](Workspace& workspace) {
        workspace.Synthetic.FileWavelet = std::move(wavelet);
        workspace.Synthetic.WaveletFileName = path;
    });
}

void SetSyntheticAngleStep(Document& document, int step) {
    CheckAngleStep(step);
    InStep(document, "Synthetic Angles", ChangeSynthetic,
           [&](Workspace& workspace) { workspace.Synthetic.AngleStep = step; });
}

void SetSyntheticMargins(Document& document, double above, double below) {
    CheckMargins(above, below);
    InStep(document, "Synthetic Window", ChangeSynthetic, [&](Workspace& workspace) {
        workspace.Synthetic.MarginAbove = above;
        workspace.Synthetic.MarginBelow = below;
    });
}

void SetTraceGain(Document& document, std::optional<double> gain) {
    // No gain (nullopt) is accepted without a check and stored as empty.
    if (gain) CheckTraceGain(*gain);
    InStep(document, "Trace Gain", ChangeSynthetic,
           [&](Workspace& workspace) { workspace.Synthetic.TraceGain = gain; });
}

void SetTuningWedge(Document& document, int angle, double maxThickness) {
    CheckTuning(angle, maxThickness);
    InStep(document, "Tuning Wedge", ChangeSynthetic, [&](Workspace& workspace) {
        workspace.Synthetic.TuningAngle = angle;
        workspace.Synthetic.MaxThickness = maxThickness;
    });
}

void ShowTuning(Document& document, bool shown) {
    // Showing the tuning wedge marks the work unsaved but makes no undo entry.
    OutsideHistory(document, ChangeSynthetic, [&](Workspace& workspace) { workspace.Synthetic.TuningShown = shown; });
}

} // namespace brimel::command
