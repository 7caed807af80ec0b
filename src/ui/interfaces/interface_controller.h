#pragma once
// The "Interface List" box: adding, deleting, showing and hiding interface
// models, and the door to their dialogs. Each item of the list stands for one
// record of the store; its Qt::UserRole holds that record index k, so every
// action on an item acts on that record and its series, whatever the names.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/stochastic/simulation.h"
#include "ui/interfaces/interface_chart_set.h"

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace brimel {
class Document;
class Workspace;
} // namespace brimel

namespace brimel::ui {

class Prompts;
class InterfacePropertiesDialog;
class ProbabilisticModelDialog;
class PercentileDialog;
class ProgressScope;
class ProgressStrip;
class PercentileSeries;
struct PercentileRequest;

// The widgets of the "Interface List" box the controller drives.
struct InterfacePanel {
    QListWidget* list = nullptr;               // ChartListbox1
    QAbstractButton* add = nullptr;            // SpeedButton4
    QAbstractButton* deleteSelected = nullptr; // SpeedButton5
    QAbstractButton* deleteAll = nullptr;      // SpeedButton8
    QAbstractButton* pdf = nullptr;            // SpeedButton14: only enabled here
    QAbstractButton* percentiles = nullptr;    // SpeedButton15: enabled, opens P10P50P90
};

// The role of a list item that holds its record index.
constexpr int kRecordRole = Qt::UserRole;
// The role of a list item that stands for a percentile result: its id.
constexpr int kResultRole = Qt::UserRole + 1;

// What the Interface Properties dialog writes back to its record.
struct InterfaceEdit {
    QString name;
    SeriesLook look;
    ElasticPair means;
};

// Owned by the main window as a member (not a child object), so that it
// releases the interface series while the charts still exist.
class InterfaceController : public QObject {
    Q_OBJECT
public:
    InterfaceController(Document& document, Prompts& prompts, const InterfaceCharts& charts,
                        const InterfacePanel& panel, QWidget* window);
    ~InterfaceController() override;

    // The controller of the interface list of `window`, or null.
    static InterfaceController* of(const QWidget* window);

    // Connects the dialogs to the list and to each other; any may be null.
    void attachDialogs(InterfacePropertiesDialog* properties, ProbabilisticModelDialog* probabilistic,
                       PercentileDialog* percentiles);

    Workspace& workspace();
    Document& document() { return document_; }
    Prompts& prompts() { return prompts_; }
    InterfaceChartSet& charts() { return *charts_; }
    QWidget* window() const { return window_; }
    QListWidget* list() const { return panel_.list; }

    // The record behind a list item, -1 for none.
    static int recordOf(const QListWidgetItem* item);
    // The percentile result behind a list item, -1 for none.
    static int resultOf(const QListWidgetItem* item);
    // Record indices and names of the listed interfaces (not the results), in list order.
    std::vector<int> listedRecords() const;
    QStringList listedNames() const;

    // Writes `edit` into record k and its series. Everything that can fail
    // is computed first, so a failure (thrown) changes nothing.
    void applyEdit(int k, const InterfaceEdit& edit);
    // Draws and lists the realizations a simulation kept (already in the
    // store), a block at a time with progress. Cancel removes what was drawn:
    // returns false then, and the caller's undo step takes the records back.
    bool addRealizations(const SimulationResult& result, const QColor& colour, ProgressScope& progress);

    // The status bar's progress strip of the main window, null without one.
    void setProgressStrip(ProgressStrip* strip) { progress_ = strip; }
    ProgressStrip* progressStrip() const { return progress_; }
    // While long work runs the list refuses every change of its own.
    void setBusy(bool busy) { busy_ = busy; }
    bool busy() const { return busy_; }
    // "Calculate" of the P10P50P90 window: the percentile over the live
    // interfaces named, stored, listed and drawn; a failure is reported and
    // changes nothing.
    void calculatePercentile(const PercentileRequest& request);
    PercentileSeries& percentileSeries() { return *percentileSeries_; }
    // Redraws the list and the series from the core after the workspace was
    // replaced (undo, redo, an opened project); `before` is what they showed,
    // so that unchanged series stay; null redraws everything.
    void showWorkspace(const Workspace* before);

public slots:
    void addInterface();                        // SpeedButton4
    void deleteSelected();                      // SpeedButton5
    void deleteAll();                           // SpeedButton8
    void openProperties(QListWidgetItem* item); // double click
    void openPercentiles();                     // SpeedButton15

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addInterfaceSteps();
    std::optional<QString> askUniqueName();
    QColor askColour();
    int askWidth();
    void appendItems(int firstIndex, const QStringList& names);
    void onItemChanged(QListWidgetItem* item);
    QListWidgetItem* itemOf(int k) const;
    void dropRealizations(int firstIndex, int drawn);
    void drawRecords(const std::vector<int>& ks);
    void rebuildList();
    void enableButtons();
    void calculatePercentileSteps(const PercentileRequest& request);
    std::vector<int> liveRecordsNamed(const QStringList& names, QStringList& missing) const;
    void showResults();
    bool onResultItemChanged(QListWidgetItem* item);

    Document& document_;
    Prompts& prompts_;
    InterfacePanel panel_;
    QPointer<QWidget> window_;
    std::unique_ptr<InterfaceChartSet> charts_;
    std::unique_ptr<PercentileSeries> percentileSeries_;
    InterfacePropertiesDialog* properties_ = nullptr;
    PercentileDialog* percentiles_ = nullptr;
    int nextPaletteColour_ = 0;
    ProgressStrip* progress_ = nullptr;
    bool busy_ = false;
};

// The colours an interface takes, in turn, when the colour dialog is cancelled.
const std::vector<QColor>& interfacePalette();

} // namespace brimel::ui
