#pragma once
// Reads a log file on a worker thread while the window's events go on. The
// result reaches the caller on the UI thread only when the read is complete,
// so the workspace is never half changed.
#include <QObject>
#include <string>
#include <thread>

#include "core/wells/load_control.h"
#include "core/wells/log_file.h"

namespace brimel::ui {

class BackgroundLoad : public QObject {
    Q_OBJECT
public:
    BackgroundLoad(std::string path, LogFormat format, QObject* parent = nullptr);
    ~BackgroundLoad() override; // cancels a read still running and waits for it

    // Reads the file, handling events until the read ends. Returns the whole
    // result; throws the reader's Error, or LoadCancelled after cancel().
    LogData run();

    double progress() const { return control_.progress.load(); }
    bool cancelled() const { return control_.cancelRequested.load(); }

public slots:
    void cancel();

signals:
    void started(); // the worker runs; emitted on the UI thread before waiting

private:
    std::string path_;
    LogFormat format_;
    LoadControl control_;
    std::thread worker_;
};

} // namespace brimel::ui
