#pragma once
// The parts of reading a project kept in their own files. Each reads one
// part of the document into the workspace and throws Error naming the field.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include "core/base/error.h"
#include "core/project/internal/project_json_field.h"
#include "core/workspace/workspace.h"

namespace brimel {

// A value read must obey the rule the windows apply when it is entered:
// `rule` throws Error, refused here naming the field.
template <class Rule>
void Obey(const JsonField& field, Rule rule) {
    try {
        rule();
    } catch (const Error& e) {
        field.fail(e.what());
    }
}

// "runs" and "interfaces" of the document `root`.
void ReadInterfaces(const JsonField& root, Workspace& ws);
// The "results" object.
void ReadResults(const JsonField& field, PercentileStore& store);

} // namespace brimel
