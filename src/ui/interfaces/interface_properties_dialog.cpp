/*
 * Builds and runs the Interface Properties dialog. buildLayout creates three disabled depth edits,
 * a 7-column by 4-row grid of layer values, and name, colour and width fields. openFor binds the
 * dialog to record k and fills it from the store and that record's state. applyEdits reads every
 * field through readEdit and passes the result to the controller for the bound record, but only
 * when all fields parse. The mean cells' texts as filled are kept in shownMeans_ and handed to
 * ReadInterfaceEdit, together with the stored means, at each OK.
 */
#include "ui/interfaces/interface_properties_dialog.h"

#include <qcustomplot.h>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/base/error.h"
#include "core/base/length_unit.h"
#include "core/rock/interface_rules.h"
#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/string_grid.h"

namespace brimel::ui {

namespace {

// Significant digits given to formatNumber, 4 for the depths and 6 for the layer values.
constexpr int kDepthDigits = 4;
constexpr int kValueDigits = 6;
// Grid rows 0 and 1 hold titles (the property, then Mean or St.dev), so the upper layer's values
// sit in row 2 and the lower layer's in row 3.
constexpr int kUpperRow = 2, kLowerRow = 3;

// The six mean cells (column, row) in the order of MeanCellLabels().
constexpr int kMeanCells[6][2] = {{1, kUpperRow}, {3, kUpperRow}, {5, kUpperRow},
                                  {1, kLowerRow}, {3, kLowerRow}, {5, kLowerRow}};

// Puts the caption in row 0 and the edit in row 1 of `column`, with the caption set as the edit's
// buddy.
QLineEdit* labeledEdit(QWidget* parent, QGridLayout* layout, int column, const QString& objectName,
                       const QString& label) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    layout->addWidget(caption, 0, column);
    layout->addWidget(edit, 1, column);
    return edit;
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& text) {
    auto* result = new QPushButton(text, parent);
    result->setObjectName(objectName);
    return result;
}

} // namespace

InterfacePropertiesDialog::InterfacePropertiesDialog(InterfaceController& interfaces, QWidget* parent)
    : QDialog(parent), interfaces_(interfaces) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Interface Properties"));
    // The layout must exist before the constructor's sizeHint call, because that hint decides the
    // fixed size.
    buildLayout();
    // 418 x 358, unless the user's fonts need more room.
    setFixedSize(sizeHint().expandedTo(QSize(418, 358)));
}

