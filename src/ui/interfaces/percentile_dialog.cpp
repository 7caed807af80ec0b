#include "ui/interfaces/percentile_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/name_lists.h"
#include "ui/interfaces/color_button.h"

namespace brimel::ui {

namespace {

constexpr int kBottomPanelHeight = 198;

QListWidget* nameList(QWidget* parent, const QString& objectName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QWidget* labelled(QWidget* parent, const QString& labelName, const QString& text, QWidget* field,
                  QWidget* below = nullptr) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, box);
    label->setObjectName(labelName);
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    if (below) layout->addWidget(below);
    return box;
}

QPushButton* pushButton(QWidget* parent, const QString& objectName, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

QToolButton* arrowButton(QWidget* parent, const QString& objectName, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    return button;
}

} // namespace

PercentileDialog::PercentileDialog(Prompts& prompts, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("P10P50P90"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildLists(), 1);
    layout->addWidget(buildSettings(prompts));
    setMinimumWidth(324);
    resize(324, 569);
}

QWidget* PercentileDialog::buildLists() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setChildrenCollapsible(false);

    auto* left = new QWidget(splitter);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    available_ = nameList(left, QStringLiteral("ListBox1"));
    auto* selectAllAvailable = pushButton(left, QStringLiteral("Button3"), QStringLiteral("Sellect all"));
    leftLayout->addWidget(labelled(left, QStringLiteral("Label1"), QStringLiteral("Available interfaces"), available_,
                                   selectAllAvailable),
                          1);
    auto* arrows = new QVBoxLayout;
    auto* toSelected = arrowButton(left, QStringLiteral("SpeedButton1"), Qt::RightArrow);
    auto* toAvailable = arrowButton(left, QStringLiteral("SpeedButton2"), Qt::LeftArrow);
    arrows->addStretch(1);
    arrows->addWidget(toSelected);
    arrows->addWidget(toAvailable);
    arrows->addStretch(1);
    leftLayout->addLayout(arrows);

    selected_ = nameList(splitter, QStringLiteral("ListBox2"));
    auto* selectAllSelected = pushButton(splitter, QStringLiteral("Button4"), QStringLiteral("Select all"));
    splitter->addWidget(left);
    splitter->addWidget(labelled(splitter, QStringLiteral("Label2"), QStringLiteral("Selected interfaces"), selected_,
                                 selectAllSelected));

    connect(toSelected, &QToolButton::clicked, this, &PercentileDialog::moveToSelected);
    connect(toAvailable, &QToolButton::clicked, this, &PercentileDialog::moveToAvailable);
    connect(selectAllAvailable, &QPushButton::clicked, this, &PercentileDialog::toggleAvailable);
    connect(selectAllSelected, &QPushButton::clicked, this, &PercentileDialog::toggleSelected);
    return splitter;
}

QWidget* PercentileDialog::buildSettings(Prompts& prompts) {
    auto* panel = new QWidget(this);
    panel->setFixedHeight(kBottomPanelHeight);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* probability = new QGroupBox(QStringLiteral("Set probability"), panel);
    probability->setObjectName(QStringLiteral("GroupBox2"));
    auto* probabilityLayout = new QHBoxLayout(probability);
    auto* level = new QLineEdit(QStringLiteral("10"), probability);
    level->setObjectName(QStringLiteral("LabeledEdit2"));
    level->setAlignment(Qt::AlignRight);
    auto* levelLabel = new QLabel(QStringLiteral("P"), probability);
    levelLabel->setBuddy(level);
    probabilityLayout->addWidget(levelLabel);
    probabilityLayout->addWidget(level, 1);

    auto* visuals = new QGroupBox(QStringLiteral("Visuals"), panel);
    visuals->setObjectName(QStringLiteral("GroupBox1"));
    auto* visualsLayout = new QGridLayout(visuals);
    auto* name = new QLineEdit(visuals);
    name->setObjectName(QStringLiteral("LabeledEdit1"));
    auto* width = new QSpinBox(visuals);
    width->setObjectName(QStringLiteral("SpinEdit1"));
    width->setRange(1, 10);
    width->setValue(1);
    auto* colour = new ColorButton(prompts, Qt::cyan, visuals); // aqua
    colour->setObjectName(QStringLiteral("ColorButton1"));
    visualsLayout->addWidget(labelled(visuals, QString(), QStringLiteral("Name"), name), 0, 0);
    visualsLayout->addWidget(labelled(visuals, QStringLiteral("Label3"), QStringLiteral("Width"), width), 0, 1);
    visualsLayout->addWidget(labelled(visuals, QStringLiteral("Label4"), QStringLiteral("Colour"), colour), 0, 2);
    visualsLayout->setColumnStretch(0, 1);

    // Neither button has an action: the percentile calculation is not defined.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pushButton(panel, QStringLiteral("Button1"), QStringLiteral("Calculate")));
    buttons->addWidget(pushButton(panel, QStringLiteral("Button2"), QStringLiteral("Cancel")));

    layout->addWidget(probability);
    layout->addWidget(visuals);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}

void PercentileDialog::openWith(const QStringList& listed) {
    show();
    raise();
    setListTexts(*available_, namesNotIn(listed, listTexts(*selected_)));
}

void PercentileDialog::moveToSelected() { moveSelectedNames(*available_, *selected_); }
void PercentileDialog::moveToAvailable() { moveSelectedNames(*selected_, *available_); }
void PercentileDialog::toggleAvailable() { toggleSelectAll(*available_); }
void PercentileDialog::toggleSelected() { toggleSelectAll(*selected_); }

} // namespace brimel::ui
