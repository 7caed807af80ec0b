#pragma once
// What one change of the work touched, as every view hears it: after a
// command commits, after undo and redo, and after a project is opened. One
// account that the interface list and the charts share, so that no view has
// to keep a copy of the work to find out what changed.
#include <vector>

#include "core/rock/interface_store.h"

namespace brimel {

class Workspace;

// The parts of the work a change touched, so that views redraw only those.
enum Change : unsigned {
    ChangeLog = 1u << 0,        // another well: curve names, depth, everything below
    ChangeCurves = 1u << 1,     // chosen curves, their units and values
    ChangePicks = 1u << 2,      // picks, statistics, the current Rpp curve
    ChangeDisplay = 1u << 3,    // the display mode of the depth tracks
    ChangeSettings = 1u << 4,   // track ranges, grids, overlays, chart settings, export settings
    ChangeInterfaces = 1u << 5, // interface records, their flags and looks, runs
    ChangeResults = 1u << 6,    // percentile results
    ChangePdf = 1u << 7,        // the 2D PDF and its settings
    ChangeForms = 1u << 8,      // dialog contents
    ChangeFile = 1u << 9,       // saved state, path or undo history only
    ChangeSynthetic = 1u << 10, // the Synthetic page's settings
    ChangeAll = 0x7ffu,
    ChangeOpened = 1u << 11, // with ChangeAll: a project was opened or recovered, not an undo
};

// The interface records a change touched, by record index, ascending. A
// record is added when it became live, removed when it stopped being live,
// and changed when it stayed live with another name, look, means, depths or
// check mark.
struct RecordChanges {
    std::vector<int> added, removed, changed;
    bool empty() const { return added.empty() && removed.empty() && changed.empty(); }
};

// The records that differ between two stores; blocks the two share are
// skipped whole, so a change of one record among 50,000 costs little.
RecordChanges ChangedRecords(const InterfaceStore& before, const InterfaceStore& after);

struct WorkspaceChange {
    unsigned flags = 0; // Change bits
    // The workspace before a change that replaced it whole (undo, redo,
    // opening a project); null after an ordinary change.
    const Workspace* before = nullptr;
    RecordChanges records; // filled whenever ChangeInterfaces is set
    // The records as they were, for what a view must compare (a changed
    // record's old name or depths). Copying a store shares its records.
    InterfaceStore previousInterfaces;
    bool touched(unsigned parts) const { return (flags & parts) != 0; }
};

class WorkspaceObserver {
public:
    virtual ~WorkspaceObserver() = default;
    virtual void workspaceChanged(const WorkspaceChange& change) = 0;
};

} // namespace brimel
