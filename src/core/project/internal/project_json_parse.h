#pragma once
// Parsing a project's JSON text into a tree, refusing what the plain parser
// lets through: a key given twice in one object (the last would silently win),
// a number out of range, which is named by its line, column and field, and
// anything beyond the limits of a project, refused as it is read so that a
// hostile file costs no more memory than a full project.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <string>

#include <nlohmann/json.hpp>

#include "core/project/internal/project_number_arrays.h"
#include "core/project/internal/project_source.h"
#include "core/project/project_limits.h"

namespace brimel {

struct ProjectDocument {
    nlohmann::ordered_json tree;
    NumberArrays numbers; // the well's curves, each an empty array in the tree
};

// Reads the text in one pass without holding it. Throws Error saying what
// is wrong and where.
ProjectDocument ParseProjectJson(const ProjectSource& source, const ProjectLimits& limits = ProjectLimits{});

// "the file holds N bytes, more than ..." when `size` is past what a project
// within `limits` can need; empty otherwise.
std::string OversizeReason(const char* what, std::uintmax_t size, const ProjectLimits& limits = ProjectLimits{});

} // namespace brimel
