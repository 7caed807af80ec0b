/*
 * Holds a Monte-Carlo run's input as text: twelve layer edits, two 4x4 correlation grids, a
 * realization count, a name prefix, a colour and an optional seed. openFrom() fills it from the
 * Interface Properties window and openForRecord() from a live interface record. Both set source_
 * and geometry_, refresh units and the last seed, and show the window. form() and setForm()
 * convert to and from the project form through two member-pointer tables, whose order matches the
 * edits and kDataCells. "Start Calculation" reads the texts, opens a RunInProgress, and draws
 * realizations in steps under a progress strip. It then hands them to the interface controller to
 * draw, and commits only if that was not cancelled.
 */
#include "ui/interfaces/probabilistic_model_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/error.h"
#include "core/forms/dialog_values.h"
#include "core/forms/form_text.h"
#include "core/rock/interface_store.h"
#include "core/stochastic/multinormal.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/progress_strip.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/string_grid.h"

namespace brimel::ui {

namespace {

// Correlations are written into the grids with four digits.
constexpr int kCorrelationDigits = 4;
// As Interface Properties shows them.
constexpr int kDepthDigits = 4;
// Used by openForRecord for the record's means and standard deviations.
constexpr int kValueDigits = 6;
// Realizations drawn between two looks at the window's events.
constexpr int kRealizationsPerStep = 1000;

// Marks the interface list busy and greys the dialog for the length of a run.
class BusyScope {
public:
    // Because the destructor undoes both settings, an early return or an exception in runSteps
    // still re-enables the list and the dialog.
    BusyScope(InterfaceController& interfaces, QWidget& dialog) : interfaces_(interfaces), dialog_(dialog) {
        interfaces_.setBusy(true);
        dialog_.setEnabled(false);
    }
    ~BusyScope() {
        interfaces_.setBusy(false);
        dialog_.setEnabled(true);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    InterfaceController& interfaces_;
    QWidget& dialog_;
};
// The colour button's starting colour.
const QColor kSilver(0xC0, 0xC0, 0xC0);

// The data cells of a correlation grid (column, row): Vp-Vs, Vp-density, Vs-density.
constexpr int kDataCells[3][2] = {{1, 2}, {1, 3}, {2, 3}};

// The form's fields in the order of the layer's edits and of kDataCells.
constexpr std::optional<double> LayerForm::*kLayerValues[] = {&LayerForm::vpMean,      &LayerForm::vpStd,
                                                              &LayerForm::vsMean,      &LayerForm::vsStd,
                                                              &LayerForm::densityMean, &LayerForm::densityStd};
// The same order as kDataCells: Vp-Vs at (1,2), Vp-density at (1,3), Vs-density at (2,3).
constexpr std::optional<double> LayerForm::*kLayerCorrelations[] = {
    &LayerForm::vpVsCorrelation, &LayerForm::vpDensityCorrelation, &LayerForm::vsDensityCorrelation};

// Only the three cells above the diagonal are data cells; for example (1,2) is one, but (2,1) is
// not.
bool isDataCell(int column, int row) {
    for (const auto& cell : kDataCells)
        if (cell[0] == column && cell[1] == row) return true;
    return false;
}

QLineEdit* edit(QWidget* parent, int number) {
    auto* result = new QLineEdit(parent);
    result->setObjectName(QStringLiteral("Edit%1").arg(number));
    return result;
}

QLabel* label(QWidget* parent, int number, const QString& text) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(QStringLiteral("Label%1").arg(number));
    return result;
}

} // namespace

// Seeds come from the clock until setSeedSource replaces the source. setForm with a default form
// puts the default texts into every field before the first opening.
ProbabilisticModelDialog::ProbabilisticModelDialog(InterfaceController& interfaces, QWidget* parent)
    : QDialog(parent), interfaces_(interfaces), seedSource_(ClockSeed) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Create Probabilistic Models"));
    buildLayout();
    setForm(ProbabilisticForm{});
    // 616 x 350, unless the user's fonts need more room.
    setFixedSize(sizeHint().expandedTo(QSize(616, 350)));
}

