#pragma once
// "Impedance curves...": EI(theta) or EEI(chi) of the chosen Vp, Vs and
// density, normalised by Vp0, Vs0, rho0 and K (the interval's means unless
// typed). OK adds EI_30, EEI_20 or EEI_M51 as one step. The chi sweep chart
// shows r of EEI(chi) with a target curve for chi -90..90 and marks the best
// |r|; "Use this chi" adds that curve.
#include <QDialog>
#include <optional>

#include "core/forms/derived_curve_forms.h"
#include "core/rockphysics/elastic_impedance_sweep.h"
#include "core/workspace/document.h"
#include "ui/derived/derived_form_fields.h"

class QCustomPlot;
class QLabel;
class QPushButton;

namespace brimel::ui {

class Prompts;

class ImpedanceCurvesDialog : public QDialog {
    Q_OBJECT
public:
    ImpedanceCurvesDialog(Document& document, Prompts& prompts, QWidget* parent = nullptr);

    void showForm(const ImpedanceForm& form);
    // Throws Error naming the field at fault.
    ImpedanceForm readForm() const;
    QString note() const;
    QCustomPlot* sweepChart() const { return chart_; }
    const std::optional<ChiSweep>& sweep() const { return sweep_; }

public slots:
    void addCurve();
    // Adds EEI at the sweep's best chi.
    void useBestChi();
    // The note, the means shown as placeholders and the sweep, from the form as it stands.
    void refresh();

private:
    void refreshSweep(const ImpedanceForm& form);
    void drawSweep();
    void run(const ImpedanceForm& form);

    Document& document_;
    Prompts& prompts_;
    QComboBox* kind_ = nullptr;
    QLineEdit* angle_ = nullptr;
    IntervalFields interval_;
    QLineEdit* vp0_ = nullptr;
    QLineEdit* vs0_ = nullptr;
    QLineEdit* rho0_ = nullptr;
    QLineEdit* k_ = nullptr;
    QComboBox* target_ = nullptr;
    QCustomPlot* chart_ = nullptr;
    QLabel* best_ = nullptr;
    QPushButton* useBest_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<ChiSweep> sweep_;
};

} // namespace brimel::ui
