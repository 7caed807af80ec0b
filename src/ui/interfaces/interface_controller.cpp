#include "ui/interfaces/interface_controller.h"

#include <QAbstractButton>
#include <QFont>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>
#include <cstdint>

#include "core/workspace/document.h"
#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/base/numbers.h"
#include "core/stochastic/percentile.h"
#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/progress_strip.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/interface_swatch_delegate.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/percentile_series.h"
#include "ui/interfaces/probabilistic_model_dialog.h"

namespace brimel::ui {

namespace {

const QString kNameCaption = QStringLiteral("Add Name for the New Reflector");
const QString kNameTakenCaption = QStringLiteral("Reflector name is already exist, please add a new one!");
const QString kWidthCaption = QStringLiteral("Set LineWidth");
const QString kWidthPrompt = QStringLiteral("Please Set Line Width");
const char* const kControllerProperty = "brimelInterfaceController";

QListWidgetItem* newItem(const QString& name, int k, bool shown = true) {
    auto* item = new QListWidgetItem(name);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    item->setData(kRecordRole, k);
    return item;
}

QListWidgetItem* newResultItem(const PercentileResult& result) {
    auto* item = new QListWidgetItem(QString::fromStdString(result.name));
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setCheckState(result.shown ? Qt::Checked : Qt::Unchecked);
    item->setData(kResultRole, result.id);
    QFont font = item->font();
    font.setItalic(true); // a result, not a layer model
    item->setFont(font);
    return item;
}

std::uint32_t rgbOf(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.rgb()) & 0xffffffu;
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

InterfaceController::InterfaceController(Document& document, Prompts& prompts, const InterfaceCharts& charts,
                                         const InterfacePanel& panel, QWidget* window)
    : document_(document),
      prompts_(prompts),
      panel_(panel),
      window_(window),
      charts_(std::make_unique<InterfaceChartSet>(charts)),
      percentileSeries_(std::make_unique<PercentileSeries>(charts.rpp, charts.interceptGradient)) {
    panel_.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    panel_.list->setUniformItemSizes(true); // keeps layout linear with thousands of items
    panel_.list->setItemDelegate(new InterfaceSwatchDelegate(
        [this](int k) {
            const InterfaceStore& store = workspace().Interfaces;
            return store.isLive(k) ? QColor(QRgb(store.state(k).colour)) : QColor();
        },
        [this](int id) {
            const PercentileResult* result = workspace().Results.find(id);
            return result ? QColor(QRgb(result->colour)) : QColor();
        },
        panel_.list));
    window_->setProperty(kControllerProperty, QVariant::fromValue<QObject*>(this));
    connect(panel_.add, &QAbstractButton::clicked, this, &InterfaceController::addInterface);
    connect(panel_.deleteSelected, &QAbstractButton::clicked, this, &InterfaceController::deleteSelected);
    connect(panel_.deleteAll, &QAbstractButton::clicked, this, &InterfaceController::deleteAll);
    connect(panel_.percentiles, &QAbstractButton::clicked, this, &InterfaceController::openPercentiles);
    connect(panel_.list, &QListWidget::itemChanged, this, &InterfaceController::onItemChanged);
    connect(panel_.list, &QListWidget::itemDoubleClicked, this, &InterfaceController::openProperties);
    panel_.list->installEventFilter(this); // the Delete key
}

InterfaceController::~InterfaceController() {
    if (window_) window_->setProperty(kControllerProperty, QVariant());
}

bool InterfaceController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_.list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        deleteSelected(); // as "Delete selected interfaces"
        return true;
    }
    return QObject::eventFilter(watched, event);
}

Workspace& InterfaceController::workspace() {
    return document_.workspace();
}

InterfaceController* InterfaceController::of(const QWidget* window) {
    return window ? qobject_cast<InterfaceController*>(window->property(kControllerProperty).value<QObject*>())
                  : nullptr;
}

void InterfaceController::attachDialogs(InterfacePropertiesDialog* properties, ProbabilisticModelDialog* probabilistic,
                                        PercentileDialog* percentiles) {
    properties_ = properties;
    percentiles_ = percentiles;
    if (percentiles_)
        percentiles_->setCalculator([this](const PercentileRequest& request) { calculatePercentile(request); });
    if (properties_) properties_->setProbabilisticDialog(probabilistic);
    if (probabilistic) probabilistic->setPropertiesDialog(properties_);
}

int InterfaceController::recordOf(const QListWidgetItem* item) {
    if (!item) return -1;
    bool ok = false;
    const int k = item->data(kRecordRole).toInt(&ok);
    return ok ? k : -1;
}

int InterfaceController::resultOf(const QListWidgetItem* item) {
    if (!item) return -1;
    bool ok = false;
    const int id = item->data(kResultRole).toInt(&ok);
    return ok ? id : -1;
}

