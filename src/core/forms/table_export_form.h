#pragma once
// The interface table's export settings as the Settings window holds them:
// four fields kept as typed, read as whole numbers only when a table is
// written.
#include <string>

#include "core/base/error.h"

namespace brimel {

struct TableSettings {
    int nameColumnWidth = 30;
    int dataColumnWidth = 20;
    int decimalPlaces = 4; // read but unused by the table
    int digitCount = 8;
};

// The four export fields of the Settings window as the user typed them. They
// are read as integers only when a table is exported, so a half-typed value
// is no error until then.
enum class TableExportField { NameColumnWidth, DataColumnWidth, DecimalPlaces, DigitCount };
constexpr int kTableExportFieldCount = 4;

struct TableExportTexts {
    std::string nameColumnWidth = "30";
    std::string dataColumnWidth = "20";
    std::string decimalPlaces = "4";
    std::string digitCount = "8";

    std::string& operator[](TableExportField field);
    const std::string& operator[](TableExportField field) const;
    bool operator==(const TableExportTexts& other) const;
};

// The field's label in the Settings window ("Name Column Width").
const char* TableExportLabel(TableExportField field);

// A table export field that is no whole number or out of its range.
class TableExportFieldError : public Error {
public:
    TableExportFieldError(const std::string& message, TableExportField field) : Error(message), field_(field) {}
    TableExportField field() const { return field_; }

private:
    TableExportField field_;
};

// Column widths a table can be written with: narrower misaligns it (a negative
// width is no width), wider only pads it with megabytes of blanks.
constexpr int kMinColumnWidth = 1;
constexpr int kMaxColumnWidth = 1000;

// Throws TableExportFieldError naming the text and the field it came from.
TableSettings ParseTableSettings(const TableExportTexts& texts);

} // namespace brimel
