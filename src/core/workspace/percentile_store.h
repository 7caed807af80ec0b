#pragma once
// Results computed from interfaces (P10/P50/P90 curves). They are listed and
// drawn beside the interfaces but are no layer models: each is kept here,
// by an id that is never reused, with its look and whether it is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "core/stochastic/percentile_curve.h"

namespace brimel {

struct PercentileResult {
    int id = 0;
    std::string name;
    std::uint32_t colour = 0x00ffff; // 0xRRGGBB
    int width = 1;
    bool shown = true;
    int interfaceCount = 0; // how many interfaces it was taken over
    PercentileCurve curve;
};

class PercentileStore {
public:
    // Stores `result` under a new id and returns that id.
    int add(PercentileResult result);
    // Nothing for an id that is not (or no longer) stored.
    const PercentileResult* find(int id) const;
    bool contains(int id) const { return find(id) != nullptr; }
    // Unknown ids are ignored.
    void remove(const std::vector<int>& ids);
    void setShown(int id, bool shown);
    void clear() { results_.clear(); }

    const std::vector<PercentileResult>& all() const { return results_; }
    // The id the next add() gives.
    int nextId() const { return nextId_; }
    // Puts back results saved with their ids (ascending, each below `nextId`),
    // as a project keeps them. Throws Error otherwise, changing nothing.
    void restore(std::vector<PercentileResult> results, int nextId);
    bool empty() const { return results_.empty(); }

private:
    PercentileResult* findMutable(int id);

    std::vector<PercentileResult> results_; // ascending ids
    int nextId_ = 1;
};

// The name the P10P50P90 window proposes: "P" + level + " of " + count.
std::string DefaultPercentileName(double level, int interfaceCount);

} // namespace brimel
