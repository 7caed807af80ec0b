#include "core/wells/internal/las_columns.h"

#include "core/wells/internal/las_decimal.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/text/log_text.h"
#include "core/wells/log_file.h"

namespace brimel {

bool IsNullMarker(std::string_view field) {
    static const char* const kMarkers[] = {"NaN", "nan", "-nan", "(null)",  "-",     "--",
                                           "ERR", "INF", "-INF", "-1.#IND", "1.#INF"};
    for (const char* marker : kMarkers)
        if (field == marker) return true;
    return !field.empty() && field.find_first_not_of('*') == std::string_view::npos;
}

LasColumns::LasColumns(const std::vector<std::string>& names, const std::string& fileName, FieldDelimiter delimiter,
                       std::optional<double> declaredNull)
    : names_(names),
      fileName_(fileName),
      commaMayBeDecimal_(delimiter != FieldDelimiter::Comma),
      declaredNull_(declaredNull),
      kinds_(names.size(), Kind::Unknown),
      values_(names.size()) {}

void LasColumns::reserve(size_t rows) {
    for (size_t k = 0; k < values_.size(); ++k)
        if (kinds_[k] != Kind::Text) values_[k].reserve(rows);
}

std::string LasColumns::place(size_t column, size_t lineNumber) const {
    return FieldPlace(fileName_, lineNumber, column + 1, names_[column]);
}

void LasColumns::noteDecimalMark(char mark, size_t column, std::string_view field, size_t lineNumber) {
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
        if (plain.mark) noteDecimalMark(plain.mark, column, field, lineNumber);
        return FieldNumber::Valid;
    }
    const char* first = field.data();
    const char* last = first + field.size();
    const bool hasComma = commaMayBeDecimal_ && std::memchr(first, ',', field.size()) != nullptr;
    const bool hasPoint = std::memchr(first, '.', field.size()) != nullptr;
    const char mark = hasComma && !hasPoint ? ',' : '.';
    const FieldNumber result = ReadFloatField(first, last, mark, value);
    if (result == FieldNumber::NotANumber || hasComma == hasPoint) return result;
    noteDecimalMark(mark, column, field, lineNumber);
    return result;
}

void LasColumns::take(size_t column, std::string_view field, size_t lineNumber) {
    Kind& kind = kinds_[column];
    if (kind == Kind::Text) return;
    double value = 0;
    const FieldNumber result = convert(column, field, lineNumber, value);
    if (result == FieldNumber::Valid) {
        if (declaredNull_ && value == *declaredNull_) value = kNullValue;
        kind = Kind::Number;
        values_[column].push_back(value);
        return;
    }
    if (IsNullMarker(field)) {
        values_[column].push_back(kNullValue);
        return;
    }
    if (result == FieldNumber::OutOfRange)
        throw Error(OutOfRangeFieldMessage(fileName_, lineNumber, column + 1, names_[column], field));
    if (kind == Kind::Unknown && !field.empty()) {
        // Times, dates and zone names: a text column, left out of the curves.
        kind = Kind::Text;
        TVector().swap(values_[column]);
        return;
    }
    throw Error(InvalidFieldMessage(fileName_, static_cast<int>(lineNumber), static_cast<int>(column + 1),
                                    names_[column], field));
}

} // namespace brimel
