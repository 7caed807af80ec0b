#include "ui/models/interface_list_model.h"

#include <QColor>
#include <QFont>
#include <algorithm>

#include "core/workspace/commands/interface_commands.h"

namespace brimel::ui {

namespace {

constexpr unsigned kListedChanges = ChangeInterfaces | ChangeResults;

// Whether `small` is `large` with some entries left out, in the same order.
template <class T>
bool IsSubsequence(const std::vector<T>& small, const std::vector<T>& large) {
    std::size_t i = 0;
    for (const T& entry : large)
        if (i < small.size() && small[i] == entry) ++i;
    return i == small.size();
}

} // namespace

InterfaceListModel::InterfaceListModel(Document& document, QObject* parent)
    : QAbstractListModel(parent), document_(document), rows_(rowsOf(document.workspace())) {
    document_.addObserver(this);
}

InterfaceListModel::~InterfaceListModel() {
    document_.removeObserver(this);
}

std::vector<InterfaceListModel::Row> InterfaceListModel::rowsOf(const Workspace& workspace) const {
    std::vector<Row> rows;
    const std::vector<int> live = workspace.LiveRecords();
    rows.reserve(live.size() + workspace.Results.all().size());
    for (int k : live) rows.push_back({k, -1});
    for (const PercentileResult& result : workspace.Results.all()) rows.push_back({-1, result.id});
    return rows;
}

int InterfaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int InterfaceListModel::recordAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].record : -1;
}

int InterfaceListModel::resultAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].result : -1;
}

int InterfaceListModel::rowOfRecord(int k) const {
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), k, [](const Row& row, int record) {
        return row.record >= 0 && row.record < record; // interface rows come first, ascending
    });
    return found != rows_.end() && found->record == k ? static_cast<int>(found - rows_.begin()) : -1;
}

QVariant InterfaceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == RecordRole) return row.record;
    if (role == ResultRole) return row.result;
    const bool isRecord = row.record >= 0;
    const InterfaceStore& store = workspace().Interfaces;
    const PercentileResult* result = isRecord ? nullptr : workspace().Results.find(row.result);
    // A row being removed may stand for what the core no longer holds.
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

bool InterfaceListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) return false;
    const Row row = rows_[static_cast<std::size_t>(index.row())];
    const bool shown = value.toInt() == Qt::Checked;
    if (row.record >= 0)
        command::SetInterfaceShown(document_, row.record, shown);
    else
        command::SetResultShown(document_, row.result, shown);
    return true;
}

Qt::ItemFlags InterfaceListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void InterfaceListModel::workspaceChanged(unsigned changes, const Workspace* before) {
    if (!before && !(changes & kListedChanges)) return;
    follow(rowsOf(workspace()));
}

void InterfaceListModel::follow(std::vector<Row> rows) {
    if (rows == rows_) {
        // Same rows: names, looks or check marks may have changed.
        if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    if (IsSubsequence(rows_, rows)) {
        insertMissing(rows);
    } else if (IsSubsequence(rows, rows_)) {
        removeGone(rows);
    } else {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

// Inserts each run of new rows where it belongs, first run first, so that
// selections and the scroll position of the rows kept stay.
void InterfaceListModel::insertMissing(const std::vector<Row>& rows) {
    std::size_t at = 0;
    while (at < rows.size()) {
        if (at < rows_.size() && rows_[at] == rows[at]) {
            ++at;
            continue;
        }
        std::size_t end = at; // up to the next row kept, which rows_[at] is
        while (end < rows.size() && !(at < rows_.size() && rows_[at] == rows[end])) ++end;
        const int first = static_cast<int>(at), last = static_cast<int>(end) - 1;
        beginInsertRows(QModelIndex(), first, last);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), rows.begin() + static_cast<std::ptrdiff_t>(at),
                     rows.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        at = end;
    }
}

// Removes each run of rows no longer listed, last run first: a large
// selection costs a few model operations rather than one per row.
void InterfaceListModel::removeGone(const std::vector<Row>& rows) {
    std::vector<bool> kept(rows_.size(), false);
    for (std::size_t i = 0, j = 0; i < rows_.size() && j < rows.size(); ++i)
        if (rows_[i] == rows[j]) {
            kept[i] = true;
            ++j;
        }
    int end = static_cast<int>(rows_.size());
    while (end > 0) {
        if (kept[static_cast<std::size_t>(end - 1)]) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && !kept[static_cast<std::size_t>(start - 1)]) --start;
        beginRemoveRows(QModelIndex(), start, end - 1);
        rows_.erase(rows_.begin() + start, rows_.begin() + end);
        endRemoveRows();
        end = start;
    }
}

} // namespace brimel::ui
