/*
 * Builds the Settings window from five groups stacked over an OK/Cancel row, and moves values
 * between these widgets and the core types. fill writes a SettingsValue and the track ranges into
 * the widgets. typedTexts reads every widget back as raw text, and confirm passes that text to
 * ParseSettings, which reports a bad field by throwing SettingsFieldError. When parsing succeeds,
 * confirm emits applied and hides; when it fails, pointAt focuses the bad field and the window
 * stays open. The export edits bypass OK: each change is emitted at once as exportTextEdited, and
 * showExportTexts writes workspace texts back without emitting.
 */
#include "ui/dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/chart_setup.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"

namespace brimel::ui {

namespace {

// Digits passed to formatNumber for the range cells and for the trend slope.
constexpr int kRangeDigits = 4;
// One grid row per depth track. It must agree with the three entries of TrackValueRanges and with
// the row loops in fill and typedTexts.
constexpr int kTrackRows = 3;

// Creates a titled group box owned by the dialog under the given object name; the caller adds the
// layout.
QGroupBox* group(const QString& name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

SettingsDialog::SettingsDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Settings"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button, OK runs confirm when Enter is pressed in a line edit.
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok_, &QPushButton::clicked, this, &SettingsDialog::confirm);
    // Cancel only hides: typed values stay in the widgets until the next fill. Export edits were
    // already emitted as they were typed and are not taken back.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createRangeGroup());
    layout->addWidget(createChartGroup());
    layout->addWidget(createApproximationGroup());
    layout->addWidget(createAvoClassGroup());
    layout->addWidget(createExportGroup());
    layout->addStretch(1);
    layout->addLayout(buttons);
    // A default SettingsValue seeds the AVO tick and the trend slope, so both show a valid value
    // before fill is first called.
    const SettingsValue defaults;
    avoClassesOn_->setChecked(defaults.avoClassesShown);
    trendSlope_->setText(formatNumber(defaults.trendSlope, kRangeDigits));
    // A fixed border, as tall as its contents need so that no label is cut.
    setFixedSize(QSize(342, 500).expandedTo(QSize(342, sizeHint().height())));
}

QWidget* SettingsDialog::createRangeGroup() {
    QGroupBox* box = group(QStringLiteral("GroupBox1"), QStringLiteral("Log Clipping"), this);
    // A Min/Max table with one row per track. Every cell gets an item in the loop below, and cell
    // and setCell rely on that when they call item()->text().
    grid_ = new QTableWidget(kTrackRows, 2, box);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Min"), QStringLiteral("Max")});
    grid_->setVerticalHeaderLabels({QStringLiteral("P-wave"), QStringLiteral("S-wave"), QStringLiteral("Density")});
    grid_->horizontalHeader()->setDefaultSectionSize(100);
    grid_->verticalHeader()->setMinimumWidth(70);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < kTrackRows; ++row)
        for (int column = 0; column < 2; ++column) grid_->setItem(row, column, new QTableWidgetItem);
    // Height is the header, three 24-pixel rows and the frame on both sides, so every row shows
    // with the scroll bars off. For example, a 23-pixel header and a 1-pixel frame give 23 + 72 +
    // 2 = 97.
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + kTrackRows * 24 + 2 * grid_->frameWidth());
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(grid_);
    return box;
}

QWidget* SettingsDialog::createChartGroup() {
    QGroupBox* box = group(QStringLiteral("GroupBox2"), QStringLiteral("Charts"), this);
    gridOn_ = new QCheckBox(QStringLiteral("Grid On/Off"), box);
    gridOn_->setObjectName(QStringLiteral("CheckBox1"));
    legendOn_ = new QCheckBox(QStringLiteral("Legend On/Off"), box);
    legendOn_->setObjectName(QStringLiteral("CheckBox2"));
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(gridOn_);
    layout->addWidget(legendOn_);
    return box;
}

QWidget* SettingsDialog::createApproximationGroup() {
    QGroupBox* box = group(QStringLiteral("GroupBoxApproximations"),
                           QStringLiteral("Approximations over the current Rpp (dashed)"), this);
    // Two to a row: three titles side by side do not fit the dialog's width.
    auto* layout = new QGridLayout(box);
    // placed counts the ticks laid out so far. Tick n goes to row n / 2, column n % 2, so the
    // third tick (placed = 2) lands at row 1, column 0.
    int placed = 0;
    for (Approximation kind : AllApproximations()) {
        auto* tick = new QCheckBox(QString::fromUtf8(ApproximationTitle(kind)), box);
        tick->setObjectName(QStringLiteral("CheckBoxApprox_%1").arg(QString::fromUtf8(ApproximationKey(kind))));
        // Each tick is stored at its enum value, the same index approximationSwitch reads.
        approximations_[static_cast<int>(kind)] = tick;
        layout->addWidget(tick, placed / 2, placed % 2);
        ++placed;
    }
    return box;
}

QWidget* SettingsDialog::createAvoClassGroup() {
    QGroupBox* box = group(QStringLiteral("AvoClassGroup"), QStringLiteral("Intercept vs. Gradient"), this);
    avoClassesOn_ = new QCheckBox(QStringLiteral("AVO classes"), box);
    avoClassesOn_->setObjectName(QStringLiteral("AvoClassesSwitch"));
    trendSlope_ = new QLineEdit(box);
    trendSlope_->setObjectName(QStringLiteral("TrendSlopeEdit"));
    trendSlope_->setToolTip(QStringLiteral("Gradient per unit intercept of the background trend through the origin"));
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(avoClassesOn_);
    layout->addStretch(1);
    layout->addWidget(new QLabel(QStringLiteral("Trend slope"), box));
    layout->addWidget(trendSlope_);
    trendSlope_->setFixedWidth(70);
    return box;
}

