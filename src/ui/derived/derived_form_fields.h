#pragma once
// Controls the two derived-curve dialogs share: a list of the well's curves,
// the interval row, and numbers typed with the user's decimal separator.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <optional>
#include <string>

#include "core/forms/derived_curve_forms.h"
#include "core/workspace/workspace.h"

namespace brimel::ui {

QLineEdit* numberField(const QString& name, QWidget* parent);
QComboBox* choiceList(const QString& name, QWidget* parent);

// The well's curves after the depth, each item's data its whole name line.
void fillCurveList(QComboBox* list, const Workspace& ws, const std::string& chosen);
std::string chosenCurveName(const QComboBox* list);

// The item whose data is `value`; the first when none is.
void selectData(QComboBox* list, int value);

// A typed number; Error "<field>: "x" is an invalid float" otherwise.
double readNumber(const QLineEdit* field, const char* name);
// As readNumber, a blank field being none.
std::optional<double> readOptionalNumber(const QLineEdit* field, const char* name);
void showNumber(QLineEdit* field, std::optional<double> value);

// The interval row: a list (whole well, picked layers, depths) and two depths
// typed, enabled for depths only.
struct IntervalFields {
    QComboBox* list = nullptr; // "IntervalList"
    QLineEdit* top = nullptr;  // "TopEdit"
    QLineEdit* base = nullptr; // "BaseEdit"
    void create(QWidget* parent);
    void show(CurveInterval interval, double topDepth, double baseDepth);
    CurveInterval interval() const;
    void readDepths(double& topDepth, double& baseDepth) const; // zeros unless typed depths
    void enableDepths();
};

} // namespace brimel::ui
