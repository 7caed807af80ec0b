/*
 * Converts depths between metres and feet, and maps units to and from their project keys.
 */
#include "core/base/length_unit.h"

namespace brimel {

double ConvertDepth(double depth, LengthUnit from, LengthUnit to) {
    if (from == to || from == LengthUnit::Unknown || to == LengthUnit::Unknown) return depth;
    // Only the two known units remain here, so one of them is metres: 30.48 m gives 100 ft.
    return from == LengthUnit::Metre ? depth / kMetresPerFoot : depth * kMetresPerFoot;
}

const char* LengthUnitKey(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Metre: return "m";
    case LengthUnit::Foot: return "ft";
    case LengthUnit::Unknown: break;
    }
    return "";
}

std::optional<LengthUnit> LengthUnitOfKey(const std::string& key) {
    // Unknown is in the list, so its own key reads back as Unknown.
    for (LengthUnit unit : {LengthUnit::Unknown, LengthUnit::Metre, LengthUnit::Foot})
        if (key == LengthUnitKey(unit)) return unit;
    return std::nullopt;
}

} // namespace brimel
