#pragma once
// The ~Well and ~Parameter items of a LAS file, kept as the file wrote them so
// that an exported well still says whose it is, where and when it was logged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimel {

// "MNEM.UNIT  value : description", each field trimmed of its blanks.
struct LasHeaderItem {
    std::string mnemonic;
    std::string unit;
    std::string value;
    std::string description;
    bool operator==(const LasHeaderItem& o) const {
        return mnemonic == o.mnemonic && unit == o.unit && value == o.value && description == o.description;
    }
};

struct LasHeader {
    std::vector<LasHeaderItem> well;       // ~Well, in file order (STRT, STOP, STEP and NULL among them)
    std::vector<LasHeaderItem> parameters; // ~Parameter, in file order
    bool empty() const { return well.empty() && parameters.empty(); }
    bool operator==(const LasHeader& o) const { return well == o.well && parameters == o.parameters; }
};

// What a well keeps of a header. Real files hold a few dozen items per
// section, a few hundred in the largest parameter lists; a field runs to a
// line of text. More items are left out with a note, and so is an item with a
// longer field, so that a hostile file cannot make a well or a project grow.
constexpr std::size_t kMaxHeaderItems = 500; // per section
constexpr std::size_t kMaxHeaderText = 256;  // bytes of each field

// Splits a header line: the mnemonic ends at the first period, the unit at the
// first blank after it, the description after the last colon (LAS 2.0), so a
// value may hold colons ("13:45:00"). Nothing for a comment, a blank line or
// a line without a period.
std::optional<LasHeaderItem> SplitLasHeaderLine(std::string_view line);

// The same fields as views into `line`, to be measured before they are copied.
struct LasHeaderFields {
    std::string_view mnemonic, unit, value, description;
};
std::optional<LasHeaderFields> SplitLasHeaderFields(std::string_view line);

// Why an item of these fields cannot be kept (a field longer than
// kMaxHeaderText bytes), "" when it can.
std::string HeaderFieldsRefusal(const LasHeaderFields& fields);

// The first item of `items` named `mnemonic` (any case), or nullptr.
const LasHeaderItem* FindHeaderItem(const std::vector<LasHeaderItem>& items, const std::string& mnemonic);

// HeaderFieldsRefusal of an item's fields.
std::string HeaderItemRefusal(const LasHeaderItem& item);

// Whether `mnemonic` is STRT, STOP, STEP or NULL (any case), the items that
// describe the data rather than the well.
bool IsDepthOrNullItem(std::string_view mnemonic);

} // namespace brimel
