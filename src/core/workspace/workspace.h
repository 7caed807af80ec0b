#pragma once
// The one workspace of a Brimel session: the loaded log, the chosen curves,
// the picks, the current layer model, the interface store and the 2D PDF.
// Every window reaches it through one reference; it holds no UI state. It
// changes only inside a Document's step, which only commands open: windows
// and the batch program hold it as const.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/shared_value.h"
#include "core/forms/derived_curve_forms.h"
#include "core/forms/dialog_forms.h"
#include "core/forms/fluid_form.h"
#include "core/forms/table_export_form.h"
#include "core/rock/approximations.h"
#include "core/rock/interface_store.h"
#include "core/rock/reflectivity.h"
#include "core/rockphysics/layer_model.h"
#include "core/stochastic/pdf2d.h"
#include "core/stochastic/simulation.h"
#include "core/wells/curve_table.h"
#include "core/wells/curve_units.h"
#include "core/wells/log_file.h"
#include "core/wells/velocity.h"
#include "core/workspace/chart_settings.h"
#include "core/workspace/percentile_store.h"
#include "core/workspace/synthetic_settings.h"

namespace brimel {

// The picks a freshly loaded well starts with: the marker at the middle depth
// between the first and last sample, the top and base 10 above and below it.
// Throws Error naming the depths when that middle overflows.
Picks StartPicks(const std::vector<double>& depth);

// A chosen curve as drawn: points (value, depth), missing samples included.
struct CurvePoints {
    std::vector<double> x, y;
};

// Horizontal range of a curve's non-missing values, lo starting at 1e10 and
// hi at 0; nothing when every sample is missing.
std::optional<std::pair<double, double>> CurveExtent(const TVector& curve);

// What the depth tracks show: Vp, Vs and density, or AI, SI and Vp/Vs.
enum class DisplayMode { Elastic = 0, Impedance = 1 };

// The value range of each depth track as Settings last set it (none until
// then, and none again once the track's curve changes: it fits its curve)
// and whether the charts show grids (not until Settings turns them on).
struct TrackSettings {
    std::array<std::optional<std::pair<double, double>>, 3> ranges{};
    bool gridsVisible = false;
    bool operator==(const TrackSettings& o) const { return ranges == o.ranges && gridsVisible == o.gridsVisible; }
};

// One stochastic run: what it was asked, its seed, and the records it added.
struct RunRecord {
    SimulationInput input;
    std::uint32_t seed = 0;
    int firstIndex = 0;
    int count = 0;
    std::uint32_t colour = 0x808080; // 0xRRGGBB
    int source = -1;                 // the record the run was made from, -1 when none is known
};

class Workspace {
public:
    Workspace();

    // Log data
    std::vector<std::string> CurveNames;
    std::vector<std::string> CurveUnits;    // unit text of each curve as the file gives it, "" when none
    std::string DepthUnit;                  // the index curve's unit as the file gives it, "" when unknown
    std::vector<std::string> LoadNotes;     // what the last load left out (text columns, LAS 3.0 data sets)
    std::vector<CurveUnit> CurveUnitStates; // each curve's unit now, after the conversions made
    CurveTable LogCurves;                   // curve 0 is the depth
    int SampleCount = 0;
    static constexpr double NullValue = kNullValue;
    static constexpr int AngleCount = kAngleCount;
    std::vector<double> Angles; // 0 .. 45
    std::string LoadedPath;
    LogFormat LoadedFormat = LogFormat::Las;
    LasHeader WellHeader; // the LAS file's ~Well and ~Parameter items, for export; none from other formats

    // Picks and units
    Picks CurrentPicks; // the three pick lines, ordered
    bool VpChosen = false, VsChosen = false, DenChosen = false;
    int ChosenCurve[3] = {-1, -1, -1}; // curve index per role, -1 when none
    Shared<CurvePoints> VPSource, VSSource, DENSource;
    DisplayMode Display = DisplayMode::Elastic;

