/*
 * Builds the main window: the log panel, interface list, result grids and tool buttons sit on the
 * left, and the depth tracks sit above the tabbed AVO charts on the right. It turns the panels'
 * signals into command:: calls on the Document and reports results through guarded, prompts and
 * the status line. Several handlers return early when the workspace already holds the requested
 * value, so a display change coming from the core does not start a new command. Log files are read
 * one at a time on a BackgroundLoad, and undo and redo wait while that read or other reported work
 * is busy.
 */
#include "ui/main/main_window.h"

#include "core/wells/curve_units.h"

#include <QAction>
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

#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/wells/velocity.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/curve_picker.h"
#include "ui/charts/avo_charts.h"
#include "ui/charts/result_grids.h"
#include "ui/common/chart_setup.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/progress_strip.h"
#include "ui/common/prompts.h"
#include "ui/derived/impedance_curves_dialog.h"
#include "ui/derived/predict_vs_dialog.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/unit_converter_dialog.h"
#include "ui/export/well_las_file.h"
#include "ui/fluid/fluid_substitution_window.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/background_load.h"
#include "ui/main/log_panel.h"
#include "ui/main/status_line.h"
#include "ui/main/tool_button_row.h"
#include "ui/session/project_actions.h"
#include "ui/synthetic/synthetic_page.h"
#include "ui/tracks/depth_tracks_view.h"

namespace brimel::ui {

namespace {

constexpr int kLeftPanelWidth = 304;
constexpr int kResultPanelHeight = 255;
constexpr int kSyntheticPanelHeight = 430;
constexpr int kStatisticCount = 18;   // means, deviations and correlations of a pick
constexpr int kProgressDelayMs = 500; // a shorter read shows no progress bar
// Once shown, the progress bar is refreshed at this interval.
constexpr int kProgressRefreshMs = 100;

// Why a pick update run by a curve command failed after its statistics
// began, for the status line ("" when it did not): choosing a curve is no
// fault, and the partial results stay on screen.
QString failedUpdateNote(const std::optional<PickModel>& model) {
    // No model, or a model without an error, gives an empty string, which callers take as "no
    // note".
    return model && model->error ? QString::fromStdString(*model->error) : QString();
}

bool isProject(const QString& path) {
    // encodeName gives the file-system encoding the core's std::string paths use.
    return IsProjectPath(QFile::encodeName(path).toStdString());
}

bool isLogFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is lowered first, so "WELL.LAS" counts as a log file as well.
    return suffix == QLatin1String("las") || suffix == QLatin1String("dat") || isProject(path);
}

QString droppedLogFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    // The first local file that is a log or project wins; the other files in the drop are ignored.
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
    // Handlers are connected only after both panels exist. connectProjectActions creates
    // projects_, which closeEvent, dropEvent and loadLogFile use.
    connectHandlers();
    connectProjectActions();
    rememberDrawnCurves();
    drawnTracks_ = workspace_.Tracks;
    drawnOverlays_ = workspace_.Overlays;
    drawnCharts_ = workspace_.Charts;
    // The window becomes an observer only after every panel exists, and the destructor removes it
    // again.
    document_.addObserver(this);
    showHistoryState();
}

MainWindow::~MainWindow() {
    document_.removeObserver(this);
}

