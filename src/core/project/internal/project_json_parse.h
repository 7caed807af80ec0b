#pragma once
// Parsing a project's JSON text into a tree, refusing what the plain parser
// lets through: a key given twice in one object (the last would silently win),
// a number out of range, which is named by its line, column and field, and
// anything beyond the limits of a project, refused as it is read so that a
// hostile file costs no more memory than a full project.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/project/project_limits.h"

namespace brimel {

// Throws Error saying what is wrong and where.
nlohmann::ordered_json ParseProjectJson(std::string_view text, const ProjectLimits& limits = ProjectLimits{});

// "the file holds N bytes, more than ..." when `size` is past what a project
// within `limits` can need; empty otherwise.
std::string OversizeReason(const char* what, std::uintmax_t size, const ProjectLimits& limits = ProjectLimits{});

} // namespace brimel
