/*
 * Turns the interface list box's buttons, Delete key, double clicks and context menus into core
 * commands, each run under guarded or refusing with the window and prompts, and ignored while
 * busy_ is set. The actions themselves do not draw: the controller observes the document, and
 * workspaceChanged hands each WorkspaceChange to redraw. redraw removes, patches in place or
 * freshly draws the series of the records the change names, then syncs the percentile curves, the
 * buttons and the replot. showWorkspace runs the same path once for the whole store at
 * construction. drawRun is the separate path for a run's new realizations: it draws them in blocks
 * with progress before the run's step commits, and dropRealizations takes them back on cancel.
 */
#include "ui/interfaces/interface_controller.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QVariant>
#include <algorithm>
#include <cstdint>

#include "core/base/error.h"
#include "core/rock/interface_rules.h"
#include "core/rock/rpp_batch.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/commands/percentile_commands.h"
#include "core/workspace/interface_palette.h"
#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/icons.h"
#include "ui/common/locale_format.h"
#include "ui/common/name_lists.h"
#include "ui/common/progress_strip.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/delete_all_question.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/interface_swatch_delegate.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/percentile_series.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/models/interface_list_model.h"

namespace brimel::ui {

namespace {

const QString kNameTaken = QStringLiteral("Reflector name is already exist, please add a new one!");
// Another well may count depth in another unit: the picked interfaces move.
constexpr unsigned kDrawnChanges = ChangeInterfaces | ChangeResults | ChangeLog;

// The core's message when `check` refuses, empty when it passes.
template <typename Check>
QString refusalOf(Check check) {
    // Only the core's Error is caught; any other exception passes to the caller. A rejected check
    // yields the exception's what() text read as UTF-8, and a passing check yields an empty
    // QString, which callers read as no problem.
    try {
        check();
    } catch (const Error& refusal) {
        return QString::fromUtf8(refusal.what());
    }
    return {};
}

// QColor::rgb() carries alpha in the top byte, and the mask keeps only red, green and blue, so
// opaque red 0xffff0000 is stored as 0xff0000.
std::uint32_t rgbOf(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.rgb()) & 0xffffffu;
}

// The stored colour has no alpha byte; QColor(QRgb) ignores alpha and makes the colour opaque.
SeriesLook lookOf(const RecordState& state) {
    return {QColor(QRgb(state.colour)), state.width};
}

// Wraps the out-parameter call in a pair so callers can use structured bindings.
std::pair<double, double> interceptGradientOf(const ReflAttr& record) {
    double intercept = 0, gradient = 0;
    InterceptGradient(record.means(), intercept, gradient);
    return {intercept, gradient};
}

// The depths come from the caller, as the well gives them, rather than from the record's own
// fields. The RPP curve is recomputed from the record's means on every call.
PickedInterface pickedDrawing(const ReflAttr& record, const RecordState& state, const Picks& depths) {
    PickedInterface drawing;
    drawing.name = QString::fromStdString(record.Name);
    drawing.look = lookOf(state);
    drawing.upperTop = depths.UpperTop;
    drawing.marker = depths.Marker;
    drawing.lowerBase = depths.LowerBase;
    const RppCurve rpp = ComputeRppCurve(record.means());
    drawing.rpp.assign(rpp.begin(), rpp.end());
    drawing.interceptGradient = interceptGradientOf(record);
    return drawing;
}

// Compares only the three depths; redrawInPlace uses this to decide whether a picked record's
// series must be drawn anew.
bool sameGeometry(const ReflAttr& a, const ReflAttr& b) {
    return a.UpperTop == b.UpperTop && a.Marker == b.Marker && a.LowerBase == b.LowerBase;
}

// Compares the six upper and lower elastic means exactly, so any difference, however small,
// recomputes the RPP and intercept-gradient series.
bool sameMeans(const ReflAttr& a, const ReflAttr& b) {
    return a.VpUpper == b.VpUpper && a.VsUpper == b.VsUpper && a.DenUpper == b.DenUpper && a.VpLower == b.VpLower &&
           a.VsLower == b.VsLower && a.DenLower == b.DenLower;
}

} // namespace

