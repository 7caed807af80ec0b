#pragma once
// The About window ("Form8"): a short guide to the program, the author and a
// link to the project's address. Shown and hidden, never rebuilt.
#include <QDialog>

class QLabel;
class QPushButton;

namespace brimel::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* text() const { return text_; }                 // "StaticText1"
    QLabel* link() const { return link_; }                 // "Label1"
    QPushButton* closeButton() const { return close_; }    // "BitBtn1"

    static QStringList textLines();

private:
    QLabel* text_ = nullptr;
    QLabel* link_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace brimel::ui
