#include "ui/main/background_load.h"

#include <QEventLoop>
#include <exception>
#include <optional>

namespace brimel::ui {

BackgroundLoad::BackgroundLoad(std::string path, LogFormat format, QObject* parent)
    : QObject(parent), path_(std::move(path)), format_(format) {}

BackgroundLoad::~BackgroundLoad() {
    cancel();
    if (worker_.joinable()) worker_.join();
}

void BackgroundLoad::cancel() {
    control_.cancelRequested.store(true);
}

LogData BackgroundLoad::run() {
    QEventLoop loop;
    std::optional<LogData> result;
    std::exception_ptr failure;
    worker_ = std::thread([&] {
        try {
            result = LoadLogFile(path_, format_, &control_);
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted, so the loop ends on the UI thread even if it has not begun.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    emit started();
    loop.exec();
    worker_.join();
    // A cancel asked for after the worker's last look still wins: the
    // user was told nothing would change.
    if (cancelled()) throw LoadCancelled();
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
}

} // namespace brimel::ui
