#pragma once
// What the Synthetic page is set to: the wavelet, the angles, the window
// around the picks, the shared trace gain and the tuning wedge. The
// gathers themselves are computed from the workspace when shown, never kept.
#include <optional>
#include <string>
#include <vector>

#include "core/seismic/wavelet.h"

namespace brimel {

struct SyntheticSettings {
    // The Ricker wavelet, used unless a wavelet file is.
    double RickerFrequency = 25;   // Hz
    double SampleInterval = 0.001; // s
    double WaveletLength = 0.128;  // s
    // A wavelet read from a file replaces the Ricker; its samples are kept,
    // so the work does not depend on the file staying where it was.
    std::optional<Wavelet> FileWavelet;
    std::string WaveletFileName;

    int AngleStep = 3;       // degrees, from 0 to kSyntheticLastAngle
    double MarginAbove = 20; // depth units above the top pick
    double MarginBelow = 20; // depth units below the base pick
    // Trace spacings per unit amplitude, the same in every gather; none: the
    // largest amplitude shown spans one spacing (see core/forms/trace_gain.h).
    std::optional<double> TraceGain;
    int TuningAngle = 0;        // degrees
    double MaxThickness = 0.05; // s, two-way
    bool TuningShown = false;   // the tuning page in front: a view, kept but not undone

    bool operator==(const SyntheticSettings& o) const;
};

constexpr int kSyntheticLastAngle = 45;
// The thickest wedge the page draws, in s two-way: a second is far past any
// tuning, and keeps the section's drawing small.
constexpr double kMaxWedgeThickness = 1.0;

// The rules of each setting; each throws Error naming the setting.
void CheckRicker(double frequency, double dt, double length);
void CheckAngleStep(int step);
void CheckMargins(double above, double below);
void CheckTuning(int angle, double maxThickness);
// All of them, for a value read from a project.
void CheckSyntheticSettings(const SyntheticSettings& s);

// The wavelet in force: the file's, or the Ricker of the settings.
Wavelet SyntheticWavelet(const SyntheticSettings& settings);
// The page's angles: 0 to kSyntheticLastAngle by the step.
std::vector<int> SyntheticAngles(const SyntheticSettings& settings);

} // namespace brimel
