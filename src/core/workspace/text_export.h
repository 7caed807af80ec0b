#pragma once
// The two text exports, built whole in memory (CR LF line ends), and the
// atomic write that puts them on disk.
#include <string>
#include <vector>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/rock/interface_store.h"
#include "core/stochastic/pdf2d.h"

namespace brimel {

// Both texts are Windows-1252 bytes; their UTF-8 input (names, the date) is
// encoded, and a character the code page lacks is an error naming it.

// The 2D PDF in the layout RokDoc reads. `dateTime` is the "date,time" text.
std::string BuildPdfText(const PdfGrid2D& grid, const std::string& dateTime, char decimalSeparator);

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

// The interface table: a header, then one line per listed interface (record
// indices in display order). Throws Error naming the interface whose Rpp or
// intercept/gradient fails; nothing is returned then.
std::string BuildInterfaceTable(const InterfaceStore& store, const std::vector<int>& listedRecords,
                                const TableSettings& settings, char decimalSeparator);

} // namespace brimel
