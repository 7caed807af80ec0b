// libFuzzer target for the OpendTect export reader; see fuzz_las_reader.cpp.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/wells/log_file.h"

// Same checks as the LAS fuzz target, for OpendTect exports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const brimel::LogData log =
            brimel::ParseOpendTectText(std::string(reinterpret_cast<const char*>(data), size), "f.dat");
        // Traps when any parsed curve has a different number of rows from the first.
        for (const auto& curve : log.curves)
            if (curve.size() != log.curves[0].size()) __builtin_trap();
    } catch (const brimel::Error&) {}
    return 0;
}