std::vector<int> InterfaceController::listedRecords() const {
    std::vector<int> records;
    records.reserve(panel_.list->count());
    for (int row = 0; row < panel_.list->count(); ++row) {
        const int k = recordOf(panel_.list->item(row));
        if (k >= 0) records.push_back(k);
    }
    return records;
}

QStringList InterfaceController::listedNames() const {
    QStringList names;
    names.reserve(panel_.list->count());
    for (int row = 0; row < panel_.list->count(); ++row)
        if (recordOf(panel_.list->item(row)) >= 0) names.append(panel_.list->item(row)->text());
    return names;
}

QListWidgetItem* InterfaceController::itemOf(int k) const {
    for (int row = 0; row < panel_.list->count(); ++row)
        if (recordOf(panel_.list->item(row)) == k) return panel_.list->item(row);
    return nullptr;
}

void InterfaceController::addInterface() {
    if (busy_) return;
    guarded(window_, prompts_, [this] { addInterfaceSteps(); });
}

// Every question is asked before anything is stored, so a cancelled or
// invalid answer leaves the store, the charts and the list as they were.
void InterfaceController::addInterfaceSteps() {
    InterfaceStore& store = workspace().Interfaces;
    workspace().RequireCompleteModel(); // never a record mixing two updates
    if (store.room() == 0)
        throw Error("The interface list is full: it holds at most " + std::to_string(store.capacity()) +
                    " interfaces. Delete all interfaces to make room.");
    const std::optional<QString> name = askUniqueName();
    if (!name) return;
    RequireInterfaceName(name->toStdString());
    const QColor colour = askColour();
    const int width = askWidth();

    Document::Step step(document_, "Add Interface");
    const int k = workspace().AddPickedInterface(name->toStdString(), rgbOf(colour), width);
    drawRecords({k});
    appendItems(k, {*name});
    enableButtons();
    charts_->replot();
    step.commit(ChangeInterfaces);
}

void InterfaceController::enableButtons() {
    const bool any = workspace().Interfaces.InterfaceCount() > 0;
    panel_.pdf->setEnabled(any);
    panel_.percentiles->setEnabled(any);
}

// Draws records from the core: picked ones one by one, realizations in
// batches of one colour.
void InterfaceController::drawRecords(const std::vector<int>& ks) {
    const InterfaceStore& store = workspace().Interfaces;
    std::size_t i = 0;
    while (i < ks.size()) {
        const int k = ks[i];
        const ReflAttr& record = store.record(k);
        const InterfaceState& state = store.state(k);
        if (state.picked) {
            PickedInterface drawing;
            drawing.name = QString::fromStdString(record.Name);
            drawing.look = {QColor(QRgb(state.colour)), state.width};
            drawing.upperTop = record.UpperTop;
            drawing.marker = record.Marker;
            drawing.lowerBase = record.LowerBase;
            const RppCurve rpp = ComputeRppCurve(record.means());
            drawing.rpp.assign(rpp.begin(), rpp.end());
            double intercept = 0, gradient = 0;
            InterceptGradient(record.means(), intercept, gradient);
            drawing.interceptGradient = std::make_pair(intercept, gradient);
            charts_->addPicked(k, drawing);
            if (!state.shown) charts_->setShown(k, false);
            ++i;
            continue;
        }
        // A run of consecutive realizations of one colour.
        std::size_t end = i + 1;
        while (end < ks.size() && ks[end] == ks[end - 1] + 1 && !store.state(ks[end]).picked &&
               store.state(ks[end]).colour == state.colour)
            ++end;
        std::vector<RppCurve> rpp;
        std::vector<std::array<double, 2>> ig;
        RealizationBatch batch;
        batch.firstIndex = k;
        batch.colour = QColor(QRgb(state.colour));
        for (std::size_t j = i; j < end; ++j) {
            const ReflAttr& r = store.record(ks[j]);
            rpp.push_back(ComputeRppCurve(r.means()));
            double intercept = 0, gradient = 0;
            InterceptGradient(r.means(), intercept, gradient);
            ig.push_back({intercept, gradient});
            batch.names.append(QString::fromStdString(r.Name));
        }
        batch.rpp = &rpp;
        batch.interceptGradient = &ig;
        charts_->addRealizations(batch);
        for (std::size_t j = i; j < end; ++j)
            if (!store.state(ks[j]).shown) charts_->setShown(ks[j], false);
        i = end;
    }
}

