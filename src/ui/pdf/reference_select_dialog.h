#pragma once
// The "Select" window (Form10): a check list of interface names from which
// the viewer's reference overlays are chosen. "OK" asks for the drawing and
// stays open; "Cancel" hides.
#include <QDialog>
#include <QStringList>

class QListWidget;

namespace brimel::ui {

class ReferenceSelectDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReferenceSelectDialog(QWidget* parent = nullptr);

    // Replaces the items by `names`, all unchecked.
    void setNames(const QStringList& names);
    QStringList checkedNames() const;
    QListWidget* checkList() const { return checkList_; }

signals:
    void drawRequested();

private:
    QListWidget* checkList_ = nullptr; // CheckListBox1
};

} // namespace brimel::ui
