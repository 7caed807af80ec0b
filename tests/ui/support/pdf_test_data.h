#pragma once
// Stored interfaces for the 2D PDF, reference and export tests, put straight
// into the core store so that no main window is needed.
#include <string>

#include "core/rock/interface_store.h"

namespace brimel::ui::test {

inline ReflAttr interfaceRecord(const std::string& name, ElasticPair means) {
    ReflAttr record;
    record.Name = name;
    record.setMeans(means);
    return record;
}

// Shale over a gas sand: the impedance drops, Rpp stays negative.
inline const ElasticPair kShaleOverGasSand{2438, 1006, 2.25, 2200, 1400, 2.05};
// The same impedances (so the same Rpp at 0 degrees) with a stiffer frame.
inline const ElasticPair kShaleOverStiffGasSand{2438, 1006, 2.25, 2255, 1800, 2.0};
// Shale over a brine sand of nearly the same impedance.
inline const ElasticPair kShaleOverBrineSand{2438, 1006, 2.25, 2500, 1300, 2.20};
// A fast lower layer: the critical angle (about 29 degrees) lies inside the angle grid.
inline const ElasticPair kSlowOverFast{2000, 1000, 2.2, 4100, 2300, 2.5};

} // namespace brimel::ui::test