void InterfaceController::rebuildList() {
    QListWidget* list = panel_.list;
    const QSignalBlocker quiet(list); // the check states come from the core
    list->setUpdatesEnabled(false);
    list->clear();
    const InterfaceStore& store = workspace().Interfaces;
    for (int k : workspace().LiveRecords())
        list->addItem(newItem(QString::fromStdString(store.record(k).Name), k, store.state(k).shown));
    for (const PercentileResult& result : workspace().Results.all()) list->addItem(newResultItem(result));
    list->setUpdatesEnabled(true);
}

void InterfaceController::showWorkspace(const Workspace* before) {
    const InterfaceStore& store = workspace().Interfaces;
    std::vector<int> stale, fresh;
    for (int k : charts_->indices()) {
        const bool same =
            before && store.isLive(k) && before->Interfaces.isLive(k) &&
            (store.sharesRecord(before->Interfaces, k) ||
             (store.record(k) == before->Interfaces.record(k) && store.state(k) == before->Interfaces.state(k)));
        if (!same) stale.push_back(k);
    }
    charts_->remove(stale);
    for (int k = 0; k < store.InterfaceCount(); ++k)
        if (store.isLive(k) && !charts_->exists(k)) fresh.push_back(k);
    drawRecords(fresh);
    rebuildList();
    showResults();
    enableButtons();
    charts_->replot();
}

std::optional<QString> InterfaceController::askUniqueName() {
    std::optional<QString> name = prompts_.text(window_, kNameCaption, QString(), QString());
    while (name && workspace().Interfaces.nameTaken(name->toStdString()))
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
    return ParseLineWidth(answer.toStdString());
}

void InterfaceController::appendItems(int firstIndex, const QStringList& names) {
    QListWidget* list = panel_.list;
    list->setUpdatesEnabled(false);
    for (int i = 0; i < names.size(); ++i) list->addItem(newItem(names[i], firstIndex + i));
    list->setUpdatesEnabled(true);
}

void InterfaceController::deleteSelected() {
    if (busy_) return;
    guarded(window_, prompts_, [this] {
        QListWidget* list = panel_.list;
        std::vector<int> rows;
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        rows.reserve(selected.size());
        for (const QModelIndex& index : selected) rows.push_back(index.row());
        if (rows.empty()) return;
        std::sort(rows.begin(), rows.end());

        std::vector<int> records, results;
        records.reserve(rows.size());
        for (int row : rows) {
            const QListWidgetItem* item = list->item(row);
            if (recordOf(item) >= 0) records.push_back(recordOf(item));
            if (resultOf(item) >= 0) results.push_back(resultOf(item));
        }
        Document::Step step(document_, "Delete Selected Interfaces");
        workspace().DeleteInterfaces(records, results);
        charts_->remove(records);
        if (!results.empty()) showResults();
        list->selectionModel()->clear();
        removeRows(list, rows);
        charts_->replot();
        step.commit(ChangeInterfaces | ChangeResults);
    });
}

void InterfaceController::deleteAll() {
    if (busy_) return;
    guarded(window_, prompts_, [this] {
        Document::Step step(document_, "Delete All Interfaces");
        workspace().DeleteAllInterfaces();
        charts_->removeAll();
        panel_.list->clear();
        showResults();
        charts_->replot();
        step.commit(ChangeInterfaces | ChangeResults);
    });
}

void InterfaceController::onItemChanged(QListWidgetItem* item) {
    if (onResultItemChanged(item)) return;
    const int k = recordOf(item);
    const bool checked = item->checkState() == Qt::Checked;
    const InterfaceStore& store = workspace().Interfaces;
    if (!store.isLive(k) || store.state(k).shown == checked) return; // a rename, not a check
    Document::Step step(document_, (checked ? "Show " : "Hide ") + store.record(k).Name);
    workspace().SetInterfaceShown(k, checked);
    charts_->setShown(k, checked);
    charts_->replot();
    step.commit(ChangeInterfaces);
}

void InterfaceController::openProperties(QListWidgetItem* item) {
    const int k = recordOf(item);
    if (busy_ || !properties_ || !workspace().Interfaces.isLive(k)) return;
    guarded(window_, prompts_, [this, k] { properties_->openFor(k); });
}

void InterfaceController::openPercentiles() {
    if (percentiles_ && !busy_) percentiles_->openWith(listedNames());
}

void InterfaceController::applyEdit(int k, const InterfaceEdit& edit) {
    if (!workspace().Interfaces.isLive(k)) return;
    const RppCurve curve = ComputeRppCurve(edit.means);
    double intercept = 0, gradient = 0;
    InterceptGradient(edit.means, intercept, gradient);

    Document::Step step(document_, "Interface Properties");
    workspace().EditInterface(k, edit.name.toStdString(), rgbOf(edit.look.colour), edit.look.width, edit.means);
    step.commit(ChangeInterfaces);
    charts_->setName(k, edit.name);
    charts_->setLook(k, edit.look);
    charts_->setRpp(k, curve);
    charts_->setInterceptGradient(k, intercept, gradient);
    if (QListWidgetItem* item = itemOf(k)) item->setText(edit.name);
    panel_.list->viewport()->update(); // the swatch shows the new colour
    charts_->replot();
}

