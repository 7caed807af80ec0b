#pragma once
// The "Interface List" group: the buttons that add, delete and combine
// interface models, the list of models with check boxes, and the switch that
// shows or hides the current pick. Its list behaviour belongs to the
// interface-list code that drives it through these accessors.
#include <QGroupBox>

class QCheckBox;
class QListWidget;
class QToolButton;

namespace brimel::ui {

class InterfaceListView;

class InterfaceListPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit InterfaceListPanel(QWidget* parent = nullptr);

    QToolButton* addButton() const { return add_; }                     // "SpeedButton4"
    QToolButton* deleteSelectedButton() const { return delete_; }       // "SpeedButton5"
    QToolButton* deleteAllButton() const { return deleteAll_; }         // "SpeedButton8"
    QToolButton* pdfButton() const { return pdf_; }                     // "SpeedButton14"
    QToolButton* percentileButton() const { return percentile_; }       // "SpeedButton15", never visible
    QToolButton* probabilisticButton() const { return probabilistic_; } // "ProbabilisticButton"
    InterfaceListView* interfaceList() const { return list_; }          // "ChartListbox1"
    QListWidget* scratchList() const { return scratch_; }               // "ListBox1", never visible
    QCheckBox* layerDefinitionSwitch() const { return showPick_; }      // "CheckBox2"

private:
    QToolButton* add_ = nullptr;
    QToolButton* delete_ = nullptr;
    QToolButton* deleteAll_ = nullptr;
    QToolButton* pdf_ = nullptr;
    QToolButton* percentile_ = nullptr;
    QToolButton* probabilistic_ = nullptr;
    InterfaceListView* list_ = nullptr;
    QListWidget* scratch_ = nullptr;
    QCheckBox* showPick_ = nullptr;
};

} // namespace brimel::ui
