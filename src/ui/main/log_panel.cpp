/*
 * Builds the log side panel from two group boxes: a read-only path box with load and project
 * buttons, and a three-row grid of Vp, Vs and density curve lists with their convert,
 * choose-by-name, Predict Vs and impedance buttons. Clicks and list choices only emit the panel's
 * signals; nothing here acts on a well. setCurveNames fills all three lists from one name list,
 * and setCurveText renames one item in all three. The lists therefore keep the same indices, and
 * curveChosen passes that index on as the curve index.
 */
#include "ui/main/log_panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/icons.h"
#include "ui/common/speed_button.h"

namespace brimel::ui {

namespace {

constexpr int kPanelButtonSize = 28;
// Added to the open list's widest item in setCurveNames.
constexpr int kPopupMargin = 24; // the open list's frame and scroll bar

QComboBox* makeCurveList(const QString& name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false); // a drop-down list: no typing
    // Room for "RHOB (g/cc) Bulk" at least; a longer description must not
    // widen the panel, and the open list shows it whole (setCurveNames).
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With AdjustToMinimumContentsLengthWithIcon the width hint comes from these 18 characters,
    // not from the longest name. Expanding still lets the grid column stretch the box, and Fixed
    // keeps its height.
    list->setMinimumContentsLength(18);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return list;
}

// A button whose picture is a short caption: Brimel has no icon for these.
QIcon captionIcon(const QString& caption) {
    // The caption is captured by value, so the painting function does not refer to the caller's
    // string.
    return icons::painted([caption](QPainter& painter) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(QColor(0x34, 0x49, 0x5e));
        // Bold 11-pixel text is centred in the icon's viewport.
        painter.drawText(painter.viewport(), Qt::AlignCenter, caption);
    });
}

} // namespace

LogPanel::LogPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // No margins, so the groups line up with the parent panel's own layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createLoadGroup());
    layout->addWidget(createDefinitionGroup());
}