// Upper layer on the left, lower layer on the right, each above its
// correlations; the output options and the buttons below both.
void ProbabilisticModelDialog::buildLayout() {
    auto* layers = new QGridLayout;
    // firstEdit 0 and 6 give the upper layer Edit1 to Edit6 and the lower layer Edit7 to Edit12.
    // Labels from 1 and 6 give Label1 to Label5 and Label6 to Label10; outputGroup continues with
    // Label11 and Label12.
    layers->addWidget(layerGroup(QStringLiteral("GroupBox1"), QStringLiteral("Upper Layer"), 0, 1), 0, 0);
    layers->addWidget(layerGroup(QStringLiteral("GroupBox2"), QStringLiteral("Lower Layer"), 6, 6), 0, 1);
    layers->addWidget(correlationGroup(QStringLiteral("GroupBox3"), QStringLiteral("Correlations in Upper Layer"),
                                       QStringLiteral("StringGrid1"), upperCorrelations_),
                      1, 0);
    layers->addWidget(correlationGroup(QStringLiteral("GroupBox4"), QStringLiteral("Correlations in Lower Layer"),
                                       QStringLiteral("StringGrid2"), lowerCorrelations_),
                      1, 1);

    auto* start = new QPushButton(QStringLiteral("Start Calculation"), this);
    start->setObjectName(QStringLiteral("BitBtn1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(start, &QPushButton::clicked, this, &ProbabilisticModelDialog::startCalculation);
    // Cancel only hides the dialog, so the object and its fields survive until the next opening.
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(outputGroup(), 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(layers);
    layout->addLayout(bottom);
}

// A layer group: rows Vp, Vs, Density; columns Mean, Std. The edits are
// numbered from firstEdit + 1 (mean, then st.dev per row), the labels from firstLabel.
QWidget* ProbabilisticModelDialog::layerGroup(const QString& objectName, const QString& title, int firstEdit,
                                              int firstLabel) {
    auto* group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto* layout = new QGridLayout(group);
    const QString rows[] = {QStringLiteral("Vp"), QStringLiteral("Vs"), QStringLiteral("Density")};
    layout->addWidget(label(group, firstLabel + 3, QStringLiteral("Mean")), 0, 1);
    layout->addWidget(label(group, firstLabel + 4, QStringLiteral("Std.")), 0, 2);
    for (int row = 0; row < 3; ++row) {
        QLabel* rowLabel = label(group, firstLabel + row, rows[row]);
        // firstEdit / 2 maps the upper layer's rows to indices 0 to 2 and the lower layer's
        // (firstEdit 6) to 3 to 5. That is the order showFromCore expects, cycling Vp, Vs,
        // Density.
        rowLabels_[static_cast<std::size_t>(firstEdit / 2 + row)] = rowLabel;
        layout->addWidget(rowLabel, row + 1, 0);
        for (int column = 0; column < 2; ++column) {
            // Each row holds a mean then a standard deviation; for the lower layer's Vs std, index
            // = 6 + 2*1 + 1 = 9, shown as Edit10.
            const int index = firstEdit + 2 * row + column;
            layerValues_[index] = edit(group, index + 1);
            // Wide enough for a value like "-0.0123457", and at least 66.
            layerValues_[index]->setMinimumWidth(columnWidthFor(this, QStringLiteral("-0.0123457"), 66));
            layout->addWidget(layerValues_[index], row + 1, column + 1);
        }
    }
    return group;
}

QWidget* ProbabilisticModelDialog::correlationGroup(const QString& objectName, const QString& title,
                                                    const QString& gridName, QTableWidget*& grid) {
    auto* group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto* layout = new QVBoxLayout(group);
    grid = makeStringGrid(group, gridName, {4, 4, 1, 1, columnWidthFor(this, QStringLiteral("Density"), 66), 22});
    const QString names[] = {QString(), QStringLiteral("Vp"), QStringLiteral("Vs"), QStringLiteral("Density")};
    // Row 0 and column 0 carry the headers; setCellText takes the column before the row, the same
    // order isDataCell uses.
    for (int i = 1; i < 4; ++i) {
        setCellText(grid, i, 0, names[i]);
        setCellText(grid, 0, i, names[i]);
    }
    for (int row = 1; row < 4; ++row)
        for (int column = 1; column < 4; ++column) {
            // Each variable's correlation with itself is written as 1 on the diagonal.
            if (row == column) setCellText(grid, column, row, QStringLiteral("1"));
            if (!isDataCell(column, row)) setCellReadOnly(grid, column, row, false);
        }
    layout->addWidget(grid, 0, Qt::AlignHCenter);
    return group;
}

QWidget* ProbabilisticModelDialog::outputGroup() {
    auto* group = new QGroupBox(QStringLiteral("Output curve options"), this);
    group->setObjectName(QStringLiteral("GroupBox5"));
    auto* layout = new QGridLayout(group);
    // Edit13 and Edit14 continue the numbering after the lower layer's Edit12.
    realizations_ = edit(group, 13);
    realizations_->setMaximumWidth(columnWidthFor(this, QStringLiteral("5000000"), 50));
    curvePrefix_ = edit(group, 14);
    auto* colourText = new QLabel(QStringLiteral("Colour of curves and\nintercept\u2013gradient\npoints"), group);
    colourText->setObjectName(QStringLiteral("StaticText1"));
    colour_ = new ColorButton(interfaces_.prompts(), kSilver, group);
    colour_->setObjectName(QStringLiteral("ColorButton1"));
    seed_ = new QLineEdit(group);
    seed_->setObjectName(QStringLiteral("SeedEdit"));
    seed_->setPlaceholderText(QStringLiteral("new each run"));
    seed_->setToolTip(QStringLiteral("Type a run's seed to draw its realizations again; blank takes a new one"));
    // Sized for 4294967295, the largest value a 32-bit unsigned seed can take.
    seed_->setMaximumWidth(columnWidthFor(this, QStringLiteral("4294967295"), 80));
    auto* seedLabel = new QLabel(QStringLiteral("Seed"), group);
    seedLabel->setBuddy(seed_);
    lastSeed_ = new QLabel(group);
    lastSeed_->setObjectName(QStringLiteral("LastSeedLabel"));
    lastSeed_->setTextInteractionFlags(Qt::TextSelectableByMouse); // to copy it into Seed
    layout->addWidget(label(group, 11, QStringLiteral("No. of realizations")), 0, 0);
    layout->addWidget(realizations_, 0, 1);
    layout->addWidget(label(group, 12, QStringLiteral("Curves name")), 0, 2);
    layout->addWidget(curvePrefix_, 0, 3);
    // The colour text and the button span both rows of the group.
    layout->addWidget(colourText, 0, 4, 2, 1);
    layout->addWidget(colour_, 0, 5, 2, 1);
    layout->addWidget(seedLabel, 1, 0);
    layout->addWidget(seed_, 1, 1);
    layout->addWidget(lastSeed_, 1, 2, 1, 2);
    // Only column 3, the curve name, takes extra width.
    layout->setColumnStretch(3, 1);
    return group;
}

// The value texts are copied exactly as that window shows them. Without a record the correlation
// grids keep what they already held, source_ becomes -1, and the depth unit is Unknown.
void ProbabilisticModelDialog::openFrom(const InterfacePropertiesDialog& from, const ReflAttr* record) {
    for (int layer = 0; layer < 2; ++layer)
        for (int column = 0; column < 6; ++column)
            layerValues_[6 * layer + column]->setText(from.valueText(layer, column));
    if (record) fillCorrelations(*record);
    source_ = record ? from.boundRecord() : -1;
    geometry_ =
        SimulationTexts::Geometry{from.upperTopText().toStdString(), from.markerText().toStdString(),
                                  from.lowerBaseText().toStdString(), record ? record->DepthUnit : LengthUnit::Unknown};
    showFromCore();
    // Places the window beside the anchor only the first time; later openings keep wherever the
    // user moved it.
    placement_.placeOnce(*this);
    show();
    raise();
    activateWindow();
}

void ProbabilisticModelDialog::openForRecord(int k) {
    const InterfaceStore& store = interfaces_.workspace().Interfaces;
    // A record that is not live is ignored: the dialog is neither filled nor shown.
    if (!store.isLive(k)) return;
    const ReflAttr& record = store.record(k);
    fillValues(record, kValueDigits);
    fillCorrelations(record);
    source_ = k;
    geometry_ = SimulationTexts::Geometry{formatNumber(record.UpperTop, kDepthDigits).toStdString(),
                                          formatNumber(record.Marker, kDepthDigits).toStdString(),
                                          formatNumber(record.LowerBase, kDepthDigits).toStdString(), record.DepthUnit};
    showFromCore();
    placement_.placeOnce(*this);
    show();
    raise();
    activateWindow();
}

// Rows and columns follow layerValues_: the upper layer first, then mean and std for Vp, Vs and
// density.
void ProbabilisticModelDialog::fillValues(const ReflAttr& r, int digits) {
    const double values[2][6] = {{r.VpUpper, r.VpUpperStd, r.VsUpper, r.VsUpperStd, r.DenUpper, r.DenUpperStd},
                                 {r.VpLower, r.VpLowerStd, r.VsLower, r.VsLowerStd, r.DenLower, r.DenLowerStd}};
    for (int layer = 0; layer < 2; ++layer)
        for (int column = 0; column < 6; ++column)
            layerValues_[6 * layer + column]->setText(formatNumber(values[layer][column], digits));
}

void ProbabilisticModelDialog::fillCorrelations(const ReflAttr& record) {
    const double upper[] = {record.CorrVpVsUpper, record.CorrVpDenUpper, record.CorrVsDenUpper};
    const double lower[] = {record.CorrVpVsLower, record.CorrVpDenLower, record.CorrVsDenLower};
    for (int i = 0; i < 3; ++i) {
        setCellText(upperCorrelations_, kDataCells[i][0], kDataCells[i][1], formatNumber(upper[i], kCorrelationDigits));
        setCellText(lowerCorrelations_, kDataCells[i][0], kDataCells[i][1], formatNumber(lower[i], kCorrelationDigits));
    }
}

// Six labels cycle through the three names with i % 3. A role with no chosen unit shows the bare
// name, e.g. "Vp"; otherwise it shows "Vp (unit)".
void ProbabilisticModelDialog::showFromCore() {
    const Workspace& ws = interfaces_.workspace();
    const QString names[] = {QStringLiteral("Vp"), QStringLiteral("Vs"), QStringLiteral("Density")};
    const CurveRole roles[] = {CurveRole::Vp, CurveRole::Vs, CurveRole::Den};
    for (std::size_t i = 0; i < rowLabels_.size(); ++i) {
        const QString unit = QString::fromStdString(ws.ChosenUnit(roles[i % 3]));
        rowLabels_[i]->setText(unit.isEmpty() ? names[i % 3] : QStringLiteral("%1 (%2)").arg(names[i % 3], unit));
    }
    // The label names the newest run, at index size - 1, and its seed, so the user can copy it
    // into Seed.
    lastSeed_->setText(ws.Runs.empty()
                           ? QString()
                           : QStringLiteral("%1 drew with seed %2")
                                 .arg(QString::fromStdString(command::RunTitle(static_cast<int>(ws.Runs.size()) - 1)))
                                 .arg(ws.Runs.back().seed));
}

// No text is parsed here. geometry_ is copied as it stands and stays empty until one of the open
// methods has run.
SimulationTexts ProbabilisticModelDialog::texts() const {
    SimulationTexts texts;
    texts.count = realizations_->text().toStdString();
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 6; ++i) texts.values[layer][i] = layerValues_[6 * layer + i]->text().toStdString();
    const QTableWidget* grids[] = {upperCorrelations_, lowerCorrelations_};
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 3; ++i)
            texts.correlations[layer][i] = cellText(grids[layer], kDataCells[i][0], kDataCells[i][1]).toStdString();
    texts.prefix = curvePrefix_->text().toStdString();
    texts.geometry = geometry_;
    return texts;
}

ProbabilisticForm ProbabilisticModelDialog::form() const {
    // The same decimal separator is used for reading here and for writing in setForm, so a form
    // saved and loaded back gives the same texts.
    const char separator = decimalSeparator();
    ProbabilisticForm form;
    LayerForm* layers[] = {&form.upper, &form.lower};
    const QTableWidget* grids[] = {upperCorrelations_, lowerCorrelations_};
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < 6; ++i)
            layers[layer]->*kLayerValues[i] = FormNumber(layerValues_[6 * layer + i]->text().toStdString(), separator);
        for (int i = 0; i < 3; ++i) {
            const QString text = cellText(grids[layer], kDataCells[i][0], kDataCells[i][1]);
            layers[layer]->*kLayerCorrelations[i] = FormNumber(text.toStdString(), separator);
        }
    }
    // The count and the seed are read as whole numbers, unlike the layer values.
    form.realizations = FormWholeNumber(realizations_->text().toStdString());
    form.curvePrefix = curvePrefix_->text().toStdString();
    form.seed = FormSeed(seed_->text().toStdString());
    return form;
}

