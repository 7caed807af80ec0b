#pragma once
// The unit of a well's depths, as far as the program can convert them: metres
// or feet, or unknown (a unit it does not recognise, or none given).
#include <optional>
#include <string>

namespace brimel {

enum class LengthUnit { Unknown, Metre, Foot };

// The international foot.
inline constexpr double kMetresPerFoot = 0.3048;

// `depth` given in `from`, expressed in `to`. Depths whose unit, or the unit
// asked for, is unknown stay as they are: nothing says how to convert them.
double ConvertDepth(double depth, LengthUnit from, LengthUnit to);

// "m", "ft", or "" for unknown: how a project file names the unit.
const char* LengthUnitKey(LengthUnit unit);
// The unit a project key names; nothing for any other text.
std::optional<LengthUnit> LengthUnitOfKey(const std::string& key);

} // namespace brimel