    // Current model
    LayerStats CurrentLayerStats;
    double CriticalAngle = 0;
    std::optional<PickModel> CurrentModel;

    InterfaceStore Interfaces;
    PercentileStore Results;        // percentile curves taken over interfaces
    ApproximationOverlays Overlays; // drawn over the current pick's Rpp curve
    Shared<PdfGrid2D> Pdf;
    ChartSettings Charts;
    TrackSettings Tracks;
    TableExportTexts TableExport;           // as typed in the Settings window
    std::vector<RunRecord> Runs;            // in the order they were made
    DialogForms Forms;                      // what the dialogs hold, kept with the project
    std::optional<FluidForm> Fluid;         // the Fluid substitution form last applied; none before
    std::optional<ShearForm> Shear;         // the "Predict Vs..." form last applied; none before
    std::optional<ImpedanceForm> Impedance; // the "Impedance curves..." form last applied
    int PaletteTurn = 0;                    // the next colour of InterfacePalette() an uncoloured interface takes
    SyntheticSettings Synthetic;            // the Synthetic page

    // Reads the file; only a complete result replaces curves, names and picks
    // (then ResetAfterLoad). Throws Error and changes nothing otherwise.
    void LoadLog(const std::string& path, LogFormat format);
    // The second half of LoadLog, for a file read elsewhere (on a worker
    // thread): takes a complete result and never throws.
    void ApplyLoadedLog(const std::string& path, LogData data, std::optional<LogFormat> format = std::nullopt);
    void ResetAfterLoad();

    // Chooses curve `index` for a role: converts a velocity curve once by its
    // unit code (the code then returns to None), fills its point list, sets the
    // chosen flag. Returns the extent of the non-missing values. An index out
    // of range does nothing and returns nothing.
    std::optional<std::pair<double, double>> ChooseCurve(CurveRole role, int index);
    // A conversion by unit code (see UnitCode) applied to the Vp or Vs curve
    // the next time one is chosen for `role`; VelocityUnitCode::None for none.
    // Density is never converted: its role is ignored.
    void ConvertOnNextChoice(CurveRole role, VelocityUnitCode code);
    VelocityUnitCode PendingUnitCode(CurveRole role) const;
    bool AllChosen() const { return VpChosen && VsChosen && DenChosen; }

    // Converts the velocity curve chosen for `role` from the converter's
    // "From" unit `fromIndex` to its "To" unit `toIndex`, once, and returns
    // the new extent. Refused (Error, nothing changed) when no curve is
    // chosen for the role or the curve is known to be in another unit.
    std::optional<std::pair<double, double>> ConvertChosenCurve(CurveRole role, int fromIndex, int toIndex);
    // Throws the refusal of a conversion for `role` when no curve is chosen.
    void RequireChosenCurve(CurveRole role) const;
    // The converter's "From" index of the curve chosen for `role`, when known.
    std::optional<int> ChosenVelocityUnit(CurveRole role) const;
    // "DT (m/s, from us/ft)" for curve `index`; "" for an index out of range.
    std::string CurveTitleOf(int index) const;
    // The text of curve `index` in the curve lists, "RHOB (g/cc) Bulk density"
    // (CurveListEntry); "" for an index out of range.
    std::string CurveListText(int index) const;
    std::vector<std::string> CurveListTexts() const; // of every curve
    std::string DepthTitle() const { return DepthAxisTitle(DepthUnit); }
    // The unit of the curve chosen for `role` as the layer values are in it
    // ("m/s", "g/cm3"); "" when no curve is chosen or its unit is unknown.
    std::string ChosenUnit(CurveRole role) const;
    // Metres or feet, as DepthUnit says; unknown when it says neither.
    LengthUnit WellDepthUnit() const { return RecognisedDepthUnit(DepthUnit); }
    // The top, marker and base of `record` in the loaded well's depth unit:
    // picks made on a well in metres land on a well in feet where they belong.
    // Depths of an unknown unit, or drawn on a well of one, stay as they are.
    Picks DepthsOnWell(const ReflAttr& record) const;

