/*
 * Builds the non-modal Select window: a check list of names above OK and Cancel. setNames rebuilds
 * the list with every item unchecked, and checkedNames reads back the checked rows in list order,
 * repeated names included. OK only emits drawRequested and leaves the window open, so the user can
 * change the checks and draw again.
 */
#include "ui/pdf/reference_select_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brimel::ui {

namespace {

constexpr int kWidth = 175, kHeight = 327;

} // namespace

ReferenceSelectDialog::ReferenceSelectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Select"));
    // Non-modal, so the viewer stays usable while the list is open.
    setModal(false);

    checkList_ = new QListWidget(this);
    checkList_->setObjectName(QStringLiteral("CheckListBox1"));
    checkList_->setUniformItemSizes(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    // Cancel never becomes the default button, so Enter does not hide the window by that route.
    cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(checkList_, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &ReferenceSelectDialog::drawRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide); // Esc hides as well (reject)
    // The width is fixed; only the height can change.
    setFixedWidth(kWidth);
    resize(kWidth, kHeight);
}

void ReferenceSelectDialog::setNames(const QStringList& names) {
    checkList_->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, checkList_);
        // Items can be checked and selected but not edited.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList ReferenceSelectDialog::checkedNames() const {
    QStringList names;
    for (int row = 0; row < checkList_->count(); ++row) {
        const QListWidgetItem* item = checkList_->item(row);
        if (item->checkState() == Qt::Checked) names << item->text();
    }
    return names;
}

} // namespace brimel::ui
