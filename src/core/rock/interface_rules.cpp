/*
 * Checks what an interface may take: a line width within a fixed range, a name or run prefix of
 * limited length in Windows-1252, and elastic layer values. Each check throws an Error whose
 * message names the field and the rule.
 */
#include "core/rock/interface_rules.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/base/windows1252.h"

namespace brimel {

namespace {

// The function never returns; every path throws, so callers need no return after it.
[[noreturn]] void FailWidth(const std::string& text) {
    throw Error("Line width: \"" + text + "\" is not a whole number from " + std::to_string(kMinLineWidth) + " to " +
                std::to_string(kMaxLineWidth));
}

} // namespace

int ParseLineWidth(const std::string& text) {
    int width = 0;
    try {
        // A ParseInteger failure is replaced by the width message, so the user sees the allowed
        // range.
        width = ParseInteger(text);
    } catch (const Error&) {
        FailWidth(text);
    }
    if (width < kMinLineWidth || width > kMaxLineWidth) FailWidth(text);
    return width;
}

void RequireLineWidth(int width) {
    if (width < kMinLineWidth || width > kMaxLineWidth) FailWidth(std::to_string(width));
}

namespace {

// Characters, not bytes: a name is UTF-8, and the user counts what is shown.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "é" is the
    // two bytes C3 A9, which count as 1.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

void RequireNameLength(const std::string& name, std::size_t longest, const std::string& field) {
    const std::size_t length = CharacterCount(name);
    if (length > longest)
        throw Error(field + ": at most " + std::to_string(longest) + " characters; this one has " +
                    std::to_string(length));
}

void RequireInterfaceName(const std::string& name) {
    // Only spaces and tabs count as blank here; other whitespace makes a name non-empty.
    if (name.find_first_not_of(" \t") == std::string::npos)
        throw Error("Name: an interface needs a name; this one is empty");
    RequireNameLength(name, kLongestName, "Name");
    RequireWindows1252Name(name);
}

void RequireRunPrefix(const std::string& prefix) {
    RequireNameLength(prefix, kLongestRunPrefix, "Curves name");
    RequireWindows1252Name(prefix);
}

void RequireElasticLayer(double vp, double vs, double density) {
    const auto text = [](double value) { return FormatGeneral(value, 15); };
    // The negated comparisons also reject NaN, which would slip through a plain vp <= 0 test.
    if (!(vp > 0) || !std::isfinite(vp)) throw Error("the Vp " + text(vp) + " is not above 0");
    if (!(vs >= 0) || !std::isfinite(vs)) throw Error("the Vs " + text(vs) + " is negative");
    if (!(density > 0) || !std::isfinite(density)) throw Error("the density " + text(density) + " is not above 0");
}

} // namespace brimel
