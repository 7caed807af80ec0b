#pragma once
// The Settings window ("Form3"): the value range of each depth track, the
// chart grids, the approximations drawn over the current Rpp curve, and the
// four numbers of the interface table export. One
// instance lives for the whole run; it is shown and hidden, never modal.
#include <qcustomplot.h>
#include <QDialog>
#include <array>

#include "core/forms/table_export_form.h"
#include "core/rock/approximations.h"
#include "core/workspace/settings_form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace brimel::ui {

class Prompts;

using TrackValueRanges = std::array<QCPRange, 3>;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(Prompts& prompts, QWidget* parent = nullptr);

    QTableWidget* rangeGrid() const { return grid_; }     // "StringGrid1"
    QCheckBox* gridSwitch() const { return gridOn_; }     // "CheckBox1"
    QCheckBox* legendSwitch() const { return legendOn_; } // "CheckBox2", read by nothing
    // The tick of one approximation drawn over the current pick's Rpp curve.
    QCheckBox* approximationSwitch(Approximation kind) const { return approximations_[static_cast<int>(kind)]; }
    QCheckBox* avoClassesSwitch() const { return avoClassesOn_; }
    QLineEdit* trendSlopeEdit() const { return trendSlope_; }
    QPushButton* okButton() const { return ok_; }         // "BitBtn1"
    QPushButton* cancelButton() const { return cancel_; } // "BitBtn2"

    // The export settings, LabeledEdit1 .. LabeledEdit4. Each edit is sent
    // at once (`exportTextEdited`), so the table export reads what is typed
    // whether or not OK was ever pressed.
    QLineEdit* exportEdit(int number) const { return exportEdits_[number - 1]; } // 1 .. 4
    // Shows the workspace's texts (after undo or an opened project).
    void showExportTexts(const TableExportTexts& texts);

    // Cells addressed (column, row): row 0 the titles, column 0 the track names.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // Fills every field from `value`: the track names, the ranges the tracks
    // show (4 significant digits), the grids, approximations and AVO classes.
    void fill(const QStringList& trackNames, const TrackValueRanges& ranges, const SettingsValue& value);

signals:
    // OK with every field read (the core reads the numbers): the whole value.
    void applied(const brimel::SettingsValue& value);
    void exportTextEdited(brimel::TableExportField field, const QString& text);

private:
    QWidget* createRangeGroup();
    QWidget* createChartGroup();
    QWidget* createExportGroup();
    QWidget* createApproximationGroup();
    QWidget* createAvoClassGroup();
    void confirm();
    SettingsTexts typedTexts() const;
    void pointAt(const SettingsFieldError& error);

    Prompts& prompts_;
    QTableWidget* grid_ = nullptr;
    QCheckBox* gridOn_ = nullptr;
    QCheckBox* legendOn_ = nullptr;
    QCheckBox* avoClassesOn_ = nullptr;
    QLineEdit* trendSlope_ = nullptr;
    std::array<QLineEdit*, kTableExportFieldCount> exportEdits_{};
    std::array<QCheckBox*, kApproximationCount> approximations_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace brimel::ui
