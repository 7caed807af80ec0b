#pragma once
// The main window ("Form1"): a switchboard that wires the left panel, the
// depth tracks and the result charts to the workspace. Each handler reads
// the user's input and runs one command; the window draws only when the
// document tells it what changed (main_window_views.cpp), the same way after
// an action, undo, redo and an opened project.
#include <QWidget>
#include <array>
#include <functional>

#include "core/workspace/document.h"
#include "core/workspace/settings_form.h"
#include "core/workspace/workspace.h"
#include "ui/dialogs/settings_dialog.h"

namespace brimel::ui {

class ProgressStrip;
class ProjectActions;

class AboutDialog;
class DepthTracksView;
class FluidSubstitutionWindow;
class InterfaceListPanel;
class LogPanel;
class Prompts;
class AvoCharts;
class ResultGrids;
class StatusLine;
class SyntheticPage;
class ToolButtonRow;

class MainWindow : public QWidget, public WorkspaceObserver {
    Q_OBJECT
public:
    MainWindow(Document& document, Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& document() const { return document_; }
    // Work of other windows that undo, redo and opening must wait for (a run
    // being drawn); the session wires it.
    void setOtherWorkBusy(std::function<bool()> busy) { otherWorkBusy_ = std::move(busy); }
    const Workspace& workspace() const { return document_.workspace(); }
    Prompts& prompts() const { return prompts_; }
    LogPanel* logPanel() const { return logPanel_; }
    InterfaceListPanel* interfaceListPanel() const { return interfaceList_; }
    ResultGrids* resultGrids() const { return grids_; }
    ToolButtonRow* toolButtons() const { return toolButtons_; }
    DepthTracksView* depthTracks() const { return tracks_; }
    AvoCharts* resultCharts() const { return charts_; }
    SyntheticPage* syntheticPage() const { return synthetic_; }
    QWidget* rightPanel() const { return rightPanel_; } // "Panel2"
    StatusLine* statusLine() const { return statusLine_; }
    ProjectActions* projects() const { return projects_; }
    FluidSubstitutionWindow* fluidWindow() const { return fluid_; } // none until first opened
    bool loading() const { return loading_; }
    // The progress of a long stochastic run (hidden while there is none).
    ProgressStrip* progressStrip() const { return progress_; }

    // Windows of the session that buttons of this window open.
    void setSettingsDialog(SettingsDialog* settings);
    void setAboutDialog(AboutDialog* about);
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y on another window of the session undo
    // and redo here, as they do on this one.
    void addUndoKeys(QWidget* window);

public slots:
    void chooseLogFile();
    // Reads the file off the UI thread while the window's events go on; a
    // read longer than half a second shows its progress and a Cancel button.
    // Returns when the read has ended: true when the file was loaded.
    bool loadLogFile(const QString& path, brimel::LogFormat format);
    void chooseCurvesByName();
    void chooseCurve(brimel::CurveRole role, int index);
    void convertVelocity(brimel::CurveRole role);
    // The converter with `question` above its lists; returns whether it converted.
    bool convertVelocityAsking(brimel::CurveRole role, const QString& question);
    void switchDisplay();
    void openSettings();
    void applySettings(const brimel::SettingsValue& settings);
    void editExportSetting(brimel::TableExportField field, const QString& text);
    void showRppLegend(bool shown);
    void showResultPage(int page);
    void showAbout();
    // The Fluid substitution window, made on first use.
    void openFluidSubstitution();
    // "Predict Vs..." and "Impedance curves...", made for each use.
    void openPredictVs();
    void openImpedanceCurves();
    // The update after a pick line is dropped; `picks` are the lines' depths.
    void updatePicks(const brimel::Picks& picks);
    void updateAtCurrentLines();
    void typePick(int column, const QString& text);
    // Shift + Ctrl + drag: the lines follow the interval as the core would
    // move it; the drop moves it by one command.
    void followInterval(double delta);
    void moveInterval(double delta);
    void showLayerDefinition(bool visible);
    void undo();
    void redo();

signals:
    void loadStarted(); // the worker reads; the window waits for it

public:
    void workspaceChanged(const WorkspaceChange& change) override;

protected:
    // With interfaces present, asks before the window (and Brimel) closes.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* createLeftPanel();
    QWidget* createRightPanel();
    void fitResultPanel();
    void connectHandlers();
    void connectProjectActions();
    bool busy() const;

    // Drawing from the core, one part per change flag.
    void showWell(const Workspace* before);
    void showLoadedLog();
    void clearWell();
    void showCurves(bool whole);
    void showChosenLists();
    void showChangedCurves();
    void showChosenCurves();
    void drawChosenCurve(CurveRole role);
    void setValueAxisTitle(int track, const std::string& title);
    void showCurveTexts();
    void showSubstitutedCurves();
    void fitTrackToDrawnCurves(CurveRole role, const TVector* substituted);
    void showPicks();
    void showPickModel(const PickModel& model);
    void showDisplayTracks();
    void showSettings(bool whole);
    void showTrackSettings();
    void showLayerDefinitionSwitch(bool replot);
    void showHistoryState();
    void rememberDrawnCurves();

    Document& document_;
    const Workspace& workspace_; // the document's, which stays the same object
    Prompts& prompts_;
    LogPanel* logPanel_ = nullptr;
    InterfaceListPanel* interfaceList_ = nullptr;
    ResultGrids* grids_ = nullptr;
    ToolButtonRow* toolButtons_ = nullptr;
    DepthTracksView* tracks_ = nullptr;
    SyntheticPage* synthetic_ = nullptr;
    AvoCharts* charts_ = nullptr;
    QWidget* rightPanel_ = nullptr;
    ProgressStrip* progress_ = nullptr;
    SettingsDialog* settings_ = nullptr;
    AboutDialog* about_ = nullptr;
    FluidSubstitutionWindow* fluid_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    ProjectActions* projects_ = nullptr;
    bool loading_ = false;
    std::function<bool()> otherWorkBusy_;
    int chartsHeightBeforeGathers_ = 0; // the result panel's height before the Synthetic page grew it
    // What the views show now, so that a change redraws only what differs:
    // the point lists drawn in the tracks and the settings last drawn.
    std::array<Shared<CurvePoints>, 3> drawnCurves_;
    TrackSettings drawnTracks_;
    ApproximationOverlays drawnOverlays_;
    ChartSettings drawnCharts_;
};

} // namespace brimel::ui
