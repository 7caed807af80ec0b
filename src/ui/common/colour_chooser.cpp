/*
 * Builds a colour dialog with a grid of twenty swatch buttons above an embedded QColorDialog and
 * an OK/Cancel box. A swatch click only sets the picker's current colour, and the result is read
 * back from the picker through selectedColour. The swatch colours come from a fixed table held in
 * a function-local static.
 */
#include "ui/common/colour_chooser.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace brimel::ui {

namespace {

constexpr int kSwatchSize = 22;
constexpr int kSwatchesPerRow = 10;

// A colour written as the Windows colour type writes it: 0xBBGGRR.
QColor fromBgr(unsigned bgr) {
    // Red is the low byte, so 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

QToolButton* swatch(const QString& name, const QColor& colour, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(kSwatchSize, kSwatchSize);
    button->setToolTip(colour.name());
    button->setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid #808080; }").arg(colour.name()));
    return button;
}

} // namespace

// Built once on the first call; the returned reference stays valid for the rest of the program.
const std::array<QColor, 20>& customColours() {
    // The sixteen basic colours, then money green, sky blue, cream and medium grey.
    static const std::array<QColor, 20> colours = {
        fromBgr(0x000000), fromBgr(0x000080), fromBgr(0x008000), fromBgr(0x008080), fromBgr(0x800000),
        fromBgr(0x800080), fromBgr(0x808000), fromBgr(0x808080), fromBgr(0xC0C0C0), fromBgr(0x0000FF),
        fromBgr(0x00FF00), fromBgr(0x00FFFF), fromBgr(0xFF0000), fromBgr(0xFF00FF), fromBgr(0xFFFF00),
        fromBgr(0xFFFFFF), fromBgr(0xC0DCC0), fromBgr(0xF0CAA6), fromBgr(0xF0FBFF), fromBgr(0xA4A0A0),
    };
    return colours;
}

ColourChooser::ColourChooser(const QColor& initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Select Colour"));
    auto* custom = new QGroupBox(tr("Custom colours"), this);
    auto* grid = new QGridLayout(custom);
    grid->setSpacing(3);
    const auto& colours = customColours();
    // Swatch i goes to row i / 10, column i % 10, so index 13 sits in row 1, column 3. Its name is
    // 'A' + i, giving ColorN.
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        const QColor colour = colours[i];
        QToolButton* button = swatch(QStringLiteral("Color%1").arg(QChar('A' + i)), colour, custom);
        // Each swatch captures its own colour by value. picker_ is only created below, but it is
        // read only when a click arrives, after the constructor has finished.
        connect(button, &QToolButton::clicked, this, [this, colour] { picker_->setCurrentColor(colour); });
        grid->addWidget(button, i / kSwatchesPerRow, i % kSwatchesPerRow);
        swatches_.append(button);
    }

    picker_ = new QColorDialog(initial, this);
    // The non-native widget is what lets the picker be embedded here. It has no buttons of its own
    // because this dialog's OK and Cancel decide.
    picker_->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
    picker_->setWindowFlags(Qt::Widget); // a part of this dialog, not a window of its own

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(custom);
    layout->addWidget(picker_);
    layout->addWidget(buttons);
}

QColor ColourChooser::selectedColour() const {
    // This is the picker's current colour even after Cancel, so the dialog's result has to be
    // checked separately.
    return picker_->currentColor();
}

} // namespace brimel::ui
