/*
 * Turns the unit texts of well files into the names the program uses. Velocity texts are
 * normalised by VelocityUnitKey, split at their one slash by VelocityUnitName, and mapped to a
 * position in FromUnitNames by RecognisedVelocityUnit; UnitFromFile, PlainUnitName, IsSlownessUnit
 * and SameUnit all build on that. Depth and density texts are matched whole, trimmed and
 * upper-cased, through Lookup. Titles and list entries are put together from CurveMnemonic,
 * UnitLabel and CurveDescription.
 */
#include "core/wells/curve_units.h"

#include <algorithm>
#include <cctype>

#include "core/wells/velocity.h"

namespace brimel {

namespace {

std::string Trimmed(const std::string& text) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
    // base() of the reverse match is one past the last non-blank character. For an all-blank text
    // both ends meet, and the result is empty.
    const auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct Spelling {
    const char* text;
    const char* name;
};

// The whole trimmed, upper-cased text must equal an entry; the first equal entry wins.
std::optional<std::string> Lookup(const std::string& lasText, std::initializer_list<Spelling> table) {
    const std::string key = Upper(Trimmed(lasText));
    for (const Spelling& spelling : table)
        if (key == spelling.text) return std::string(spelling.name);
    return std::nullopt;
}

// The unit text in capitals without blanks, the micro sign (U+00B5), the
// Greek mu (U+03BC) and a lone Windows-1252 micro byte (0xB5) written "U".
std::string VelocityUnitKey(const std::string& text) {
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A UTF-8 micro sign or mu counts as one "U", and both of its bytes are consumed. Inner
        // blanks are dropped too, so "µs / ft" gives "US/FT".
        const bool twoByteMicro =
            i + 1 < text.size() && ((c == 0xC2 && static_cast<unsigned char>(text[i + 1]) == 0xB5) ||
                                    (c == 0xCE && static_cast<unsigned char>(text[i + 1]) == 0xBC));
        if (twoByteMicro) {
            key += 'U';
            ++i;
        } else if (c == 0xB5) {
            key += 'U';
        } else if (!std::isspace(c)) {
            key += static_cast<char>(std::toupper(c));
        }
    }
    return key;
}

bool OneOf(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text == word) return true;
    return false;
}

bool IsMicrosecond(const std::string& text) {
    for (const char* micro : {"U", "MICRO"}) {
        const std::string prefix(micro);
        if (text.compare(0, prefix.size(), prefix) != 0) continue;
        // Accepts "U", "US", "USEC", "MICROSECOND", "MICROSECONDS" and the like, but not "MS".
        if (OneOf(text.substr(prefix.size()), {"", "S", "SEC", "SECOND", "SECONDS"})) return true;
    }
    return false;
}

bool IsFoot(const std::string& text) {
    return OneOf(text, {"F", "FT", "FOOT", "FEET"});
}

bool IsMetre(const std::string& text) {
    return OneOf(text, {"M", "METER", "METRE", "METERS", "METRES"});
}

bool IsSecond(const std::string& text) {
    // Unlike the microsecond check, this one does not accept the plural "SECONDS".
    return OneOf(text, {"S", "SEC", "SECOND"});
}

// The converter's name of a slowness (microseconds per foot or metre) or a
// velocity (m/s, ft/s, km/s) however a file spells it; nothing for any
// other unit, milliseconds or seconds per length among them.
std::optional<std::string> VelocityUnitName(const std::string& lasText) {
    const std::string key = VelocityUnitKey(lasText);
    // Compact forms without a slash are matched first.
    if (OneOf(key, {"USPF"})) return "us/ft";
    if (OneOf(key, {"USPM"})) return "us/m";
    if (OneOf(key, {"MPS"})) return "m/s";
    if (OneOf(key, {"FPS"})) return "ft/s";
    const std::size_t slash = key.find('/');
    // Exactly one slash is needed, so "US/F/T" gives nothing.
    if (slash == std::string::npos || key.find('/', slash + 1) != std::string::npos) return std::nullopt;
    const std::string top = key.substr(0, slash), bottom = key.substr(slash + 1);
    // Example: "USEC/FT" splits into "USEC" and "FT". "USEC" is U followed by SEC, so the result
    // is us/ft. A microsecond top over anything but a length gives nothing.
    if (IsMicrosecond(top)) {
        if (IsFoot(bottom)) return "us/ft";
        if (IsMetre(bottom)) return "us/m";
        return std::nullopt;
    }
    // Otherwise the bottom must be seconds. "MS/FT" fails here, because "MS" is not a microsecond
    // and "FT" is not a second.
    if (!IsSecond(bottom)) return std::nullopt;
    if (IsMetre(top)) return "m/s";
    if (IsFoot(top)) return "ft/s";
    if (OneOf(top, {"KM", "KILOMETER", "KILOMETRE"})) return "km/s";
    return std::nullopt;
}

