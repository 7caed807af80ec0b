#pragma once
// "P10P50P90" (Form9): chooses interfaces and the look of a percentile
// curve. The calculation itself is not part of Brimel yet, so "Calculate"
// and "Cancel" do nothing; the window is closed by its frame.
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace brimel::ui {

class Prompts;

class PercentileDialog : public QWidget {
    Q_OBJECT
public:
    explicit PercentileDialog(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the window and rebuilds the available list from `listed` (the
    // names of the interface list), leaving out the names already chosen.
    void openWith(const QStringList& listed);

public slots:
    void moveToSelected();   // SpeedButton1
    void moveToAvailable();  // SpeedButton2
    void toggleAvailable();  // Button3 "Sellect all"
    void toggleSelected();   // Button4 "Select all"

private:
    QWidget* buildLists();
    QWidget* buildSettings(Prompts& prompts);

    QListWidget* available_ = nullptr; // ListBox1
    QListWidget* selected_ = nullptr;  // ListBox2
};

} // namespace brimel::ui
