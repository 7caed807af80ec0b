#pragma once
// The load box and the three curve lists ("Load LAS file", "Log Definition").
// It only shows and asks; the main window does the work.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace brimel::ui {

class LogPanel : public QWidget {
    Q_OBJECT
public:
    explicit LogPanel(QWidget* parent = nullptr);

    QLineEdit* pathBox() const { return pathBox_; }         // "Edit1"
    QToolButton* loadButton() const { return loadButton_; } // "SpeedButton1"
    // Saves the project on a click; its menu opens, saves as and lists recent projects.
    QToolButton* projectButton() const { return projectButton_; } // "ProjectButton"
    // Vp "ComboBox1", Vs "ComboBox2", density "ComboBox3".
    QComboBox* curveList(CurveRole role) const { return lists_[static_cast<int>(role)]; }
    // Vp "SpeedButton2", Vs "SpeedButton3"; none for density.
    QToolButton* convertButton(CurveRole role) const;
    QToolButton* chooseByNameButton() const { return chooseByNameButton_; } // "Choose curves by name"
    // Beside the Vs converter: "Predict Vs..."; beside the density row: "Impedance curves...".
    QToolButton* predictVsButton() const { return predictVsButton_; } // "PredictVsButton"
    QToolButton* impedanceButton() const { return impedanceButton_; } // "ImpedanceButton"

    void setPath(const QString& path);
    // Fills all three lists with the same names, none selected.
    void setCurveNames(const std::vector<std::string>& names);
    // Renames curve `index` in all three lists (a converted curve shows its unit).
    void setCurveText(int index, const QString& text);

signals:
    void loadRequested();
    void curveChosen(brimel::CurveRole role, int index);
    void convertRequested(brimel::CurveRole role);
    void chooseByNameRequested();
    void predictVsRequested();
    void impedanceCurvesRequested();

private:
    QGroupBox* createLoadGroup();
    QGroupBox* createDefinitionGroup();

    QLineEdit* pathBox_ = nullptr;
    QToolButton* loadButton_ = nullptr;
    QToolButton* projectButton_ = nullptr;
    std::array<QComboBox*, 3> lists_{};
    std::array<QToolButton*, 2> convertButtons_{};
    QToolButton* chooseByNameButton_ = nullptr;
    QToolButton* predictVsButton_ = nullptr;
    QToolButton* impedanceButton_ = nullptr;
};

} // namespace brimel::ui
