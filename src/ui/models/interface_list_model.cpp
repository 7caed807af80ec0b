/*
 * A tree model over the workspace's interfaces for a checkable list. Each top-level row is either
 * a live interface outside any run, a run grouping its live realizations as children, or a
 * percentile result, and results always come after all interfaces. rowsOf builds this layout from
 * the workspace. On a relevant document change, workspaceChanged rebuilds it and follow turns the
 * difference into row inserts and removals where it can, or a reset otherwise, then refreshes all
 * data. A child index carries its run + 1 as internal id so parent can find the run's row. Check
 * edits only issue document commands; rows follow the next change notification.
 */
#include "ui/models/interface_list_model.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <algorithm>

#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/workspace.h"

namespace brimel::ui {

namespace {

// The change flags that can alter which rows exist or what they show.
constexpr unsigned kListedChanges = ChangeInterfaces | ChangeResults;
// A child's internal id is its run + 1; a top-level row's is 0.
constexpr quintptr kTopLevel = 0;

// Whether `small` is `large` with some entries left out, in the same order.
template <class T>
bool IsSubsequence(const std::vector<T>& small, const std::vector<T>& large) {
    // A greedy match: each entry of large advances through small when it equals the next needed
    // entry. For example, {2,5} in {1,2,3,5} is true, while {5,2} matches only the 5 and is false.
    // An empty small is always true.
    std::size_t i = 0;
    for (const T& entry : large)
        if (i < small.size() && small[i] == entry) ++i;
    return i == small.size();
}

} // namespace

InterfaceListModel::InterfaceListModel(Document& document, QObject* parent)
    : QAbstractItemModel(parent), document_(document) {
    // Builds the rows before registering as an observer, so the first notification already
    // compares against a full layout.
    rowsOf(document.workspace(), rows_, children_);
    document_.addObserver(this);
}

InterfaceListModel::~InterfaceListModel() {
    document_.removeObserver(this);
}

// First maps each interface index to the run whose span firstIndex .. firstIndex+count-1 holds it,
// clipped to the store's count; an index inside two spans goes to the later run. It then walks
// interfaces in index order. Dead ones are dropped, unowned ones get their own row, and owned ones
// join their run's list, whose row is placed where the first live one comes. For example, with one
// run over 3..5 and interfaces 0..6 all live, the rows are 0, 1, 2, the run, 6, then the results.
void InterfaceListModel::rowsOf(const Workspace& workspace, std::vector<Row>& rows, Children& children) const {
    const InterfaceStore& store = workspace.Interfaces;
    std::vector<int> owner(static_cast<std::size_t>(store.InterfaceCount()), -1);
    for (std::size_t r = 0; r < workspace.Runs.size(); ++r) {
        const RunRecord& run = workspace.Runs[r];
        for (int k = run.firstIndex; k < run.firstIndex + run.count && k < store.InterfaceCount(); ++k)
            owner[static_cast<std::size_t>(k)] = static_cast<int>(r);
    }
    rows.clear();
    children.clear();
    for (int k = 0; k < store.InterfaceCount(); ++k) {
        if (!store.state(k).live) continue;
        const int run = owner[static_cast<std::size_t>(k)];
        if (run < 0) {
            rows.push_back({k, -1, -1});
            continue;
        }
        // Creates the run's list on first use; since indices are added in order, each list is
        // ascending.
        std::vector<int>& realizations = children[run];
        if (realizations.empty()) rows.push_back({-1, -1, run}); // the run's row where its first one comes
        realizations.push_back(k);
    }
    for (const PercentileResult& result : workspace.Results.all()) rows.push_back({-1, result.id, -1});
}

// Only column 0 exists. Top-level indexes get id 0, and a child gets its run + 1, so run 0 gives
// id 1 and never clashes with the top level.
QModelIndex InterfaceListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0) return {};
    if (!parent.isValid()) return row < static_cast<int>(rows_.size()) ? createIndex(row, 0, kTopLevel) : QModelIndex();
    if (parent.internalId() != kTopLevel) return {}; // realizations have no children
    const int run = rows_[static_cast<std::size_t>(parent.row())].run;
    const auto found = children_.find(run);
    // A row that is not a run has run -1 and no children.
    if (run < 0 || found == children_.end() || row >= static_cast<int>(found->second.size())) return {};
    return createIndex(row, 0, static_cast<quintptr>(run + 1));
}

