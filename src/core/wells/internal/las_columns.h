#pragma once
// The values of a LAS data section, column by column. A column is a number
// curve or a text column, decided by its first value that is not a null
// marker; missing values of every kind become the missing value -999.25.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/numbers.h"
#include "core/wells/internal/las_decimal.h"
#include "core/wells/internal/las_layout.h"
#include "core/wells/log_file.h"

namespace brimel {

using TVector = std::vector<double>;

class LasColumns {
public:
    LasColumns(const std::vector<std::string>& names, const std::string& fileName, FieldDelimiter delimiter,
               std::optional<double> declaredNull);

    // Room for `rows` values in every column, so that no value is moved as
    // the columns fill.
    void reserve(size_t rows);

    // Field `column` (0-based) of a row on line `lineNumber` (1-based).
    // Throws Error for a value a number curve cannot hold.
    void take(size_t column, std::string_view field, size_t lineNumber);

    // The same as take() for a field already read as the plain decimal
    // `decimal` with the decimal marks of this file: the usual field, kept
    // inline to spare a call and a second reading of its bytes.
    void takePlain(size_t column, const PlainDecimal& decimal, std::string_view field, size_t lineNumber) {
        Kind& kind = kinds_[column];
        if (kind == Kind::Text) return;
        if (decimal.mark != 0 && decimal.mark != decimalMark_) noteDecimalMark(decimal.mark, column, field, lineNumber);
        takeNumber(column, decimal.value, lineNumber);
    }

    // A field of `values` numbers run together ("7.020101130.188" holding
    // two): a missing value in each of the columns from `column` on.
    void takeRunTogether(size_t column, size_t values, std::string_view field, size_t lineNumber);

    size_t count() const { return values_.size(); }
    bool isText(size_t column) const { return kinds_[column] == Kind::Text; }
    TVector& values(size_t column) { return values_[column]; }
    // The line of the first missing sample of `column`; 0 when none.
    size_t firstMissingLine(size_t column) const { return firstMissingLine_[column]; }

    // Notes on the fields read as missing that no null marker wrote: empty
    // fields and numbers run together.
    void addNotes(std::vector<std::string>& notes) const;

private:
    enum class Kind { Unknown, Number, Text };

    // Fields of one kind read as missing: how many and the first of them.
    struct MissingFields {
        size_t count = 0;
        size_t firstLine = 0;
        std::string firstField;
        void add(std::string_view field, size_t lineNumber);
    };

    void takeMissing(size_t column, size_t lineNumber);
    // A number field: the missing value when it is a null marker.
    void takeNumber(size_t column, double value, size_t lineNumber) {
        kinds_[column] = Kind::Number;
        if ((declaredNull_ && value == *declaredNull_) || value == kNullValue)
            takeMissing(column, lineNumber);
        else
            values_[column].push_back(value);
    }

    // Converts with the decimal mark the file uses; throws when it changes.
    FieldNumber convert(size_t column, std::string_view field, size_t lineNumber, double& value);
    // Throws when `mark` is not the one the file wrote before.
    void noteDecimalMark(char mark, size_t column, std::string_view field, size_t lineNumber);
    std::string place(size_t column, size_t lineNumber) const;

    const std::vector<std::string>& names_;
    const std::string& fileName_;
    bool commaMayBeDecimal_;
    std::optional<double> declaredNull_;
    std::vector<Kind> kinds_;
    std::vector<TVector> values_;
    std::vector<size_t> firstMissingLine_;
    MissingFields emptyFields_;
    MissingFields runTogether_;
    size_t runTogetherValues_ = 0;
    char decimalMark_ = 0; // '.' or ',' once a field shows one
    size_t decimalMarkLine_ = 0;
};

// Data fields that stand for a missing sample: "NaN", "ERR", "-", runs of "*" ...
bool IsNullMarker(std::string_view field);

// Two or more numbers written without the blank between them, as a writer
// does when a value fills its column: "7.020101130.188", "-999.25-999.25".
bool IsRunTogether(std::string_view field);

// How many numbers such a field holds at most: one per decimal point, or one
// more than the signs inside it; 1 for any other field.
size_t NumbersRunTogether(std::string_view field);

} // namespace brimel
