/*
 * Builds the "Interface List" group box: a row of six tool buttons of one size, the tree view of
 * interfaces under them, a plain list that is never shown, and a check box at the bottom. The
 * constructor only creates, names and lays out these widgets and connects nothing. The header's
 * accessors hand each widget to the code that drives the panel, and the object names set here let
 * the widgets also be found by name.
 */
#include "ui/interfaces/interface_list_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/icons.h"
#include "ui/common/speed_button.h"
#include "ui/interfaces/interface_list_view.h"

namespace brimel::ui {

namespace {

// The size argument given to makeSpeedButton for every button of the panel, so the six buttons
// match.
constexpr int kPanelButtonSize = 28;

} // namespace

InterfaceListPanel::InterfaceListPanel(QWidget* parent) : QGroupBox(QStringLiteral("Interface List"), parent) {
    setObjectName(QStringLiteral("GroupBox6"));
    add_ = makeSpeedButton(this, QStringLiteral("SpeedButton4"), QStringLiteral("Add interface"), icons::addInterface(),
                           kPanelButtonSize);
    // Only the add button gets this style sheet, a silver background with rounded corners, so it
    // stands apart from the other five.
    add_->setStyleSheet(QStringLiteral("QToolButton { background-color: silver; border-radius: 3px; }"));
    delete_ = makeSpeedButton(this, QStringLiteral("SpeedButton5"), QStringLiteral("Delete selected interfaces"),
                              icons::deleteSelected(), kPanelButtonSize);
    deleteAll_ = makeSpeedButton(this, QStringLiteral("SpeedButton8"), QStringLiteral("Delete All Interfaces"),
                                 icons::deleteAll(), kPanelButtonSize);
    pdf_ = makeSpeedButton(this, QStringLiteral("SpeedButton14"),
                           QStringLiteral("Calculate 2D PDF\nusing selected interfaces"), icons::pdf2d(),
                           kPanelButtonSize);
    // The PDF, percentile and probabilistic buttons start disabled, and nothing in this
    // constructor enables them.
    pdf_->setEnabled(false);
    percentile_ = makeSpeedButton(this, QStringLiteral("SpeedButton15"),
                                  QStringLiteral("Calculate P10, P50, P90 cases\nusing selected interfaces"),
                                  icons::percentiles(), kPanelButtonSize);
    percentile_->setEnabled(false);
    probabilistic_ = makeSpeedButton(this, QStringLiteral("ProbabilisticButton"),
                                     QStringLiteral("Create probabilistic models\nfrom the current interface"),
                                     icons::probabilisticModels(), kPanelButtonSize);
    probabilistic_->setEnabled(false);

    list_ = new InterfaceListView(this); // a view over the core's interfaces, given its model by the controller
    list_->setObjectName(QStringLiteral("ChartListbox1"));
    // Extended selection lets Shift and Ctrl clicks pick several rows, which the "selected
    // interfaces" of the delete, PDF and percentile buttons act on.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    scratch_ = new QListWidget(this);
    scratch_->setObjectName(QStringLiteral("ListBox1"));
    // The scratch list is hidden and never added to a layout, so it takes no room. Its parent is
    // the panel, so Qt deletes it along with the panel.
    scratch_->setVisible(false);

    showPick_ = new QCheckBox(QStringLiteral("Show layer definition lines and Rpp"), this);
    showPick_->setObjectName(QStringLiteral("CheckBox2"));
    // The switch for layer definition lines and Rpp starts checked.
    showPick_->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Buttons appear left to right in this order, and the stretch added after them keeps them
    // packed at the left edge.
    for (QToolButton* button : {add_, delete_, deleteAll_, pdf_, percentile_, probabilistic_})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(buttons);
    // Stretch factor 1 gives the list all spare height, while the button row and the check box
    // keep their natural heights.
    layout->addWidget(list_, 1);
    layout->addWidget(showPick_);
}

} // namespace brimel::ui
