#pragma once
// The question "Delete All Interfaces" asks: it counts what the list shows
// (interfaces, a run's realizations, percentile results), each count with the
// user's thousands separator.
#include <QString>

namespace brimel {
class Workspace;
}

namespace brimel::ui {

struct DeleteAllCounts {
    int interfaces = 0;   // live records no run drew
    int realizations = 0; // live records of runs
    int runs = 0;         // runs with a live realization
    int results = 0;      // P10P50P90 curves
    bool any() const { return interfaces + realizations + results > 0; }
};

DeleteAllCounts countForDeleteAll(const Workspace& workspace);
// "Delete all 1,004 interfaces? Undo brings them back."
QString deleteAllQuestion(const DeleteAllCounts& counts);

} // namespace brimel::ui