void InterfacePropertiesDialog::buildLayout() {
    auto* geometry = new QGroupBox(QStringLiteral("Interface Geometry"), this);
    geometry->setObjectName(QStringLiteral("GroupBox1"));
    auto* geometryLayout = new QGridLayout(geometry);
    upperTop_ =
        labeledEdit(geometry, geometryLayout, 0, QStringLiteral("LabeledEdit1"), QStringLiteral("Top of Upper L."));
    marker_ = labeledEdit(geometry, geometryLayout, 1, QStringLiteral("LabeledEdit2"), QStringLiteral("Top of Refl."));
    lowerBase_ =
        labeledEdit(geometry, geometryLayout, 2, QStringLiteral("LabeledEdit3"), QStringLiteral("Base of Refl."));
    // The depths are shown only. They are disabled, and texts() never reads them, so OK cannot
    // change the geometry.
    for (QLineEdit* edit : {upperTop_, marker_, lowerBase_}) edit->setEnabled(false);
    // The depths are the interface's own, in the unit of the well it was picked on.
    depthUnit_ = new QLabel(geometry);
    depthUnit_->setObjectName(QStringLiteral("DepthUnitLabel"));
    geometryLayout->addWidget(depthUnit_, 3, 0, 1, 2);

    auto* layers = new QGroupBox(QStringLiteral("Layer properties"), this);
    layers->setObjectName(QStringLiteral("GroupBox2"));
    auto* layersLayout = new QVBoxLayout(layers);
    // Columns 54 wide, or wider when the font needs it to show a value of six
    // significant digits whole.
    StringGridShape shape{7, 4, 1, 2, columnWidthFor(this, QStringLiteral("-0.0123457"), 54), 22};
    // The title column is sized to fit "Upper", at least 44 wide, plus 4.
    shape.firstColumnWidth = columnWidthFor(this, QStringLiteral("Upper"), 44) + 4;
    grid_ = makeStringGrid(layers, QStringLiteral("StringGrid1"), shape);
    // Columns 2, 4 and 6 hold standard deviations and are read-only in both value rows. Only the
    // means in columns 1, 3 and 5 can be edited, which are the cells listed in kMeanCells.
    for (int column : {2, 4, 6})
        for (int row : {kUpperRow, kLowerRow}) setCellReadOnly(grid_, column, row, true);
    layersLayout->addWidget(grid_, 0, Qt::AlignHCenter);

    auto* visual = new QGroupBox(QStringLiteral("Visual properties"), this);
    visual->setObjectName(QStringLiteral("GroupBox3"));
    auto* visualLayout = new QGridLayout(visual);
    name_ = new QLineEdit(visual);
    name_->setObjectName(QStringLiteral("Edit7"));
    colour_ = new ColorButton(interfaces_.prompts(), Qt::black, visual);
    colour_->setObjectName(QStringLiteral("ColorButton1"));
    width_ = new QSpinBox(visual);
    width_->setObjectName(QStringLiteral("SpinEdit1"));
    // Width accepts 0 to 1000, so texts() always gets a value in that range.
    width_->setRange(0, 1000);
    const std::pair<QString, QString> labels[] = {{QStringLiteral("Label8"), QStringLiteral("Reflector Name")},
                                                  {QStringLiteral("Label6"), QStringLiteral("Colour")},
                                                  {QStringLiteral("Label7"), QStringLiteral("Width")}};
    QWidget* fields[] = {name_, colour_, width_};
    // labels[i] goes with fields[i]: the caption in row 0 and the field in row 1 of column i.
    // Column 0, the name, takes the spare width through the stretch below.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(labels[i].second, visual);
        label->setObjectName(labels[i].first);
        label->setBuddy(fields[i]);
        visualLayout->addWidget(label, 0, i);
        visualLayout->addWidget(fields[i], 1, i);
    }
    visualLayout->setColumnStretch(0, 1);

    auto* ok = button(this, QStringLiteral("BitBtn1"), QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = button(this, QStringLiteral("BitBtn2"), QStringLiteral("Cancel"));
    auto* probabilistic = button(this, QStringLiteral("BitBtn3"), QStringLiteral("Create Probabilistic models"));
    // OK hides the dialog only when the edit is applied. Cancel just hides it, without writing or
    // rejecting, so the same dialog is reused by the next openFor.
    connect(ok, &QPushButton::clicked, this, &InterfacePropertiesDialog::applyEdits);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    connect(probabilistic, &QPushButton::clicked, this, &InterfacePropertiesDialog::openProbabilisticModels);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(probabilistic);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(geometry);
    layout->addWidget(layers);
    layout->addWidget(visual);
    layout->addLayout(buttons);

    // Property titles sit over the mean columns (odd columns). The even columns stay blank in row
    // 0 and read "St.dev" in row 1.
    const QString titles[] = {QString(), QStringLiteral("Vp"),  QString(), QStringLiteral("Vs"),
                              QString(), QStringLiteral("Den"), QString()};
    for (int column = 0; column < 7; ++column) {
        setCellText(grid_, column, 0, titles[column]);
        // Odd columns are labelled Mean and even ones St.dev. For example, column 3 is "Mean"
        // under "Vs", and column 4 is its "St.dev".
        if (column > 0) setCellText(grid_, column, 1, column % 2 ? QStringLiteral("Mean") : QStringLiteral("St.dev"));
    }
    setCellText(grid_, 0, kUpperRow, QStringLiteral("Upper"));
    setCellText(grid_, 0, kLowerRow, QStringLiteral("Lower"));
}

// When record k is not live in the store or has no chart series, the method returns without
// touching bound_ or the fields, and an already open dialog keeps its earlier record. Otherwise it
// binds before filling. Raise and activateWindow bring a dialog that is already open to the front.
void InterfacePropertiesDialog::openFor(int k) {
    InterfaceSeries& charts = interfaces_.charts();
    const InterfaceStore& store = interfaces_.workspace().Interfaces;
    if (!store.isLive(k) || !charts.exists(k)) return;
    bound_ = k;
    fill(store.record(k), store.state(k));
    show();
    raise();
    activateWindow();
}

void InterfacePropertiesDialog::forgetIfGone() {
    // With bound_ at -1, boundIsLive fails, so a later OK only hides the dialog.
    if (!boundIsLive()) bound_ = -1;
}

bool InterfacePropertiesDialog::boundIsLive() const {
    // A bound_ of -1 fails the first test, so the store is only asked about nonnegative indices.
    return bound_ >= 0 && interfaces_.workspace().Interfaces.isLive(bound_);
}