QWidget* MainWindow::createLeftPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The left panel never resizes; the right panel, added with stretch 1, takes every change in
    // window width.
    panel->setFixedWidth(kLeftPanelWidth);
    logPanel_ = new LogPanel(panel);
    interfaceList_ = new InterfaceListPanel(panel);
    grids_ = new ResultGrids(panel);
    toolButtons_ = new ToolButtonRow(panel);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(logPanel_);
    // Stretch 1 gives the interface list all the left panel's spare height.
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
    charts_ = new AvoCharts(workspace_.Charts, rightPanel_);
    // No parent is given here; addTab reparents the page to the tab widget.
    synthetic_ = new SyntheticPage(document_, prompts_);
    const int syntheticTab = charts_->pageControl()->addTab(synthetic_, QStringLiteral("Synthetic"));
    charts_->pageControl()->setTabToolTip(syntheticTab, QStringLiteral("Synthetic angle gathers and tuning"));
    auto* splitter = new QSplitter(Qt::Vertical, rightPanel_);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(6);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tracks_);
    splitter->addWidget(charts_);
    // A taller window gives the charts their share too, not the tracks alone.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // These are only the starting heights; the 3:2 stretch factors share later changes in height.
    splitter->setSizes({459, kResultPanelHeight});

    auto* layout = new QVBoxLayout(rightPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // eventFilter recomputes the track width on each resize of this panel.
    rightPanel_->installEventFilter(this); // the track widths follow its width
    return rightPanel_;
}

// The gathers need more height than the two charts: the panel grows while
// the Synthetic page is in front, then goes back to the height it had; a
// panel the user made taller stays so.
void MainWindow::fitResultPanel() {
    // The splitter is found by the object name set in createRightPanel.
    auto* splitter = rightPanel_->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    if (!splitter) return;
    const int charts = splitter->sizes().value(1);
    const int total = splitter->sizes().value(0) + charts;
    if (workspace_.Charts.ResultPage == SyntheticPage::kPageIndex) {
        // Example: charts at 255 with a total of 714 become 284 for the tracks and 430 for the
        // charts, and 255 is remembered. Charts already at 430 or more, or a total of 430 or less,
        // change nothing and remember nothing.
        if (charts >= kSyntheticPanelHeight || total <= kSyntheticPanelHeight) return;
        chartsHeightBeforeGathers_ = charts;
        splitter->setSizes({total - kSyntheticPanelHeight, kSyntheticPanelHeight});
    } else if (chartsHeightBeforeGathers_ > 0) {
        // The total height is kept and the charts get back the remembered height. The reset to 0
        // makes the next page switch leave the sizes alone.
        splitter->setSizes({total - chartsHeightBeforeGathers_, chartsHeightBeforeGathers_});
        chartsHeightBeforeGathers_ = 0;
    }
}

void MainWindow::connectHandlers() {
    connect(logPanel_, &LogPanel::loadRequested, this, &MainWindow::chooseLogFile);
    connect(logPanel_, &LogPanel::curveChosen, this, &MainWindow::chooseCurve);
    connect(logPanel_, &LogPanel::convertRequested, this, &MainWindow::convertVelocity);
    connect(logPanel_, &LogPanel::chooseByNameRequested, this, &MainWindow::chooseCurvesByName);
    connect(logPanel_, &LogPanel::predictVsRequested, this, &MainWindow::openPredictVs);
    connect(logPanel_, &LogPanel::impedanceCurvesRequested, this, &MainWindow::openImpedanceCurves);
    connect(toolButtons_->displaySwitch(), &QToolButton::clicked, this, &MainWindow::switchDisplay);
    connect(toolButtons_->settingsButton(), &QToolButton::clicked, this, &MainWindow::openSettings);
    connect(toolButtons_->aboutButton(), &QToolButton::clicked, this, &MainWindow::showAbout);
    connect(toolButtons_->fluidButton(), &QToolButton::clicked, this, &MainWindow::openFluidSubstitution);
    connect(tracks_, &DepthTracksView::picksDropped, this, &MainWindow::updatePicks);
    connect(grids_, &ResultGrids::pickTyped, this, &MainWindow::typePick);
    connect(tracks_, &DepthTracksView::intervalDragged, this, &MainWindow::followInterval);
    connect(tracks_, &DepthTracksView::intervalDropped, this, &MainWindow::moveInterval);
    connect(interfaceList_->layerDefinitionSwitch(), &QCheckBox::toggled, this, &MainWindow::showLayerDefinition);
    connect(charts_, &AvoCharts::legendSwitched, this, &MainWindow::showRppLegend);
    connect(charts_->pageControl(), &QTabWidget::currentChanged, this, &MainWindow::showResultPage);
    connect(toolButtons_->undoButton(), &QToolButton::clicked, this, &MainWindow::undo);
    connect(toolButtons_->redoButton(), &QToolButton::clicked, this, &MainWindow::redo);
    // Undo and redo keys for the main window itself; the fluid window gets its own in
    // openFluidSubstitution.
    addUndoKeys(this);
}

