#pragma once
// A core refusal of a value the user typed, told with the option it came from.
#include <string>

#include "cli/args.h"
#include "core/base/error.h"

namespace brimel::cli {

// Runs `check`; a brimel::Error it throws becomes InputError("OPTION: message").
template <typename Check>
auto NamingOption(const std::string& option, Check check) -> decltype(check()) {
    try {
        return check();
    } catch (const Error& e) {
        throw InputError(option + ": " + e.what());
    }
}

} // namespace brimel::cli
