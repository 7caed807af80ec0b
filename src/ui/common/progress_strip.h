#pragma once
// A progress bar with a Cancel button for the main window's status bar. Long
// work runs in steps on the UI thread and reports after each one; the strip
// appears once the work has taken longer than half a second, and each report
// lets the window handle its events, so it repaints and Cancel can be pressed.
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brimel::ui {

class ProgressStrip : public QWidget {
    Q_OBJECT
public:
    explicit ProgressStrip(QWidget* parent = nullptr);

    // How long work runs before the strip appears (500 ms; tests set 0).
    void setShowAfter(qint64 milliseconds) { showAfter_ = milliseconds; }

    // Starts a piece of work of `total` steps; the strip stays hidden for now.
    void start(const QString& text, int total);
    // Reports `done` steps; returns false once the user pressed Cancel.
    bool advance(int done);
    // Ends the work and hides the strip.
    void finish();
    bool cancelled() const { return cancelled_; }

signals:
    void cancelPressed();
    void stageStarted(const QString& text);

private:
    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QElapsedTimer clock_;
    qint64 showAfter_ = 500;
    bool cancelled_ = false;
};

// Starts work on a strip (which may be null) and finishes it on every way
// out of the scope, errors included.
class ProgressScope {
public:
    ProgressScope(ProgressStrip* strip, const QString& text, int total);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    // Restarts the strip for the next stage of the same work.
    void stage(const QString& text, int total);
    bool advance(int done); // true without a strip

private:
    ProgressStrip* strip_;
};

} // namespace brimel::ui
