#pragma once
// Commands of the interface list: adding the current pick, editing,
// deleting, showing and hiding interfaces and percentile results.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/forms/dialog_values.h"
#include "core/workspace/document.h"

namespace brimel::command {

// Throws, saying why, when no interface can be added now: the pick is not
// complete, or the list is full. Asked before the user is asked for a name.
void CheckCanAddInterface(const Workspace& workspace);

// The colour the Add dialog offers first: the palette's next colour that no
// shown interface or result is drawn in (or close to), never the black of
// the logs. Accepting it takes that turn (AddInterface).
std::uint32_t OfferedInterfaceColour(const Workspace& workspace);
// Takes the offered colour's turn and returns the colour.
std::uint32_t TakePaletteColour(Workspace& workspace);
// The colours of the shown live interfaces and results, each once.
std::vector<std::uint32_t> ShownColours(const Workspace& workspace);

// "Add Interface": the current pick as interface `name` (an untaken name the
// caller asked for) in `colour`, or the palette's next colour when none was
// chosen. Returns its record index. Throws, adding nothing, unless the pick
// is complete, the name valid and untaken, and the list has room.
int AddInterface(Document& document, const std::string& name, std::optional<std::uint32_t> colour, int width);

// "Interface Properties": name, look and means of live record k.
void EditInterface(Document& document, int k, const InterfaceEdit& edit);

// "Delete Selected Interfaces": the records stay, no longer live; the results go.
void DeleteSelectedInterfaces(Document& document, const std::vector<int>& records, const std::vector<int>& resultIds);

// "Delete All Interfaces": records, runs and results.
void DeleteAllInterfaces(Document& document);

// "Show NAME" / "Hide NAME" of live record k; nothing when it already is.
void SetInterfaceShown(Document& document, int k, bool shown);
// "Show Run N" / "Hide Run N": every live realization of run `run` (an
// index of Workspace::Runs) as one step; nothing when all already are, or
// for a run that is not there.
void SetRunShown(Document& document, int run, bool shown);
// "Run 1": how the list and the legend name run `run`.
std::string RunTitle(int run);
// The same for the percentile result `id`.
void SetResultShown(Document& document, int id, bool shown);

} // namespace brimel::command
