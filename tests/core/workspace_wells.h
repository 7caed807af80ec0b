#pragma once
// Small wells for the workspace tests, written as LAS files into a temporary
// folder so that every test loads them the way a user would.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "core/workspace/workspace.h"

namespace brimel_test {

using brimel::CurveRole;
using brimel::Picks;
using brimel::TVector;
using brimel::Workspace;

inline constexpr double M = -999.25;
inline const std::string kData = BRIMEL_TEST_DATA;

// A temporary folder of this test process (tests run in parallel, also from
// several build folders), removed when the process ends.
struct TempFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brimel-core-tests-" + std::to_string(::getpid()));
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

inline const TempFolder& Temp() {
    static const TempFolder folder;
    return folder;
}

// Writes a LAS file of the given curves (first is depth) into the temporary
// folder and returns its path.
inline std::string WriteLas(const std::string& name, const std::vector<TVector>& curves) {
    const std::string path = (Temp().path / name).string();
    std::ofstream out(path, std::ios::binary);
    out << "~Version\n VERS. 2.0 :\n~Curve\n";
    for (size_t k = 0; k < curves.size(); ++k) out << " C" << k << " .UNIT : curve " << k << "\n";
    out << "~A\n";
    char number[32];
    for (size_t i = 0; i < curves[0].size(); ++i) {
        for (const TVector& curve : curves) {
            std::snprintf(number, sizeof number, " %.17g", curve[i]);
            out << number;
        }
        out << "\n";
    }
    return path;
}

// 21 samples at 1000, 1000.5 ... 1010: an upper layer (samples 0..5) over a
// lower one; `f` gives (Vp, Vs, Den) of sample i.
using SampleFn = std::function<std::array<double, 3>(int)>;

inline std::vector<TVector> TwoLayerCurves(const SampleFn& f, bool deepToShallow = false) {
    std::vector<TVector> curves(4);
    for (int n = 0; n <= 20; ++n) {
        const int i = deepToShallow ? 20 - n : n;
        curves[0].push_back(1000 + 0.5 * i);
        const auto v = f(i);
        for (int k = 0; k < 3; ++k) curves[k + 1].push_back(v[k]);
    }
    return curves;
}

inline std::array<double, 3> ShaleOverSand(int i) {
    const bool upper = i <= 5;
    return {(upper ? 2700 : 3000) + 20 * std::sin(i), (upper ? 1200 : 1500) + 15 * std::cos(1.3 * i),
            (upper ? 2.35 : 2.2) + 0.02 * std::sin(2.1 * i)};
}

inline void ChooseAll(Workspace& ws) {
    ws.ChooseCurve(CurveRole::Vp, 1);
    ws.ChooseCurve(CurveRole::Vs, 2);
    ws.ChooseCurve(CurveRole::Den, 3);
}

// The pick of the 0.5 m spacing example: samples 1..6 above, 6..10 below.
inline const Picks kExamplePick{1000.7, 1003.2, 1005.0};

} // namespace brimel_test
