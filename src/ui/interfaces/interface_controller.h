#pragma once
// The "Interface List" box: adding, deleting, showing and hiding interface
// models, and the door to their dialogs. The list is a view over the core's
// interface and result stores (InterfaceListModel); every change goes through
// a command, and the series are drawn only when the document says what
// changed, the same after an action, undo, redo or an opened project.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/forms/dialog_values.h"
#include "core/rock/interface_store.h"
#include "core/stochastic/simulation.h"
#include "core/workspace/document.h"
#include "ui/charts/rpp_legend.h"
#include "ui/interfaces/interface_series.h"

class QAbstractButton;
class QMenu;
class QModelIndex;
class QPoint;
class QWidget;

namespace brimel::ui {

class Prompts;
class InterfaceListModel;
class InterfaceListView;
class InterfacePropertiesDialog;
class ProbabilisticModelDialog;
class PercentileDialog;
class ProgressScope;
class ProgressStrip;
class PercentileSeries;
struct PercentileRequest;

// The widgets of the "Interface List" box the controller drives.
struct InterfaceControls {
    InterfaceListView* list = nullptr;         // ChartListbox1
    QAbstractButton* add = nullptr;            // SpeedButton4
    QAbstractButton* deleteSelected = nullptr; // SpeedButton5
    QAbstractButton* deleteAll = nullptr;      // SpeedButton8
    QAbstractButton* pdf = nullptr;            // SpeedButton14: only enabled here
    QAbstractButton* percentiles = nullptr;    // SpeedButton15: enabled, opens P10P50P90
    QAbstractButton* probabilistic = nullptr;  // ProbabilisticButton: the current interface's run
};

// Owned by the main window as a member (not a child object), so that it
// releases the interface series while the charts still exist.
class InterfaceController : public QObject, public WorkspaceObserver {
    Q_OBJECT
public:
    InterfaceController(Document& document, Prompts& prompts, const SeriesCharts& charts,
                        const InterfaceControls& panel, QWidget* window);
    ~InterfaceController() override;

    // Connects the dialogs to the list and to each other; any may be null.
    void attachDialogs(InterfacePropertiesDialog* properties, ProbabilisticModelDialog* probabilistic,
                       PercentileDialog* percentiles);

    const Workspace& workspace() const;
    Document& document() { return document_; }
    Prompts& prompts() { return prompts_; }
    InterfaceSeries& charts() { return *charts_; }
    QWidget* window() const { return window_; }
    InterfaceListView* list() const { return panel_.list; }
    InterfaceListModel& model() const { return *model_; }

    // The record behind a row of the list, -1 for none (a result row).
    static int recordOf(const QModelIndex& index);
    // The run behind a run's row of the list, -1 for none.
    static int runOf(const QModelIndex& index);
    // The percentile result behind a row of the list, -1 for none.
    static int resultOf(const QModelIndex& index);

    // Interface Properties OK: the "Interface Properties" command.
    void applyEdit(int k, const InterfaceEdit& edit);
    // Draws the realizations a run has just stored, a block at a time with
    // progress, before its step commits. Cancel removes what was drawn and
    // returns false: the caller then takes the run back.
    bool drawRun(const SimulationResult& result, const QColor& colour, ProgressScope& progress);

    // The status bar's progress strip of the main window, null without one.
    void setProgressStrip(ProgressStrip* strip) { progress_ = strip; }
    ProgressStrip* progressStrip() const { return progress_; }
    // While long work runs the list refuses every change of its own.
    void setBusy(bool busy) { busy_ = busy; }
    bool busy() const { return busy_; }
    // "Calculate" of the P10P50P90 window: the percentile over the live
    // interfaces named, through the "Calculate NAME" command; a failure is
    // reported and changes nothing.
    void calculatePercentile(const PercentileRequest& request);
    PercentileSeries& percentileSeries() { return *percentileSeries_; }
    // Brings the series to the core now; what is drawn already stays.
    void showWorkspace(const Workspace* before);

    void workspaceChanged(const WorkspaceChange& change) override;

    // The legend line of each run with shown realizations, from the core.
    std::vector<LegendRunLine> legendRuns() const;

    // The context menu of a row of the list (its actions named for tests),
    // owned by the list and deleted once closed; null for no interface.
    QMenu* contextMenuFor(const QModelIndex& index);

public slots:
    void addInterface();                          // SpeedButton4
    void deleteSelected();                        // SpeedButton5
    void deleteAll();                             // SpeedButton8
    void openProperties(const QModelIndex& item); // double click
    void openPercentiles();                       // SpeedButton15
    void openProbabilistic();                     // ProbabilisticButton: the current row
    void openProbabilisticFor(int k);             // the context menu
    void setRunShown(int run, bool shown);        // "Show Run N" / "Hide Run N"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addInterfaceSteps();
    QString nameProblem(const QString& name) const;
    void redraw(const WorkspaceChange& change, bool replaced, bool results);
    bool redrawInPlace(int k, const InterfaceStore& previous);
    void drawRecords(const std::vector<int>& ks);
    void dropRealizations(int firstIndex, int drawn);
    void enableButtons(bool replaced);
    void enableProbabilistic();
    void showContextMenu(const QPoint& at);
    QMenu* runMenu(int run, QMenu* menu);
    void calculatePercentileSteps(const PercentileRequest& request);
    QStringList liveInterfaceNames() const; // the list's interface rows, as the core keeps them
    QStringList runSourceNames() const;     // the interfaces runs were made from

    Document& document_;
    Prompts& prompts_;
    InterfaceControls panel_;
    QPointer<QWidget> window_;
    std::unique_ptr<InterfaceSeries> charts_;
    std::unique_ptr<PercentileSeries> percentileSeries_;
    InterfaceListModel* model_ = nullptr;        // owned by the list
    LengthUnit drawnUnit_ = LengthUnit::Unknown; // the well's depth unit the picked series are drawn in
    InterfacePropertiesDialog* properties_ = nullptr;
    PercentileDialog* percentiles_ = nullptr;
    ProbabilisticModelDialog* probabilistic_ = nullptr;
    ProgressStrip* progress_ = nullptr;
    bool busy_ = false;
};

// The colours an interface takes, in turn, when the colour dialog is cancelled.
const std::vector<QColor>& interfacePalette();

} // namespace brimel::ui
