#pragma once
// The main window's status line: what the last load or action left to say,
// and while a long load runs, its progress with a Cancel button.
#include <QStatusBar>

class QProgressBar;
class QPushButton;

namespace brimel::ui {

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QProgressBar* progressBar() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }

    // A message that stays until the next; its whole text is also the tooltip,
    // as a long one is cut at the window's edge.
    void showNote(const QString& text);
    void showProgress(double fraction); // shows the bar and Cancel; 0 .. 1
    void hideProgress();

signals:
    void cancelRequested();

private:
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace brimel::ui
