/*
 * Fills the columns of a LAS data section one field at a time. take() converts each field through
 * convert(), which tries the exact plain-decimal reader first and the general float reader after
 * it, and holds the file to the first decimal mark it shows. Null values and null markers become
 * kNullValue through takeMissing, which also keeps each column's first missing line. A column
 * becomes Number at its first converted field, a null value included. It becomes Text at its first
 * other field that is neither a null marker nor empty, and from then on its fields are dropped.
 * Empty and run-together fields are only counted here, for addNotes.
 */
#include "core/wells/internal/las_columns.h"

#include "core/wells/internal/las_decimal.h"

#include <algorithm>
#include <cstring>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/text/log_text.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

// What the Windows C library prints for infinities and not-a-numbers:
// "1.#INF", "-1.#IND", "1.#QNAN", "-1.#SNAN", with any zeros a format's
// precision adds ("-1.#IND0000", "1.#INF00").
bool IsWindowsNotANumber(std::string_view field) {
    // The sign is dropped first so that "-1.#IND" and "+1.#INF" take the same path as "1.#INF".
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
    if (field.substr(0, 3) != "1.#") return false;
    field.remove_prefix(3);
    for (std::string_view word : {"INF", "IND", "QNAN", "SNAN"}) {
        if (field.substr(0, word.size()) != word) continue;
        // Only zeros may follow the word: "1.#INF00" matches, "1.#INFX" does not.
        return field.find_first_not_of('0', word.size()) == std::string_view::npos;
    }
    return false;
}

} // namespace

bool IsNullMarker(std::string_view field) {
    static const char* const kMarkers[] = {"NaN", "nan", "-nan", "(null)", "-", "--", "ERR", "INF", "-INF"};
    for (const char* marker : kMarkers)
        if (field == marker) return true;
    if (IsWindowsNotANumber(field)) return true;
    // Any run of asterisks, whatever its length; the empty field is excluded because
    // find_first_not_of on it also returns npos.
    return !field.empty() && field.find_first_not_of('*') == std::string_view::npos;
}

size_t NumbersRunTogether(std::string_view field) {
    if (!IsRunTogether(field)) return 1;
    // "-999.25-999.25" has 2 points and 1 inner sign, giving max(2, 2) = 2; "1-2-3" has no point
    // and 2 inner signs, giving 3.
    const size_t points = static_cast<size_t>(std::count(field.begin(), field.end(), '.'));
    size_t signs = 0; // a sign after the first character begins another number
    for (size_t i = 1; i < field.size(); ++i)
        if (field[i] == '-' || field[i] == '+') ++signs;
    return std::max(points, signs + 1);
}

bool IsRunTogether(std::string_view field) {
    if (field.find_first_not_of("0123456789.+-") != std::string_view::npos) return false;
    if (field.find_first_of("0123456789") == std::string_view::npos) return false;
    // Searching from index 1 skips a number's own leading sign.
    const bool signInside = field.find_first_of("+-", 1) != std::string_view::npos;
    const size_t point = field.find('.');
    const bool secondPoint = point != std::string_view::npos && field.find('.', point + 1) != std::string_view::npos;
    return signInside || secondPoint;
}

void LasColumns::MissingFields::add(std::string_view field, size_t lineNumber) {
    // The post-increment makes only the first field set firstLine and firstField.
    if (count++ == 0) {
        firstLine = lineNumber;
        firstField = QuotableText(field);
    }
}

void LasColumns::addNotes(std::vector<std::string>& notes) const {
    if (emptyFields_.count)
        notes.push_back("Empty fields read as missing: " + std::to_string(emptyFields_.count) + ", the first on line " +
                        std::to_string(emptyFields_.firstLine));
    if (runTogether_.count)
        notes.push_back("Numbers run together read as missing: " + std::to_string(runTogether_.count) +
                        (runTogether_.count == 1 ? " field" : " fields") + " holding " +
                        std::to_string(runTogetherValues_) + " values, the first \"" + runTogether_.firstField +
                        "\" on line " + std::to_string(runTogether_.firstLine));
}

void LasColumns::takeRunTogether(size_t column, size_t values, std::string_view field, size_t lineNumber) {
    runTogether_.add(field, lineNumber);
    runTogetherValues_ += values;
    // Marks `values` consecutive columns from `column` on as missing. A text column among them is
    // skipped, but it still counts toward the run.
    for (size_t k = column; k < column + values; ++k) {
        if (kinds_[k] == Kind::Text) continue;
        kinds_[k] = Kind::Number;
        takeMissing(k, lineNumber);
    }
}

LasColumns::LasColumns(const std::vector<std::string>& names, const std::string& fileName, FieldDelimiter delimiter,
                       std::optional<double> declaredNull)
    : names_(names),
      fileName_(fileName),
      commaMayBeDecimal_(delimiter != FieldDelimiter::Comma),
      declaredNull_(declaredNull),
      kinds_(names.size(), Kind::Unknown),
      values_(names.size()),
      firstMissingLine_(names.size(), 0) {}

