#pragma once
// "Fluid substitution": the form of a Gassmann substitution on the chosen
// curves (interval, porosity, mineral, fluids, saturations), each fluid's
// modulus, density and velocity as they are typed, and the saturation sweep
// of the current pick. OK substitutes; a second button adds the pick's
// in-situ and substituted interfaces. The work changes through commands only.
#include <QDialog>
#include <array>

#include "core/forms/fluid_form.h"
#include "core/workspace/document.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brimel::ui {

class Prompts;
class SaturationSweepChart;

class FluidSubstitutionWindow : public QDialog, public WorkspaceObserver {
    Q_OBJECT
public:
    FluidSubstitutionWindow(Document& document, Prompts& prompts, QWidget* parent = nullptr);
    ~FluidSubstitutionWindow() override;

    // The form as typed; throws Error naming the first bad field.
    FluidForm form() const;
    // Fills the fields from `form`.
    void fill(const FluidForm& form);

    void workspaceChanged(const WorkspaceChange& change) override;

    // Named widgets, for the tests.
    QLineEdit* field(const QString& objectName) const;
    QComboBox* choice(const QString& objectName) const;
    QLabel* fluidLabel(int fluid) const { return fluidLabels_[fluid]; } // brine, gas, oil
    QLabel* note() const { return note_; }                              // "FluidNote"
    SaturationSweepChart* sweepChart() const { return sweep_; }

public slots:
    void substitute();    // OK
    void addInterfaces(); // "Add in-situ and substituted interfaces"

private:
    QWidget* createIntervalGroup();
    QWidget* createRockGroup();
    QWidget* createFluidGroup();
    QWidget* createSaturationGroup();
    QLineEdit* addField(const QString& name, const QString& text);
    QComboBox* addChoice(const QString& name, const QStringList& items);
    void showCurveChoices();
    void showFluids();
    void showSweep();
    void formEdited();

    Document& document_;
    Prompts& prompts_;
    std::array<QLabel*, 3> fluidLabels_{};
    QLabel* note_ = nullptr;
    SaturationSweepChart* sweep_ = nullptr;
    bool filling_ = false;
};

} // namespace brimel::ui
