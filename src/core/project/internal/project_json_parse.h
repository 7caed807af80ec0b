#pragma once
// Parsing a project's JSON text into a tree, refusing what the plain parser
// lets through: a key given twice in one object (the last would silently win)
// and a number out of range, which is named by its line, column and field.
#include <string>

#include <nlohmann/json.hpp>

namespace brimel {

// Throws Error saying what is wrong and where.
nlohmann::json ParseProjectJson(const std::string& text);

} // namespace brimel
