// libFuzzer target: any bytes given to the LAS reader load or are refused
// with an Error; nothing else may happen (no crash, hang or runaway memory).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/wells/log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const brimel::LogData log =
            brimel::ParseLasText(std::string(reinterpret_cast<const char*>(data), size), "f.las");
        for (const auto& curve : log.curves)
            if (curve.size() != log.curves[0].size()) __builtin_trap(); // every curve holds every row
    } catch (const brimel::Error&) {}
    return 0;
}