// Per window rather than application-wide: a second session in the same
// program (as the tests make) would make an application key ambiguous.
void MainWindow::addUndoKeys(QWidget* window) {
    // QKeySequence::Undo is the platform's standard undo key.
    auto* undoKey = new QShortcut(QKeySequence::Undo, window);
    connect(undoKey, &QShortcut::activated, this, &MainWindow::undo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        auto* redoKey = new QShortcut(keys, window);
        connect(redoKey, &QShortcut::activated, this, &MainWindow::redo);
    }
}

void MainWindow::setSettingsDialog(SettingsDialog* settings) {
    settings_ = settings;
    connect(settings_, &SettingsDialog::applied, this, &MainWindow::applySettings);
    connect(settings_, &SettingsDialog::exportTextEdited, this, &MainWindow::editExportSetting);
    // The export texts are shown as soon as the dialog is attached.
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
    // Only the right panel's resizes matter, and the event is passed on, not consumed.
    if (watched == rightPanel_ && event->type() == QEvent::Resize)
        tracks_->setTrackWidth(trackWidthForPanel(rightPanel_->width()));
    return QWidget::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without a log or project file is not accepted, so it cannot be dropped.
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
    // Unlike the file dialog, a drop takes its format from the path.
    loadLogFile(path, FormatForPath(QFile::encodeName(path).toStdString()));
}

void MainWindow::connectProjectActions() {
    projects_ = new ProjectActions(document_, prompts_, this);
    QToolButton* button = logPanel_->projectButton();
    // The menu belongs to the button. It is refilled each time it is about to show, so the recent
    // projects and the export item's state are current.
    auto* menu = new QMenu(button);
    auto* exportWell = new QAction(QStringLiteral("Export well as LAS..."), this);
    exportWell->setObjectName(QStringLiteral("ExportWellLas"));
    connect(exportWell, &QAction::triggered, this, [this] { exportWellAsLas(this, prompts_, workspace_); });
    connect(menu, &QMenu::aboutToShow, this, [this, menu, exportWell] {
        // Exporting needs a loaded well.
        exportWell->setEnabled(workspace_.SampleCount > 0);
        projects_->fillMenu(menu, {exportWell});
    });
    button->setMenu(menu);
    // The button's main part, Ctrl+S and Ctrl+Shift+S all go to ProjectActions directly.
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
    // The filter order fixes the indices tested below: 0 LAS, 1 OpendTect, 2 project.
    const QStringList filters = {QStringLiteral("LAS file (*.las)"),
                                 QStringLiteral("OpendTect Well Log Export file (*.dat)"),
                                 QStringLiteral("Brimel project (*.brimel)")};
    const auto chosen = prompts_.openFile(this, QStringLiteral("Load LAS file"), filters);
    if (!chosen) return;
    // The project filter, or a project path under any filter, opens a project instead of reading a
    // log.
    if (chosen->filterIndex == 2 || isProject(chosen->path)) {
        projects_->openProject(chosen->path);
        return;
    }
    // The filter chosen decides the format, not the file's extension.
    loadLogFile(chosen->path, chosen->filterIndex == 1 ? LogFormat::OpendTect : LogFormat::Las);
}

