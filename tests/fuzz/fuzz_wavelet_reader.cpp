// libFuzzer target: any bytes given to the wavelet file reader make a wavelet
// that every later step takes (within the sample cap, even times, finite
// values) or are refused with an Error; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/seismic/seismic_limits.h"
#include "core/seismic/wavelet_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brimel::Wavelet wavelet;
    try {
        wavelet = brimel::ParseWaveletText(std::string(reinterpret_cast<const char*>(data), size), "f.txt");
    } catch (const brimel::Error&) {
        return 0;
    }
    if (static_cast<double>(wavelet.size()) > brimel::kMaxWaveletSamples) __builtin_trap();
    brimel::CheckWaveletShape(wavelet); // an Error here escapes: a wavelet read that no step takes
    return 0;
}
