#include "ui/main/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/workspace/curve_picker.h"
#include "core/workspace/display_switch.h"
#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/wells/velocity.h"
#include "ui/common/chart_setup.h"
#include "ui/common/error_reporter.h"
#include "ui/common/progress_strip.h"
#include "ui/common/prompts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/unit_converter_dialog.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/main/background_load.h"
#include "ui/tracks/depth_tracks_view.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/log_panel.h"
#include "ui/session/project_actions.h"
#include "ui/charts/result_charts.h"
#include "ui/charts/result_grids.h"
#include "ui/main/status_line.h"
#include "ui/main/tool_button_row.h"

namespace brimel::ui {

namespace {

constexpr int kLeftPanelWidth = 304;
constexpr int kResultPanelHeight = 255;
constexpr int kStatisticCount = 18;   // means, deviations and correlations of a pick
constexpr int kProgressDelayMs = 500; // a shorter read shows no progress bar
constexpr int kProgressRefreshMs = 100;

// The role's name in undo step labels.
const char* RoleTitle(CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return "Vp";
    case CurveRole::Vs: return "Vs";
    case CurveRole::Den: break;
    }
    return "Density";
}

const CurvePoints& pointsOf(const Workspace& workspace, CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return *workspace.VPSource;
    case CurveRole::Vs: return *workspace.VSSource;
    case CurveRole::Den: break;
    }
    return *workspace.DENSource;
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

bool isProject(const QString& path) {
    return IsProjectPath(QFile::encodeName(path).toStdString());
}

bool isLogFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("las") || suffix == QLatin1String("dat") || isProject(path);
}

QString droppedLogFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && isLogFile(url.toLocalFile())) return url.toLocalFile();
    return {};
}

} // namespace

MainWindow::MainWindow(Document& document, Prompts& prompts, QWidget* parent)
    : QWidget(parent), document_(document), workspace_(document.workspace()), prompts_(prompts) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brimel"));
    resize(830, 722);
    setMinimumHeight(525);
    setAcceptDrops(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->addWidget(createLeftPanel());
    layout->addWidget(createRightPanel(), 1);
    outer->addLayout(layout, 1);
    // Above the status line, shown only while a long stochastic run goes on.
    progress_ = new ProgressStrip(this);
    outer->addWidget(progress_);
    statusLine_ = new StatusLine(this);
    outer->addWidget(statusLine_);
    connectHandlers();
    connectProjectActions();
    document_.addObserver(this);
    showHistoryState();
}

MainWindow::~MainWindow() {
    document_.removeObserver(this);
}

QWidget* MainWindow::createLeftPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedWidth(kLeftPanelWidth);
    logPanel_ = new LogPanel(panel);
    interfaceList_ = new InterfaceListPanel(panel);
    grids_ = new ResultGrids(panel);
    toolButtons_ = new ToolButtonRow(panel);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(logPanel_);
    layout->addWidget(interfaceList_, 1);
    layout->addWidget(grids_);
    layout->addWidget(toolButtons_);
    return panel;
}

QWidget* MainWindow::createRightPanel() {
    rightPanel_ = new QWidget(this);
    rightPanel_->setObjectName(QStringLiteral("Panel2"));
    rightPanel_->setAutoFillBackground(true);
    QPalette white = rightPanel_->palette();
    white.setColor(QPalette::Window, Qt::white);
    rightPanel_->setPalette(white);

    tracks_ = new DepthTracksView(rightPanel_);
    charts_ = new ResultCharts(workspace_.Charts, rightPanel_);
    auto* splitter = new QSplitter(Qt::Vertical, rightPanel_);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(6);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tracks_);
    splitter->addWidget(charts_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({459, kResultPanelHeight});

    auto* layout = new QVBoxLayout(rightPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    rightPanel_->installEventFilter(this); // the track widths follow its width
    return rightPanel_;
}

void MainWindow::connectHandlers() {
    connect(logPanel_, &LogPanel::loadRequested, this, &MainWindow::chooseLogFile);
    connect(logPanel_, &LogPanel::curveChosen, this, &MainWindow::chooseCurve);
    connect(logPanel_, &LogPanel::convertRequested, this, &MainWindow::convertVelocity);
    connect(logPanel_, &LogPanel::chooseByNameRequested, this, &MainWindow::chooseCurvesByName);
    connect(toolButtons_->displaySwitch(), &QToolButton::clicked, this, &MainWindow::switchDisplay);
    connect(toolButtons_->settingsButton(), &QToolButton::clicked, this, &MainWindow::openSettings);
    connect(toolButtons_->aboutButton(), &QToolButton::clicked, this, &MainWindow::showAbout);
    connect(tracks_, &DepthTracksView::picksDropped, this, &MainWindow::updatePicks);
    connect(interfaceList_->layerDefinitionSwitch(), &QCheckBox::toggled, this, &MainWindow::showLayerDefinition);
    connect(charts_, &ResultCharts::legendSwitched, this, &MainWindow::showRppLegend);
    connect(charts_->pageControl(), &QTabWidget::currentChanged, this,
            [this](int page) { workspace_.Charts.ResultPage = page; });
    connect(toolButtons_->undoButton(), &QToolButton::clicked, this, &MainWindow::undo);
    connect(toolButtons_->redoButton(), &QToolButton::clicked, this, &MainWindow::redo);
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &MainWindow::undo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        auto* redoKey = new QShortcut(keys, this);
        connect(redoKey, &QShortcut::activated, this, &MainWindow::redo);
    }
}

