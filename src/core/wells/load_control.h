#pragma once
// How a caller on another thread follows a long read and stops it: the
// reader reports its progress and looks at the cancel flag every few
// thousand lines.
#include <atomic>
#include <cstddef>

#include "core/base/error.h"

namespace brimel {

struct LoadControl {
    std::atomic<bool> cancelRequested{false};
    std::atomic<double> progress{0}; // 0 .. 1, the share of the text read
};

class LoadCancelled : public Error {
public:
    LoadCancelled() : Error("The load was cancelled") {}
};

// Lines between two looks at the control.
constexpr std::size_t kLinesPerPoll = 4096;

// Stores the progress; throws LoadCancelled when cancel was asked for.
inline void PollLoad(LoadControl* control, std::size_t done, std::size_t total) {
    if (!control) return;
    control->progress.store(total ? static_cast<double>(done) / static_cast<double>(total) : 1.0);
    if (control->cancelRequested.load()) throw LoadCancelled();
}

} // namespace brimel
