// What the main window shows, drawn from the core alone. The document tells
// the window what a change touched (its flags) and, after undo, redo or an
// opened project, the workspace before; each part below redraws one flag's
// views, and only what differs from what is drawn.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "core/wells/curve_names.h"
#include "core/workspace/track_points.h"
#include "core/workspace/well_substitution.h"
#include "ui/charts/avo_charts.h"
#include "ui/charts/result_grids.h"
#include "ui/common/chart_setup.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/status_line.h"
#include "ui/main/tool_button_row.h"
#include "ui/tracks/depth_tracks_view.h"

namespace brimel::ui {

namespace {

constexpr int kRoleCount = 3;

const Shared<CurvePoints>& sourceOf(const Workspace& workspace, CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return workspace.VPSource;
    case CurveRole::Vs: return workspace.VSSource;
    case CurveRole::Den: break;
    }
    return workspace.DENSource;
}

// Missing samples become NaN, where the plot breaks its line instead of
// bridging the gap; the point list keeps them as -999.25.
void plottedPoints(const CurvePoints& points, QVector<double>& values, QVector<double>& depths) {
    for (std::size_t i = 0; i < points.x.size() && i < points.y.size(); ++i) {
        values.append(points.x[i] == kNullValue ? qQNaN() : points.x[i]);
        depths.append(points.y[i]);
    }
}

// A display-switch track with a NaN point half way into each gap.
void plottedTrack(const CurvePoints& points, const std::vector<std::size_t>& gapsBefore, QVector<double>& values,
                  QVector<double>& depths) {
    auto gap = gapsBefore.begin();
    for (std::size_t i = 0; i < points.x.size() && i < points.y.size(); ++i) {
        if (gap != gapsBefore.end() && *gap == i) {
            ++gap;
            if (i > 0) {
                values.append(qQNaN());
                depths.append((points.y[i - 1] + points.y[i]) / 2);
            }
        }
        values.append(points.x[i]);
        depths.append(points.y[i]);
    }
}

std::optional<QCPRange> depthSpan(const Workspace& workspace) {
    if (workspace.LogCurves.empty()) return std::nullopt;
    const TVector& depth = workspace.LogCurves[0];
    const auto [shallow, deep] = std::minmax_element(depth.begin(), depth.end());
    if (shallow == depth.end()) return std::nullopt;
    return QCPRange(*shallow, *deep);
}

// The same file at the same depths: a step that only added, removed or
// changed curves (a substitution, a conversion) is no new well, so undoing it
// keeps the status line and the depth zoom; the curve lists follow ChangeCurves.
bool sameWell(const Workspace& a, const Workspace& b) {
    if (a.LoadedPath != b.LoadedPath || a.LogCurves.empty() != b.LogCurves.empty()) return false;
    return a.LogCurves.empty() || a.LogCurves[0] == b.LogCurves[0];
}

bool avoClassesDiffer(const ChartSettings& a, const ChartSettings& b) {
    return a.AvoClassesShown != b.AvoClassesShown || a.AvoTrendSlope != b.AvoTrendSlope;
}

} // namespace

// A whole replacement (`before` set) may differ in any part: every part is
// drawn, and the plots are replotted once at the end.
void MainWindow::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    const Workspace* before = change.before;
    const bool whole = before != nullptr;
    if (changes & ChangeLog) showWell(before);
    if ((changes & ChangeDisplay) && !(changes & ChangeCurves)) showSubstitutedCurves();
    if (changes & ChangeCurves)
        showCurves(whole); // a whole redraw of the curves shows the display mode too
    else if (changes & ChangeDisplay)
        showDisplayTracks();
    if (changes & ChangePicks) showPicks();
    if (changes & ChangeSettings) showSettings(whole);
    if (whole) {
        tracks_->replotAll();
        charts_->replot();
    }
    showHistoryState();
}

// --- The well ----------------------------------------------------------------

void MainWindow::showWell(const Workspace* before) {
    if (before && sameWell(*before, workspace_)) return;
    if (workspace_.SampleCount > 0)
        showLoadedLog();
    else
        clearWell();
}

