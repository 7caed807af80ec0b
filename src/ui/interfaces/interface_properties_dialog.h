#pragma once
// "Interface Properties" (Form2): one stored interface, its geometry, its
// layer means (editable) and standard deviations, its name, colour and width.
// The dialog is bound to the record it was opened for: OK writes there, and
// the probabilistic button copies that record's correlations, whatever item
// of the list is current by then.
#include <QDialog>
#include <QString>
#include <array>

#include "core/forms/dialog_values.h"
#include "ui/interfaces/interface_controller.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace brimel::ui {

class ColorButton;
class InterfaceController;
class ProbabilisticModelDialog;

class InterfacePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit InterfacePropertiesDialog(InterfaceController& interfaces, QWidget* parent = nullptr);

    void setProbabilisticDialog(ProbabilisticModelDialog* dialog) { probabilistic_ = dialog; }

    // Fills the dialog from record k and its Rpp curve, and shows it. Does
    // nothing when record k has no series.
    void openFor(int k);
    int boundRecord() const { return bound_; }
    // Lets go of the interface shown once it is deleted: OK then changes nothing.
    void forgetIfGone();

    // The geometry as shown (4 significant digits), read by the simulation.
    QString upperTopText() const;
    QString markerText() const;
    QString lowerBaseText() const;
    // The twelve value cells of the grid: row 0 upper, row 1 lower; columns
    // Vp mean, Vp st.dev, Vs mean, Vs st.dev, density mean, density st.dev.
    QString valueText(int layer, int column) const;

public slots:
    void applyEdits();              // OK
    void openProbabilisticModels(); // "Create Probabilistic models"

private:
    void buildLayout();
    // Fills every field from a record as the core keeps it.
    bool boundIsLive() const;
    void fill(const ReflAttr& record, const RecordState& state);
    void fillGrid(const ReflAttr& record);
    InterfaceEditTexts texts() const;
    // The dialog's fields as an edit; throws Error naming a bad field.
    InterfaceEdit readEdit() const;

    InterfaceController& interfaces_;
    ProbabilisticModelDialog* probabilistic_ = nullptr;
    int bound_ = -1;

    QLineEdit* upperTop_ = nullptr;         // LabeledEdit1
    QLabel* depthUnit_ = nullptr;           // the unit of the three depths
    QLineEdit* marker_ = nullptr;           // LabeledEdit2
    QLineEdit* lowerBase_ = nullptr;        // LabeledEdit3
    QTableWidget* grid_ = nullptr;          // StringGrid1
    QLineEdit* name_ = nullptr;             // Edit7
    ColorButton* colour_ = nullptr;         // ColorButton1
    QSpinBox* width_ = nullptr;             // SpinEdit1
    std::array<std::string, 6> shownMeans_; // the mean cells' texts as filled
};

} // namespace brimel::ui