// Built on the first call from the core palette, turning each 0xRRGGBB into an opaque QColor;
// later calls return the same vector.
const std::vector<QColor>& interfacePalette() {
    static const std::vector<QColor> palette = [] {
        std::vector<QColor> colours;
        for (std::uint32_t rgb : InterfacePalette()) colours.emplace_back(QRgb(rgb));
        return colours;
    }();
    return palette;
}

InterfaceController::InterfaceController(Document& document, Prompts& prompts, const SeriesCharts& charts,
                                         const InterfaceControls& panel, QWidget* window)
    : document_(document),
      prompts_(prompts),
      panel_(panel),
      window_(window),
      charts_(std::make_unique<InterfaceSeries>(charts)),
      percentileSeries_(std::make_unique<PercentileSeries>(charts.rpp, charts.interceptGradient)) {
    // The model is parented to the list, which deletes it; model_ only points at it.
    model_ = new InterfaceListModel(document_, panel_.list);
    panel_.list->setModel(model_);
    panel_.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    panel_.list->setItemDelegate(new InterfaceSwatchDelegate(panel_.list));
    connect(panel_.add, &QAbstractButton::clicked, this, &InterfaceController::addInterface);
    connect(panel_.deleteSelected, &QAbstractButton::clicked, this, &InterfaceController::deleteSelected);
    connect(panel_.deleteAll, &QAbstractButton::clicked, this, &InterfaceController::deleteAll);
    connect(panel_.percentiles, &QAbstractButton::clicked, this, &InterfaceController::openPercentiles);
    connect(panel_.list, &QAbstractItemView::doubleClicked, this, &InterfaceController::openProperties);
    // The probabilistic button is optional; without it neither its click nor the current-row
    // tracking is connected, and enableProbabilistic does nothing.
    if (panel_.probabilistic) {
        connect(panel_.probabilistic, &QAbstractButton::clicked, this, &InterfaceController::openProbabilistic);
        connect(panel_.list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &InterfaceController::enableProbabilistic);
    }
    panel_.list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel_.list, &QWidget::customContextMenuRequested, this, &InterfaceController::showContextMenu);
    // Lets eventFilter see the list's key presses before the list does.
    panel_.list->installEventFilter(this); // the Delete key
    document_.addObserver(this);
    // The observer is registered first, so no change is missed after this initial draw. A non-null
    // before makes enableButtons set the buttons to match the store even when it is empty.
    showWorkspace(&workspace());
}

InterfaceController::~InterfaceController() {
    // Stops the document from calling back into a controller that is being destroyed.
    document_.removeObserver(this);
}

bool InterfaceController::eventFilter(QObject* watched, QEvent* event) {
    // Only a key press on the list that matches the platform's Delete sequence is consumed;
    // returning true keeps the list from handling it too.
    if (watched == panel_.list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        deleteSelected(); // as "Delete selected interfaces"
        return true;
    }
    return QObject::eventFilter(watched, event);
}

const Workspace& InterfaceController::workspace() const {
    return document_.workspace();
}

void InterfaceController::attachDialogs(InterfacePropertiesDialog* properties, ProbabilisticModelDialog* probabilistic,
                                        PercentileDialog* percentiles) {
    properties_ = properties;
    percentiles_ = percentiles;
    probabilistic_ = probabilistic;
    // The percentile dialog gets the calculation callback and the run-source names that its
    // select-all leaves out.
    if (percentiles_) {
        percentiles_->setCalculator([this](const PercentileRequest& request) { calculatePercentile(request); });
        percentiles_->setSelectAllExclusions([this] { return runSourceNames(); });
    }
    // The properties dialog gets the probabilistic dialog even when that pointer is null.
    if (properties_) properties_->setProbabilisticDialog(probabilistic);
}

int InterfaceController::recordOf(const QModelIndex& index) {
    // A row without this role, such as a run's row or an invalid index, gives an invalid QVariant,
    // which is read as -1.
    const QVariant k = index.data(InterfaceListModel::RecordRole);
    return k.isValid() ? k.toInt() : -1;
}

