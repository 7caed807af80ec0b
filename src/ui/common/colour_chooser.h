#pragma once
// The colour question: Qt's colour picker with, above it, the program's
// twenty custom colours as swatches ("ColorA" .. "ColorT"), one click each.
#include <QColor>
#include <QDialog>
#include <QList>
#include <array>

class QColorDialog;
class QToolButton;

namespace brimel::ui {

// The twenty custom colours, "ColorA=000000" .. "ColorT=A4A0A0". Those texts
// give blue, green, red in that order, as the Windows colour type does.
const std::array<QColor, 20>& customColours();

class ColourChooser : public QDialog {
    Q_OBJECT
public:
    ColourChooser(const QColor& initial, QWidget* parent = nullptr);

    QColorDialog* picker() const { return picker_; }
    const QList<QToolButton*>& swatches() const { return swatches_; }
    QColor selectedColour() const;

private:
    QColorDialog* picker_ = nullptr;
    QList<QToolButton*> swatches_;
};

} // namespace brimel::ui