void MainWindow::showLoadedLog() {
    logPanel_->setPath(QFile::decodeName(QByteArray::fromStdString(workspace_.LoadedPath)));
    logPanel_->setCurveNames(workspace_.CurveListTexts());
    tracks_->clearCurves();
    rememberDrawnCurves();
    tracks_->setPicks(workspace_.CurrentPicks);
    // The previous file's results go; the next update on this file fills them.
    grids_->clearResults();
    tracks_->clearShading();
    charts_->showCurrentRpp({});
    charts_->showCurrentPoint(std::nullopt);
    charts_->replot();
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) setValueAxisTitle(i, std::string());
    tracks_->track(0)->yAxis->setLabel(QString::fromStdString(workspace_.DepthTitle()));
    if (const auto span = depthSpan(workspace_)) tracks_->setFullDepthRange(span->lower, span->upper);
    tracks_->replotAll();
    QString status = QStringLiteral("Loaded %1: %2 curves, %3 samples")
                         .arg(QFileInfo(logPanel_->pathBox()->text()).fileName())
                         .arg(workspace_.CurveNames.size())
                         .arg(workspace_.SampleCount);
    for (const std::string& note : workspace_.LoadNotes) status += QStringLiteral(". ") + QString::fromStdString(note);
    statusLine_->showNote(status);
}

void MainWindow::clearWell() {
    logPanel_->setPath(QString());
    logPanel_->setCurveNames({});
    tracks_->clearCurves();
    rememberDrawnCurves();
    grids_->clearResults();
    tracks_->clearShading();
}

// --- Chosen curves -------------------------------------------------------------

void MainWindow::showCurves(bool whole) {
    // A substitution adds curves to the well: the lists take them first.
    if (logPanel_->curveList(CurveRole::Vp)->count() != static_cast<int>(workspace_.CurveNames.size())) {
        logPanel_->setCurveNames(workspace_.CurveListTexts());
        showChosenLists();
    }
    if (whole)
        showChosenCurves();
    else
        showChangedCurves();
    showSubstitutedCurves();
    showCurveTexts();                               // the lists and axis titles carry each converted curve's new unit
    drawnTracks_.ranges = workspace_.Tracks.ranges; // a new curve's track fits it: drawn above
}

// After an action: only the tracks whose point list changed are drawn, each
// with its plain curve, whatever the display switch shows.
void MainWindow::showChangedCurves() {
    for (int r = 0; r < kRoleCount; ++r) {
        const auto role = static_cast<CurveRole>(r);
        if (sourceOf(workspace_, role).sameAs(drawnCurves_[r])) continue;
        QComboBox* list = logPanel_->curveList(role);
        {
            const QSignalBlocker quiet(list); // the choice is the core's; the list only shows it
            list->setCurrentIndex(workspace_.ChosenCurve[r]);
        }
        if (QToolButton* convert = logPanel_->convertButton(role)) convert->setEnabled(true);
        drawChosenCurve(role);
        tracks_->track(r)->replot();
    }
    if (workspace_.AllChosen()) toolButtons_->displaySwitch()->setEnabled(true);
    rememberDrawnCurves();
}

void MainWindow::showChosenLists() {
    for (int r = 0; r < kRoleCount; ++r) {
        const auto role = static_cast<CurveRole>(r);
        const int index = workspace_.ChosenCurve[r];
        QComboBox* list = logPanel_->curveList(role);
        const QSignalBlocker quiet(list); // the choice is the core's; the list only shows it
        list->setCurrentIndex(index);
        if (QToolButton* convert = logPanel_->convertButton(role)) convert->setEnabled(index >= 0);
    }
    toolButtons_->displaySwitch()->setEnabled(workspace_.AllChosen());
}

void MainWindow::showChosenCurves() {
    showChosenLists();
    tracks_->clearCurves();
    rememberDrawnCurves();
    showDisplayTracks();
}

void MainWindow::drawChosenCurve(CurveRole role) {
    const int t = static_cast<int>(role);
    DepthTrack* track = tracks_->track(t);
    const CurvePoints& points = *sourceOf(workspace_, role);
    QVector<double> values, depths;
    plottedPoints(points, values, depths);
    track->setCurve(values, depths);
    if (const auto extent = CurveExtent(points.x)) // all missing: the range stays
        track->setFixedValueRange(QCPRange(extent->first, extent->second));
    setValueAxisTitle(t, TrackAxisTitles(workspace_, false)[t]); // the plain log, whatever the switch shows
}

void MainWindow::setValueAxisTitle(int track, const std::string& title) {
    tracks_->track(track)->xAxis->setLabel(QString::fromStdString(title));
}