int InterfaceController::runOf(const QModelIndex& index) {
    const QVariant run = index.data(InterfaceListModel::RunRole);
    return run.isValid() ? run.toInt() : -1;
}

int InterfaceController::resultOf(const QModelIndex& index) {
    const QVariant id = index.data(InterfaceListModel::ResultRole);
    return id.isValid() ? id.toInt() : -1;
}

std::vector<LegendRunLine> InterfaceController::legendRuns() const {
    const Workspace& ws = workspace();
    std::vector<LegendRunLine> lines;
    for (int run = 0; run < static_cast<int>(ws.Runs.size()); ++run) {
        LegendRunLine line{QString::fromStdString(command::RunTitle(run)), {}, 0};
        for (int k : ws.RunRecords(run)) {
            const RecordState& state = ws.Interfaces.state(k);
            if (!state.shown) continue;
            // The pen is taken only from the first shown record, because shown is still 0 only
            // then; the width is clamped at 0. For example, a run of records 10 to 12 with only 11
            // and 12 shown gives one line with shown = 2 and record 11's pen.
            if (line.shown++ == 0) line.pen = QPen(QColor::fromRgb(state.colour), std::max(0, state.width));
        }
        // A run with every realization hidden gets no legend line.
        if (line.shown > 0) lines.push_back(line);
    }
    return lines;
}

QStringList InterfaceController::runSourceNames() const {
    return ui::runSourceNames(workspace());
}

QStringList InterfaceController::liveInterfaceNames() const {
    QStringList names;
    // Names follow LiveRecords' order.
    for (int k : workspace().LiveRecords()) names.append(QString::fromStdString(workspace().Interfaces.record(k).Name));
    return names;
}

// --- Drawing from the core -------------------------------------------------

void InterfaceController::workspaceChanged(const WorkspaceChange& change) {
    // A record deleted under the Properties window is let go before its index
    // can be taken by another interface.
    if (properties_) properties_->forgetIfGone();
    // A change carrying the workspace it replaced is redrawn as replaced and always syncs the
    // results. Other changes redraw only when they touch interfaces, results or the log, and sync
    // results only when ChangeResults was touched.
    if (change.before || change.touched(kDrawnChanges))
        redraw(change, change.before != nullptr, change.before || change.touched(ChangeResults));
}

void InterfaceController::showWorkspace(const Workspace* before) {
    // Everything live is new to series that show nothing yet.
    WorkspaceChange whole;
    whole.flags = ChangeAll;
    // Diffing an empty store against the current one reports every live record as added, for
    // example records 0 to 4 as added 0 to 4. redraw still skips any record that already has a
    // series.
    whole.records = ChangedRecords(InterfaceStore(), workspace().Interfaces);
    redraw(whole, before != nullptr, true);
}

// The series follow the document's account of the change: records removed
// lose their series, records changed are updated in place (or drawn anew
// when their depths moved), records added are drawn unless a run drew them
// already. Nothing else is touched.
void InterfaceController::redraw(const WorkspaceChange& change, bool replaced, bool results) {
    const InterfaceStore& store = workspace().Interfaces;
    // drawnUnit_ starts as Unknown, so the first redraw counts as a unit change; with no series
    // yet, nothing is removed for it.
    const bool otherUnit = workspace().WellDepthUnit() != drawnUnit_;
    std::vector<int> stale = change.records.removed;
    for (int k : change.records.changed)
        if (!redrawInPlace(k, change.previousInterfaces)) stale.push_back(k);
    // A new well depth unit moves every picked series that is drawn and still live.
    if (otherUnit) // picked interfaces are drawn at their depths on the well
        for (int k : charts_->indices())
            if (store.isLive(k) && store.state(k).picked) stale.push_back(k);
    // A record can be listed twice, for example both changed and picked. With removed {4}, changed
    // {2} and picked {2,7} under a new unit, stale is {2,2,4,7}, deduplicated to {2,4,7}; indices
    // with no series are then dropped, so remove only gets drawn ones.
    std::sort(stale.begin(), stale.end());
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    stale.erase(std::remove_if(stale.begin(), stale.end(), [this](int k) { return !charts_->exists(k); }), stale.end());
    charts_->remove(stale);
    std::vector<int> fresh;
    // The stale records have lost their series, so the live ones among them are drawn again;
    // removed records are no longer live and are skipped.
    const std::vector<int>& redrawn = stale; // removed above to be drawn anew
    for (const std::vector<int>* ks : {&change.records.added, &change.records.changed, &redrawn})
        for (int k : *ks)
            if (store.isLive(k) && !charts_->exists(k)) fresh.push_back(k);
    // Ascending, unique order lets drawRecords find consecutive indices to batch.
    std::sort(fresh.begin(), fresh.end());
    fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
    // The next redraw compares the well's unit against this value.
    drawnUnit_ = workspace().WellDepthUnit();
    drawRecords(fresh);
    if (results) { // the result curves make the charts replot whole: only when they changed
        percentileSeries_->sync(workspace().Results);
        charts_->markResultChartsChanged();
    }
    enableButtons(replaced);
    enableProbabilistic();
    charts_->replot();
}

