#include "ui/main/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/display_switch.h"
#include "core/error.h"
#include "core/velocity.h"
#include "ui/common/chart_setup.h"
#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/unit_converter_dialog.h"
#include "ui/main/depth_tracks_view.h"
#include "ui/main/interface_list_panel.h"
#include "ui/main/log_panel.h"
#include "ui/main/result_charts.h"
#include "ui/main/result_grids.h"
#include "ui/main/tool_button_row.h"

namespace brimel::ui {

namespace {

constexpr int kLeftPanelWidth = 304;
constexpr int kResultPanelHeight = 255;
constexpr int kStatisticCount = 18; // means, deviations and correlations of a pick

const CurvePoints& pointsOf(const Workspace& workspace, CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return workspace.VPSource;
    case CurveRole::Vs: return workspace.VSSource;
    case CurveRole::Den: break;
    }
    return workspace.DENSource;
}

// The drawn curve leaves out missing samples; the point list keeps them.
void presentPoints(const CurvePoints& points, QVector<double>& values, QVector<double>& depths) {
    for (std::size_t i = 0; i < points.x.size() && i < points.y.size(); ++i) {
        if (points.x[i] == kNullValue) continue;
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

bool isLogFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("las") || suffix == QLatin1String("dat");
}

QString droppedLogFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && isLogFile(url.toLocalFile())) return url.toLocalFile();
    return {};
}

} // namespace

MainWindow::MainWindow(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : QWidget(parent), workspace_(workspace), prompts_(prompts) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brimel"));
    resize(830, 722);
    setMinimumHeight(525);
    setAcceptDrops(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createLeftPanel());
    layout->addWidget(createRightPanel(), 1);
    connectHandlers();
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
    connect(toolButtons_->displaySwitch(), &QToolButton::clicked, this, &MainWindow::switchDisplay);
    connect(toolButtons_->settingsButton(), &QToolButton::clicked, this, &MainWindow::openSettings);
    connect(toolButtons_->aboutButton(), &QToolButton::clicked, this, &MainWindow::showAbout);
    connect(tracks_, &DepthTracksView::picksDropped, this, &MainWindow::updatePicks);
    connect(interfaceList_->layerDefinitionSwitch(), &QCheckBox::toggled, this, &MainWindow::showLayerDefinition);
    connect(charts_, &ResultCharts::legendSwitched, this, &MainWindow::showRppLegend);
}

void MainWindow::setSettingsDialog(SettingsDialog* settings) {
    settings_ = settings;
    connect(settings_, &SettingsDialog::applied, this, &MainWindow::applySettings);
    connect(settings_, &SettingsDialog::avoClassesApplied, this, &MainWindow::applyAvoClassSettings);
}

void MainWindow::setAboutDialog(AboutDialog* about) { about_ = about; }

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
    loadLogFile(path, FormatForPath(QFile::encodeName(path).toStdString()));
}

// --- Loading ---------------------------------------------------------------

void MainWindow::chooseLogFile() {
    const QStringList filters = {QStringLiteral("LAS file (*.las)"),
                                 QStringLiteral("OpendTect Well Log Export file (*.dat)")};
    const auto chosen = prompts_.openFile(this, QStringLiteral("Load LAS file"), filters);
    if (!chosen) return;
    // The filter chosen decides the format, not the file's extension.
    loadLogFile(chosen->path, chosen->filterIndex == 1 ? LogFormat::OpendTect : LogFormat::Las);
}

bool MainWindow::loadLogFile(const QString& path, LogFormat format) {
    return guarded(this, prompts_, [&] {
        workspace_.LoadLog(QFile::encodeName(path).toStdString(), format); // all or nothing
        showLoadedLog();
    });
}

void MainWindow::showLoadedLog() {
    logPanel_->setPath(QFile::decodeName(QByteArray::fromStdString(workspace_.LoadedPath)));
    logPanel_->setCurveNames(workspace_.CurveNames);
    tracks_->clearCurves();
    tracks_->setPicks({workspace_.PickUpperTop, workspace_.PickMarker, workspace_.PickLowerBase});
    if (const auto span = depthSpan(workspace_)) tracks_->setFullDepthRange(span->lower, span->upper);
    tracks_->replotAll();
}

// --- Curves ----------------------------------------------------------------

void MainWindow::chooseCurve(CurveRole role, int index) {
    if (index < 0) return; // a list with no selected item does nothing
    guarded(this, prompts_, [&] {
        drawChosenCurve(role, workspace_.ChooseCurve(role, index));
        if (QToolButton* convert = logPanel_->convertButton(role)) convert->setEnabled(true);
        if (workspace_.AllChosen()) toolButtons_->displaySwitch()->setEnabled(true);
    });
}

