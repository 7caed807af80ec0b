#pragma once
// A button that shows a colour and asks for a new one when clicked.
#include <QColor>
#include <QToolButton>

namespace brimel::ui {

class Prompts;

class ColorButton : public QToolButton {
    Q_OBJECT
public:
    ColorButton(Prompts& prompts, const QColor& colour, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

signals:
    void colourChanged(const QColor& colour);

private:
    void choose();

    Prompts& prompts_;
    QColor colour_;
};

} // namespace brimel::ui