// Updates the series of record k for a new name, look, means or check mark;
// false when it must be drawn anew (another kind of record, other depths).
bool InterfaceController::redrawInPlace(int k, const InterfaceStore& previous) {
    // No series, or an index past the old store, means there is nothing to patch; the caller draws
    // the record fresh if it is live.
    if (!charts_->exists(k) || k >= previous.InterfaceCount()) return false;
    const InterfaceStore& store = workspace().Interfaces;
    const ReflAttr& record = store.record(k);
    const RecordState& state = store.state(k);
    const ReflAttr& was = previous.record(k);
    const RecordState& wasState = previous.state(k);
    // Nothing changed in the record or its state: the series stays as it is.
    if (record == was && state == wasState) return true;
    // Switching between picked and realization, reusing an index that was not live before, or
    // moving a picked record's depths cannot be patched. Realizations are drawn without depths, so
    // their depths do not matter here.
    if (state.picked != wasState.picked || !wasState.live || (state.picked && !sameGeometry(record, was))) return false;
    // Each attribute is patched only when it differs, so a rename touches no curve.
    if (record.Name != was.Name) charts_->setName(k, QString::fromStdString(record.Name));
    if (state.colour != wasState.colour || state.width != wasState.width) charts_->setLook(k, lookOf(state));
    if (!sameMeans(record, was)) {
        charts_->setRpp(k, ComputeRppCurve(record.means()));
        const auto [intercept, gradient] = interceptGradientOf(record);
        charts_->setInterceptGradient(k, intercept, gradient);
    }
    if (state.shown != wasState.shown) charts_->setShown(k, state.shown);
    return true;
}

// Once enabled, only another workspace (undo, redo, a project) disables them.
void InterfaceController::enableButtons(bool replaced) {
    // After Delete All empties the store, any is false and replaced is false, so the buttons stay
    // enabled. After an undo back to an empty workspace, replaced is true and they are disabled.
    const bool any = workspace().Interfaces.InterfaceCount() > 0;
    if (!any && !replaced) return;
    panel_.pdf->setEnabled(any);
    panel_.percentiles->setEnabled(any);
}

void InterfaceController::enableProbabilistic() {
    // Enabled only while the current row's record is live.
    if (panel_.probabilistic)
        panel_.probabilistic->setEnabled(workspace().Interfaces.isLive(recordOf(panel_.list->currentIndex())));
}