void MainWindow::drawChosenCurve(CurveRole role, const std::optional<std::pair<double, double>>& extent) {
    DepthTrack* track = tracks_->track(static_cast<int>(role));
    QVector<double> values, depths;
    presentPoints(pointsOf(workspace_, role), values, depths);
    track->setCurve(values, depths);
    if (extent) track->setFixedValueRange(QCPRange(extent->first, extent->second)); // all missing: range stays
    track->replot();
}

void MainWindow::convertVelocity(CurveRole role) {
    std::optional<int> code;
    {
        UnitConverterDialog dialog(prompts_, this); // made for this use only
        if (dialog.exec() != QDialog::Accepted) return; // Cancel never converts
        code = dialog.unitCode();
    }
    if (!code) return;
    (role == CurveRole::Vp ? workspace_.VpUnitCode : workspace_.VsUnitCode) = *code;
    // The core converts the selected curve once and returns the code to 7.
    if (*code != kNoConversion) chooseCurve(role, logPanel_->curveList(role)->currentIndex());
}

// --- Display switch and settings -------------------------------------------

bool MainWindow::elasticMode() const { return toolButtons_->displaySwitch()->text() == QLatin1String("VP"); }

void MainWindow::switchDisplay() {
    const bool impedance = elasticMode(); // the new mode is the other one
    toolButtons_->setDisplayMode(impedance ? QStringLiteral("AI") : QStringLiteral("VP"));
    const DisplayTracks shown =
        BuildDisplayTracks(workspace_.VPSource, workspace_.VSSource, workspace_.DENSource, impedance);
    const QStringList titles = impedance ? QStringList{"AI", "SI", "Vp/Vs"} : QStringList{"P-wave", "S-wave", "Density"};
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) {
        DepthTrack* track = tracks_->track(i);
        const CurvePoints& points = shown.track[i];
        track->setCurve(QVector<double>(points.x.begin(), points.x.end()),
                        QVector<double>(points.y.begin(), points.y.end()));
        if (shown.extent[i]) track->setFixedValueRange(QCPRange(shown.extent[i]->first, shown.extent[i]->second));
        setChartTitle(track, titles[i]);
        track->replot();
    }
}

void MainWindow::openSettings() {
    if (!settings_) return;
    const QStringList names =
        elasticMode() ? QStringList{"P-wave", "S-wave", "Density"} : QStringList{"AI", "SI", "Vp/Vs"};
    TrackRanges ranges;
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) ranges[i] = tracks_->track(i)->fixedValueRange();
    settings_->fillRanges(names, ranges);
    settings_->fillAvoClasses(workspace_.Charts.AvoClassesShown, workspace_.Charts.AvoTrendSlope);
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void MainWindow::applySettings(const TrackRanges& ranges, bool gridsVisible) {
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) tracks_->track(i)->setFixedValueRange(ranges[i]);
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) setAxisGrids(tracks_->track(i), gridsVisible);
    setAxisGrids(charts_->rppChart(), gridsVisible);
    setAxisGrids(charts_->gradientChart(), gridsVisible);
    tracks_->replotAll();
    charts_->replot();
}

void MainWindow::applyAvoClassSettings(bool shown, double trendSlope) {
    workspace_.Charts.AvoClassesShown = shown;
    workspace_.Charts.AvoTrendSlope = trendSlope;
    charts_->refreshAvoClasses();
    charts_->gradientChart()->replot();
}

void MainWindow::showRppLegend(bool shown) {
    workspace_.Charts.RppLegendShown = shown;
    charts_->refreshLegend();
    charts_->rppChart()->replot();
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
    guarded(this, prompts_, [&] {
        const PickModel model = workspace_.UpdatePicks(picks);
        showPickModel(model); // partial results stay on screen
        if (model.error) throw Error(*model.error);
    });
}

void MainWindow::updateAtCurrentLines() { updatePicks(tracks_->linePicks()); }

void MainWindow::showPickModel(const PickModel& model) {
    tracks_->setPicks(model.picks);
    tracks_->setShading(model.picks.UpperTop, model.picks.LowerBase);
    grids_->showPicks(model.picks);
    if (model.statsComputed == kStatisticCount) { // the reflectivity step was reached
        grids_->showMeans(model.stats);
        grids_->showCriticalAngle(model.criticalAngle);
        grids_->showReadout(model);
        charts_->showCurrentRpp(model.rpp);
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

} // namespace brimel::ui
