#pragma once
// "Predict Vs...": Vs from the chosen Vp by Greenberg and Castagna's lines
// (brine, or in situ with the Fluid substitution form's rock and fluids),
// Castagna's mudrock line or a line of the user's, over an interval. OK adds
// VS_PRED as one step and chooses it as Vs; the note tells the counts, the
// first refused sample and the RMS difference from a measured Vs.
#include <QDialog>
#include <array>

#include "core/forms/derived_curve_forms.h"
#include "core/workspace/document.h"
#include "ui/derived/derived_form_fields.h"

class QLabel;
class QPushButton;

namespace brimel::ui {

class Prompts;

class PredictVsDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from the form last applied, or the defaults.
    PredictVsDialog(Document& document, Prompts& prompts, QWidget* parent = nullptr);

    void showForm(const ShearForm& form);
    // The form as typed; throws Error naming the field at fault.
    ShearForm readForm() const;
    QString note() const;

public slots:
    // Runs the command; a refusal is told and changes nothing.
    void predict();
    // The note, from a prediction of the form as it stands.
    void refreshNote();

private:
    void enableFields();

    Document& document_;
    Prompts& prompts_;
    QComboBox* method_ = nullptr;
    QLineEdit* lineA_ = nullptr;
    QLineEdit* lineB_ = nullptr;
    IntervalFields interval_;
    QComboBox* lithology_ = nullptr;
    std::array<QLineEdit*, kLithologyCount> fractions_{};
    QComboBox* shaleCurve_ = nullptr;
    QComboBox* gammaCurve_ = nullptr;
    QLineEdit* grClean_ = nullptr;
    QLineEdit* grShale_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace brimel::ui