// Draws records from the core: picked ones one by one, realizations in
// batches of one colour.
void InterfaceController::drawRecords(const std::vector<int>& ks) {
    const InterfaceStore& store = workspace().Interfaces;
    std::size_t i = 0;
    // ks is sorted ascending by redraw, which the batching below relies on.
    while (i < ks.size()) {
        const int k = ks[i];
        const RecordState& state = store.state(k);
        // Picked records are drawn one at a time at their depths on the well, then hidden if their
        // state says so.
        if (state.picked) {
            charts_->addPicked(k, pickedDrawing(store.record(k), state, workspace().DepthsOnWell(store.record(k))));
            if (!state.shown) charts_->setShown(k, false);
            ++i;
            continue;
        }
        // A run of consecutive realizations of one colour.
        std::size_t end = i + 1;
        // The batch grows while the next index is exactly one more, not picked, and the same
        // colour. With ks {3,4,5,9} of one colour, the batches are {3,4,5} and {9}; if 5 had
        // another colour, they would be {3,4}, {5} and {9}.
        while (end < ks.size() && ks[end] == ks[end - 1] + 1 && !store.state(ks[end]).picked &&
               store.state(ks[end]).colour == state.colour)
            ++end;
        ElasticColumns layers;
        layers.reserve(end - i);
        std::vector<std::array<double, 2>> ig;
        ig.reserve(end - i);
        RealizationBatch batch;
        batch.firstIndex = k;
        batch.colour = QColor(QRgb(state.colour));
        batch.names.reserve(static_cast<int>(end - i));
        for (std::size_t j = i; j < end; ++j) {
            const ReflAttr& r = store.record(ks[j]);
            layers.push_back(r.means());
            const auto [intercept, gradient] = interceptGradientOf(r);
            ig.push_back({intercept, gradient});
            batch.names.append(QString::fromStdString(r.Name));
        }
        const std::vector<RppCurve> rpp = ComputeRppCurves(layers);
        // batch.rpp and batch.interceptGradient point at these locals, which end with this loop
        // pass.
        batch.rpp = &rpp;
        batch.interceptGradient = &ig;
        charts_->addRealizations(batch);
        // Hidden realizations are first drawn with their batch, then hidden one by one.
        for (std::size_t j = i; j < end; ++j)
            if (!store.state(ks[j]).shown) charts_->setShown(ks[j], false);
        i = end;
    }
}

bool InterfaceController::drawRun(const SimulationResult& result, const QColor& colour, ProgressScope& progress) {
    const int count = result.added();
    // A run that stored nothing draws nothing and counts as done.
    if (count == 0) return true;
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QString::fromStdString(workspace().Interfaces.record(result.firstIndex + i).Name));

    // Blocks small enough to keep the window answering between them.
    constexpr int kBlock = 2000;
    progress.stage(QStringLiteral("Drawing realizations"), count);
    // With 4500 realizations, the blocks start at 0, 2000 and 4000, and names.mid clips the last
    // one to 500. offset tells addRealizations where each block starts in result.rpp and
    // result.interceptGradient, which hold the whole run.
    for (int from = 0; from < count; from += kBlock) {
        RealizationBatch batch;
        batch.firstIndex = result.firstIndex + from;
        batch.offset = from;
        batch.names = names.mid(from, kBlock);
        batch.rpp = &result.rpp;
        batch.interceptGradient = &result.interceptGradient;
        batch.colour = colour;
        charts_->addRealizations(batch);
        // advance gets the running total. On cancel, everything drawn so far is dropped, this
        // block included: a cancel after the second block removes 4000 series from firstIndex.
        if (!progress.advance(from + static_cast<int>(batch.names.size()))) {
            dropRealizations(result.firstIndex, from + static_cast<int>(batch.names.size()));
            return false;
        }
    }
    // The replot happens once, after all blocks.
    charts_->replot();
    return true;
}

// Takes back the series of a run cancelled while it was drawn.
void InterfaceController::dropRealizations(int firstIndex, int drawn) {
    // The indices are firstIndex, firstIndex+1, and so on up to firstIndex+drawn-1, matching how
    // drawRun added them.
    std::vector<int> ks(static_cast<std::size_t>(drawn));
    for (int i = 0; i < drawn; ++i) ks[static_cast<std::size_t>(i)] = firstIndex + i;
    charts_->remove(std::move(ks));
    charts_->replot();
}

// --- Actions -----------------------------------------------------------------

void InterfaceController::addInterface() {
    if (busy_) return;
    guarded(window_, prompts_, [this] { addInterfaceSteps(); });
}

