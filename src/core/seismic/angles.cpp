/*
 * Turns text of the form FIRST:LAST:STEP into a list of angles from FIRST up to LAST by STEP.
 * ParseAngles splits the text at each colon and reads each of the three parts as a whole number of
 * degrees. It hands them to AngleRange, which checks the bounds and the step and then steps
 * upward. Every failure throws Error naming the text or the angle.
 */
#include "core/seismic/angles.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/numbers.h"

namespace brimel {

namespace {

// Splits at every colon and keeps empty parts, so "0:45:" still counts as three parts and the
// empty step is judged by the parse below.
std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

int WholeDegrees(const std::string& part, const std::string& text, const char* which) {
    double value = 0;
    if (!TryParseFloat(part, value))
        throw Error("Angles \"" + text + "\": the " + which + " \"" + part + "\" is not a number");
    // The bound of a million keeps the cast below within int range; a value such as 2.5 fails the
    // floor test.
    if (value != std::floor(value) || std::fabs(value) > 1e6)
        throw Error("Angles \"" + text + "\": the " + which + " \"" + part + "\" is not a whole number of degrees");
    return static_cast<int>(value);
}

} // namespace

std::vector<int> AngleRange(int first, int last, int step) {
    for (int angle : {first, last})
        if (angle < 0 || angle > kMaxGatherAngle)
            throw Error("Angles: " + std::to_string(angle) + " degrees is outside 0 to " +
                        std::to_string(kMaxGatherAngle));
    if (step <= 0) throw Error("Angles: the step must be above 0 degrees (it is " + std::to_string(step) + ")");
    if (first > last)
        throw Error("Angles: the first angle " + std::to_string(first) + " is above the last " + std::to_string(last));
    std::vector<int> angles;
    // Example: 0, 45, 3 gives 0, 3, ..., 45, which is 16 angles; 0, 10, 4 gives 0, 4, 8 and stops
    // short of 10.
    for (int angle = first; angle <= last; angle += step) angles.push_back(angle);
    return angles;
}

std::vector<int> ParseAngles(const std::string& text) {
    const std::vector<std::string> parts = Parts(text);
    if (parts.size() != 3)
        throw Error("Angles \"" + text + "\": expected FIRST:LAST:STEP in degrees, for example 0:45:3");
    return AngleRange(WholeDegrees(parts[0], text, "first angle"), WholeDegrees(parts[1], text, "last angle"),
                      WholeDegrees(parts[2], text, "step"));
}

} // namespace brimel