std::string WithUnit(const std::string& title, const std::string& unit) {
    return unit.empty() ? title : title + " (" + unit + ")";
}

} // namespace

std::optional<int> RecognisedVelocityUnit(const std::string& lasText) {
    const std::optional<std::string> name = VelocityUnitName(lasText);
    if (!name) return std::nullopt;
    const auto& names = FromUnitNames();
    // The index is the name's position in FromUnitNames.
    return static_cast<int>(std::find(names.begin(), names.end(), *name) - names.begin());
}

std::string VelocityUnitRefusal(const std::string& curveName, int index, const CurveUnit& unit,
                                const std::vector<std::string>& accepted, const std::string& option) {
    // A current unit among the accepted ones means there is no refusal.
    if (std::find(accepted.begin(), accepted.end(), unit.current) != accepted.end()) return {};
    std::string list;
    for (const std::string& name : accepted) list += (list.empty() ? "" : " or ") + name;
    const std::string unitOption = option + "-unit";
    // For a known but unaccepted unit, the message offers a conversion to the first accepted unit.
    // Example: option "--vp", index 3, current "us/ft" and accepted {"m/s"} give "--vp: curve 3 is
    // in us/ft, not m/s; convert it with --vp-unit us/ft:m/s". accepted must not be empty whenever
    // a message is built, because front() is read.
    if (!unit.current.empty())
        return option + ": curve " + std::to_string(index) + " is in " + unit.current + ", not " + list +
               "; convert it with " + unitOption + " " + unit.current + ":" + accepted.front();
    std::string from;
    for (const std::string& name : FromUnitNames()) from += (from.empty() ? "" : ", ") + name;
    const std::string curve = option + ": curve " + std::to_string(index) + " \"" + CurveMnemonic(curveName) + "\"";
    // An empty file text means the curve had no unit; any other text was not recognised.
    const std::string what = unit.fileText.empty()
                                 ? curve + " has no unit"
                                 : curve + " is in \"" + unit.fileText + "\", a unit Brimel does not know";
    return what + "; Brimel takes no velocity unit for granted: state it with " + unitOption +
           " FROM:" + accepted.front() + " (FROM one of " + from + ")";
}

CurveUnit UnitFromFile(const std::string& lasText) {
    CurveUnit unit;
    unit.fileText = Trimmed(lasText);
    // Only velocity units set current. A density or any other text leaves current empty and keeps
    // the file text for display.
    if (const auto index = RecognisedVelocityUnit(lasText)) unit.current = FromUnitNames()[*index];
    return unit;
}

LengthUnit RecognisedDepthUnit(const std::string& lasText) {
    const auto name = Lookup(lasText, {{"M", "m"},
                                       {"METER", "m"},
                                       {"METERS", "m"},
                                       {"METRE", "m"},
                                       {"METRES", "m"},
                                       {"FT", "ft"},
                                       {"F", "ft"},
                                       {"FEET", "ft"},
                                       {"FOOT", "ft"}});
    if (!name) return LengthUnit::Unknown;
    return *name == "m" ? LengthUnit::Metre : LengthUnit::Foot;
}

std::string DepthUnitName(const std::string& lasText) {
    switch (RecognisedDepthUnit(lasText)) {
    case LengthUnit::Metre: return "m";
    case LengthUnit::Foot: return "ft";
    case LengthUnit::Unknown: break;
    }
    // This is the only depth spelling beyond metres and feet that gets renamed; anything else
    // comes back trimmed as written.
    if (Lookup(lasText, {{".1IN", "0.1 in"}})) return "0.1 in";
    return Trimmed(lasText);
}

std::string PlainUnitName(const std::string& lasText) {
    // Density spellings are checked first, then recognised velocities take the converter's name:
    // "G/CC" gives "g/cm3" and " us/f " gives "us/ft".
    if (const auto name =
            Lookup(lasText, {{"G/C3", "g/cm3"}, {"G/CC", "g/cm3"}, {"G/CM3", "g/cm3"}, {"KG/M3", "kg/m3"}}))
        return *name;
    if (const auto velocity = RecognisedVelocityUnit(lasText)) return FromUnitNames()[*velocity];
    return Trimmed(lasText);
}

bool IsSlownessUnit(const std::string& text) {
    const std::optional<int> index = RecognisedVelocityUnit(text);
    // rfind with position 0 tests whether the converter name starts with "us/".
    return index && FromUnitNames()[*index].rfind("us/", 0) == 0;
}

std::string WrittenUnitText(const CurveUnit& unit) {
    const std::string file = Trimmed(unit.fileText);
    // The file's own spelling is written only while the curve is unconverted and the file gave
    // one. Otherwise current is written, which is empty for an unknown unit with no file text.
    return unit.convertedFrom.empty() && !file.empty() ? file : unit.current;
}