// The one question comes before the command, so a cancel leaves the store,
// the charts and the list as they were.
void InterfaceController::addInterfaceSteps() {
    // A refusal from the core is thrown before the dialog opens, so the user is not asked for
    // nothing.
    command::CheckCanAddInterface(workspace());
    NewInterfaceQuestion question;
    question.offeredColour = QColor(QRgb(command::OfferedInterfaceColour(workspace())));
    // The dialog asks nameProblem about each name it is given; an empty answer means the name is
    // acceptable.
    question.nameProblem = [this](const QString& name) { return nameProblem(name); };
    question.minWidth = kMinLineWidth;
    question.maxWidth = kMaxLineWidth;
    const std::optional<NewInterfaceAnswer> answer = prompts_.newInterface(window_, question);
    if (!answer) return;
    std::optional<std::uint32_t> colour;
    // Without a chosen colour, colour stays empty and the command picks one.
    if (answer->colour) colour = rgbOf(*answer->colour);
    // Only this command changes the store; the list and the charts follow through
    // workspaceChanged.
    command::AddInterface(document_, answer->name.toStdString(), colour, answer->width);
}

// Why the list would not take `name`, or empty.
QString InterfaceController::nameProblem(const QString& name) const {
    // A duplicate gets its own message, checked before the core's naming rule.
    if (workspace().Interfaces.nameTaken(name.toStdString())) return kNameTaken;
    return refusalOf([&] { RequireInterfaceName(name.toStdString()); });
}

void InterfaceController::deleteSelected() {
    if (busy_) return;
    guarded(window_, prompts_, [this] {
        std::vector<int> records, results;
        for (const QModelIndex& index : panel_.list->selectionModel()->selectedIndexes()) {
            if (recordOf(index) >= 0) records.push_back(recordOf(index));
            if (resultOf(index) >= 0) results.push_back(resultOf(index));
            // A run's row brings in every record of that run.
            for (int k : workspace().RunRecords(runOf(index))) records.push_back(k); // a run's row: all of it
        }
        if (records.empty() && results.empty()) return;
        // Records may repeat when a run's row and some of its realizations are both selected, so
        // they are sorted and deduplicated before the command.
        std::sort(records.begin(), records.end());
        records.erase(std::unique(records.begin(), records.end()), records.end());
        std::sort(results.begin(), results.end());
        command::DeleteSelectedInterfaces(document_, records, results);
        // The selection is cleared after the command.
        panel_.list->selectionModel()->clear();
    });
}

void InterfaceController::deleteAll() {
    if (busy_) return;
    const DeleteAllCounts counts = countForDeleteAll(workspace());
    // The question is asked only when there is something to count: an empty list is cleared
    // without asking, and a "no" returns before any command.
    if (counts.any() && !prompts_.confirm(window_, deleteAllQuestion(counts))) return;
    guarded(window_, prompts_, [this] { command::DeleteAllInterfaces(document_); });
}

void InterfaceController::openProperties(const QModelIndex& item) {
    const int k = recordOf(item);
    // A row without a record gives k = -1, which is not opened.
    if (busy_ || !properties_ || !workspace().Interfaces.isLive(k)) return;
    guarded(window_, prompts_, [this, k] { properties_->openFor(k); });
}

void InterfaceController::openPercentiles() {
    // The names are taken when the window opens, in the core's order.
    if (percentiles_ && !busy_) percentiles_->openWith(liveInterfaceNames());
}

void InterfaceController::openProbabilistic() {
    openProbabilisticFor(recordOf(panel_.list->currentIndex()));
}

void InterfaceController::openProbabilisticFor(int k) {
    if (busy_ || !probabilistic_ || !workspace().Interfaces.isLive(k)) return;
    guarded(window_, prompts_, [this, k] { probabilistic_->openForRecord(k); });
}