// VP_FRM, VS_FRM and RHO_FRM dashed in the tracks of the elastic logs, unless
// chosen themselves.
void MainWindow::showSubstitutedCurves() {
    for (int r = 0; r < kRoleCount; ++r) {
        DepthTrack* track = tracks_->track(r);
        const int index = FindSubstitutedCurve(workspace_.CurveNames, r);
        if (index < 0 || workspace_.ImpedanceDisplay() || workspace_.ChosenCurve[r] == index ||
            workspace_.ChosenCurve[r] < 0) {
            if (track->substitutedCurve() && !track->substitutedCurve()->data()->isEmpty()) {
                track->clearSubstitutedCurve();
                if (!workspace_.ImpedanceDisplay() && workspace_.ChosenCurve[r] >= 0)
                    fitTrackToDrawnCurves(static_cast<CurveRole>(r), nullptr);
                track->replot();
            }
            continue;
        }
        // Drawn only where the substitution changed a sample: elsewhere it
        // equals the chosen curve and would hide it under the dashes.
        TVector changed = workspace_.LogCurves[index];
        const TVector& chosen = workspace_.LogCurves[workspace_.ChosenCurve[r]];
        for (std::size_t i = 0; i < changed.size() && i < chosen.size(); ++i)
            if (changed[i] == chosen[i]) changed[i] = kNullValue;
        fitTrackToDrawnCurves(static_cast<CurveRole>(r), &changed);
        QVector<double> values, depths;
        plottedPoints(CurvePoints{std::move(changed), workspace_.LogCurves[0]}, values, depths);
        track->setSubstitutedCurve(values, depths);
        track->replot();
    }
}

// The track's range takes in the chosen curve and, when drawn, its
// substituted curve: a gas sand's lower Vp and density stay on the track.
void MainWindow::fitTrackToDrawnCurves(CurveRole role, const TVector* substituted) {
    auto extent = CurveExtent(sourceOf(workspace_, role)->x);
    if (const auto more = substituted ? CurveExtent(*substituted) : std::nullopt)
        extent = extent ? std::make_pair(std::min(extent->first, more->first), std::max(extent->second, more->second))
                        : *more;
    if (extent) tracks_->track(static_cast<int>(role))->setFixedValueRange(QCPRange(extent->first, extent->second));
}

void MainWindow::showCurveTexts() {
    for (int i = 0; i < static_cast<int>(workspace_.CurveNames.size()); ++i)
        logPanel_->setCurveText(i, QString::fromStdString(workspace_.CurveListText(i)));
}

void MainWindow::rememberDrawnCurves() {
    drawnCurves_ = {workspace_.VPSource, workspace_.VSSource, workspace_.DENSource};
}

// --- Display switch --------------------------------------------------------------

// The one drawing of the tracks in either position of the switch, after an
// action, undo, redo or an opened project alike: the plain logs, each with
// all its samples, or the impedance tracks.
void MainWindow::showDisplayTracks() {
    const bool impedance = workspace_.ImpedanceDisplay();
    toolButtons_->setDisplayMode(impedance ? QStringLiteral("AI") : QStringLiteral("VP"));
    if (!impedance) {
        const QStringList titles{"P-wave", "S-wave", "Density"};
        const bool chosen[kRoleCount] = {workspace_.VpChosen, workspace_.VsChosen, workspace_.DenChosen};
        for (int r = 0; r < kRoleCount; ++r) {
            setChartTitle(tracks_->track(r), titles[r]);
            if (chosen[r]) drawChosenCurve(static_cast<CurveRole>(r));
            tracks_->track(r)->replot();
        }
        return;
    }
    const TrackPoints shown =
        BuildTrackPoints(*workspace_.VPSource, *workspace_.VSSource, *workspace_.DENSource, impedance);
    const QStringList titles =
        impedance ? QStringList{"AI", "SI", "Vp/Vs"} : QStringList{"P-wave", "S-wave", "Density"};
    const auto axisTitles = TrackAxisTitles(workspace_, impedance);
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) {
        DepthTrack* track = tracks_->track(i);
        QVector<double> values, depths;
        plottedTrack(shown.track[i], shown.gapsBefore, values, depths);
        track->setCurve(values, depths);
        if (shown.extent[i]) track->setFixedValueRange(QCPRange(shown.extent[i]->first, shown.extent[i]->second));
        setChartTitle(track, titles[i]);
        setValueAxisTitle(i, axisTitles[i]);
        track->replot();
    }
}

// --- Picks -----------------------------------------------------------------------

void MainWindow::showPicks() {
    if (workspace_.CurrentModel) {
        showPickModel(*workspace_.CurrentModel);
        return;
    }
    if (workspace_.SampleCount > 0) tracks_->setPicks(workspace_.CurrentPicks); // no well: no lines
    tracks_->clearShading();
    grids_->clearResults();
    charts_->showCurrentRpp({});
    charts_->showCurrentPoint(std::nullopt);
    charts_->showApproximations({});
    tracks_->replotPicks();
}

