// libFuzzer target: any bytes given to the project reader open as a workspace
// or are refused with an Error; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const brimel::Workspace ws =
            brimel::ParseProject(std::string(reinterpret_cast<const char*>(data), size), "f.brimel");
        if (ws.Interfaces.InterfaceCount() > brimel::InterfaceStore::kCapacity) __builtin_trap();
    } catch (const brimel::Error&) {}
    return 0;
}
