#pragma once
// Splits one LAS data line into fields by the file's delimiter. Tabs count
// as blanks around every field; with a blank delimiter they separate fields.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <string_view>

#include "core/text/log_text.h"
#include "core/wells/internal/las_decimal.h"
#include "core/wells/internal/las_layout.h"

namespace brimel {

class LasFieldSplitter {
public:
    LasFieldSplitter(std::string_view line, FieldDelimiter delimiter, bool quotedFields)
        : p_(line.data()), end_(line.data() + line.size()), delimiter_(delimiter), quoted_(quotedFields) {}

    // The next field without blanks around it (and without its quotes);
    // false when the line holds no more.
    bool next(std::string_view& field);

    // After next() returned false: whether the line ended right after a
    // comma or tab, which leaves its last field written empty.
    bool endsAfterDelimiter() const { return afterDelimiter_; }

private:
    bool isSeparator(char c) const;

    const char* p_;
    const char* end_;
    FieldDelimiter delimiter_;
    bool quoted_;
    bool afterDelimiter_ = false;
};

// The fields of a line whose delimiter is the blank (and whose fields are
// not quoted), as LasFieldSplitter splits them, each read as a plain decimal
// on the way when it is one: the usual field's bytes are read only once.
class BlankFieldReader {
public:
    explicit BlankFieldReader(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

    // The next field; `plain` says whether it is a plain decimal, then held
    // in `decimal`. False when the line holds no more.
    bool next(std::string_view& field, bool& plain, PlainDecimal& decimal) {
        while (p_ < end_ && IsBlankChar(*p_)) ++p_;
        if (p_ >= end_) return false;
        const char* const first = p_;
        p_ = ScanPlainDecimal(first, end_, true, decimal, plain); // a blank delimiter leaves the comma a mark
        const bool ended = p_ == end_ || IsBlankChar(*p_);
        plain = plain && ended;
        if (!ended)
            while (p_ < end_ && !IsBlankChar(*p_)) ++p_;
        field = std::string_view(first, static_cast<size_t>(p_ - first));
        return true;
    }

    // What is left of the line.
    std::string_view rest() const { return {p_, static_cast<size_t>(end_ - p_)}; }

private:
    const char* p_;
    const char* end_;
};

} // namespace brimel
