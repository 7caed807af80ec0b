#pragma once
// Every change a user can make to the work, one function per action. This is
// the whole API that changes a Document: windows and the batch program call
// these and nothing else, each with plain values they have already checked.
// The compiler holds them to it: a step needs a Document::StepKey, which only
// the commands' implementation (internal/command_step.h) can make.
// Each opens one undo step, changes the workspace through its operations and
// commits with the flags of what it touched; one that throws changes nothing.
#include "core/workspace/commands/derived_curve_commands.h"
#include "core/workspace/commands/display_commands.h"
#include "core/workspace/commands/fluid_commands.h"
#include "core/workspace/commands/form_commands.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/commands/pdf_commands.h"
#include "core/workspace/commands/percentile_commands.h"
#include "core/workspace/commands/pick_commands.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/commands/settings_commands.h"
#include "core/workspace/commands/synthetic_commands.h"
#include "core/workspace/commands/well_commands.h"
