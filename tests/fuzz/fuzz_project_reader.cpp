// libFuzzer target: any bytes given to the project reader open as a workspace
// or are refused with an Error; nothing else may happen. What opens saves, and
// what it saves opens again as the same text: whatever a project can hold, the
// reader takes back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brimel::Workspace ws;
    try {
        ws = brimel::ParseProject(std::string(reinterpret_cast<const char*>(data), size), "f.brimel");
    } catch (const brimel::Error&) {
        return 0;
    }
    if (ws.Interfaces.InterfaceCount() > brimel::InterfaceStore::kCapacity) __builtin_trap();
    // An Error from here on escapes and is reported: a project that opened
    // but does not save, or saves what does not open.
    const std::string saved = brimel::ProjectText(ws);
    const brimel::Workspace reopened = brimel::ParseProject(saved, "saved.brimel");
    if (brimel::ProjectText(reopened) != saved) __builtin_trap();
    return 0;
}
