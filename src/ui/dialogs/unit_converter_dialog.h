#pragma once
// The Unit Converter ("Form4"): the unit a velocity curve is in and the unit
// wanted. Made for each use and destroyed after; it only answers a unit code.
#include <QDialog>
#include <optional>
#include <utility>

#include "core/wells/velocity.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace brimel::ui {

class Prompts;

class UnitConverterDialog : public QDialog {
    Q_OBJECT
public:
    explicit UnitConverterDialog(Prompts& prompts, QWidget* parent = nullptr);

    QComboBox* fromList() const { return from_; }         // "ComboBox1"
    QComboBox* toList() const { return to_; }             // "ComboBox2"
    QPushButton* okButton() const { return ok_; }         // "BitBtn1"
    QPushButton* cancelButton() const { return cancel_; } // "BitBtn2"

    // Shows `text` above the lists: why the converter opened unasked.
    void setQuestion(const QString& text);

    // Selects the "From" unit the curve is known to be in.
    void presetFrom(int fromIndex);

    // The code chosen with OK; nothing after Cancel or without a From unit.
    std::optional<VelocityUnitCode> unitCode() const { return code_; }
    // The (From, To) indices behind that code.
    std::optional<std::pair<int, int>> unitPair() const { return pair_; }

private:
    void confirm();

    Prompts& prompts_;
    QLabel* question_ = nullptr; // "QuestionLabel", hidden unless asked
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<VelocityUnitCode> code_;
    std::optional<std::pair<int, int>> pair_;
};

} // namespace brimel::ui
