#pragma once
// sin and cos of an incidence angle in whole degrees, shared by the scalar
// and the batch Rpp so that both start from the same bits. Inline, so that
// the scalar Rpp still reads the table without a call.
#ifndef BRIMEL_AREA_ROCK
#error "core/rock/internal/ belongs to the rock area alone: include its public headers"
#endif
#include <array>
#include <cmath>

namespace brimel {

namespace angle_table {

constexpr double kPi = 3.14159265358979323846;

inline double Radians(int angle) {
    return angle * kPi / 180.0;
}

// The whole-degree angles the program uses, computed once with the same
// expressions as the direct evaluation, so that a table hit is bit-identical.
constexpr int kTabulatedAngles = 91;

struct AngleTable {
    std::array<double, kTabulatedAngles> sine{}, cosine{};
    AngleTable() {
        for (int angle = 0; angle < kTabulatedAngles; ++angle) {
            sine[angle] = std::sin(Radians(angle));
            cosine[angle] = std::cos(Radians(angle));
        }
    }
};

inline const AngleTable& Angles() {
    static const AngleTable table;
    return table;
}

} // namespace angle_table

inline void SineCosine(int angle, double& s, double& c) {
    using namespace angle_table;
    if (angle >= 0 && angle < kTabulatedAngles) {
        const AngleTable& table = Angles();
        s = table.sine[angle];
        c = table.cosine[angle];
        return;
    }
    s = std::sin(Radians(angle));
    c = std::cos(Radians(angle));
}

} // namespace brimel
