#pragma once
// "P10P50P90" (Form9): chooses interfaces, the level P and the look of a
// percentile curve. "Calculate" hands them to the calculator the interface
// list sets; "Cancel" closes the window.
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>
#include "ui/common/window_placement.h"

#include "core/forms/dialog_forms.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace brimel::ui {

class ColorButton;
class Prompts;

// What "Calculate" asks for, as the window holds it.
struct PercentileRequest {
    QStringList names;          // "Selected interfaces", in order
    QString level;              // the P field as typed
    std::vector<double> ticked; // the levels ticked (P10, P50, P90)
    QString name;               // empty: the default name
    QColor colour;
    int width = 1;
};

using PercentileCalculator = std::function<void(const PercentileRequest&)>;
// The names "Sellect all" leaves out: the interfaces runs were made from.
using SelectAllExclusions = std::function<QStringList()>;

// Under the P field.
inline const QString kPercentileConvention = QStringLiteral("P10: 10 % of the curves lie below");

class PercentileDialog : public QWidget {
    Q_OBJECT
public:
    explicit PercentileDialog(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the window and rebuilds the available list from `listed` (the
    // names of the interface list), leaving out the names already chosen.
    void openWith(const QStringList& listed);
    void setCalculator(PercentileCalculator calculator) { calculator_ = std::move(calculator); }
    void setSelectAllExclusions(SelectAllExclusions exclusions) { exclusions_ = std::move(exclusions); }
    PercentileRequest request() const;
    // What the window holds, as a project keeps it, and the window filled
    // from it. The available names are rebuilt when the window opens; until
    // then they lose the ones now chosen.
    PercentileForm form() const;
    void setForm(const PercentileForm& form);
    // The widget the window opens beside the first time (the interface list).
    void setAnchor(const QWidget* anchor) { placement_.setAnchor(anchor); }

public slots:
    void moveToSelected();  // SpeedButton1
    void moveToAvailable(); // SpeedButton2
    void toggleAvailable(); // Button3 "Sellect all"
    void toggleSelected();  // Button4 "Select all"
    void calculate();       // Button1 "Calculate"

private:
    QWidget* buildLists();
    QWidget* buildSettings(Prompts& prompts);

    QListWidget* available_ = nullptr;
    QListWidget* selected_ = nullptr;
    QLineEdit* level_ = nullptr; // the P field
    QLineEdit* curveName_ = nullptr;
    QSpinBox* lineWidth_ = nullptr;
    ColorButton* colour_ = nullptr;
    std::array<QCheckBox*, 3> ticks_{}; // P10, P50, P90
    PercentileCalculator calculator_;
    SelectAllExclusions exclusions_;
    BesideAnchor placement_;
};

} // namespace brimel::ui