bool MainWindow::loadLogFile(const QString& path, LogFormat format) {
    // loading_ also makes busy() true, so undo and redo wait until the read ends.
    if (loading_) return false; // one read at a time
    // Another well replaces this one's curves and picks: the user may keep
    // the work as it stands first, as before opening another project.
    if (!projects_->maySaveBeforeLeaving()) return false;
    loading_ = true;
    logPanel_->loadButton()->setEnabled(false);
    const std::string fileName = QFile::encodeName(path).toStdString();
    // The load lives on the stack, and its destructor cancels and waits for any worker still
    // running when this function returns.
    BackgroundLoad load(fileName, format);
    QTimer progressTimer;
    progressTimer.setInterval(kProgressRefreshMs);
    connect(&progressTimer, &QTimer::timeout, this, [&] { statusLine_->showProgress(load.progress()); });
    // The progress timer is the single shot's context object. A read that ends within
    // kProgressDelayMs destroys the timer at return, the single shot never fires, and no bar
    // appears.
    QTimer::singleShot(kProgressDelayMs, &progressTimer, [&] {
        statusLine_->showProgress(load.progress());
        progressTimer.start();
    });
    const QMetaObject::Connection cancel =
        connect(statusLine_, &StatusLine::cancelRequested, &load, &BackgroundLoad::cancel);
    connect(&load, &BackgroundLoad::started, this, &MainWindow::loadStarted);

    bool cancelled = false;
    const bool loaded = guarded(this, prompts_, [&] {
        LogData read;
        try {
            // LoadCancelled is caught here, so a cancel ends the lambda normally and is told apart
            // by the flag.
            read = load.run();
        } catch (const LoadCancelled&) {
            cancelled = true;
            return;
        }
        command::LoadWell(document_, fileName, std::move(read), format); // only a whole result changes the work
    });
    // Cut before load goes out of scope, so a later cancel click cannot reach a destroyed object.
    disconnect(cancel);
    statusLine_->hideProgress();
    // A failed read keeps the well, and so the status line that describes it.
    if (cancelled) statusLine_->showNote(QStringLiteral("Load cancelled; nothing changed"));
    logPanel_->loadButton()->setEnabled(true);
    loading_ = false;
    // True only when a well was read and loaded.
    return loaded && !cancelled;
}

// --- Curves ----------------------------------------------------------------

void MainWindow::chooseCurve(CurveRole role, int index) {
    if (index < 0) return; // a list with no selected item does nothing
    bool chosen = false;
    guarded(this, prompts_, [&] {
        // A failed pick update only adds a note; the curve still counts as chosen.
        const QString failure = failedUpdateNote(command::ChooseCurve(document_, role, index));
        if (!failure.isEmpty()) statusLine_->showNote(failure);
        chosen = true;
    });
    // A velocity curve in a unit Brimel does not know is never read as m/s
    // unasked: the converter asks what it is in.
    if (!chosen || role == CurveRole::Den || workspace_.ChosenVelocityUnit(role)) return;
    const QString unit = QString::fromStdString(workspace_.ChosenUnit(role));
    // CurveMnemonic gives the short name used in the question and the note.
    const QString curve = QString::fromStdString(CurveMnemonic(workspace_.CurveNames.at(static_cast<size_t>(index))));
    // A curve with no unit and a curve with an unknown unit get different questions.
    const QString question =
        unit.isEmpty()
            ? QStringLiteral("%1 has no unit. What unit is it in?").arg(curve)
            : QStringLiteral("%1 is in \"%2\", a unit Brimel does not know. What unit is it in?").arg(curve, unit);
    // Cancel leaves the values read as m/s, and the note says so until the user converts them.
    if (!convertVelocityAsking(role, question))
        statusLine_->showNote(QStringLiteral("%1: unit unknown, its values are read as they are (m/s) until you "
                                             "convert it")
                                  .arg(curve));
}

void MainWindow::chooseCurvesByName() {
    guarded(this, prompts_, [&] {
        const CurvePick pick = command::ChooseCurvesByName(document_);
        QString note = QString::fromStdString(DescribeCurvePick(pick));
        // The error is read from CurrentModel only when the workspace is ready for an update.
        const QString failure = workspace_.ReadyForUpdate() ? failedUpdateNote(workspace_.CurrentModel) : QString();
        if (!failure.isEmpty()) note += QStringLiteral(". ") + failure; // the update it ran
        statusLine_->showNote(note);
    });
}