void MainWindow::setSettingsDialog(SettingsDialog* settings) {
    settings_ = settings;
    connect(settings_, &SettingsDialog::applied, this, &MainWindow::applySettings);
    connect(settings_, &SettingsDialog::avoClassesApplied, this, &MainWindow::applyAvoClassSettings);
    connect(settings_, &SettingsDialog::exportTextEdited, this, &MainWindow::editExportSetting);
    settings_->showExportTexts(workspace_.TableExport);
}

void MainWindow::setAboutDialog(AboutDialog* about) {
    about_ = about;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!mayQuit(this, prompts_)) {
        event->ignore(); // Cancel: the window and its work stay
        return;
    }
    projects_->removeAutosave(); // a clean quit
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rightPanel_ && event->type() == QEvent::Resize)
        tracks_->setTrackWidth(trackWidthForPanel(rightPanel_->width()));
    return QWidget::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedLogFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedLogFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    if (isProject(path)) {
        projects_->openProject(path);
        return;
    }
    loadLogFile(path, FormatForPath(QFile::encodeName(path).toStdString()));
}

void MainWindow::connectProjectActions() {
    projects_ = new ProjectActions(document_, prompts_, this);
    QToolButton* button = logPanel_->projectButton();
    auto* menu = new QMenu(button);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { projects_->fillMenu(menu); });
    button->setMenu(menu);
    connect(button, &QToolButton::clicked, projects_, &ProjectActions::save);
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, projects_, &ProjectActions::save);
    auto* saveAsKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    connect(saveAsKey, &QShortcut::activated, projects_, &ProjectActions::saveAs);
    connect(projects_, &ProjectActions::opened, this, [this](const QString& path) {
        statusLine_->showNote(QStringLiteral("Opened %1: %2 interfaces")
                                  .arg(QFileInfo(path).fileName())
                                  .arg(workspace_.LiveRecords().size()));
    });
    connect(projects_, &ProjectActions::saved, this, [this](const QString& path) {
        statusLine_->showNote(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()));
    });
}

// --- Loading ---------------------------------------------------------------

void MainWindow::chooseLogFile() {
    const QStringList filters = {QStringLiteral("LAS file (*.las)"),
                                 QStringLiteral("OpendTect Well Log Export file (*.dat)"),
                                 QStringLiteral("Brimel project (*.brimel)")};
    const auto chosen = prompts_.openFile(this, QStringLiteral("Load LAS file"), filters);
    if (!chosen) return;
    if (chosen->filterIndex == 2 || isProject(chosen->path)) {
        projects_->openProject(chosen->path);
        return;
    }
    // The filter chosen decides the format, not the file's extension.
    loadLogFile(chosen->path, chosen->filterIndex == 1 ? LogFormat::OpendTect : LogFormat::Las);
}