    // The guard of a pick update: a curve is chosen for each role since the
    // last load, and each holds at least two non-missing samples.
    bool ReadyForUpdate() const;
    // Throws, saying what to choose, unless ReadyForUpdate().
    void RequireReadyForUpdate() const;

    // Applies the order rule to `picks`, stores them, and runs the whole
    // update. Statistics computed before a failure are kept in
    // CurrentLayerStats; the failure is reported in the returned model.
    // Throws Error (changing nothing) unless ReadyForUpdate().
    PickModel UpdatePicks(Picks picks);

    // Before the three curves are chosen a drop still moves the lines, under
    // the same order rule, so that what is drawn is what a save writes; there
    // is nothing to compute yet. Throws Error when no well is loaded.
    PickModel PlacePicks(Picks picks);

    // The current picks moved together by `delta`, as far as the depth range
    // of the data lets the whole interval go: the top stops at the shallowest
    // sample, the base at the deepest. An interval wider than the data stays
    // where it is. Throws Error when no well is loaded.
    Picks ShiftedPicks(double delta) const;

    // The approximations chosen in Overlays for the current pick's layer
    // means, in the order of AllApproximations(); empty before a pick reached
    // the reflectivity step. An approximation that fails is left out.
    std::vector<std::pair<Approximation, OptionalCurve>> CurrentOverlayCurves() const;

    // True when the current statistics, picks and curve all come from one
    // update that computed every statistic, on the loaded file.
    bool HasCompleteModel() const { return CurrentModel && CurrentModel->complete(); }
    // Throws, saying why, unless HasCompleteModel().
    void RequireCompleteModel() const;

    // Record of the current pick, ready to be named and appended. Throws
    // unless HasCompleteModel(), so a record never mixes two updates.
    ReflAttr CurrentInterface(const std::string& name) const;

    // --- Interfaces: each operation checks everything first, then commits ---
    // Appends the current pick as interface `name` (a valid, untaken name is
    // the caller's to ask for) and returns its record index.
    int AddPickedInterface(const std::string& name, std::uint32_t colour, int width);
    // Interface Properties OK: name, look and means of live record k.
    void EditInterface(int k, const std::string& name, std::uint32_t colour, int width, const ElasticPair& means);
    // "Delete selected": the records stay, no longer live; the results go.
    void DeleteInterfaces(const std::vector<int>& records, const std::vector<int>& resultIds);
    // "Delete All Interfaces": records, runs and results.
    void DeleteAllInterfaces();
    void SetInterfaceShown(int k, bool shown);
    // Shows or hides every live realization of run `run` (an index of Runs);
    // throws Error for a run that is not there.
    void SetRunShown(int run, bool shown);
    // The run that drew record k, -1 for a record no run drew.
    int RunOf(int k) const;
    // The live realizations of run `run`, ascending.
    std::vector<int> RunRecords(int run) const;
    // Live record indices, ascending: the interface list's order.
    std::vector<int> LiveRecords() const;
    // Appends a run's drawn realizations (nothing on a refusal) in `colour`
    // and records the run. Throws Error, changing nothing, when they no
    // longer fit.
    const SimulationResult& CommitRun(SimulationRun& run, std::uint32_t colour, int source = -1);
    // The records runs were made from, ascending, each once: a percentile
    // "Select all" leaves them out of the realizations it takes.
    std::vector<int> RunSources() const;
    // A run's input from the current pick, as the probabilistic-model window
    // starts it: each layer's means, deviations and correlations, the picks.
    SimulationInput CurrentPickSimulationInput(int count) const;
    // Takes back the last `count` records (a run cancelled while drawn) and
    // the run that made them.
    void DropLastRecords(int count);

    void SwitchDisplay();
    bool ImpedanceDisplay() const { return Display == DisplayMode::Impedance; }

private:
    // pending conversions, see ConvertOnNextChoice
    VelocityUnitCode vpUnitCode_ = VelocityUnitCode::None, vsUnitCode_ = VelocityUnitCode::None;
};

} // namespace brimel