void MainWindow::convertVelocity(CurveRole role) {
    // An empty question leaves the dialog's own wording.
    convertVelocityAsking(role, {});
}

bool MainWindow::convertVelocityAsking(CurveRole role, const QString& question) {
    std::optional<PickModel> model;
    try {
        // The Error thrown when no curve is chosen is caught below and shown as a warning.
        workspace_.RequireChosenCurve(role);        // no list selection: nothing to convert
        UnitConverterDialog dialog(prompts_, this); // made for this use only
        if (!question.isEmpty()) dialog.setQuestion(question);
        // The dialog starts from the unit already known, if there is one.
        if (const auto known = workspace_.ChosenVelocityUnit(role)) dialog.presetFrom(*known);
        if (dialog.exec() != QDialog::Accepted) return false; // Cancel never converts
        const std::optional<std::pair<int, int>> units = dialog.unitPair();
        // An accepted dialog without a unit pair converts nothing.
        if (!units) return false;
        model = command::ConvertCurveUnits(document_, role, units->first, units->second);
    } catch (const Error& refusal) {
        // A refusal, not a fault: the curve is as it was.
        prompts_.warning(this, QString::fromUtf8(refusal.what()));
        return false;
    }
    const QString failure = failedUpdateNote(model);
    if (!failure.isEmpty()) statusLine_->showNote(failure);
    // True means converted, so chooseCurve shows no unknown-unit note.
    return true;
}

// --- Display switch and settings -------------------------------------------

void MainWindow::switchDisplay() {
    command::SwitchDisplay(document_);
}

void MainWindow::openSettings() {
    if (!settings_) return;
    const QStringList names =
        workspace_.ImpedanceDisplay() ? QStringList{"AI", "SI", "Vp/Vs"} : QStringList{"P-wave", "S-wave", "Density"};
    // The ranges the tracks show: a track's curve fits it until Settings sets one.
    TrackValueRanges ranges;
    // Each track's own stored range, indexed as the tracks are.
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) ranges[i] = tracks_->track(i)->storedValueRange();
    settings_->fill(names, ranges, CurrentSettings(workspace_));
    // The settings window is not modal; show, raise and activate bring an open one to the front.
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void MainWindow::openFluidSubstitution() {
    if (!fluid_) {
        // Made on first use with this window as parent, then reused. It gets its own undo and redo
        // keys because addUndoKeys works per window.
        fluid_ = new FluidSubstitutionWindow(document_, prompts_, this);
        addUndoKeys(fluid_);
    }
    fluid_->show();
    fluid_->raise();
    fluid_->activateWindow();
}

void MainWindow::openPredictVs() {
    // Without samples there is nothing to derive, so a warning is shown instead of the dialog.
    if (workspace_.SampleCount == 0) {
        prompts_.warning(this, QStringLiteral("Load a well first"));
        return;
    }
    // Modal and on the stack; its note reaches the status line only on Accept.
    PredictVsDialog dialog(document_, prompts_, this);
    if (dialog.exec() == QDialog::Accepted) statusLine_->showNote(dialog.note());
}

void MainWindow::openImpedanceCurves() {
    if (workspace_.SampleCount == 0) {
        prompts_.warning(this, QStringLiteral("Load a well first"));
        return;
    }
    ImpedanceCurvesDialog dialog(document_, prompts_, this);
    if (dialog.exec() == QDialog::Accepted) statusLine_->showNote(dialog.note());
}

void MainWindow::applySettings(const SettingsValue& settings) {
    // Refused settings are reported by guarded and change nothing.
    guarded(this, prompts_, [&] { command::ApplySettings(document_, settings); });
}