bool MainWindow::loadLogFile(const QString& path, LogFormat format) {
    if (loading_) return false; // one read at a time
    // Another well replaces this one's curves and picks: the user may keep
    // the work as it stands first, as before opening another project.
    if (!projects_->maySaveBeforeLeaving()) return false;
    loading_ = true;
    logPanel_->loadButton()->setEnabled(false);
    const std::string fileName = QFile::encodeName(path).toStdString();
    BackgroundLoad load(fileName, format);
    QTimer progressTimer;
    progressTimer.setInterval(kProgressRefreshMs);
    connect(&progressTimer, &QTimer::timeout, this, [&] { statusLine_->showProgress(load.progress()); });
    QTimer::singleShot(kProgressDelayMs, &progressTimer, [&] {
        statusLine_->showProgress(load.progress());
        progressTimer.start();
    });
    const QMetaObject::Connection cancel =
        connect(statusLine_, &StatusLine::cancelRequested, &load, &BackgroundLoad::cancel);
    connect(&load, &BackgroundLoad::started, this, &MainWindow::loadStarted);

    bool cancelled = false;
    const bool loaded = guarded(this, prompts_, [&] {
        LogData data;
        try {
            data = load.run();
        } catch (const LoadCancelled&) {
            cancelled = true;
            return;
        }
        Document::Step step(document_, "Load " + QFileInfo(path).fileName().toStdString());
        workspace_.ApplyLoadedLog(fileName, std::move(data), format); // only a whole result changes the workspace
        showLoadedLog();
        step.commit(ChangeLog);
    });
    disconnect(cancel);
    statusLine_->hideProgress();
    // A failed read keeps the well, and so the status line that describes it.
    if (cancelled) statusLine_->showNote(QStringLiteral("Load cancelled; nothing changed"));
    logPanel_->loadButton()->setEnabled(true);
    loading_ = false;
    return loaded && !cancelled;
}