void ProbabilisticModelDialog::setForm(const ProbabilisticForm& form) {
    const char separator = decimalSeparator();
    const LayerForm* layers[] = {&form.upper, &form.lower};
    QTableWidget* grids[] = {upperCorrelations_, lowerCorrelations_};
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < 6; ++i)
            layerValues_[6 * layer + i]->setText(
                QString::fromStdString(FormNumberText(layers[layer]->*kLayerValues[i], separator)));
        for (int i = 0; i < 3; ++i)
            setCellText(grids[layer], kDataCells[i][0], kDataCells[i][1],
                        QString::fromStdString(FormNumberText(layers[layer]->*kLayerCorrelations[i], separator)));
    }
    realizations_->setText(QString::fromStdString(FormWholeText(form.realizations)));
    curvePrefix_->setText(QString::fromStdString(form.curvePrefix));
    seed_->setText(QString::fromStdString(FormSeedText(form.seed)));
}

SimulationInput ProbabilisticModelDialog::readInput() const {
    return ReadSimulationInput(texts(), decimalSeparator());
}

void ProbabilisticModelDialog::startCalculation() {
    // runSteps throws Error both for a text that is not a number and after a failed realization;
    // guarded runs it with this dialog and the prompts.
    guarded(this, interfaces_.prompts(), [this] { runSteps(); });
}