QModelIndex InterfaceListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kTopLevel) return {};
    // Recovers the run from the id and looks up its current top row, so the parent stays right
    // after rows above it move.
    const int row = rowOfRun(static_cast<int>(child.internalId()) - 1);
    return row < 0 ? QModelIndex() : createIndex(row, 0, kTopLevel);
}

int InterfaceListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(rows_.size());
    if (parent.internalId() != kTopLevel || parent.row() >= static_cast<int>(rows_.size())) return 0;
    const auto found = children_.find(rows_[static_cast<std::size_t>(parent.row())].run);
    return found == children_.end() ? 0 : static_cast<int>(found->second.size());
}

int InterfaceListModel::columnCount(const QModelIndex&) const {
    return 1;
}

int InterfaceListModel::rowOfRun(int run) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [run](const Row& row) { return row.run == run; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Reads the top level only, giving -1 for run rows, result rows and out-of-range rows.
int InterfaceListModel::recordAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].record : -1;
}

int InterfaceListModel::resultAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].result : -1;
}

// Finds only records listed at the top level; a negative k never matches, so it cannot pick up a
// run or result row whose record is -1.
int InterfaceListModel::rowOfRecord(int k) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [k](const Row& row) { return row.record == k && k >= 0; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Falls back to the record's run, whose children are searched with lower_bound; this relies on
// each list staying ascending, as rowsOf builds it and insertMissing follows target order.
QModelIndex InterfaceListModel::indexOfRecord(int k) const {
    const int row = rowOfRecord(k);
    if (row >= 0) return index(row);
    const int run = workspace().RunOf(k);
    const auto found = children_.find(run);
    if (run < 0 || found == children_.end()) return {};
    const auto at = std::lower_bound(found->second.begin(), found->second.end(), k);
    if (at == found->second.end() || *at != k) return {};
    return createIndex(static_cast<int>(at - found->second.begin()), 0, static_cast<quintptr>(run + 1));
}

QVariant InterfaceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    Row row;
    if (index.internalId() == kTopLevel) {
        if (index.row() >= static_cast<int>(rows_.size())) return {};
        row = rows_[static_cast<std::size_t>(index.row())];
    } else {
        const auto found = children_.find(static_cast<int>(index.internalId()) - 1);
        if (found == children_.end() || index.row() >= static_cast<int>(found->second.size())) return {};
        row.record = found->second[static_cast<std::size_t>(index.row())];
    }
    if (role == RecordRole) return row.record;
    if (role == ResultRole) return row.result;
    if (role == RunRole) return row.run;
    const InterfaceStore& store = workspace().Interfaces;
    if (row.run >= 0) {
        // A row being removed may stand for what the core no longer holds.
        if (row.run >= static_cast<int>(workspace().Runs.size())) return {};
        const RunRecord& run = workspace().Runs[static_cast<std::size_t>(row.run)];
        const auto found = children_.find(row.run);
        const std::vector<int> none;
        const std::vector<int>& records = found == children_.end() ? none : found->second;
        // Counts the realizations still in the store that are shown; a mix of shown and hidden
        // gives PartiallyChecked below.
        const auto shownCount = std::count_if(
            records.begin(), records.end(), [&](int k) { return k < store.InterfaceCount() && store.state(k).shown; });
        // An empty run counts as all shown, since 0 equals 0, so it appears checked.
        const bool all = shownCount == static_cast<long>(records.size());
        switch (role) {
        case Qt::DisplayRole: {
            // The program's own English grouping ("1,000"), as the legend writes it.
            const QString count = QLocale(QLocale::English, QLocale::UnitedStates).toString(records.size());
            // The plural "s" is dropped only for exactly one, so zero reads "0 realizations" and
            // 1000 reads "1,000 realizations".
            return QStringLiteral("%1: %2 realization%3")
                .arg(QString::fromStdString(command::RunTitle(row.run)), count,
                     records.size() == 1 ? QString() : QStringLiteral("s"));
        }
        case Qt::ToolTipRole: {
            // The input prefix with a trailing * and the seed; the source interface's name is
            // added only while that interface is still live.
            QString tip = QStringLiteral("%1 from the seed %2")
                              .arg(QString::fromStdString(run.input.prefix) + QStringLiteral("*"))
                              .arg(run.seed);
            if (store.isLive(run.source))
                tip += QStringLiteral(", made from %1").arg(QString::fromStdString(store.record(run.source).Name));
            return tip;
        }
        case Qt::CheckStateRole: return all ? Qt::Checked : shownCount == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
        case ShownRole: return all;
        case ColourRole: return QColor(QRgb(run.colour));
        default: return {};
        }
    }
    const bool isRecord = row.record >= 0;
    const PercentileResult* result = isRecord ? nullptr : workspace().Results.find(row.result);
    // A row whose record is past the store's end, or whose result is gone, returns nothing rather
    // than reading a missing entry.
    if (isRecord ? row.record >= store.InterfaceCount() : !result) return {};
    const bool shown = isRecord ? store.state(row.record).shown : result->shown;
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(isRecord ? store.record(row.record).Name : result->name);
    case Qt::CheckStateRole: return shown ? Qt::Checked : Qt::Unchecked;
    case ShownRole: return shown;
    case ColourRole: return QColor(QRgb(isRecord ? store.state(row.record).colour : result->colour));
    case Qt::FontRole: {
        if (isRecord) return {};
        QFont font;
        font.setItalic(true); // a result, not a layer model
        return font;
    }
    default: return {};
    }
}

