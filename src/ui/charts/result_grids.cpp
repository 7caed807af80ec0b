/*
 * Builds the left panel's read-only tables and notes, and fills them from the core's picks, layer
 * statistics and pick model. The marker grid has one row of three depths. Editing it goes through
 * a delegate that turns typed text into the pickTyped signal instead of writing the cell. The
 * averages grid is 3×3; its last row is spanned into one cell for the critical angle. makeGrid
 * creates every cell item up front, so the show methods only set text and tooltips and
 * clearResults empties them again.
 */
#include "ui/charts/result_grids.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/axis_fit.h"
#include "core/rock/avo_classes.h"
#include "core/workspace/chart_settings.h"
#include "ui/common/locale_format.h"

namespace brimel::ui {

namespace {

// Digits passed to formatNumber for every number in both grids.
constexpr int kGridDigits = 4;

// Creates an item in every cell, so later code can call item(row, column)->setText without a null
// check. Cells are right aligned and read-only unless the caller sets its own edit triggers.
QTableWidget* makeGrid(const QString& name, int rows, const QStringList& columnTitles, QWidget* parent) {
    auto* grid = new QTableWidget(rows, static_cast<int>(columnTitles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(columnTitles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
    return grid;
}

// Fixed height = header + every row + the frame on both sides, so with scroll bars off all rows
// show. For example, a 24 px header, one 22 px row and a 1 px frame give 24 + 2 + 22 = 48.
void fitHeight(QTableWidget* grid) {
    int height = grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth();
    for (int row = 0; row < grid->rowCount(); ++row) height += grid->rowHeight(row);
    grid->setFixedHeight(height);
}

// Puts the widgets, in the order given, under a titled box with a vertical layout.
QGroupBox* groupHolding(const QString& name, const QString& title, const QList<QWidget*>& content, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    for (QWidget* widget : content) layout->addWidget(widget);
    return group;
}

// A word-wrapped label at 90% of its default font size; for example, 10 pt becomes 9 pt.
QLabel* noteLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    return label;
}

// One layer's Vp, Vs and density counts; for example, {12, 0, 12} gives "12 / 0 / 12".
QString countsText(const int counts[3]) {
    return QStringLiteral("%1 / %2 / %3").arg(counts[0]).arg(counts[1]).arg(counts[2]);
}

// Relies on the item existing, as makeGrid creates one for every cell.
void setText(QTableWidget* grid, int row, int column, const QString& text) {
    grid->item(row, column)->setText(text);
}

// A hidden grid keeps its room, so the switch that hid it stays in place.
void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Hands a typed depth on instead of writing it into the cell: the cell shows
// what the core holds once the picks have moved (or stays if refused).
class TypedDepthDelegate : public QStyledItemDelegate {
public:
    TypedDepthDelegate(std::function<void(int, const QString&)> typed, QObject* parent)
        : QStyledItemDelegate(parent), typed_(std::move(typed)) {}

    // Runs when an edit is committed and never writes the model. The cell therefore keeps its old
    // text until the core's picks are shown again. Unchanged text is dropped; other text is
    // trimmed before it goes on.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || line->text() == index.data().toString()) return; // nothing typed
        typed_(index.column(), line->text().trimmed());
    }

private:
    std::function<void(int, const QString&)> typed_;
};

} // namespace

ResultGrids::ResultGrids(QWidget* parent) : QWidget(parent) {
    // One row of three depths. This is the only grid the user may edit, by double-click, F2 or
    // typing, which is why it alone takes keyboard focus.
    markerGrid_ = makeGrid(QStringLiteral("StringGrid2"), 1,
                           {QStringLiteral("Above M."), QStringLiteral("Marker"), QStringLiteral("Below M.")}, this);
    markerGrid_->verticalHeader()->hide(); // no fixed column
    markerGrid_->setShowGrid(false);
    markerGrid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    markerGrid_->setFocusPolicy(Qt::StrongFocus);
    // The delegate is parented to the grid, so it lives as long as the grid does.
    markerGrid_->setItemDelegate(new TypedDepthDelegate(
        [this](int column, const QString& text) {
            // queued: the editor closes before a refusal's message box opens
            QMetaObject::invokeMethod(
                this, [this, column, text] { emit pickTyped(column, text); }, Qt::QueuedConnection);
        },
        markerGrid_));
    markerGrid_->setToolTip(QStringLiteral("Double-click a depth to type it"));
    fitHeight(markerGrid_);

    averagesGrid_ = makeGrid(QStringLiteral("StringGrid1"), 3,
                             {QStringLiteral("Vp"), QStringLiteral("Vs"), QStringLiteral("Den")}, this);
    QFont bold = averagesGrid_->font();
    bold.setBold(true);
    averagesGrid_->horizontalHeader()->setFont(bold);
    averagesGrid_->verticalHeader()->setFont(bold);
    // Leaves room for the row labels that showMeans and showCriticalAngle set later.
    averagesGrid_->verticalHeader()->setMinimumWidth(80);
    // Empty header items exist from the start, so later code can set their text and tooltips
    // directly.
    for (int row = 0; row < 3; ++row) averagesGrid_->setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
    averagesGrid_->setSpan(2, 0, 1, 3); // the critical angle is no Vp value
    fitHeight(averagesGrid_);

    counts_ = noteLabel(QStringLiteral("SampleCounts"), this);
    fewSamples_ = noteLabel(QStringLiteral("FewSamples"), this);
    fewSamples_->setStyleSheet(QStringLiteral("QLabel { color: #d35400; font-weight: bold; }")); // orange
    // Shown only when showSampleCounts receives a non-empty note.
    fewSamples_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(groupHolding(QStringLiteral("GroupBox5"), QStringLiteral("Marker"), {markerGrid_}, this));
    averagesGroup_ = groupHolding(QStringLiteral("GroupBox4"), QStringLiteral("Layer Averages"),
                                  {averagesGrid_, counts_, fewSamples_}, this);
    // The readout sits in the averages box below the two notes; it is added after groupHolding has
    // built the box.
    readout_ = new QLabel(averagesGroup_);
    readout_->setObjectName(QStringLiteral("PickReadout"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    averagesGroup_->layout()->addWidget(readout_);
    // These three are the widgets setGridsVisible toggles; they keep their space while hidden.
    for (QWidget* widget :
         {static_cast<QWidget*>(markerGrid_), static_cast<QWidget*>(averagesGrid_), static_cast<QWidget*>(readout_)})
        keepRoomWhenHidden(widget);
    layout->addWidget(averagesGroup_);
}

// Row 0 is the header title and row 1 the only data row. For example, markerCell(1, 0) is "Marker"
// and markerCell(1, 1) the marker depth.
QString ResultGrids::markerCell(int column, int row) const {
    if (row == 0) return markerGrid_->horizontalHeaderItem(column)->text();
    return markerGrid_->item(row - 1, column)->text();
}

// Shifted by one in both directions past the titles and row labels. averagesCell(0, 0) is empty,
// averagesCell(1, 0) is "Vp", averagesCell(0, 3) is the critical angle's label and averagesCell(1,
// 3) its value.
QString ResultGrids::averagesCell(int column, int row) const {
    if (row == 0) return column == 0 ? QString() : averagesGrid_->horizontalHeaderItem(column - 1)->text();
    if (column == 0) return averagesGrid_->verticalHeaderItem(row - 1)->text();
    return averagesGrid_->item(row - 1, column - 1)->text();
}

// Column order (top, marker, base) matches the columns pickTyped reports.
void ResultGrids::showPicks(const Picks& picks) {
    setText(markerGrid_, 0, 0, formatNumber(picks.UpperTop, kGridDigits));
    setText(markerGrid_, 0, 1, formatNumber(picks.Marker, kGridDigits));
    setText(markerGrid_, 0, 2, formatNumber(picks.LowerBase, kGridDigits));
}

// The row labels are set here rather than in the constructor, so clearResults can blank them and
// the grid reads empty until means exist.
void ResultGrids::showMeans(const LayerStats& stats) {
    averagesGrid_->verticalHeaderItem(0)->setText(QStringLiteral("Above M."));
    averagesGrid_->verticalHeaderItem(1)->setText(QStringLiteral("Below M."));
    const double means[2][3] = {{stats.VpUpper, stats.VsUpper, stats.DenUpper},
                                {stats.VpLower, stats.VsLower, stats.DenLower}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            setText(averagesGrid_, row, column, formatNumber(means[row][column], kGridDigits));
}

// Row 2 is one spanned cell, so only column 0 is written.
void ResultGrids::showCriticalAngle(std::optional<double> angle) {
    if (!angle) {
        setText(averagesGrid_, 2, 0, QString()); // the label stays as it was
        return;
    }
    averagesGrid_->verticalHeaderItem(2)->setText(QStringLiteral("Crit. angle"));
    setText(averagesGrid_, 2, 0, formatNumber(*angle, kGridDigits));
}

// validSamples is indexed [layer][property]: layer 0 above the marker and 1 below, properties Vp,
// Vs and density in that order.
void ResultGrids::showSampleCounts(const PickModel& model) {
    const auto& n = model.validSamples;
    counts_->setText(
        QStringLiteral("Valid samples (Vp / Vs / Den): above %1, below %2").arg(countsText(n[0]), countsText(n[1])));
    const char* names[3] = {"Vp", "Vs", "density"};
    for (int row = 0; row < 2; ++row) {
        averagesGrid_->verticalHeaderItem(row)->setToolTip(
            QStringLiteral("Valid samples: Vp %1, Vs %2, density %3").arg(n[row][0]).arg(n[row][1]).arg(n[row][2]));
        for (int column = 0; column < 3; ++column)
            averagesGrid_->item(row, column)
                ->setToolTip(
                    QStringLiteral("%1: %2 valid samples").arg(QString::fromUtf8(names[column])).arg(n[row][column]));
    }
    // The core supplies the warning text; an empty note hides the label.
    const QString note = QString::fromStdString(FewSamplesNote(model));
    fewSamples_->setText(note);
    fewSamples_->setVisible(!note.isEmpty());
}

// The row labels are blanked too, so "Crit. angle" only returns with the next angle shown. Grid
// texts, tooltips, counts, warning and readout are all emptied.
void ResultGrids::clearResults() {
    for (int column = 0; column < 3; ++column) setText(markerGrid_, 0, column, QString());
    for (int row = 0; row < 3; ++row) {
        averagesGrid_->verticalHeaderItem(row)->setText(QString());
        averagesGrid_->verticalHeaderItem(row)->setToolTip(QString());
        for (int column = 0; column < 3; ++column) {
            setText(averagesGrid_, row, column, QString());
            averagesGrid_->item(row, column)->setToolTip(QString());
        }
    }
    counts_->clear();
    fewSamples_->clear();
    readout_->clear();
    fewSamples_->hide();
}

void ResultGrids::showReadout(const PickModel& model) {
    readout_->setText(QString::fromStdString(PickReadout(model)));
}

// Toggles the two grids and the readout but not the group boxes or the count notes; the hidden
// widgets keep their room.
void ResultGrids::setGridsVisible(bool visible) {
    markerGrid_->setVisible(visible);
    averagesGrid_->setVisible(visible);
    readout_->setVisible(visible);
}

} // namespace brimel::ui
