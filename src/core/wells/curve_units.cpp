#include "core/wells/curve_units.h"

#include <algorithm>
#include <cctype>

#include "core/wells/velocity.h"

namespace brimel {

namespace {

std::string Trimmed(const std::string& text) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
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

std::optional<std::string> Lookup(const std::string& lasText, std::initializer_list<Spelling> table) {
    const std::string key = Upper(Trimmed(lasText));
    for (const Spelling& spelling : table)
        if (key == spelling.text) return std::string(spelling.name);
    return std::nullopt;
}

std::string WithUnit(const std::string& title, const std::string& unit) {
    return unit.empty() ? title : title + " (" + unit + ")";
}

} // namespace

std::optional<int> RecognisedVelocityUnit(const std::string& lasText) {
    const auto name = Lookup(lasText, {{"US/F", "us/ft"},
                                       {"US/FT", "us/ft"},
                                       {"USEC/FT", "us/ft"},
                                       {"US/M", "us/m"},
                                       {"M/S", "m/s"},
                                       {"FT/S", "ft/s"},
                                       {"KM/S", "km/s"}});
    if (!name) return std::nullopt;
    const auto& names = FromUnitNames();
    return static_cast<int>(std::find(names.begin(), names.end(), *name) - names.begin());
}

CurveUnit UnitFromFile(const std::string& lasText) {
    CurveUnit unit;
    unit.fileText = Trimmed(lasText);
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
    if (Lookup(lasText, {{".1IN", "0.1 in"}})) return "0.1 in";
    return Trimmed(lasText);
}

std::string PlainUnitName(const std::string& lasText) {
    if (const auto name =
            Lookup(lasText, {{"G/C3", "g/cm3"}, {"G/CC", "g/cm3"}, {"G/CM3", "g/cm3"}, {"KG/M3", "kg/m3"}}))
        return *name;
    if (const auto velocity = RecognisedVelocityUnit(lasText)) return FromUnitNames()[*velocity];
    return Trimmed(lasText);
}

std::string CurveMnemonic(const std::string& name) {
    std::string trimmed = Trimmed(name); // not const: returned by move
    const std::size_t dot = trimmed.find('.');
    if (dot == std::string::npos) return trimmed;
    return Trimmed(trimmed.substr(0, dot));
}

std::string UnitLabel(const CurveUnit& unit) {
    if (!unit.convertedFrom.empty()) return unit.current + ", from " + unit.convertedFrom;
    if (!unit.current.empty()) return unit.current;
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
    if (unitEnd == std::string::npos) unitEnd = name.find(':', dot + 1);
    const std::size_t colon = unitEnd == std::string::npos ? unitEnd : name.find(':', unitEnd);
    if (colon == std::string::npos) return {};
    std::string text = name.substr(colon + 1);
    text = text.substr(0, text.find('|'));
    const std::size_t brace = text.find('{');
    if (brace != std::string::npos && text.find('}', brace) != std::string::npos) text.erase(brace);
    return Trimmed(text);
}

std::string CurveListEntry(const std::string& name, const CurveUnit& unit) {
    if (!unit.convertedFrom.empty()) return CurveTitle(name, unit);
    std::string unitText = unit.current;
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
    return WithUnit("Depth", DepthUnitName(depthUnitText));
}

} // namespace brimel