QWidget* SettingsDialog::createExportGroup() {
    QGroupBox* box = group(QStringLiteral("GroupBox3"), QStringLiteral("Export Settings"), this);
    auto* form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The edits start with the default export texts; showExportTexts later replaces them with the
    // workspace's texts.
    const TableExportTexts defaults;
    for (int i = 0; i < kTableExportFieldCount; ++i) {
        const auto field = static_cast<TableExportField>(i);
        // Edit i belongs to field i: the array index equals the enum value, which exportEdit
        // (1-based) and showExportTexts depend on.
        exportEdits_[i] = new QLineEdit(QString::fromStdString(defaults[field]), box);
        exportEdits_[i]->setObjectName(QStringLiteral("LabeledEdit%1").arg(i + 1));
        form->addRow(QString::fromUtf8(TableExportLabel(field)), exportEdits_[i]);
        // Every edit goes to the workspace, which the table export reads.
        connect(exportEdits_[i], &QLineEdit::textChanged, this,
                [this, field](const QString& text) { emit exportTextEdited(field, text); });
    }
    return box;
}

void SettingsDialog::showExportTexts(const TableExportTexts& texts) {
    for (int i = 0; i < kTableExportFieldCount; ++i) {
        const QString text = QString::fromStdString(texts[static_cast<TableExportField>(i)]);
        if (exportEdits_[i]->text() == text) continue; // keeps the cursor of a field being typed in
        // The blocker stops setText from emitting textChanged, so a text that came from the
        // workspace is not sent back as a new edit.
        const QSignalBlocker quiet(exportEdits_[i]);
        exportEdits_[i]->setText(text);
    }
}

// Maps the 1-based (column, row) address onto the table. Row 0 gives the header titles (empty at
// the corner), column 0 gives the track name from the vertical header, and any other address reads
// the item at (row - 1, column - 1). For example, cell(2, 3) is the Max of the third track.
QString SettingsDialog::cell(int column, int row) const {
    if (row == 0) return column == 0 ? QString() : grid_->horizontalHeaderItem(column - 1)->text();
    if (column == 0) return grid_->verticalHeaderItem(row - 1)->text();
    return grid_->item(row - 1, column - 1)->text();
}

void SettingsDialog::setCell(int column, int row, const QString& text) {
    if (row == 0 || column == 0) return; // titles are fixed
    grid_->item(row - 1, column - 1)->setText(text);
}

void SettingsDialog::fill(const QStringList& trackNames, const TrackValueRanges& ranges, const SettingsValue& value) {
    // The track names become the vertical header labels, and typedTexts reads them back as names
    // through cell(0, row).
    grid_->setVerticalHeaderLabels(trackNames);
    for (int row = 0; row < kTrackRows; ++row) {
        setCell(1, row + 1, formatNumber(ranges[row].lower, kRangeDigits));
        setCell(2, row + 1, formatNumber(ranges[row].upper, kRangeDigits));
    }
    gridOn_->setChecked(value.gridsVisible);
    for (Approximation kind : AllApproximations()) approximationSwitch(kind)->setChecked(value.overlays.isShown(kind));
    avoClassesOn_->setChecked(value.avoClassesShown);
    trendSlope_->setText(formatNumber(value.trendSlope, kRangeDigits));
}

// Collects every widget as text or tick state without parsing. The numbers stay strings, so
// ParseSettings, given the locale's decimal separator, decides what is valid.
SettingsTexts SettingsDialog::typedTexts() const {
    SettingsTexts texts;
    for (int row = 0; row < kTrackRows; ++row) {
        texts.ranges[row] = {cell(1, row + 1).toStdString(), cell(2, row + 1).toStdString()};
        texts.trackNames[row] = cell(0, row + 1).toStdString();
    }
    for (int i = 0; i < kTableExportFieldCount; ++i)
        texts.exportTexts[static_cast<TableExportField>(i)] = exportEdits_[i]->text().toStdString();
    texts.trendSlope = trendSlope_->text().toStdString();
    texts.gridsVisible = gridOn_->isChecked();
    for (Approximation kind : AllApproximations())
        texts.overlays.setShown(kind, approximationSwitch(kind)->isChecked());
    texts.avoClassesShown = avoClassesOn_->isChecked();
    return texts;
}

// The bad field becomes the current one, as the user will correct it there.
void SettingsDialog::pointAt(const SettingsFieldError& error) {
    // An export field takes precedence, then the trend slope. Otherwise the error's track and
    // column are passed straight to setCurrentCell as the table row and column.
    if (const auto field = error.exportField())
        exportEdits_[static_cast<int>(*field)]->setFocus();
    else if (error.trendSlope())
        trendSlope_->setFocus();
    else
        grid_->setCurrentCell(error.track(), error.column());
}

// The value is applied only when refusing reports success. The catch moves focus to the bad field
// and rethrows, so refusing still receives the error.
void SettingsDialog::confirm() {
    SettingsValue value;
    const bool valid = refusing(this, prompts_, [&] {
        try {
            value = ParseSettings(typedTexts(), decimalSeparator());
        } catch (const SettingsFieldError& error) {
            pointAt(error);
            throw;
        }
    });
    if (!valid) return; // the dialog stays open with the bad field current
    // Only a fully parsed value is emitted, and listeners receive it before the window hides.
    emit applied(value);
    hide();
}

} // namespace brimel::ui
