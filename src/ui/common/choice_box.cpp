/*
 * Builds the Continue/Quit box: an icon beside a word-wrapped, selectable text in a fixed-height
 * scroll area, with two fixed-width buttons at the right. The buttons are wired against the usual
 * sense: Quit accepts the dialog and Continue rejects it. As a result Escape, which rejects,
 * counts as Continue, and askQuit only has to test for Accepted.
 */
#include "ui/common/choice_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brimel::ui {

namespace {

constexpr int kBoxWidth = 440;
constexpr int kTextHeight = 120; // longer texts scroll
constexpr int kButtonWidth = 90;
constexpr int kIconSize = 32;

QPushButton* fixedButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFixedWidth(kButtonWidth);
    return button;
}

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent, const QString& title, const QString& text, QStyle::StandardPixmap icon)
    : QDialog(parent) {
    setWindowTitle(title);
    // The 80 pixels beyond the text area hold the button row and the margins; the fixed size keeps
    // the buttons in place for any text.
    setFixedSize(kBoxWidth, kTextHeight + 80);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(kIconSize, kIconSize));
    iconLabel->setAlignment(Qt::AlignTop);
    // Created without a parent; the scroll area takes ownership through setWidget.
    text_ = new QLabel(text);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(text_);
    // The label follows the scroll area's width, so the text wraps at the box width and only grows
    // in height.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded); // a word longer than a line
    scroll->setFixedHeight(kTextHeight);

    continue_ = fixedButton(tr("Continue"), this);
    quit_ = fixedButton(tr("Quit"), this);
    // Quit is not auto-default, so Enter triggers Continue even while Quit has the focus.
    continue_->setDefault(true);
    continue_->setAutoDefault(true);
    quit_->setAutoDefault(false);
    // Tying Continue to reject makes it the same as Escape.
    connect(continue_, &QPushButton::clicked, this, &QDialog::reject);
    connect(quit_, &QPushButton::clicked, this, &QDialog::accept);

    auto* message = new QHBoxLayout;
    message->addWidget(iconLabel);
    message->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(continue_);
    buttons->addWidget(quit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message, 1);
    layout->addLayout(buttons);
    continue_->setFocus();
}

bool ChoiceBox::askQuit() {
    // Closing the window from its title bar also rejects, so it too counts as Continue.
    return exec() == QDialog::Accepted;
} // Escape rejects: Continue

} // namespace brimel::ui
