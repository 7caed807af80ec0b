#pragma once
// The one exception type of the core. Every failure the user must hear about
// (a bad file, a bad number, a floating-point fault) is raised as this.
#include <stdexcept>
#include <string>

namespace brimel {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Checked arithmetic: floating-point faults become errors, never NaN or infinity.
// `what` names the quantity for the message, e.g. "the mean of the upper Vp".
double CheckedDivide(double numerator, double denominator, const char* what);
double CheckedSqrt(double radicand, const char* what);

} // namespace brimel