QGroupBox* LogPanel::createLoadGroup() {
    auto* group = new QGroupBox(QStringLiteral("Load LAS file"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    pathBox_ = new QLineEdit(group);
    pathBox_->setObjectName(QStringLiteral("Edit1"));
    // Edits come only through setPath.
    pathBox_->setReadOnly(true); // it shows the loaded file; the button chooses one
    loadButton_ = makeSpeedButton(group, QStringLiteral("SpeedButton1"), QStringLiteral("Load LAS file"),
                                  icons::openFile(), kPanelButtonSize);
    loadButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The click only emits loadRequested; the main window chooses and reads the file.
    connect(loadButton_, &QToolButton::clicked, this, &LogPanel::loadRequested);
    projectButton_ =
        makeSpeedButton(group, QStringLiteral("ProjectButton"), QStringLiteral("Save project (Ctrl+S)"),
                        QIcon::fromTheme(QStringLiteral("document-save"), icons::saveProject()), kPanelButtonSize);
    // MenuButtonPopup splits the button: its main part emits clicked, and its arrow opens the menu
    // the main window attaches.
    projectButton_->setPopupMode(QToolButton::MenuButtonPopup);

    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 4, 6, 6);
    // Stretch 1 gives the path box all the row's spare width.
    row->addWidget(pathBox_, 1);
    row->addWidget(loadButton_);
    row->addWidget(projectButton_);
    return group;
}

QGroupBox* LogPanel::createDefinitionGroup() {
    auto* group = new QGroupBox(QStringLiteral("Log Definition"), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    // Only the list column stretches; labels and buttons keep their width.
    grid->setColumnStretch(1, 1);
    const char* labels[3] = {"Vp", "Vs", "Den"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), group);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        lists_[i] = makeCurveList(QStringLiteral("ComboBox%1").arg(i + 1), group);
        label->setBuddy(lists_[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(lists_[i], i, 1);
        // The role comes from the row number, so rows 0, 1 and 2 map to CurveRole values 0, 1 and
        // 2. The labels, object names and curveList's indexing all assume that order.
        const auto role = static_cast<CurveRole>(i);
        // Every choice counts, also of the item already selected: it draws
        // the plain log again after the display switch.
        connect(lists_[i], &QComboBox::activated, this, [this, role](int index) { emit curveChosen(role, index); });
    }
    // Only the Vp and Vs rows get a converter, in rows 0 and 1 of column 2.
    for (int i = 0; i < 2; ++i) {
        convertButtons_[i] =
            makeSpeedButton(group, QStringLiteral("SpeedButton%1").arg(i + 2), QStringLiteral("Convert velocity"),
                            icons::convertVelocity(), kPanelButtonSize);
        convertButtons_[i]->setEnabled(false); // until a curve is chosen
        grid->addWidget(convertButtons_[i], i, 2);
        const auto role = static_cast<CurveRole>(i);
        connect(convertButtons_[i], &QToolButton::clicked, this, [this, role] { emit convertRequested(role); });
    }
    // The density row has no converter; its place holds the one-click choice.
    chooseByNameButton_ =
        makeSpeedButton(group, QStringLiteral("ChooseByNameButton"), QStringLiteral("Choose curves by name"),
                        icons::magicWand(), kPanelButtonSize);
    chooseByNameButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    grid->addWidget(chooseByNameButton_, 2, 2);
    connect(chooseByNameButton_, &QToolButton::clicked, this, &LogPanel::chooseByNameRequested);
    // Curves derived from the logs, opened from the rows they feed.
    predictVsButton_ = makeSpeedButton(group, QStringLiteral("PredictVsButton"), QStringLiteral("Predict Vs..."),
                                       captionIcon(QStringLiteral("Vs+")), kPanelButtonSize);
    // Column 3 of the Vs row, beside its converter.
    grid->addWidget(predictVsButton_, 1, 3);
    connect(predictVsButton_, &QToolButton::clicked, this, &LogPanel::predictVsRequested);
    impedanceButton_ = makeSpeedButton(group, QStringLiteral("ImpedanceButton"), QStringLiteral("Impedance curves..."),
                                       captionIcon(QStringLiteral("EEI")), kPanelButtonSize);
    // Column 3 of the density row, beside the choose-by-name button.
    grid->addWidget(impedanceButton_, 2, 3);
    connect(impedanceButton_, &QToolButton::clicked, this, &LogPanel::impedanceCurvesRequested);
    return group;
}

QToolButton* LogPanel::convertButton(CurveRole role) const {
    // Vp and Vs index convertButtons_ directly (0 and 1). Density has no button, so callers must
    // handle nullptr.
    return role == CurveRole::Den ? nullptr : convertButtons_[static_cast<int>(role)];
}

void LogPanel::setPath(const QString& path) {
    pathBox_->setText(path);
}

void LogPanel::setCurveNames(const std::vector<std::string>& names) {
    QStringList items;
    // Converted once and shared by the three lists.
    for (const std::string& name : names) items.append(QString::fromStdString(name));
    for (QComboBox* list : lists_) {
        const QSignalBlocker quiet(list); // filling is not a choice
        list->clear();
        list->addItems(items);
        // Index -1 leaves nothing selected, so no curve is chosen until the user picks one.
        list->setCurrentIndex(-1);
        // The tooltip holds the full name, which the closed box may cut short.
        for (int i = 0; i < items.size(); ++i) list->setItemData(i, items[i], Qt::ToolTipRole);
        // Curve 0 is the depth index, never a log to model with.
        if (auto* model = qobject_cast<QStandardItemModel*>(list->model()); model && model->item(0)) {
            model->item(0)->setEnabled(false);
            // Replaces the tooltip just set for curve 0 with one that says why it cannot be
            // chosen.
            list->setItemData(0, items[0] + QStringLiteral(" (the depth index)"), Qt::ToolTipRole);
        }
        // Only the popup view widens to the longest name plus kPopupMargin; the closed box keeps
        // the width set in makeCurveList.
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + kPopupMargin);
    }
}

void LogPanel::setCurveText(int index, const QString& text) {
    for (QComboBox* list : lists_)
        if (index >= 0 && index < list->count()) list->setItemText(index, text);
}

} // namespace brimel::ui
