#include "ui/interfaces/interface_controller.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QVariant>
#include <algorithm>

#include "core/error.h"
#include "core/numbers.h"
#include "core/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/interface_swatch_delegate.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"

namespace brimel::ui {

namespace {

const QString kNameCaption = QStringLiteral("Add Name for the New Reflector");
const QString kNameTakenCaption = QStringLiteral("Reflector name is already exist, please add a new one!");
const QString kWidthCaption = QStringLiteral("Set LineWidth");
const QString kWidthPrompt = QStringLiteral("Please Set Line Width");
const char* const kControllerProperty = "brimelInterfaceController";

QListWidgetItem* newItem(const QString& name, int k) {
    auto* item = new QListWidgetItem(name);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Checked);
    item->setData(kRecordRole, k);
    return item;
}

// Removes the given rows (ascending) in runs, last run first, so that a
// large selection costs a few model operations rather than one per row.
void removeRows(QListWidget* list, const std::vector<int>& rows) {
    int end = static_cast<int>(rows.size());
    while (end > 0) {
        int start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1) --start;
        list->model()->removeRows(rows[start], end - start);
        end = start;
    }
}

} // namespace

const std::vector<QColor>& interfacePalette() {
    // A qualitative palette (Tableau 10 without its grey, which is the
    // default colour of realizations).
    static const std::vector<QColor> palette = {
        QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0xbc, 0xbd, 0x22), QColor(0x17, 0xbe, 0xcf),
    };
    return palette;
}

InterfaceController::InterfaceController(Workspace& workspace, Prompts& prompts, const InterfaceCharts& charts,
                                         const InterfacePanel& panel, QWidget* window)
    : workspace_(workspace), prompts_(prompts), panel_(panel), window_(window),
      charts_(std::make_unique<InterfaceChartSet>(charts)) {
    panel_.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    panel_.list->setUniformItemSizes(true); // keeps layout linear with thousands of items
    panel_.list->setItemDelegate(new InterfaceSwatchDelegate(
        [this](int k) { return charts_->exists(k) ? charts_->look(k).colour : QColor(); }, panel_.list));
    window_->setProperty(kControllerProperty, QVariant::fromValue<QObject*>(this));
    connect(panel_.add, &QAbstractButton::clicked, this, &InterfaceController::addInterface);
    connect(panel_.deleteSelected, &QAbstractButton::clicked, this, &InterfaceController::deleteSelected);
    connect(panel_.deleteAll, &QAbstractButton::clicked, this, &InterfaceController::deleteAll);
    connect(panel_.percentiles, &QAbstractButton::clicked, this, &InterfaceController::openPercentiles);
    connect(panel_.list, &QListWidget::itemChanged, this, &InterfaceController::onItemChanged);
    connect(panel_.list, &QListWidget::itemDoubleClicked, this, &InterfaceController::openProperties);
}

InterfaceController::~InterfaceController() {
    if (window_) window_->setProperty(kControllerProperty, QVariant());
}

InterfaceController* InterfaceController::of(const QWidget* window) {
    return window ? qobject_cast<InterfaceController*>(window->property(kControllerProperty).value<QObject*>())
                  : nullptr;
}

void InterfaceController::attachDialogs(InterfacePropertiesDialog* properties,
                                        ProbabilisticModelDialog* probabilistic, PercentileDialog* percentiles) {
    properties_ = properties;
    percentiles_ = percentiles;
    if (properties_) properties_->setProbabilisticDialog(probabilistic);
    if (probabilistic) probabilistic->setPropertiesDialog(properties_);
}

int InterfaceController::recordOf(const QListWidgetItem* item) {
    if (!item) return -1;
    bool ok = false;
    const int k = item->data(kRecordRole).toInt(&ok);
    return ok ? k : -1;
}

std::vector<int> InterfaceController::listedRecords() const {
    std::vector<int> records;
    records.reserve(panel_.list->count());
    for (int row = 0; row < panel_.list->count(); ++row) records.push_back(recordOf(panel_.list->item(row)));
    return records;
}

QStringList InterfaceController::listedNames() const {
    QStringList names;
    names.reserve(panel_.list->count());
    for (int row = 0; row < panel_.list->count(); ++row) names.append(panel_.list->item(row)->text());
    return names;
}

QListWidgetItem* InterfaceController::itemOf(int k) const {
    for (int row = 0; row < panel_.list->count(); ++row)
        if (recordOf(panel_.list->item(row)) == k) return panel_.list->item(row);
    return nullptr;
}

void InterfaceController::addInterface() {
    guarded(window_, prompts_, [this] { addInterfaceSteps(); });
}