void MainWindow::editExportSetting(TableExportField field, const QString& text) {
    command::EditExportSetting(document_, field, text.toStdString()); // a word typed undoes as one
}

void MainWindow::showRppLegend(bool shown) {
    if (workspace_.Charts.RppLegendShown == shown) return; // shown from the core, not the user's tick
    command::ShowLegend(document_, shown);
}

void MainWindow::showResultPage(int page) {
    if (workspace_.Charts.ResultPage == page) return; // shown from the core
    command::ShowResultPage(document_, page);
}

void MainWindow::showAbout() {
    if (!about_) return;
    about_->show(); // the same window every time
    about_->raise();
    about_->activateWindow();
}

// --- Picking ---------------------------------------------------------------

void MainWindow::updatePicks(const Picks& picks) {
    std::optional<PickModel> model;
    guarded(this, prompts_, [&] {
        model = command::MovePicks(document_, picks); // before three curves, only the ordered lines
        // The throw comes after model is set, so a failed update keeps the new lines. Only a throw
        // from MovePicks itself leaves model empty and resets the lines below.
        if (model->error) throw Error(*model->error); // partial results stay on screen
    });
    if (!model) { // the lines go back to the picks the grid and the core hold
        tracks_->setPicks(workspace_.CurrentPicks);
        tracks_->replotPicks();
    }
}

void MainWindow::updateAtCurrentLines() {
    // Takes the picks from the lines as the tracks draw them now.
    updatePicks(tracks_->linePicks());
}

void MainWindow::typePick(int column, const QString& text) {
    // Indexed by grid column: 0 upper top, 1 marker, 2 lower base.
    static const char* const names[3] = {"Upper top", "Marker", "Lower base"};
    Picks picks = workspace_.CurrentPicks;
    double* depths[3] = {&picks.UpperTop, &picks.Marker, &picks.LowerBase};
    // Checked before depths and names are indexed; other columns are ignored.
    if (column < 0 || column > 2) return;
    try {
        *depths[column] = parseNumber(text);
    } catch (const Error&) {
        prompts_.warning(this, QStringLiteral("%1: enter a depth").arg(QString::fromUtf8(names[column])));
        showPicks(); // the cell shows the core's depth again
        return;
    }
    updatePicks(picks); // the order rule as for a drag
}

void MainWindow::followInterval(double delta) {
    // Without a well there are no picks to shift.
    if (workspace_.SampleCount == 0) return;
    // During a drag only the drawn lines move. ShiftedPicks gives the shifted picks, and the
    // workspace changes only at the drop, in moveInterval.
    tracks_->setPicks(workspace_.ShiftedPicks(delta));
    tracks_->replotPicks();
}

void MainWindow::moveInterval(double delta) {
    std::optional<PickModel> model;
    guarded(this, prompts_, [&] {
        model = command::MoveInterval(document_, delta);
        // As in updatePicks, a failed update keeps the moved interval.
        if (model->error) throw Error(*model->error); // partial results stay on screen
    });
    if (!model) { // the lines go back to the picks the core holds
        tracks_->setPicks(workspace_.CurrentPicks);
        tracks_->replotPicks();
    }
}

void MainWindow::showLayerDefinition(bool visible) {
    if (workspace_.Charts.LayerDefinitionShown == visible) return; // shown from the core
    command::ShowLayerDefinition(document_, visible);
}

// --- Undo and redo -----------------------------------------------------------

// Not while a well is read or a run is drawn: their steps commit when they end.
bool MainWindow::busy() const {
    // An unset otherWorkBusy_ counts as not busy.
    return loading_ || (otherWorkBusy_ && otherWorkBusy_());
}

void MainWindow::undo() {
    // The canUndo check makes the key do nothing when there is no history.
    if (busy() || !document_.canUndo()) return;
    document_.undo();
}

void MainWindow::redo() {
    // Same rule as undo.
    if (busy() || !document_.canRedo()) return;
    document_.redo();
}

} // namespace brimel::ui
