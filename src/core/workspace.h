#pragma once
// The one workspace of a Brimel session: the loaded log, the chosen curves,
// the picks, the current layer model, the interface store and the 2D PDF.
// Every window reaches it through one reference; it holds no UI state.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart_view.h"
#include "interface_store.h"
#include "log_file.h"
#include "pdf2d.h"
#include "reflectivity.h"

namespace brimel {

struct Picks {
    double UpperTop = 0, Marker = 0, LowerBase = 0;
};

// The order rule: a top at or below the marker goes to marker - 10, then a base
// at or above the marker goes to marker + 10.
Picks OrderPicks(Picks picks);

struct LayerStats {
    double VpUpper = 0, VsUpper = 0, DenUpper = 0, VpLower = 0, VsLower = 0, DenLower = 0;
    double VpUpperStd = 0, VsUpperStd = 0, DenUpperStd = 0, VpLowerStd = 0, VsLowerStd = 0, DenLowerStd = 0;
    double CorrVpVsUpper = 0, CorrVpDenUpper = 0, CorrVsDenUpper = 0;
    double CorrVpVsLower = 0, CorrVpDenLower = 0, CorrVsDenLower = 0;
    ElasticPair means() const { return {VpUpper, VsUpper, DenUpper, VpLower, VsLower, DenLower}; }
};

// The result of one pick update. A step that fails leaves `error` set and the
// later results absent; `statsComputed` counts the 18 statistics done, in the
// order means (upper Vp, Vs, Den, lower Vp, Vs, Den), deviations, correlations.
struct PickModel {
    Picks picks;
    int iTop = 0, iMarker = 0, iBase = 0;
    LayerStats stats;
    int statsComputed = 0;
    std::optional<double> criticalAngle;
    std::vector<double> rpp; // up to 46 values, angle k at index k
    std::optional<std::pair<double, double>> interceptGradient;
    std::optional<std::string> error;
};

// A chosen curve as drawn: points (value, depth), missing samples included.
struct CurvePoints {
    std::vector<double> x, y;
};

// Horizontal range of a curve's non-missing values, lo starting at 1e10 and
// hi at 0; nothing when every sample is missing.
std::optional<std::pair<double, double>> CurveExtent(const TVector& curve);

enum class CurveRole { Vp = 0, Vs = 1, Den = 2 };

class Workspace {
public:
    Workspace();

    // Log data
    std::vector<std::string> CurveNames;
    std::vector<std::string> CurveUnits; // unit text of each curve as the file gives it, "" when none
    std::string DepthUnit;               // the index curve's unit as the file gives it, "" when unknown
    std::vector<TVector> LogCurves;
    int SampleCount = 0;
    const double NullValue = kNullValue;
    const int AngleCount = kAngleCount;
    std::vector<double> Angles; // 0 .. 45
    std::string LoadedPath;

    // Picks and units
    double PickMarker = 0, PickUpperTop = 0, PickLowerBase = 0;
    int VpUnitCode = 7, VsUnitCode = 7;
    bool VpChosen = false, VsChosen = false, DenChosen = false;
    int ChosenCurve[3] = {-1, -1, -1}; // curve index per role, -1 when none
    CurvePoints VPSource, VSSource, DENSource;

    // Current model
    LayerStats CurrentLayerStats;
    double CriticalAngle = 0;
    std::optional<PickModel> CurrentModel;

    InterfaceStore Interfaces;
    PdfGrid2D Pdf;
    ChartSettings Charts;

    // Reads the file; only a complete result replaces curves, names and picks
    // (then ResetAfterLoad). Throws Error and changes nothing otherwise.
    void LoadLog(const std::string& path, LogFormat format);
    void ResetAfterLoad();

    // Chooses curve `index` for a role: converts a velocity curve once by its
    // unit code (the code then returns to 7), fills its point list, sets the
    // chosen flag. Returns the extent of the non-missing values. An index out
    // of range does nothing and returns nothing.
    std::optional<std::pair<double, double>> ChooseCurve(CurveRole role, int index);
    bool AllChosen() const { return VpChosen && VsChosen && DenChosen; }

    // The guard of a pick update: a curve is chosen for each role since the
    // last load, and each holds at least two non-missing samples.
    bool ReadyForUpdate() const;

    // Applies the order rule to `picks`, stores them, and runs the whole
    // update. Statistics computed before a failure are kept in
    // CurrentLayerStats; the failure is reported in the returned model.
    // Throws Error (changing nothing) unless ReadyForUpdate().
    PickModel UpdatePicks(Picks picks);

    // Record of the current pick, ready to be named and appended.
    ReflAttr CurrentInterface(const std::string& name) const;

private:
    // Steps of UpdatePicks; each throws at its first failure.
    void ComputeStatistics(PickModel& model) const;
    void ComputeReflectivity(PickModel& model) const;
};

} // namespace brimel
