/*
 * Turns the header lines that the layout scan kept for ~Well and ~Parameter into LasHeaderItems in
 * UTF-8. It leaves out and notes each item with an over-long field, and adds one note for the
 * items past kMaxHeaderItems. ReadLasHeader reads ~Well first, so its notes come before those of
 * ~Parameter.
 */
#include "core/wells/internal/las_header_read.h"

#include <utility>

namespace brimel {

namespace {

std::vector<LasHeaderItem> ReadSection(const HeaderLines& kept, const char* section, bool valuesAfterColon,
                                       TextEncoding encoding, std::vector<std::string>& notes) {
    std::vector<LasHeaderItem> items;
    for (size_t i = 0; i < kept.lines.size(); ++i) {
        const LasHeaderFields fields = *SplitLasHeaderFields(kept.lines[i]); // the scan kept only lines that split
        // Measured before it is copied, and again in UTF-8, which a project
        // holds it in: a Windows-1252 byte may take three.
        std::string refusal = HeaderFieldsRefusal(fields);
        LasHeaderItem item;
        if (refusal.empty()) {
            item = {ToUtf8(fields.mnemonic, encoding), ToUtf8(fields.unit, encoding), ToUtf8(fields.value, encoding),
                    ToUtf8(fields.description, encoding)};
            refusal = HeaderItemRefusal(item);
        }
        if (!refusal.empty()) {
            // lineIndexes are zero-based, hence the +1 for the line number shown in the note.
            notes.push_back(std::string(section) + " item on line " + std::to_string(kept.lineIndexes[i] + 1) +
                            " left out: " + refusal);
            continue;
        }
        // In a version 1 ~Well section, value and description trade places for every item except
        // STRT, STOP, STEP and NULL, so the well's value is the text after the colon. ~Parameter
        // items are never swapped.
        if (valuesAfterColon && !IsDepthOrNullItem(item.mnemonic)) std::swap(item.value, item.description);
        items.push_back(std::move(item));
    }
    // One note covers every item past the limit, giving their count and the first of their lines.
    if (kept.leftOut > 0)
        notes.push_back(std::string(section) + " items left out past the first " + std::to_string(kMaxHeaderItems) +
                        ": " + std::to_string(kept.leftOut) + ", from line " + std::to_string(kept.firstLeftOut + 1));
    return items;
}

} // namespace

LasHeader ReadLasHeader(const LasLayout& layout, TextEncoding encoding, std::vector<std::string>& notes) {
    LasHeader header;
    header.well = ReadSection(layout.wellLines, "~Well", layout.version1, encoding, notes);
    header.parameters = ReadSection(layout.parameterLines, "~Parameter", false, encoding, notes);
    return header;
}

} // namespace brimel
