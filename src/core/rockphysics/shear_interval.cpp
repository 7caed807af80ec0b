/*
 * Validates inputs shared by the shear and impedance code, throwing Error with a message that
 * quotes the offending numbers.
 */
#include "core/rockphysics/shear_interval.h"

#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

void CheckInterval(const DepthInterval& interval) {
    // Negated so that a NaN top or base fails the comparison and is refused as well.
    if (!(interval.top <= interval.base))
        throw Error("The interval top " + FormatGeneral(interval.top, 8) + " is below its base " +
                    FormatGeneral(interval.base, 8));
}

void CheckCurveLength(const char* curve, std::size_t length, std::size_t depths) {
    if (length != depths)
        throw Error(std::string("The ") + curve + " curve has " + std::to_string(length) + " samples for " +
                    std::to_string(depths) + " depths");
}

} // namespace brimel
