#pragma once
// The About window ("Form8"): a short guide to the program, the author and a
// link to the project's address, the version and the licence. Shown and
// hidden, never rebuilt.
#include <QDialog>

class QLabel;
class QPushButton;

namespace brimel::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* text() const { return text_; }              // "StaticText1"
    QLabel* link() const { return link_; }              // "Label1"
    QPushButton* closeButton() const { return close_; } // "BitBtn1"
    QLabel* version() const { return version_; }        // "VersionLabel"

    static QStringList textLines();
    // "Brimel <version>, GPL-3.0-or-later"
    static QString versionLine();

private:
    QLabel* text_ = nullptr;
    QLabel* link_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* version_ = nullptr;
};

} // namespace brimel::ui