void MainWindow::showLoadedLog() {
    logPanel_->setPath(QFile::decodeName(QByteArray::fromStdString(workspace_.LoadedPath)));
    logPanel_->setCurveNames(workspace_.CurveNames);
    tracks_->clearCurves();
    const Picks picks{workspace_.CurrentPicks.UpperTop, workspace_.CurrentPicks.Marker,
                      workspace_.CurrentPicks.LowerBase};
    tracks_->setPicks(picks);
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

// --- Curves ----------------------------------------------------------------

void MainWindow::chooseCurve(CurveRole role, int index) {
    if (index < 0) return; // a list with no selected item does nothing
    guarded(this, prompts_, [&] {
        Document::Step step(document_, std::string("Choose ") + RoleTitle(role) + " Curve");
        drawChosenCurve(role, workspace_.ChooseCurve(role, index));
        if (QToolButton* convert = logPanel_->convertButton(role)) convert->setEnabled(true);
        if (workspace_.AllChosen()) toolButtons_->displaySwitch()->setEnabled(true);
        step.commit(ChangeCurves);
    });
}

void MainWindow::chooseCurvesByName() {
    guarded(this, prompts_, [&] {
        Document::Step step(document_, "Choose Curves by Name");
        const CurvePick pick = ChooseCurvesByName(workspace_);
        for (const CurveChoice& choice : pick.chosen) {
            QComboBox* list = logPanel_->curveList(choice.role);
            const QSignalBlocker quiet(list); // the choice is made; the list only shows it
            list->setCurrentIndex(choice.index);
            drawChosenCurve(choice.role, CurveExtent(workspace_.LogCurves[choice.index]));
            if (QToolButton* convert = logPanel_->convertButton(choice.role)) convert->setEnabled(true);
        }
        showCurveTexts(); // the lists and axis titles carry each converted curve's new unit
        if (workspace_.AllChosen()) toolButtons_->displaySwitch()->setEnabled(true);
        statusLine_->showNote(QString::fromStdString(DescribeCurvePick(pick)));
        step.commit(ChangeCurves);
    });
}

void MainWindow::drawChosenCurve(CurveRole role, const std::optional<std::pair<double, double>>& extent) {
    const int t = static_cast<int>(role);
    DepthTrack* track = tracks_->track(t);
    QVector<double> values, depths;
    plottedPoints(pointsOf(workspace_, role), values, depths);
    track->setCurve(values, depths);
    if (extent) track->setFixedValueRange(QCPRange(extent->first, extent->second)); // all missing: range stays
    setValueAxisTitle(t, TrackAxisTitles(workspace_, false)[t]); // the plain log, whatever the switch shows
    track->replot();
}

void MainWindow::setValueAxisTitle(int track, const std::string& title) {
    tracks_->track(track)->xAxis->setLabel(QString::fromStdString(title));
}

void MainWindow::convertVelocity(CurveRole role) {
    std::optional<std::pair<int, int>> units;
    try {
        workspace_.RequireChosenCurve(role);        // no list selection: nothing to convert
        UnitConverterDialog dialog(prompts_, this); // made for this use only
        if (const auto known = workspace_.ChosenVelocityUnit(role)) dialog.presetFrom(*known);
        if (dialog.exec() != QDialog::Accepted) return; // Cancel never converts
        units = dialog.unitPair();
        if (!units) return;
        Document::Step step(document_, std::string("Convert ") + RoleTitle(role) + " Units");
        const auto extent = workspace_.ConvertChosenCurve(role, units->first, units->second);
        drawChosenCurve(role, extent);
        showCurveTexts();
        step.commit(ChangeCurves);
    } catch (const Error& refusal) {
        // A refusal, not a fault: the curve is as it was.
        prompts_.message(this, QString::fromUtf8(refusal.what()));
    }
}

void MainWindow::showCurveTexts() {
    for (int i = 0; i < static_cast<int>(workspace_.CurveNames.size()); ++i)
        logPanel_->setCurveText(i, QString::fromStdString(workspace_.CurveListText(i)));
}

// --- Display switch and settings -------------------------------------------

bool MainWindow::elasticMode() const {
    return !workspace_.ImpedanceDisplay();
}

void MainWindow::switchDisplay() {
    Document::Step step(document_, "Switch Display");
    workspace_.SwitchDisplay();
    showDisplayTracks();
    step.commit(ChangeDisplay);
}

void MainWindow::showDisplayTracks() {
    const bool impedance = workspace_.ImpedanceDisplay();
    toolButtons_->setDisplayMode(impedance ? QStringLiteral("AI") : QStringLiteral("VP"));
    const DisplayTracks shown =
        BuildDisplayTracks(*workspace_.VPSource, *workspace_.VSSource, *workspace_.DENSource, impedance);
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

void MainWindow::openSettings() {
    if (!settings_) return;
    const QStringList names =
        elasticMode() ? QStringList{"P-wave", "S-wave", "Density"} : QStringList{"AI", "SI", "Vp/Vs"};
    TrackRanges ranges;
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) ranges[i] = tracks_->track(i)->storedValueRange();
    settings_->fillRanges(names, ranges);
    settings_->fillApproximations(workspace_.Overlays);
    settings_->fillAvoClasses(workspace_.Charts.AvoClassesShown, workspace_.Charts.AvoTrendSlope);
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void MainWindow::applySettings(const TrackRanges& ranges, bool gridsVisible) {
    Document::Step step(document_, "Settings");
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i)
        workspace_.Tracks.ranges[i] = std::make_pair(ranges[i].lower, ranges[i].upper);
    workspace_.Tracks.gridsVisible = gridsVisible;
    if (settings_) workspace_.Overlays = settings_->approximations();
    showTrackSettings();
    charts_->showApproximations(workspace_.CurrentOverlayCurves());
    tracks_->replotAll();
    charts_->replot();
    step.commitMerged(ChangeSettings); // one OK, with the AVO classes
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

void MainWindow::applyAvoClassSettings(bool shown, double trendSlope) {
    Document::Step step(document_, "Settings");
    workspace_.Charts.AvoClassesShown = shown;
    workspace_.Charts.AvoTrendSlope = trendSlope;
    charts_->refreshAvoClasses();
    charts_->gradientChart()->replot();
    step.commitMerged(ChangeSettings);
}

void MainWindow::editExportSetting(TableExportField field, const QString& text) {
    Document::Step step(document_, "Export Settings");
    workspace_.TableExport[field] = text.toStdString();
    step.commitMerged(ChangeSettings); // a word typed undoes as one
}

void MainWindow::showRppLegend(bool shown) {
    if (workspace_.Charts.RppLegendShown == shown) return; // shown from the core, not the user's tick
    Document::Step step(document_, shown ? "Show Legend" : "Hide Legend");
    workspace_.Charts.RppLegendShown = shown;
    charts_->refreshLegend();
    charts_->rppChart()->replot();
    step.commit(ChangeSettings);
}

void MainWindow::showAbout() {
    if (!about_) return;
    about_->show(); // the same window every time
    about_->raise();
    about_->activateWindow();
}

// --- Picking ---------------------------------------------------------------

void MainWindow::updatePicks(const Picks& picks) {
    if (!tracks_->curvesReady()) return; // nothing happens before three curves are drawn
    bool refused = true;
    guarded(this, prompts_, [&] {
        Document::Step step(document_, "Move Picks");
        const PickModel model = workspace_.UpdatePicks(picks); // throws, storing nothing, unless ready
        refused = false;
        step.commit(ChangePicks);
        showPickModel(model); // partial results stay on screen
        if (model.error) throw Error(*model.error);
    });
    if (refused) { // the lines go back to the picks the grid and the core hold
        tracks_->setPicks(
            {workspace_.CurrentPicks.UpperTop, workspace_.CurrentPicks.Marker, workspace_.CurrentPicks.LowerBase});
        tracks_->replotPicks();
    }
}

void MainWindow::updateAtCurrentLines() {
    updatePicks(tracks_->linePicks());
}

void MainWindow::showPickModel(const PickModel& model) {
    tracks_->setPicks(model.picks);
    tracks_->setShading(model.picks.UpperTop, model.picks.LowerBase);
    grids_->showPicks(model.picks);
    grids_->showSampleCounts(model);
    if (model.complete()) { // the reflectivity step was reached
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

void MainWindow::showLayerDefinition(bool visible) {
    tracks_->setPickItemsVisible(visible);
    tracks_->replotPicks();
    charts_->setCurrentVisible(visible);
    charts_->replot();
    grids_->setGridsVisible(visible);
    // The averages box stays greyed once the switch has been used, in both directions.
    if (auto* averages = grids_->findChild<QWidget*>(QStringLiteral("GroupBox4"))) averages->setEnabled(false);
}

// --- Undo, redo and whole-workspace changes ----------------------------

// Not while a well is read or a run is drawn: their steps commit when they end.
bool MainWindow::busy() const {
    const InterfaceController* interfaces = InterfaceController::of(this);
    return loading_ || (interfaces && interfaces->busy());
}

void MainWindow::undo() {
    if (busy() || !document_.canUndo()) return;
    document_.undo();
}

void MainWindow::redo() {
    if (busy() || !document_.canRedo()) return;
    document_.redo();
}

void MainWindow::workspaceChanged(unsigned /*changes*/, const Workspace* before) {
    if (before) showWorkspace(before);
    showHistoryState();
}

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

// Everything the window shows, from the core: after undo, redo or an opened
// project the workspace may differ in any part.
void MainWindow::showWorkspace(const Workspace* before) {
    const bool sameWell = before && before->LogCurves == workspace_.LogCurves &&
                          before->CurveNames == workspace_.CurveNames && before->LoadedPath == workspace_.LoadedPath;
    if (!sameWell) {
        if (workspace_.SampleCount > 0) {
            showLoadedLog();
        } else {
            logPanel_->setPath(QString());
            logPanel_->setCurveNames({});
            tracks_->clearCurves();
            grids_->clearResults();
            tracks_->clearShading();
        }
    }
    showChosenCurves();
    if (workspace_.CurrentModel) {
        showPickModel(*workspace_.CurrentModel);
    } else {
        if (workspace_.SampleCount > 0) tracks_->setPicks(workspace_.CurrentPicks); // no well: no lines
        grids_->clearResults();
        charts_->showCurrentRpp({});
        charts_->showCurrentPoint(std::nullopt);
        charts_->showApproximations({});
    }
    showTrackSettings();
    if (settings_) {
        // Undo or another project may change what OK would apply again.
        settings_->gridSwitch()->setChecked(workspace_.Tracks.gridsVisible);
        settings_->showExportTexts(workspace_.TableExport);
    }
    {
        QCheckBox* legend = charts_->findChild<QCheckBox*>();
        const QSignalBlocker quiet(legend);
        if (legend) legend->setChecked(workspace_.Charts.RppLegendShown);
    }
    charts_->refreshAvoClasses();
    charts_->refreshLegend();
    {
        const QSignalBlocker quiet(charts_->pageControl());
        charts_->pageControl()->setCurrentIndex(workspace_.Charts.ResultPage);
    }
    if (InterfaceController* interfaces = InterfaceController::of(this)) interfaces->showWorkspace(before);
    tracks_->replotAll();
    charts_->replot();
}

void MainWindow::showChosenCurves() {
    for (int role = 0; role < 3; ++role) {
        const int index = workspace_.ChosenCurve[role];
        QComboBox* list = logPanel_->curveList(static_cast<CurveRole>(role));
        const QSignalBlocker quiet(list); // the choice is the core's; the list only shows it
        list->setCurrentIndex(index);
        if (QToolButton* convert = logPanel_->convertButton(static_cast<CurveRole>(role)))
            convert->setEnabled(index >= 0);
    }
    showCurveTexts();
    toolButtons_->displaySwitch()->setEnabled(workspace_.AllChosen());
    tracks_->clearCurves();
    if (workspace_.ImpedanceDisplay()) {
        showDisplayTracks();
        return;
    }
    toolButtons_->setDisplayMode(QStringLiteral("VP"));
    const bool chosen[3] = {workspace_.VpChosen, workspace_.VsChosen, workspace_.DenChosen};
    for (int role = 0; role < 3; ++role) {
        if (!chosen[role]) continue;
        const CurveRole r = static_cast<CurveRole>(role);
        drawChosenCurve(r, CurveExtent(pointsOf(workspace_, r).x));
    }
}

} // namespace brimel::ui