bool InterfaceController::addRealizations(const SimulationResult& result, const QColor& colour,
                                          ProgressScope& progress) {
    const int count = result.added();
    if (count == 0) return true;
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QString::fromStdString(workspace().Interfaces.record(result.firstIndex + i).Name));

    // Blocks small enough to keep the window answering between them.
    constexpr int kBlock = 2000;
    progress.stage(QStringLiteral("Drawing realizations"), count);
    for (int from = 0; from < count; from += kBlock) {
        RealizationBatch batch;
        batch.firstIndex = result.firstIndex + from;
        batch.offset = from;
        batch.names = names.mid(from, kBlock);
        batch.rpp = &result.rpp;
        batch.interceptGradient = &result.interceptGradient;
        batch.colour = colour;
        charts_->addRealizations(batch);
        if (!progress.advance(from + static_cast<int>(batch.names.size()))) {
            dropRealizations(result.firstIndex, from + static_cast<int>(batch.names.size()));
            return false;
        }
    }
    appendItems(result.firstIndex, names);
    charts_->replot();
    return true;
}

// Takes back the series of a run cancelled while it was drawn.
void InterfaceController::dropRealizations(int firstIndex, int drawn) {
    std::vector<int> ks(static_cast<std::size_t>(drawn));
    for (int i = 0; i < drawn; ++i) ks[static_cast<std::size_t>(i)] = firstIndex + i;
    charts_->remove(std::move(ks));
    charts_->replot();
}

// --- Percentile results ----------------------------------------------------

bool InterfaceController::onResultItemChanged(QListWidgetItem* item) {
    const int id = resultOf(item);
    if (id < 0) return false;
    const PercentileResult* result = workspace().Results.find(id);
    const bool checked = item->checkState() == Qt::Checked;
    if (result && result->shown != checked) {
        Document::Step step(document_, (checked ? "Show " : "Hide ") + result->name);
        workspace().Results.setShown(id, checked);
        showResults();
        charts_->replot();
        step.commit(ChangeResults);
    }
    return true;
}

void InterfaceController::showResults() {
    percentileSeries_->sync(workspace().Results);
    charts_->markResultChartsChanged();
}

std::vector<int> InterfaceController::liveRecordsNamed(const QStringList& names, QStringList& missing) const {
    std::vector<int> records;
    for (const QString& name : names) {
        bool live = false;
        for (int k : document_.workspace().Interfaces.indicesOf(name.toStdString())) {
            if (!document_.workspace().Interfaces.isLive(k)) continue; // deleted: its record stays
            records.push_back(k);
            live = true;
        }
        if (!live) missing.append(name);
    }
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

void InterfaceController::calculatePercentile(const PercentileRequest& request) {
    guarded(window_, prompts_, [&] { calculatePercentileSteps(request); });
}

// Everything is computed before the result is stored, so a bad P, too few
// interfaces or a failing interface leave the list and the charts as they were.
void InterfaceController::calculatePercentileSteps(const PercentileRequest& request) {
    double level = 0;
    try {
        level = parseNumber(request.level);
    } catch (const Error& e) {
        throw Error(std::string("P: ") + e.what());
    }
    CheckPercentileLevel(level);

    QStringList missing;
    const std::vector<int> records = liveRecordsNamed(request.names, missing);
    if (!missing.isEmpty())
        prompts_.message(window_, QStringLiteral("These interfaces no longer exist and are left out: %1")
                                      .arg(missing.join(QStringLiteral(", "))));
    std::vector<ElasticPair> layers;
    layers.reserve(records.size());
    for (int k : records) layers.push_back(workspace().Interfaces.record(k).means());
    const InterfaceSamples samples = SampleInterfaces(layers);
    const std::vector<PercentileCurve> curves = PercentileCurves(samples, {level});

    PercentileResult result;
    const int count = static_cast<int>(records.size());
    result.name = request.name.isEmpty() ? DefaultPercentileName(level, count) : request.name.toStdString();
    result.colour = rgbOf(request.colour);
    result.width = request.width;
    result.interfaceCount = count;
    result.curve = curves.front();
    Document::Step step(document_, "Calculate " + result.name);
    const int id = workspace().Results.add(result);
    panel_.list->addItem(newResultItem(*workspace().Results.find(id)));
    step.commit(ChangeResults);
    showResults();
    charts_->replot();
}

} // namespace brimel::ui
