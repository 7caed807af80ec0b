#pragma once
// The one question before an interface is added: its name, colour and line
// width together. The name rule is applied as the name is typed, so OK is
// only pressed on a name the list will take.
#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace brimel::ui {

struct NewInterfaceQuestion {
    QColor offeredColour;                               // the palette's turn
    std::function<QString(const QString&)> nameProblem; // why a name is refused; empty when taken
    int minWidth = 1, maxWidth = 1;
};

struct NewInterfaceAnswer {
    QString name;
    std::optional<QColor> colour; // none when left at the offered colour: the palette's turn
    int width = 1;
};

class NewInterfaceDialog : public QDialog {
    Q_OBJECT
public:
    NewInterfaceDialog(NewInterfaceQuestion question, QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return name_; }         // "NameEdit"
    QLabel* nameProblemLabel() const { return problem_; } // "NameProblem"
    QToolButton* colourButton() const { return colour_; } // "ColourButton"
    QSpinBox* widthSpin() const { return width_; }        // "WidthSpin"
    QPushButton* okButton() const;

    // A colour the user chose (by the colour button, or a test in its place).
    void chooseColour(const QColor& colour);
    NewInterfaceAnswer answer() const;

private:
    void checkName();
    void askColour();
    void showColour();

    NewInterfaceQuestion question_;
    std::optional<QColor> chosen_;
    QLineEdit* name_ = nullptr;
    QLabel* problem_ = nullptr;
    QToolButton* colour_ = nullptr;
    QSpinBox* width_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace brimel::ui