// Any check value other than Unchecked means shown, so PartiallyChecked counts as shown. The row's
// role data picks the target, checking run first, then record, then result. Only a command is
// issued here; no row change and no dataChanged is emitted.
bool InterfaceListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) return false;
    const bool shown = value.toInt() != Qt::Unchecked;
    const int run = index.data(RunRole).toInt();
    const int record = index.data(RecordRole).toInt();
    const int result = index.data(ResultRole).toInt();
    if (run >= 0)
        command::SetRunShown(document_, run, shown);
    else if (record >= 0)
        command::SetInterfaceShown(document_, record, shown);
    else if (result >= 0)
        command::SetResultShown(document_, result, shown);
    else
        return false;
    return true;
}

Qt::ItemFlags InterfaceListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Only run rows may have children; every other row tells the view it never has any.
    const bool run = index.internalId() == kTopLevel && index.row() < static_cast<int>(rows_.size()) &&
                     rows_[static_cast<std::size_t>(index.row())].run >= 0;
    return run ? flags : flags | Qt::ItemNeverHasChildren;
}

void InterfaceListModel::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    const Workspace* before = change.before;
    // A change that carries a previous workspace always rebuilds; otherwise only interface or
    // result changes do.
    if (!before && !(changes & kListedChanges)) return;
    std::vector<Row> rows;
    Children children;
    rowsOf(workspace(), rows, children);
    follow(std::move(rows), std::move(children));
}

// The top level moves by inserts or removals only while the runs it keeps
// keep their children, and the children of each run move the same way;
// anything else resets.
void InterfaceListModel::follow(std::vector<Row> rows, Children children) {
    // sameTop means only run children can differ. keptRunsSame means every run in both the old and
    // new layouts keeps exactly the same children, so the top level can move on its own.
    const bool sameTop = rows == rows_;
    bool keptRunsSame = true;
    for (const Row& row : rows)
        if (row.run >= 0 && children_.count(row.run) && children_.at(row.run) != children.at(row.run))
            keptRunsSame = false;
    if (sameTop) {
        for (const auto& [run, records] : children) followChildren(run, records);
    } else if (keptRunsSame && IsSubsequence(rows_, rows)) {
        for (const auto& [run, records] : children)
            if (!children_.count(run)) children_[run] = records; // listed with their run's row
        insertMissing(rows_, rows, QModelIndex());
    } else if (keptRunsSame && IsSubsequence(rows, rows_)) {
        removeGone(rows_, rows, QModelIndex());
        children_ = std::move(children);
    } else {
        beginResetModel();
        rows_ = std::move(rows);
        children_ = std::move(children);
        endResetModel();
        return;
    }
    // The structure now matches the workspace; every row's data is refreshed, as names, colours or
    // checks may differ.
    emitAllChanged();
}

