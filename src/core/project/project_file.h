#pragma once
// Project files (.brimel): the whole workspace as one JSON document, so that
// the work can be kept, sent to a colleague and opened on another machine.
// The well's curves are embedded; every number comes back bit for bit.
#include <string>
#include <string_view>

#include "core/project/project_limits.h"
#include "core/workspace/workspace.h"

namespace brimel {

inline constexpr const char* kProjectFormat = "brimel-project";
inline constexpr int kProjectVersion = 1;
inline constexpr const char* kProjectExtension = ".brimel";

// True when the file name ends in ".brimel" (any case): a project, not a well.
bool IsProjectPath(const std::string& path);

// Writes `workspace` to `path` atomically: a failed save leaves the old file
// whole. Throws Error naming the file.
void SaveProject(const Workspace& workspace, const std::string& path);

// Reads the project at `path` into a new workspace; the caller swaps it in,
// so a refused file changes nothing. The chosen curves' point lists are
// rebuilt and, when the curves allow it, the pick update is run again so the
// current model and statistics come back. Throws Error naming the file and
// what is wrong with it (the JSON line and column, or the field). A file
// larger than a project at full capacity can be is refused before it is read,
// and counts and texts past a project's limits while it is read.
Workspace LoadProject(const std::string& path);

// The two halves without the disk: the project text of a workspace, and the
// workspace of a project text (`fileName` is used in messages only).
std::string ProjectText(const Workspace& workspace);
// `limits` are a project's own unless a test sets smaller ones.
Workspace ParseProject(std::string_view text, const std::string& fileName,
                       const ProjectLimits& limits = ProjectLimits{});

} // namespace brimel
