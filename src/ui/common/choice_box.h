#pragma once
// The box of a choice between going on and leaving ("Continue" / "Quit").
// Going on is the default: Enter and Escape both keep the program running,
// so a key pressed by habit never ends it. The box has a fixed width and the
// text scrolls, so the two buttons stand in the same places whatever its length.
#include <QDialog>
#include <QStyle>

class QLabel;
class QPushButton;

namespace brimel::ui {

class ChoiceBox : public QDialog {
    Q_OBJECT
public:
    ChoiceBox(QWidget* parent, const QString& title, const QString& text, QStyle::StandardPixmap icon);

    QPushButton* continueButton() const { return continue_; }
    QPushButton* quitButton() const { return quit_; }
    QLabel* textLabel() const { return text_; }

    // Shows the box modally; true when the user chose "Quit".
    bool askQuit();

private:
    QLabel* text_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* quit_ = nullptr;
};

} // namespace brimel::ui
