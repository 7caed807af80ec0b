#pragma once
// What unit each loaded curve is in now, and the titles that show it. A LAS
// file names units in its own spelling ("US/F", "M"); the program speaks the
// Unit Converter's names ("us/ft", "m/s") once it recognises one.
#include <optional>
#include <string>
#include <vector>

#include "core/base/length_unit.h"

namespace brimel {

// The unit of one loaded curve. `current` is empty while the unit is unknown;
// `convertedFrom` is empty until the program converts the curve.
struct CurveUnit {
    std::string fileText;      // as the file gives it, "" when none
    std::string current;       // e.g. "m/s", "us/ft"; "" when unknown
    std::string convertedFrom; // the unit before the first conversion
};

// The Unit Converter's "From" index of a LAS unit text (US/F, US/FT, USEC/FT,
// US/M, M/S, FT/S, KM/S, any case); nothing when not recognised.
std::optional<int> RecognisedVelocityUnit(const std::string& lasText);

// Why the curve `index` (named `curveName`), chosen as a velocity by
// `option` ("--vp"), cannot be used as one of the units `accepted` ("m/s"):
// it has no unit, a unit Brimel does not know, or a known one not accepted.
// The message names the option that states or converts its unit ("--vp-unit").
// "" when the curve is in an accepted unit.
std::string VelocityUnitRefusal(const std::string& curveName, int index, const CurveUnit& unit,
                                const std::vector<std::string>& accepted, const std::string& option);

// The unit of a freshly loaded curve: a recognised velocity unit takes the
// converter's name, anything else stays unknown.
CurveUnit UnitFromFile(const std::string& lasText);

// Metres or feet from a depth unit text as files spell it (M, METRES, FT, F,
// FEET, any case, spaces around); unknown for anything else.
LengthUnit RecognisedDepthUnit(const std::string& lasText);

// A depth unit text in plain words: M -> "m", FT/F/FEET -> "ft", .1IN -> "0.1 in";
// other texts as given (trimmed).
std::string DepthUnitName(const std::string& lasText);

// A unit text for titles: density spellings become "g/cm3" or "kg/m3", the
// rest stays as given (trimmed).
std::string PlainUnitName(const std::string& lasText);

// Whether `text` (a converter name or a LAS unit) is a slowness: us/ft, us/m.
bool IsSlownessUnit(const std::string& text);

// The unit text a LAS export writes for a curve: the file's spelling while
// the values are as read ("M/S", "g/cm3"), the converter's name after a
// conversion or when the file gave none.
std::string WrittenUnitText(const CurveUnit& unit);

// The unit text of a curve derived from `source` whose values are in `unit`
// ("m/s", "g/cc"): the source's written spelling when it names that unit
// ("M/S", "GM/CC", "g/cm3"), so that a file spells one unit one way;
// `unit` itself otherwise.
std::string DerivedUnitText(const CurveUnit& source, const std::string& unit);

// The short name of a curve: the LAS mnemonic before the '.', or the whole
// name trimmed for other formats.
std::string CurveMnemonic(const std::string& name);

// The unit shown beside a curve's name: "m/s, from us/ft" after a conversion,
// the known unit, the file's text, or "" when there is none.
std::string UnitLabel(const CurveUnit& unit);

// "DT (m/s, from us/ft)", "RHOB (g/cm3)", or the bare mnemonic without a unit.
std::string CurveTitle(const std::string& name, const CurveUnit& unit);

// The free text of a LAS curve line: what follows the colon after the unit,
// without LAS 3.0's format in braces and associations after '|'. The API
// codes between unit and colon are left out; "" for names without a unit dot.
std::string CurveDescription(const std::string& name);

// A curve in the curve lists: "RHOB (g/cc) Bulk density" (mnemonic, the
// file's unit in plain spelling, description). A converted curve shows its
// title alone, "DT (m/s, from us/ft)": the file's description ("sonic
// slowness") no longer describes its values.
std::string CurveListEntry(const std::string& name, const CurveUnit& unit);

// "Depth (m)", or "Depth" when the unit is unknown.
std::string DepthAxisTitle(const std::string& depthUnitText);

} // namespace brimel
