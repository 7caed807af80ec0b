#pragma once
// "Create Probabilistic Models" (Form5): the input of a Monte-Carlo run as
// text (means, standard deviations and correlations of both layers, the
// number of realizations, their name prefix and colour) and the run itself.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/forms/dialog_forms.h"
#include "core/forms/dialog_values.h"
#include "core/stochastic/simulation.h"
#include "ui/common/window_placement.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace brimel {
struct ReflAttr;
}

namespace brimel::ui {

class ColorButton;
class InterfaceController;
class InterfacePropertiesDialog;

class ProbabilisticModelDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProbabilisticModelDialog(InterfaceController& interfaces, QWidget* parent = nullptr);

    // Where the generator's seed comes from (the clock unless a test says).
    void setSeedSource(std::function<std::uint32_t()> source) { seedSource_ = std::move(source); }

    // Copies the twelve value texts of `from` and, when given, the stored
    // correlations of `record`; then shows the dialog.
    void openFrom(const InterfacePropertiesDialog& from, const ReflAttr* record);
    // Fills the dialog from live record k as the core keeps it (the list's
    // context menu and button row) and shows it.
    void openForRecord(int k);
    // The record the run will be made from, -1 when none is known.
    int sourceRecord() const { return source_; }
    // The widget the window opens beside the first time (the interface list).
    void setAnchor(const QWidget* anchor) { placement_.setAnchor(anchor); }

    // What the window holds, as a project keeps it, and the window filled
    // from it; a blank value empties its field.
    ProbabilisticForm form() const;
    void setForm(const ProbabilisticForm& form);

    // The fields as typed, with the geometry the Interface Properties window shows.
    SimulationTexts texts() const;
    // The texts read into a run; throws Error naming the first bad text.
    SimulationInput readInput() const;

public slots:
    void startCalculation(); // "Start Calculation"

private:
    void buildLayout();
    QWidget* layerGroup(const QString& objectName, const QString& title, int firstEdit, int firstLabel);
    QWidget* correlationGroup(const QString& objectName, const QString& title, const QString& gridName,
                              QTableWidget*& grid);
    QWidget* outputGroup();
    void runSteps();
    void fillValues(const ReflAttr& record, int digits);
    void fillCorrelations(const ReflAttr& record);
    // Units of the layer values and the last run's seed, from the core.
    void showFromCore();

    InterfaceController& interfaces_;
    std::function<std::uint32_t()> seedSource_;
    // Per layer (upper, then lower): Vp mean, Vp st.dev, Vs mean, Vs st.dev,
    // density mean, density st.dev.
    std::array<QLineEdit*, 12> layerValues_{};
    QLineEdit* realizations_ = nullptr;
    QLineEdit* curvePrefix_ = nullptr;
    QTableWidget* upperCorrelations_ = nullptr;
    QTableWidget* lowerCorrelations_ = nullptr;
    ColorButton* colour_ = nullptr;
    QLineEdit* seed_ = nullptr; // blank for a new seed each run
    QLabel* lastSeed_ = nullptr;
    std::array<QLabel*, 6> rowLabels_{}; // Vp, Vs, Density of each layer, with units
    int source_ = -1;
    std::optional<SimulationTexts::Geometry> geometry_; // of the interface the dialog was opened for
    BesideAnchor placement_;
};

} // namespace brimel::ui