void MainWindow::showPickModel(const PickModel& model) {
    tracks_->setPicks(model.picks);
    tracks_->setShading(model.picks.UpperTop, model.picks.LowerBase);
    grids_->showPicks(model.picks);
    grids_->showSampleCounts(model);
    if (model.complete()) { // the reflectivity step was reached: partial results stay as they are
        grids_->showMeans(model.stats);
        grids_->showCriticalAngle(model.criticalAngle);
        grids_->showReadout(model);
        charts_->showCurrentRpp(model.rpp);
        charts_->showApproximations(workspace_.CurrentOverlayCurves());
        charts_->showCurrentPoint(model.interceptGradient);
    }
    tracks_->replotPicks();
    charts_->replotCurrent();
}

// --- Settings ----------------------------------------------------------------------

void MainWindow::showSettings(bool whole) {
    const bool replot = !whole; // a whole redraw replots everything once at its end
    if (whole || !(workspace_.Tracks == drawnTracks_)) {
        showTrackSettings();
        if (settings_) settings_->gridSwitch()->setChecked(workspace_.Tracks.gridsVisible);
        if (replot) tracks_->replotAll();
    }
    if (!whole && workspace_.Overlays.shown != drawnOverlays_.shown)
        charts_->showApproximations(workspace_.CurrentOverlayCurves()); // a whole redraw drew them with the pick
    if (whole || avoClassesDiffer(workspace_.Charts, drawnCharts_)) charts_->refreshAvoClasses();
    if (whole || workspace_.Charts.RppLegendShown != drawnCharts_.RppLegendShown) charts_->refreshLegend();
    if (whole || workspace_.Charts.ResultPage != drawnCharts_.ResultPage) {
        const QSignalBlocker quiet(charts_->pageControl());
        charts_->pageControl()->setCurrentIndex(workspace_.Charts.ResultPage);
        fitResultPanel();
    }
    if (whole || workspace_.Charts.LayerDefinitionShown != drawnCharts_.LayerDefinitionShown)
        showLayerDefinitionSwitch(replot);
    if (settings_) settings_->showExportTexts(workspace_.TableExport);
    const bool chartsChanged = !(workspace_.Tracks == drawnTracks_) ||
                               workspace_.Overlays.shown != drawnOverlays_.shown ||
                               avoClassesDiffer(workspace_.Charts, drawnCharts_) ||
                               workspace_.Charts.RppLegendShown != drawnCharts_.RppLegendShown;
    if (replot && chartsChanged) charts_->replot();
    drawnTracks_ = workspace_.Tracks;
    drawnOverlays_ = workspace_.Overlays;
    drawnCharts_ = workspace_.Charts;
}

void MainWindow::showTrackSettings() {
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i)
        if (const auto& range = workspace_.Tracks.ranges[i]) {
            QCPRange stored; // as typed: QCPRange's constructor would swap an inverted pair
            stored.lower = range->first;
            stored.upper = range->second;
            tracks_->track(i)->setFixedValueRange(stored);
        }
    const bool grids = workspace_.Tracks.gridsVisible;
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) setAxisGrids(tracks_->track(i), grids);
    setAxisGrids(charts_->rppChart(), grids);
    setAxisGrids(charts_->gradientChart(), grids);
}

void MainWindow::showLayerDefinitionSwitch(bool replot) {
    const bool visible = workspace_.Charts.LayerDefinitionShown;
    {
        QCheckBox* shown = interfaceList_->layerDefinitionSwitch();
        const QSignalBlocker quiet(shown);
        shown->setChecked(visible);
    }
    tracks_->setPickItemsVisible(visible);
    charts_->setCurrentVisible(visible);
    grids_->setGridsVisible(visible);
    if (replot) {
        tracks_->replotPicks();
        charts_->replot();
    }
    // The averages describe the picks: greyed while their lines are hidden.
    grids_->averagesGroup()->setEnabled(visible);
}

// --- Undo history and title ----------------------------------------------------------

void MainWindow::showHistoryState() {
    QToolButton* undoButton = toolButtons_->undoButton();
    QToolButton* redoButton = toolButtons_->redoButton();
    undoButton->setEnabled(document_.canUndo());
    redoButton->setEnabled(document_.canRedo());
    undoButton->setToolTip(document_.canUndo() ? QStringLiteral("Undo ") + QString::fromStdString(document_.undoLabel())
                                               : QStringLiteral("Undo"));
    redoButton->setToolTip(document_.canRedo() ? QStringLiteral("Redo ") + QString::fromStdString(document_.redoLabel())
                                               : QStringLiteral("Redo"));
    // A fresh start is plain "Brimel"; work gets its project's name.
    const bool fresh = document_.path().empty() && !document_.modified();
    setWindowTitle(fresh ? QStringLiteral("Brimel")
                         : QString::fromStdString(document_.name()) +
                               (document_.modified() ? QStringLiteral("*") : QString()) + QStringLiteral(" - Brimel"));
}

} // namespace brimel::ui