// Every question is asked before anything is stored, so a cancelled or
// invalid answer leaves the store, the charts and the list as they were.
void InterfaceController::addInterfaceSteps() {
    InterfaceStore& store = workspace_.Interfaces;
    if (store.room() == 0)
        throw Error("The interface list is full: it holds at most " + std::to_string(store.capacity()) +
                    " interfaces. Delete all interfaces to make room.");
    const std::optional<QString> name = askUniqueName();
    if (!name) return;
    const QColor colour = askColour();
    const int width = askWidth();

    const int k = store.append(workspace_.CurrentInterface(name->toStdString()));
    PickedInterface drawing;
    drawing.name = *name;
    drawing.look = {colour, width};
    drawing.upperTop = workspace_.PickUpperTop;
    drawing.marker = workspace_.PickMarker;
    drawing.lowerBase = workspace_.PickLowerBase;
    if (const auto& model = workspace_.CurrentModel) {
        drawing.rpp = model->rpp;
        drawing.interceptGradient = model->interceptGradient;
    }
    charts_->addPicked(k, drawing);
    appendItems(k, {*name});
    panel_.pdf->setEnabled(true);
    panel_.percentiles->setEnabled(true);
    charts_->replot();
}

std::optional<QString> InterfaceController::askUniqueName() {
    std::optional<QString> name = prompts_.text(window_, kNameCaption, QString(), QString());
    while (name && workspace_.Interfaces.nameTaken(name->toStdString()))
        name = prompts_.text(window_, kNameTakenCaption, QString(), *name);
    return name;
}

QColor InterfaceController::askColour() {
    if (std::optional<QColor> chosen = prompts_.color(window_, Qt::black)) return *chosen;
    const std::vector<QColor>& palette = interfacePalette();
    return palette[nextPaletteColour_++ % palette.size()];
}

int InterfaceController::askWidth() {
    const QString answer = prompts_.text(window_, kWidthCaption, kWidthPrompt, QStringLiteral("1")).value_or("1");
    return ParseInteger(answer.toStdString());
}

void InterfaceController::appendItems(int firstIndex, const QStringList& names) {
    QListWidget* list = panel_.list;
    list->setUpdatesEnabled(false);
    for (int i = 0; i < names.size(); ++i) list->addItem(newItem(names[i], firstIndex + i));
    list->setUpdatesEnabled(true);
}

void InterfaceController::deleteSelected() {
    guarded(window_, prompts_, [this] {
        QListWidget* list = panel_.list;
        std::vector<int> rows;
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        rows.reserve(selected.size());
        for (const QModelIndex& index : selected) rows.push_back(index.row());
        if (rows.empty()) return;
        std::sort(rows.begin(), rows.end());

        std::vector<int> records;
        records.reserve(rows.size());
        for (int row : rows) records.push_back(recordOf(list->item(row)));
        charts_->remove(records);
        list->selectionModel()->clear();
        removeRows(list, rows);
        charts_->replot();
    });
}

void InterfaceController::deleteAll() {
    guarded(window_, prompts_, [this] {
        charts_->removeAll();
        panel_.list->clear();
        workspace_.Interfaces.clear();
        charts_->replot();
    });
}

void InterfaceController::onItemChanged(QListWidgetItem* item) {
    const int k = recordOf(item);
    const bool checked = item->checkState() == Qt::Checked;
    if (!charts_->exists(k) || charts_->shown(k) == checked) return; // a rename, not a check
    charts_->setShown(k, checked);
    charts_->replot();
}

void InterfaceController::openProperties(QListWidgetItem* item) {
    const int k = recordOf(item);
    if (!properties_ || !charts_->exists(k)) return;
    guarded(window_, prompts_, [this, k] { properties_->openFor(k); });
}

void InterfaceController::openPercentiles() {
    if (percentiles_) percentiles_->openWith(listedNames());
}

void InterfaceController::applyEdit(int k, const InterfaceEdit& edit) {
    if (!charts_->exists(k)) return;
    std::optional<RppCurve> curve;
    if (edit.meansComplete) curve = ComputeRppCurve(edit.means);
    double intercept = 0, gradient = 0;
    InterceptGradient(edit.means, intercept, gradient);

    InterfaceStore& store = workspace_.Interfaces;
    store.setMeans(k, edit.means);
    store.rename(k, edit.name.toStdString());
    charts_->setName(k, edit.name);
    charts_->setLook(k, edit.look);
    if (curve) charts_->setRpp(k, *curve);
    charts_->setInterceptGradient(k, intercept, gradient);
    if (QListWidgetItem* item = itemOf(k)) item->setText(edit.name);
    panel_.list->viewport()->update(); // the swatch shows the new colour
    charts_->replot();
}

void InterfaceController::addRealizations(const SimulationResult& result, const QColor& colour) {
    const int count = result.added();
    if (count == 0) return;
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QString::fromStdString(workspace_.Interfaces.record(result.firstIndex + i).Name));
    RealizationBatch batch;
    batch.firstIndex = result.firstIndex;
    batch.names = names;
    batch.rpp = &result.rpp;
    batch.interceptGradient = &result.interceptGradient;
    batch.colour = colour;
    charts_->addRealizations(batch);
    appendItems(result.firstIndex, names);
    charts_->replot();
}

} // namespace brimel::ui
