/*
 * Splits one data line into fields by blank, tab or comma, optionally honouring double-quoted
 * fields. Each call to next hands out one field and advances a cursor that is kept between calls.
 * After each field it records whether it stopped at a separator, so a caller can tell that a row
 * ends in an empty field.
 */
#include "core/wells/internal/las_fields.h"

#include "core/text/log_text.h"

namespace brimel {

bool LasFieldSplitter::isSeparator(char c) const {
    switch (delimiter_) {
    case FieldDelimiter::Blank: return IsBlankChar(c);
    case FieldDelimiter::Tab: return c == '\t';
    case FieldDelimiter::Comma: return c == ',';
    }
    return false;
}

bool LasFieldSplitter::next(std::string_view& field) {
    while (p_ < end_ && IsBlankChar(*p_)) ++p_;
    if (p_ >= end_) return false;
    afterDelimiter_ = false;
    const char* first = p_;
    const char* last = nullptr;
    // A blank delimiter with no opening quote takes this fast path and returns with
    // afterDelimiter_ still false, since runs of blanks never leave an empty field between them.
    if (delimiter_ == FieldDelimiter::Blank && !(quoted_ && *p_ == '"')) {
        // The common case, without asking which delimiter at every byte.
        while (p_ < end_ && !IsBlankChar(*p_)) ++p_;
        field = std::string_view(first, static_cast<size_t>(p_ - first));
        return true;
    }
    // The view excludes both quotes, and any text between the closing quote and the next separator
    // is skipped. Without a closing quote the field runs to the end of the line.
    if (quoted_ && *p_ == '"') {
        ++first;
        ++p_;
        while (p_ < end_ && *p_ != '"') ++p_;
        last = p_;
        if (p_ < end_) ++p_; // closing quote
        while (p_ < end_ && !isSeparator(*p_)) ++p_;
    } else {
        while (p_ < end_ && !isSeparator(*p_)) ++p_;
        // Blanks before the separator are cut from the field, so "12.5 ,3" gives "12.5".
        last = p_;
        while (last > first && IsBlankChar(last[-1])) --last;
    }
    field = std::string_view(first, static_cast<size_t>(last - first));
    afterDelimiter_ = p_ < end_;                                      // stopped at a separator
    // Only a comma is stepped over here, so the next call starts just after it.
    if (afterDelimiter_ && delimiter_ == FieldDelimiter::Comma) ++p_; // the comma itself
    return true;
}

} // namespace brimel