// A text that is not a number stops the run before anything is added; a
// realization that fails keeps the ones before it, is reported as an error,
// and leaves the dialog open.
void ProbabilisticModelDialog::runSteps() {
    const QColor colour = colour_->colour();
    // The input is read before any seed is taken, so a bad text throws without calling
    // seedSource_.
    const SimulationInput input = readInput();
    const std::optional<std::uint32_t> typedSeed = ReadSimulationSeed(seed_->text().toStdString());
    const std::uint32_t seed = typedSeed ? *typedSeed : seedSource_(); // a new seed only when none is typed
    command::RunInProgress run(interfaces_.document(), input, seed, static_cast<std::uint32_t>(colour.rgb()), source_);
    Prompts& prompts = interfaces_.prompts();
    // This check comes before BusyScope, so a refused run never greys the list or the dialog.
    if (const auto& refusal = run.refusal()) { // the dialog stays open with the user's edits
        prompts.warning(interfaces_.window(), QString::fromStdString(*refusal));
        return;
    }

    // Long runs show their progress in the main window, which keeps
    // answering; the list and this dialog take no change meanwhile.
    BusyScope busy(interfaces_, *this);
    // Declared after BusyScope, so it ends first and the progress strip closes before the list and
    // dialog are re-enabled.
    ProgressScope progress(interfaces_.progressStrip(), QStringLiteral("Simulating realizations"), run.total());
    while (!run.finished()) {
        // Realizations are drawn in steps of kRealizationsPerStep between looks at the progress
        // strip. If each step draws up to that many, 2500 realizations take three passes.
        run.drawNext(kRealizationsPerStep);
        if (!progress.advance(run.drawn())) return; // cancelled: nothing was stored
    }
    const SimulationResult& result = run.store();
    if (!interfaces_.drawRun(result, colour, progress)) return; // cancelled: the run takes its records back
    run.commit();
    // Called after commit, so lastSeed_ names this run and its seed.
    showFromCore();
    // This comes after commit and redraw, so the realizations drawn before the failure stay
    // stored. The throw skips hide(), leaving the dialog open.
    if (result.error) throw Error(*result.error);
    prompts.message(interfaces_.window(), QString::fromUtf8(kSimulationDoneMessage));
    // The dialog closes only on a run that finished without an error.
    hide();
}

} // namespace brimel::ui
