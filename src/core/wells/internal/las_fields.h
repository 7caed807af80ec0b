#pragma once
// Splits one LAS data line into fields by the file's delimiter. Tabs count
// as blanks around every field; with a blank delimiter they separate fields.
#include <string_view>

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

} // namespace brimel
