/*
 * Formats the current pick's intercept, gradient and critical angle for the result charts, and
 * checks the background trend slope the user types. withUnicodeMinus gives both readouts fixed
 * decimals in the classic locale.
 */
#include "core/workspace/chart_settings.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/base/error.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// Fixed decimals with a point whatever the user's locale, and a true minus sign.
std::string withUnicodeMinus(double value, int decimals) {
    // Formats the magnitude and adds the sign by hand, so the minus can be U+2212; for example
    // −0.1043 at 3 decimals gives "0.104", then "−0.104".
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << std::fabs(value);
    const std::string text = out.str();
    // -0.0004 prints as 0.000: no sign on a zero.
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    return (negative ? "\u2212" : "") + text;
}

} // namespace

// Rejects NaN, infinities, zero and every positive value.
double ValidTrendSlope(double slope) {
    if (!std::isfinite(slope) || slope >= 0)
        throw Error("Background trend slope: enter a negative number (the gradient per unit intercept).");
    return slope;
}

std::string PickReadout(const PickModel& model) {
    // interceptGradient is set only when the reflectivity step finished, so a failed update shows
    // nothing.
    if (!model.interceptGradient) return {};
    std::string text = "I = " + withUnicodeMinus(model.interceptGradient->first, 3) +
                       "  G = " + withUnicodeMinus(model.interceptGradient->second, 3);
    if (model.criticalAngle)
        text += "  crit. angle " + withUnicodeMinus(*model.criticalAngle, 1) + "\u00b0";
    else
        text += "  no crit. angle";
    return text;
}

} // namespace brimel
