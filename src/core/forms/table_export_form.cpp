/*
 * Reads the Settings window's four table export texts into TableSettings when a table is written.
 * Each field goes through ParseInteger. Any failure, or a column width outside kMinColumnWidth to
 * kMaxColumnWidth, throws a TableExportFieldError that carries the field and its label. Decimal
 * places and digit count get no range check.
 */
#include <string>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/forms/table_export_form.h"

namespace brimel {

std::string& TableExportTexts::operator[](TableExportField field) {
    // Reuses the const lookup and casts the constness off a member of this non-const object.
    return const_cast<std::string&>(static_cast<const TableExportTexts&>(*this)[field]);
}

const std::string& TableExportTexts::operator[](TableExportField field) const {
    switch (field) {
    case TableExportField::NameColumnWidth: return nameColumnWidth;
    case TableExportField::DataColumnWidth: return dataColumnWidth;
    case TableExportField::DecimalPlaces: return decimalPlaces;
    // Falls to the return after the switch, so any value not listed also gives digitCount.
    case TableExportField::DigitCount: break;
    }
    return digitCount;
}

bool TableExportTexts::operator==(const TableExportTexts& other) const {
    return nameColumnWidth == other.nameColumnWidth && dataColumnWidth == other.dataColumnWidth &&
           decimalPlaces == other.decimalPlaces && digitCount == other.digitCount;
}

const char* TableExportLabel(TableExportField field) {
    switch (field) {
    case TableExportField::NameColumnWidth: return "Name Column Width";
    case TableExportField::DataColumnWidth: return "Data Column Width";
    case TableExportField::DecimalPlaces: return "Decimal places";
    case TableExportField::DigitCount: break;
    }
    return "Full number of digits";
}

namespace {

[[noreturn]] void Fail(const std::string& what, TableExportField field) {
    // Appends the field's label, e.g. "... (Settings, "Data Column Width")", and carries the field
    // in the error.
    throw TableExportFieldError(what + " (Settings, \"" + TableExportLabel(field) + "\")", field);
}

int SettingValue(const TableExportTexts& texts, TableExportField field) {
    try {
        return ParseInteger(texts[field]);
    } catch (const Error& failure) {
        // Fail never returns, so the catch needs no return of its own.
        Fail(failure.what(), field);
    }
}

int ColumnWidth(const TableExportTexts& texts, TableExportField field) {
    const int width = SettingValue(texts, field);
    // E.g. "0" fails with "0 is not a column width from 1 to 1000 characters".
    if (width < kMinColumnWidth || width > kMaxColumnWidth)
        Fail(std::to_string(width) + " is not a column width from " + std::to_string(kMinColumnWidth) + " to " +
                 std::to_string(kMaxColumnWidth) + " characters",
             field);
    return width;
}

} // namespace

TableSettings ParseTableSettings(const TableExportTexts& texts) {
    TableSettings settings;
    // Fields are read in window order, so the first bad field is the one reported.
    settings.nameColumnWidth = ColumnWidth(texts, TableExportField::NameColumnWidth);
    settings.dataColumnWidth = ColumnWidth(texts, TableExportField::DataColumnWidth);
    settings.decimalPlaces = SettingValue(texts, TableExportField::DecimalPlaces);
    settings.digitCount = SettingValue(texts, TableExportField::DigitCount);
    return settings;
}

} // namespace brimel
