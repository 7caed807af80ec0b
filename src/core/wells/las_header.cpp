/*
 * Splits a LAS header line into mnemonic, unit, value and description views, copies them into
 * owned items, measures fields against kMaxHeaderText and finds items by mnemonic in any case.
 * SplitLasHeaderFields does all the splitting, and SplitLasHeaderLine only copies its views. A
 * refusal check can run on the views before any copy, or on an item after conversion.
 */
#include "core/wells/las_header.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace brimel {

namespace {

// Trims only spaces and tabs; text of nothing but blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Compares byte by byte through toupper, so it ignores ASCII case; words of different lengths
// never match.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<LasHeaderFields> SplitLasHeaderFields(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    // Blank lines, comment lines ("#") and section titles ("~") give nothing, even when they hold
    // a period.
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == '~') return std::nullopt;
    const size_t dot = line.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(dot + 1);
    // The last colon starts the description, so "TIME.  13:45:00 : start" keeps "13:45:00" as the
    // value. Without a colon, colon is npos, head is all of rest and the description stays empty.
    const size_t colon = rest.rfind(':');
    const std::string_view head = rest.substr(0, colon);
    // "GR.GAPI:GAMMA RAY": no blank between the unit and the colon.
    const size_t unitEnd = std::min(head.size(), head.find_first_of(" \t"));
    LasHeaderFields fields;
    fields.mnemonic = Trimmed(line.substr(0, dot));
    // The unit begins right after the period and is not trimmed, so "DEPT. M 10 :" has an empty
    // unit and the value "M 10".
    fields.unit = head.substr(0, unitEnd);
    fields.value = Trimmed(head.substr(unitEnd));
    if (colon != std::string_view::npos) fields.description = Trimmed(rest.substr(colon + 1));
    return fields;
}

std::optional<LasHeaderItem> SplitLasHeaderLine(std::string_view line) {
    const std::optional<LasHeaderFields> f = SplitLasHeaderFields(line);
    if (!f) return std::nullopt;
    return LasHeaderItem{std::string(f->mnemonic), std::string(f->unit), std::string(f->value),
                         std::string(f->description)};
}

const LasHeaderItem* FindHeaderItem(const std::vector<LasHeaderItem>& items, const std::string& mnemonic) {
    for (const LasHeaderItem& item : items)
        if (SameWord(item.mnemonic, mnemonic)) return &item;
    return nullptr;
}

std::string HeaderFieldsRefusal(const LasHeaderFields& fields) {
    const std::pair<const char*, std::string_view> named[] = {{"mnemonic", fields.mnemonic},
                                                              {"unit", fields.unit},
                                                              {"value", fields.value},
                                                              {"description", fields.description}};
    // Fields are checked in the order mnemonic, unit, value, description, and only the first
    // over-long one is named.
    for (const auto& [name, text] : named)
        if (text.size() > kMaxHeaderText)
            return std::string("its ") + name + " holds " + std::to_string(text.size()) + " bytes, more than the " +
                   std::to_string(kMaxHeaderText) + " kept";
    return {};
}

std::string HeaderItemRefusal(const LasHeaderItem& item) {
    return HeaderFieldsRefusal({item.mnemonic, item.unit, item.value, item.description});
}

// The names are matched case-blind through SameWord, so "strt" counts as well.
bool IsDepthOrNullItem(std::string_view mnemonic) {
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"})
        if (SameWord(mnemonic, name)) return true;
    return false;
}

} // namespace brimel