void InterfacePropertiesDialog::fill(const ReflAttr& record, const RecordState& state) {
    // The stored colour is read as a QRgb. texts() later masks it to 24 bits, so alpha is never
    // written back.
    colour_->setColour(QColor(QRgb(state.colour)));
    width_->setValue(state.width);
    upperTop_->setText(formatNumber(record.UpperTop, kDepthDigits));
    marker_->setText(formatNumber(record.Marker, kDepthDigits));
    lowerBase_->setText(formatNumber(record.LowerBase, kDepthDigits));
    const QString unit = QString::fromUtf8(LengthUnitKey(record.DepthUnit));
    // An empty unit key gets the general wording instead of a named unit.
    depthUnit_->setText(unit.isEmpty() ? QStringLiteral("Depths in the unit of the well they were picked on")
                                       : QStringLiteral("Depths in %1").arg(unit));
    // fillGrid also records shownMeans_, so it must run whenever the grid is refilled, as it does
    // here on every openFor.
    fillGrid(record);
    name_->setText(QString::fromStdString(record.Name));
}

void InterfacePropertiesDialog::fillGrid(const ReflAttr& r) {
    const double upper[] = {r.VpUpper, r.VpUpperStd, r.VsUpper, r.VsUpperStd, r.DenUpper, r.DenUpperStd};
    const double lower[] = {r.VpLower, r.VpLowerStd, r.VsLower, r.VsLowerStd, r.DenLower, r.DenLowerStd};
    // Each index i fills grid column i + 1 in order Vp mean, Vp st.dev, Vs mean, Vs st.dev,
    // density mean, density st.dev. For example, i = 3 puts VsUpperStd and VsLowerStd in column 4.
    for (int i = 0; i < 6; ++i) {
        setCellText(grid_, i + 1, kUpperRow, formatNumber(upper[i], kValueDigits));
        setCellText(grid_, i + 1, kLowerRow, formatNumber(lower[i], kValueDigits));
    }
    // The texts are read back from the cells after formatting, so shownMeans_ holds exactly what
    // the user sees. A cell left as filled then compares equal.
    for (int i = 0; i < 6; ++i) shownMeans_[i] = cellText(grid_, kMeanCells[i][0], kMeanCells[i][1]).toStdString();
}

QString InterfacePropertiesDialog::upperTopText() const {
    return upperTop_->text();
}
QString InterfacePropertiesDialog::markerText() const {
    return marker_->text();
}
QString InterfacePropertiesDialog::lowerBaseText() const {
    return lowerBase_->text();
}

QString InterfacePropertiesDialog::valueText(int layer, int column) const {
    // Layer 0 is the upper row and any other layer is the lower one. Column 0 to 5 maps to grid
    // column 1 to 6.
    return cellText(grid_, column + 1, layer == 0 ? kUpperRow : kLowerRow);
}

// Every field is read before anything is written: a bad mean, width or name
// is refused with a message naming it, the dialog stays open with the user's
// edits and the interface is left as it was. A cell still showing its 6-digit
// text keeps the stored value, so OK without edits changes no number.
void InterfacePropertiesDialog::applyEdits() {
    guarded(this, interfaces_.prompts(), [this] {
        if (!boundIsLive()) { // deleted while the dialog was open
            hide();
            return;
        }
        InterfaceEdit edit;
        try {
            // readEdit throws Error for the first bad field. The warning shows its message, and
            // the return leaves the dialog open with nothing applied.
            edit = readEdit();
        } catch (const Error& refusal) {
            interfaces_.prompts().warning(this, QString::fromUtf8(refusal.what()));
            return;
        }
        // Reached only after the whole edit has been read, so the controller gets either a full
        // edit or nothing.
        interfaces_.applyEdit(bound_, edit);
        hide();
    });
}

InterfaceEditTexts InterfacePropertiesDialog::texts() const {
    InterfaceEditTexts texts;
    texts.name = name_->text().toStdString();
    // The mask keeps the red, green and blue bytes and drops alpha. For example, 0xff123456
    // becomes 0x123456.
    texts.colour = static_cast<std::uint32_t>(colour_->colour().rgb()) & 0xffffffu;
    texts.width = width_->value();
    for (int i = 0; i < 6; ++i) texts.means[i] = cellText(grid_, kMeanCells[i][0], kMeanCells[i][1]).toStdString();
    // ReadInterfaceEdit gets the mean texts as they are now and as they were filled. Together with
    // the stored means, this lets it tell an untouched cell from an edited one.
    texts.meansAsFilled = shownMeans_;
    return texts;
}

InterfaceEdit InterfacePropertiesDialog::readEdit() const {
    // Reads record(bound_). applyEdits reaches this only after boundIsLive has held.
    return ReadInterfaceEdit(texts(), interfaces_.workspace().Interfaces.record(bound_).means(), decimalSeparator());
}

void InterfacePropertiesDialog::openProbabilisticModels() {
    // Does nothing until setProbabilisticDialog has supplied a dialog.
    if (!probabilistic_) return;
    // When the bound record is gone or was never set, a null record goes to openFrom instead.
    const ReflAttr* record = boundIsLive() ? &interfaces_.workspace().Interfaces.record(bound_) : nullptr;
    probabilistic_->openFrom(*this, record);
}

} // namespace brimel::ui
