/*
 * Supplies default colours: a fixed nine-entry palette for interfaces and a hue ramp for
 * percentile curves. FreePaletteTurn walks the palette from a given turn and skips entries close
 * to colours already in use. PercentileColour maps a level to a hue between teal and orange-red
 * and converts it to RGB at a fixed brightness.
 */
#include "core/workspace/interface_palette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brimel {

const std::vector<std::uint32_t>& InterfacePalette() {
    static const std::vector<std::uint32_t> palette = {
        0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b, 0xe377c2, 0xbcbd22, 0x17becf,
    };
    return palette;
}

namespace {

constexpr double kLowHue = 180;      // teal at level 0 .. 10
constexpr double kHighHue = 20;      // orange-red at level 90 .. 100
constexpr double kBrightness = 0.85; // full brightness is hard to see on white

std::uint32_t ChannelByte(double value) {
    // Clamped to 0..1 before scaling and rounded, so 0.85 gives 217.
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// A fully saturated colour of hue 0 .. 360 degrees.
std::uint32_t ColourOfHue(double hue) {
    const double chroma = kBrightness;
    const double sector = hue / 60;
    // `second` is the rising or falling channel within a sector: hue 90 gives sector 1.5 and
    // second 0.85 × (1 − 0.5) = 0.425.
    const double second = chroma * (1 - std::fabs(std::fmod(sector, 2) - 1));
    double r = 0, g = 0, b = 0;
    // The modulo folds hue 360 (sector 6) back into case 0, where second is 0, giving the same red
    // as hue 0.
    switch (static_cast<int>(sector) % 6) {
    case 0: r = chroma, g = second; break;
    case 1: r = second, g = chroma; break;
    case 2: g = chroma, b = second; break;
    case 3: g = second, b = chroma; break;
    case 4: r = second, b = chroma; break;
    default: r = chroma, b = second; break;
    }
    return ChannelByte(r) << 16 | ChannelByte(g) << 8 | ChannelByte(b);
}

// Colours a reader could take for one another on a chart: each channel
// within a sixth of its range.
bool CloseColours(std::uint32_t a, std::uint32_t b) {
    // 0x2a is 42, about a sixth of 255; only when all three channels are within it do two colours
    // count as close.
    constexpr int kNear = 0x2a;
    for (int shift : {16, 8, 0}) {
        const int ca = static_cast<int>((a >> shift) & 0xffu), cb = static_cast<int>((b >> shift) & 0xffu);
        if (std::abs(ca - cb) > kNear) return false;
    }
    return true;
}

} // namespace

int FreePaletteTurn(int turn, const std::vector<std::uint32_t>& inUse) {
    const std::vector<std::uint32_t>& palette = InterfacePalette();
    const int size = static_cast<int>(palette.size());
    for (int step = 0; step < size; ++step) {
        // The palette index wraps, but the turn returned does not: with turn 8 and entry 8 in use,
        // entry 0 is tried and 9 is returned.
        const std::uint32_t colour = palette[static_cast<std::size_t>((turn + step) % size)];
        if (std::none_of(inUse.begin(), inUse.end(),
                         [colour](std::uint32_t used) { return CloseColours(colour, used); }))
            return turn + step;
    }
    // All nine entries are close to something in use, so the given turn is kept.
    return turn;
}

std::uint32_t PercentileColour(double level) {
    // Levels at or below 10 give teal and at or above 90 orange-red; NaN and infinities give teal.
    // P50 gives share 0.5 and hue 100, a green.
    const double share = std::isfinite(level) ? std::clamp((level - 10) / 80, 0.0, 1.0) : 0.0;
    return ColourOfHue(kLowHue + share * (kHighHue - kLowHue));
}

} // namespace brimel
