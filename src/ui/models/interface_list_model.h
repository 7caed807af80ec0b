#pragma once
// The rows of the "Interface List": each live interface record no run drew,
// in record order, with each run as one row where its first realization
// comes and its live realizations as that row's children; then each
// percentile result. The rows are read from the core every time they are
// asked for; the model keeps only which record, run or result each row
// stands for, and follows the document's changes. A check box ticked in a
// view becomes a "Show NAME" / "Hide NAME" command, on a run's row a
// "Show Run N" / "Hide Run N" command.
#include <QAbstractItemModel>
#include <map>
#include <vector>

#include "core/workspace/document.h"

namespace brimel::ui {

class InterfaceListModel : public QAbstractItemModel, public WorkspaceObserver {
    Q_OBJECT
public:
    enum Role {
        RecordRole = Qt::UserRole + 1, // the record index k of an interface row, -1 on a run's or a result row
        ResultRole,                    // the id of a percentile result row, -1 otherwise
        ColourRole,                    // the series colour, a QColor
        ShownRole,                     // whether the series is drawn (on a run's row: all of them), a bool
        RunRole,                       // the run (an index of Workspace::Runs) of a run's row, -1 otherwise
    };

    explicit InterfaceListModel(Document& document, QObject* parent = nullptr);
    ~InterfaceListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    // Top-level row `row`.
    QModelIndex index(int row) const { return index(row, 0); }
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The record of top-level `row`, or -1 for a run's row, a result row or a row out of range.
    int recordAt(int row) const;
    // The result id of top-level `row`, or -1 otherwise.
    int resultAt(int row) const;
    // The top-level row of record k, -1 when it is not listed there (a realization is its run's child).
    int rowOfRecord(int k) const;
    // Where record k is listed, at the top or under its run; invalid when it is not.
    QModelIndex indexOfRecord(int k) const;

    void workspaceChanged(const WorkspaceChange& change) override;

private:
    struct Row {
        int record = -1, result = -1, run = -1;
        bool operator==(const Row& o) const { return record == o.record && result == o.result && run == o.run; }
    };
    using Children = std::map<int, std::vector<int>>; // run -> its live realizations, ascending

    void rowsOf(const Workspace& workspace, std::vector<Row>& rows, Children& children) const;
    // Moves to the new rows by inserting or removing rows when one list
    // holds the other in order; otherwise resets.
    void follow(std::vector<Row> rows, Children children);
    // Insert each run of new entries of `target` into `mine` (the rows
    // under `parent`), or remove each run of entries it no longer has.
    template <class T>
    void insertMissing(std::vector<T>& mine, const std::vector<T>& target, const QModelIndex& parent);
    template <class T>
    void removeGone(std::vector<T>& mine, const std::vector<T>& target, const QModelIndex& parent);
    void followChildren(int run, const std::vector<int>& records);
    void emitAllChanged();
    int rowOfRun(int run) const;
    const Workspace& workspace() const { return document_.workspace(); }

    Document& document_;
    std::vector<Row> rows_;
    Children children_;
};

} // namespace brimel::ui
