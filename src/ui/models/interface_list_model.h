#pragma once
// The rows of the "Interface List": each live interface record, in record
// order, then each percentile result. The rows are read from the core every
// time they are asked for; the model keeps only which record or result each
// row stands for, and follows the document's changes. A check box ticked in
// a view becomes a "Show NAME" / "Hide NAME" command.
#include <QAbstractListModel>
#include <vector>

#include "core/workspace/document.h"

namespace brimel::ui {

class InterfaceListModel : public QAbstractListModel, public WorkspaceObserver {
    Q_OBJECT
public:
    enum Role {
        RecordRole = Qt::UserRole + 1, // the record index k of an interface row, -1 on a result row
        ResultRole,                    // the id of a percentile result row, -1 on an interface row
        ColourRole,                    // the series colour, a QColor
        ShownRole,                     // whether the series is drawn, a bool
    };

    explicit InterfaceListModel(Document& document, QObject* parent = nullptr);
    ~InterfaceListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The record of `row`, or -1 for a result row or a row out of range.
    int recordAt(int row) const;
    // The result id of `row`, or -1 for an interface row or a row out of range.
    int resultAt(int row) const;
    // The row of record k, -1 when it is not listed.
    int rowOfRecord(int k) const;

    void workspaceChanged(unsigned changes, const Workspace* before) override;

private:
    struct Row {
        int record = -1, result = -1;
        bool operator==(const Row& o) const { return record == o.record && result == o.result; }
    };
    std::vector<Row> rowsOf(const Workspace& workspace) const;
    // Moves to `rows` by inserting or removing rows when one list holds the
    // other in order; otherwise resets.
    void follow(std::vector<Row> rows);
    void insertMissing(const std::vector<Row>& rows);
    void removeGone(const std::vector<Row>& rows);
    const Workspace& workspace() const { return document_.workspace(); }

    Document& document_;
    std::vector<Row> rows_;
};

} // namespace brimel::ui