QMenu* InterfaceController::contextMenuFor(const QModelIndex& index) {
    const int k = recordOf(index);
    // A run's row gets only the show and hide actions of its run.
    if (runOf(index) >= 0) return runMenu(runOf(index), new QMenu(panel_.list));
    // A row with no live record, including a click on empty space, gets no menu.
    if (!workspace().Interfaces.isLive(k)) return nullptr;
    auto* menu = new QMenu(panel_.list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* properties = menu->addAction(QStringLiteral("Interface Properties..."));
    // A persistent index still points at the same row if rows move before the action fires.
    connect(properties, &QAction::triggered, this, [this, row = QPersistentModelIndex(index)] { openProperties(row); });
    properties->setObjectName(QStringLiteral("PropertiesAction"));
    QAction* probabilistic =
        menu->addAction(icons::probabilisticModels(), QStringLiteral("Create Probabilistic Models..."));
    // k is captured when the menu is built; openProbabilisticFor checks again that the record is
    // live.
    connect(probabilistic, &QAction::triggered, this, [this, k] { openProbabilisticFor(k); });
    probabilistic->setObjectName(QStringLiteral("ProbabilisticAction"));
    probabilistic->setEnabled(probabilistic_ != nullptr && !busy_);
    // A realization's menu also carries its run's show and hide actions, after a separator.
    const int run = workspace().RunOf(k);
    if (run < 0) return menu;
    menu->addSeparator();
    return runMenu(run, menu);
}

// A run's realizations are shown or hidden together, as one step.
QMenu* InterfaceController::runMenu(int run, QMenu* menu) {
    // Set here as well, because a menu passed in from contextMenuFor for a run's row has not set
    // it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString title = QString::fromStdString(command::RunTitle(run));
    const std::vector<int> records = workspace().RunRecords(run);
    const auto shownCount =
        std::count_if(records.begin(), records.end(), [this](int k) { return workspace().Interfaces.state(k).shown; });
    for (const bool shown : {false, true}) {
        QAction* action = menu->addAction((shown ? QStringLiteral("Show ") : QStringLiteral("Hide ")) + title);
        connect(action, &QAction::triggered, this, [this, run, shown] { setRunShown(run, shown); });
        action->setObjectName(shown ? QStringLiteral("ShowRunAction") : QStringLiteral("HideRunAction"));
        // Offered only where it would change something: Show while any is hidden, Hide while any is shown.
        const bool changes = shown ? shownCount < static_cast<long>(records.size()) : shownCount > 0;
        // For a run of 3 with 1 shown, both actions are enabled; with all 3 shown only Hide is,
        // and with none shown only Show is.
        action->setEnabled(!busy_ && changes);
    }
    return menu;
}

void InterfaceController::setRunShown(int run, bool shown) {
    if (busy_) return;
    guarded(window_, prompts_, [&] { command::SetRunShown(document_, run, shown); });
}

void InterfaceController::showContextMenu(const QPoint& at) {
    // The click position is in viewport coordinates, mapped to global coordinates for the popup.
    if (QMenu* menu = contextMenuFor(panel_.list->indexAt(at))) menu->popup(panel_.list->viewport()->mapToGlobal(at));
}

void InterfaceController::applyEdit(int k, const InterfaceEdit& edit) {
    // A record deleted since the dialog opened is skipped without a command.
    if (!workspace().Interfaces.isLive(k)) return;
    command::EditInterface(document_, k, edit);
}

// --- Percentile results ----------------------------------------------------

void InterfaceController::calculatePercentile(const PercentileRequest& request) {
    refusing(window_, prompts_, [&] { calculatePercentileSteps(request); });
}

void InterfaceController::calculatePercentileSteps(const PercentileRequest& request) {
    command::PercentileSetOrder order;
    // Typed levels are read with the user's decimal separator.
    order.levels = ReadPercentileLevels(request.ticked, request.level.toStdString(), decimalSeparator());
    for (const QString& name : request.names) order.names.push_back(name.toStdString());
    order.name = request.name.toStdString();
    order.colour = rgbOf(request.colour);
    order.width = request.width;
    // Interfaces deleted while the window was open are reported by name, and the calculation goes
    // on without them.
    const std::vector<std::string> missing = command::MissingInterfaces(workspace(), order.names);
    if (!missing.empty()) {
        QStringList names;
        for (const std::string& name : missing) names.append(QString::fromStdString(name));
        prompts_.message(window_, QStringLiteral("These interfaces no longer exist and are left out: %1")
                                      .arg(names.join(QStringLiteral(", "))));
    }
    // The command stores the result; the curves are drawn when redraw syncs percentileSeries_.
    command::CalculatePercentiles(document_, order);
}

} // namespace brimel::ui
