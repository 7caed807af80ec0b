/*
 * Arithmetic that turns floating-point faults into an Error naming the quantity, so no NaN or
 * infinity reaches a result.
 */
#include "core/base/error.h"

#include <cmath>

namespace brimel {

double CheckedDivide(double numerator, double denominator, const char* what) {
    // The zero test comes before dividing, so 0/0 reports division by zero, not an invalid number.
    if (denominator == 0.0) throw Error(std::string("Division by zero while computing ") + what);
    const double quotient = numerator / denominator;
    if (std::isnan(quotient)) throw Error(std::string("Invalid number while computing ") + what);
    if (std::isinf(quotient)) throw Error(std::string("Floating-point overflow while computing ") + what);
    return quotient;
}

double CheckedSqrt(double radicand, const char* what) {
    // NaN is tested first because it compares false with zero and would slip past the negative
    // test; -INF counts as negative.
    if (std::isnan(radicand)) throw Error(std::string("Invalid number while computing ") + what);
    if (radicand < 0.0) throw Error(std::string("Square root of a negative number while computing ") + what);
    if (std::isinf(radicand)) throw Error(std::string("Floating-point overflow while computing ") + what);
    return std::sqrt(radicand);
}

} // namespace brimel
