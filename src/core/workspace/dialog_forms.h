#pragma once
// What the user typed and chose in the dialogs that keep their contents
// between openings (the probabilistic model, the 2D PDF and P10P50P90
// windows): kept in the core so that a project brings them back and undo
// restores them. Each dialog names its own fields.
#include <map>
#include <string>
#include <vector>

namespace brimel {

struct DialogForm {
    std::map<std::string, std::string> fields;             // field name -> text
    std::map<std::string, std::vector<std::string>> lists; // list name -> items
    bool empty() const { return fields.empty() && lists.empty(); }
    bool operator==(const DialogForm& o) const { return fields == o.fields && lists == o.lists; }
};

struct DialogForms {
    DialogForm probabilistic; // "Probabilistic Model" inputs
    DialogForm pdf;           // 2D PDF generation settings and selections
    DialogForm percentiles;   // P10P50P90 lists and settings
    bool operator==(const DialogForms& o) const {
        return probabilistic == o.probabilistic && pdf == o.pdf && percentiles == o.percentiles;
    }
};

} // namespace brimel
