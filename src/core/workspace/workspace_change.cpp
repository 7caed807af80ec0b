/*
 * Lists which interface records a change added, removed or changed by comparing the store before
 * it with the store after it, index by index up to the larger count. Blocks the two stores share
 * are skipped in one step.
 */
#include "core/workspace/workspace_change.h"

#include <algorithm>

namespace brimel {

RecordChanges ChangedRecords(const InterfaceStore& before, const InterfaceStore& after) {
    RecordChanges changes;
    const int count = std::max(before.InterfaceCount(), after.InterfaceCount());
    const int inBoth = std::min(before.InterfaceCount(), after.InterfaceCount());
    for (int k = 0; k < count; ++k) {
        if (before.sharesRecord(after, k)) { // the block is the same in both: skip its records in both
            // Example: with a block size of 4 and k = 5, blockEnd is 8. Capping at inBoth keeps
            // the jump inside both stores, and the -1 makes up for the loop's ++k, so scanning
            // resumes at index 8.
            const int blockEnd = (k / InterfaceStore::kBlockSize + 1) * InterfaceStore::kBlockSize;
            k = std::min(blockEnd, inBoth) - 1;
            continue;
        }
        const bool was = before.isLive(k), is = after.isLive(k);
        if (was && !is) {
            changes.removed.push_back(k);
        } else if (!was && is) {
            changes.added.push_back(k);
        } else if (was && (!(before.record(k) == after.record(k)) || !(before.state(k) == after.state(k)))) {
            changes.changed.push_back(k);
        }
    }
    return changes;
}

} // namespace brimel
