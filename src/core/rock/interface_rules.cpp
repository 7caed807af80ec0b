#include "core/rock/interface_rules.h"

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/base/windows1252.h"

namespace brimel {

namespace {

[[noreturn]] void FailWidth(const std::string& text) {
    throw Error("Line width: \"" + text + "\" is not a whole number from " + std::to_string(kMinLineWidth) + " to " +
                std::to_string(kMaxLineWidth));
}

} // namespace

int ParseLineWidth(const std::string& text) {
    int width = 0;
    try {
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

void RequireInterfaceName(const std::string& name) {
    if (name.find_first_not_of(" \t") == std::string::npos)
        throw Error("Name: an interface needs a name; this one is empty");
    RequireWindows1252Name(name);
}

} // namespace brimel