namespace {

// Density spellings of well files, one key per unit.
std::optional<std::string> DensityKey(const std::string& text) {
    // Several spellings share one key, so SameUnit takes "GM/CC" and "g/cc" as the same unit.
    return Lookup(text, {{"G/CC", "g/cc"},
                         {"G/C3", "g/cc"},
                         {"G/CM3", "g/cc"},
                         {"GM/CC", "g/cc"},
                         {"GR/CC", "g/cc"},
                         {"KG/M3", "kg/m3"},
                         {"K/M3", "kg/m3"}});
}

bool SameUnit(const std::string& a, const std::string& b) {
    const std::optional<int> velocityA = RecognisedVelocityUnit(a);
    // When a is a velocity, b must be the same velocity; "M/S" and "m/s" match.
    if (velocityA) return velocityA == RecognisedVelocityUnit(b);
    const std::optional<std::string> densityA = DensityKey(a);
    // Texts recognised as neither velocity nor density never match, even when spelled alike.
    return densityA && densityA == DensityKey(b);
}

} // namespace

std::string DerivedUnitText(const CurveUnit& source, const std::string& unit) {
    const std::string written = WrittenUnitText(source);
    // Example: a source read as "GM/CC" and never converted, with unit "g/cc", keeps "GM/CC". A
    // source converted to m/s, with unit "M/S", gives "m/s", its current name.
    return !written.empty() && SameUnit(written, unit) ? written : unit;
}

// The case is kept as written, unlike MnemonicKey: " dtco .US/F" gives "dtco".
std::string CurveMnemonic(const std::string& name) {
    std::string trimmed = Trimmed(name); // not const: returned by move
    const std::size_t dot = trimmed.find('.');
    if (dot == std::string::npos) return trimmed;
    return Trimmed(trimmed.substr(0, dot));
}

std::string UnitLabel(const CurveUnit& unit) {
    // After a conversion the label names both units, the current one first.
    if (!unit.convertedFrom.empty()) return unit.current + ", from " + unit.convertedFrom;
    if (!unit.current.empty()) return unit.current;
    // With nothing known and no conversion, the file text is shown in plain spelling, or "" when
    // the file gave none.
    return PlainUnitName(unit.fileText);
}

std::string CurveTitle(const std::string& name, const CurveUnit& unit) {
    return WithUnit(CurveMnemonic(name), UnitLabel(unit));
}

std::string CurveDescription(const std::string& name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return {};
    // The unit runs from the dot to the first blank; a unit may hold a colon
    // ("HH:MM"), so the description starts at the first colon after it.
    std::size_t unitEnd = name.find_first_of(" \t", dot + 1);
    // With no blank after the dot, the first colon after it both ends the unit and starts the
    // description: "DT.US/F:Sonic" gives "Sonic".
    if (unitEnd == std::string::npos) unitEnd = name.find(':', dot + 1);
    const std::size_t colon = unitEnd == std::string::npos ? unitEnd : name.find(':', unitEnd);
    if (colon == std::string::npos) return {};
    std::string text = name.substr(colon + 1);
    text = text.substr(0, text.find('|'));
    const std::size_t brace = text.find('{');
    // The text is cut at a '{' only when a '}' follows it. "Sonic {F} | X" loses "| X" first, then
    // the braces, and gives "Sonic".
    if (brace != std::string::npos && text.find('}', brace) != std::string::npos) text.erase(brace);
    return Trimmed(text);
}

std::string CurveListEntry(const std::string& name, const CurveUnit& unit) {
    if (!unit.convertedFrom.empty()) return CurveTitle(name, unit);
    std::string unitText = unit.current;
    // This table differs from PlainUnitName's: G/CC stays "g/cc", while G/C3 and G/CM3 become
    // "g/cm3". Example: "RHOB .G/CC : Bulk density" with file text "G/CC" and an unknown current
    // unit gives "RHOB (g/cc) Bulk density".
    if (unitText.empty())
        unitText = Lookup(unit.fileText, {{"G/CC", "g/cc"},
                                          {"G/C3", "g/cm3"},
                                          {"G/CM3", "g/cm3"},
                                          {"KG/M3", "kg/m3"},
                                          {"M", "m"},
                                          {"FT", "ft"},
                                          {"F", "ft"},
                                          {"S", "s"},
                                          {"MS", "ms"}})
                       .value_or(Trimmed(unit.fileText));
    const std::string description = CurveDescription(name);
    const std::string title = WithUnit(CurveMnemonic(name), unitText);
    return description.empty() ? title : title + " " + description;
}

std::string DepthAxisTitle(const std::string& depthUnitText) {
    // Example: "M" gives "Depth (m)" and ".1IN" gives "Depth (0.1 in)". DepthUnitName returns
    // unrecognised texts trimmed as written, so the bare "Depth" comes only from a blank text.
    return WithUnit("Depth", DepthUnitName(depthUnitText));
}

} // namespace brimel
