/*
 * Keeps percentile results in a vector in ascending id order. add preserves that order by drawing
 * ids from a counter that only grows, and find relies on it for a binary search. restore accepts a
 * saved list only when its ids rise and stay below the given next id, so later adds keep the
 * order.
 */
#include "core/workspace/percentile_store.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

int PercentileStore::add(PercentileResult result) {
    // The counter is never lowered, even by remove or clear, so a removed id is not handed out
    // again.
    result.id = nextId_++;
    results_.push_back(std::move(result));
    return results_.back().id;
}

void PercentileStore::restore(std::vector<PercentileResult> results, int nextId) {
    int previous = 0;
    for (const PercentileResult& result : results) {
        // previous starts at 0, so ids must be positive. With nextId 4, the ids 1, 3 pass, while
        // 1, 1 or a lone 4 throw before anything is replaced.
        if (result.id <= previous || result.id >= nextId)
            throw Error("result id " + std::to_string(result.id) + " is out of order or not below the next id " +
                        std::to_string(nextId));
        previous = result.id;
    }
    results_ = std::move(results);
    nextId_ = nextId;
}

const PercentileResult* PercentileStore::find(int id) const {
    // The binary search is valid only because results_ stays sorted by id.
    auto found = std::lower_bound(results_.begin(), results_.end(), id,
                                  [](const PercentileResult& r, int wanted) { return r.id < wanted; });
    return found != results_.end() && found->id == id ? &*found : nullptr;
}

PercentileResult* PercentileStore::findMutable(int id) {
    // Shares the const search; it is called from non-const members, so the result found may be
    // modified.
    return const_cast<PercentileResult*>(find(id));
}

void PercentileStore::remove(const std::vector<int>& ids) {
    results_.erase(std::remove_if(results_.begin(), results_.end(),
                                  [&ids](const PercentileResult& r) {
                                      // A linear lookup per result; the results kept stay in their
                                      // ascending order.
                                      return std::find(ids.begin(), ids.end(), r.id) != ids.end();
                                  }),
                   results_.end());
}

void PercentileStore::setShown(int id, bool shown) {
    // An unknown id changes nothing.
    if (PercentileResult* result = findMutable(id)) result->shown = shown;
}

std::string DefaultPercentileName(double level, int interfaceCount) {
    // The level goes through FormatGeneral with 15 as its second argument, followed by the
    // interface count.
    return "P" + FormatGeneral(level, 15) + " of " + std::to_string(interfaceCount);
}

} // namespace brimel