void InterfaceListModel::followChildren(int run, const std::vector<int>& records) {
    // Creates an empty list for a run new to children_; the run's row must already be at the top
    // level for its parent index to be found.
    std::vector<int>& mine = children_[run];
    if (mine == records) return;
    const QModelIndex parent = index(rowOfRun(run));
    if (IsSubsequence(mine, records)) {
        insertMissing(mine, records, parent);
    } else if (IsSubsequence(records, mine)) {
        removeGone(mine, records, parent);
    } else {
        // Neither holds the other: replace the children in two moves.
        removeGone(mine, std::vector<int>{}, parent);
        insertMissing(mine, records, parent);
    }
}

// Names, looks or check marks may have changed anywhere.
void InterfaceListModel::emitAllChanged() {
    // With no top-level rows there is nothing to signal; children only exist under run rows.
    if (rows_.empty()) return;
    emit dataChanged(index(0), index(rowCount() - 1));
    for (const auto& [run, records] : children_) {
        const int row = rowOfRun(run);
        if (row < 0 || records.empty()) continue;
        const QModelIndex parent = index(row);
        emit dataChanged(index(0, 0, parent), index(static_cast<int>(records.size()) - 1, 0, parent));
    }
}

// Inserts each run of new entries where it belongs, first run first, so that
// selections and the scroll position of the entries kept stay.
template <class T>
void InterfaceListModel::insertMissing(std::vector<T>& mine, const std::vector<T>& target, const QModelIndex& parent) {
    // Callers pass mine as a subsequence of target. For example, mine {1,4} and target {1,2,3,4}:
    // position 0 matches, then at position 1 the scan runs until target[3] equals 4, inserting 2
    // and 3 as rows 1..2. Position 3 then matches and the loop ends.
    std::size_t at = 0;
    while (at < target.size()) {
        if (at < mine.size() && mine[at] == target[at]) {
            ++at;
            continue;
        }
        std::size_t end = at; // up to the next entry kept, which mine[at] is
        while (end < target.size() && !(at < mine.size() && mine[at] == target[end])) ++end;
        beginInsertRows(parent, static_cast<int>(at), static_cast<int>(end) - 1);
        mine.insert(mine.begin() + static_cast<std::ptrdiff_t>(at), target.begin() + static_cast<std::ptrdiff_t>(at),
                    target.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        at = end;
    }
}

// Removes each run of entries no longer listed, last run first: a large
// selection costs a few model operations rather than one per row.
template <class T>
void InterfaceListModel::removeGone(std::vector<T>& mine, const std::vector<T>& target, const QModelIndex& parent) {
    // Marks kept entries by a greedy match against target, then removes unkept stretches from the
    // end, so the row numbers still to be removed stay valid. For example, mine {1,2,3,4,5} and
    // target {1,4} keep 1 and 4. The loop first removes row 4 (the 5), then rows 1..2 (the 2 and
    // 3).
    std::vector<bool> kept(mine.size(), false);
    for (std::size_t i = 0, j = 0; i < mine.size() && j < target.size(); ++i)
        if (mine[i] == target[j]) {
            kept[i] = true;
            ++j;
        }
    int end = static_cast<int>(mine.size());
    while (end > 0) {
        if (kept[static_cast<std::size_t>(end - 1)]) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && !kept[static_cast<std::size_t>(start - 1)]) --start;
        beginRemoveRows(parent, start, end - 1);
        mine.erase(mine.begin() + start, mine.begin() + end);
        endRemoveRows();
        end = start;
    }
}

} // namespace brimel::ui
