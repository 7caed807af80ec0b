#pragma once
// What the JSON parser cannot say about a project's text: where a string
// too long to read begins, and the line and column of a byte. Each is a pass
// over the text that holds no more than a piece of it.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <cstdint>
#include <optional>
#include <string>

#include "core/project/internal/project_source.h"

namespace brimel {

// Where the first string token longer than `longest` bytes (as written,
// escapes included) begins. The parser would hold such a text whole before
// any callback could refuse it.
std::optional<std::uintmax_t> FindOverlongText(const ProjectSource& source, std::uintmax_t longest);

// "line 3, column 14" of the character before byte `position` (the parser
// reports the position after the token at fault).
std::string LineAndColumn(const ProjectSource& source, std::uintmax_t position);

} // namespace brimel