void LasColumns::reserve(size_t rows) {
    // Text columns are skipped because their values are discarded.
    for (size_t k = 0; k < values_.size(); ++k)
        if (kinds_[k] != Kind::Text) values_[k].reserve(rows);
}

std::string LasColumns::place(size_t column, size_t lineNumber) const {
    return FieldPlace(fileName_, lineNumber, column + 1, names_[column]);
}

void LasColumns::noteDecimalMark(char mark, size_t column, std::string_view field, size_t lineNumber) {
    // The first mark seen is fixed together with its line; a later, different mark throws an error
    // that names both lines.
    if (decimalMark_ == 0) {
        decimalMark_ = mark;
        decimalMarkLine_ = lineNumber;
    } else if (decimalMark_ != mark) {
        const char* used = mark == ',' ? "a comma" : "a point";
        const char* before = decimalMark_ == ',' ? "a comma" : "a point";
        throw Error(place(column, lineNumber) + ": \"" + QuotableText(field) + "\" writes the decimal mark as " + used +
                    ", but line " + std::to_string(decimalMarkLine_) + " writes it as " + before +
                    "; Brimel reads a file only when one decimal mark runs through it");
    }
}

FieldNumber LasColumns::convert(size_t column, std::string_view field, size_t lineNumber, double& value) {
    PlainDecimal plain;
    if (ReadPlainDecimal(field, commaMayBeDecimal_, plain)) {
        value = plain.value;
        // Comparing with decimalMark_ first keeps the usual field, whose mark is already known,
        // from making the call.
        if (plain.mark != 0 && plain.mark != decimalMark_) noteDecimalMark(plain.mark, column, field, lineNumber);
        return FieldNumber::Valid;
    }
    const char* first = field.data();
    const char* last = first + field.size();
    // find, not memchr: an empty field may have no data pointer at all.
    const bool hasComma = commaMayBeDecimal_ && field.find(',') != std::string_view::npos;
    const bool hasPoint = field.find('.') != std::string_view::npos;
    // "1,5" gives ','; "1.5" and "1,000.5" give '.'.
    const char mark = hasComma && !hasPoint ? ',' : '.';
    const FieldNumber result = ReadFloatField(first, last, mark, value);
    // When a field has both marks or neither, it fixes no mark. "1,000.5" passes unnoted, while
    // "1.5E3" notes '.'.
    if (result == FieldNumber::NotANumber || hasComma == hasPoint) return result;
    noteDecimalMark(mark, column, field, lineNumber);
    return result;
}

void LasColumns::takeMissing(size_t column, size_t lineNumber) {
    // 0 stands for none, since line numbers start at 1.
    if (firstMissingLine_[column] == 0) firstMissingLine_[column] = lineNumber;
    values_[column].push_back(kNullValue);
}

void LasColumns::take(size_t column, std::string_view field, size_t lineNumber) {
    Kind& kind = kinds_[column];
    if (kind == Kind::Text) return;
    double value = 0;
    const FieldNumber result = convert(column, field, lineNumber, value);
    if (result == FieldNumber::Valid) {
        // takeNumber also turns the declared null and -999.25 into missing samples.
        takeNumber(column, value, lineNumber);
        return;
    }
    if (IsNullMarker(field)) {
        takeMissing(column, lineNumber);
        return;
    }
    // A delimited row may leave a field empty, or end in a delimiter.
    if (field.empty()) {
        emptyFields_.add(field, lineNumber);
        takeMissing(column, lineNumber);
        return;
    }
    // Only in a number curve: "2020-01-01" begins a date column.
    if (kind == Kind::Number && result == FieldNumber::NotANumber && IsRunTogether(field)) {
        takeRunTogether(column, 1, field, lineNumber);
        return;
    }
    if (result == FieldNumber::OutOfRange)
        throw Error(OutOfRangeFieldMessage(fileName_, lineNumber, column + 1, names_[column], field));
    // Without its depth no other column has a place: the first is never text.
    if (column == 0 && kind == Kind::Unknown)
        throw Error(InvalidFieldMessage(fileName_, static_cast<int>(lineNumber), 1, names_[0], field) +
                    ": the first column is the depth, which is never read as text");
    if (kind == Kind::Unknown && !field.empty()) {
        // Times, dates and zone names: a text column, left out of the curves.
        kind = Kind::Text;
        // Swapping with an empty vector releases the room reserve() set aside.
        TVector().swap(values_[column]);
        return;
    }
    // A column already of Number kind that meets a field it cannot read refuses the file.
    throw Error(InvalidFieldMessage(fileName_, static_cast<int>(lineNumber), static_cast<int>(column + 1),
                                    names_[column], field));
}

} // namespace brimel
