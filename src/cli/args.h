#pragma once
// Command-line parsing of the batch program. Two kinds of failure, two exit
// codes: wrong usage (UsageError, exit 2) and bad values (InputError, exit 1).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brimel::cli {

// The command line has the wrong shape: unknown or repeated option, missing
// argument, a choice that is not one of the allowed words.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shape is right but a value is not: a bad number, an impossible count.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string name; // "--vp", "-n"
    bool takesValue = true;
};

class ParsedArgs {
public:
    std::vector<std::string> positional;

    bool has(const std::string& option) const { return values_.count(option) != 0; }
    // The value of an option that takes one; nothing when it was not given.
    std::optional<std::string> get(const std::string& option) const;
    // As get(), but a missing option is a usage error.
    std::string require(const std::string& option) const;

    void set(const std::string& option, const std::string& value) { values_[option] = value; }

private:
    std::map<std::string, std::string> values_;
};

// True when "--help" or "-h" appears among the arguments.
bool WantsHelp(const std::vector<std::string>& args);

// Splits `args` into options of `specs` ("--opt value" or "--opt=value") and
// positional arguments. A word that starts with "-" and is not a number is an
// option; an unknown or repeated one is a usage error.
ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);

// Typed values, read with the point as decimal separator. `what` names the
// argument in the message ("--vp", "VP1").
double ParseNumberArg(const std::string& what, const std::string& text);
int ParseIntegerArg(const std::string& what, const std::string& text);
std::uint32_t ParseSeedArg(const std::string& what, const std::string& text);
// Exactly three comma-separated numbers, e.g. "2438,1006,2.25".
std::array<double, 3> ParseTripleArg(const std::string& what, const std::string& text);
// Exactly two comma-separated numbers, e.g. "2.8,1.05".
std::array<double, 2> ParsePairArg(const std::string& what, const std::string& text);
// One or more comma-separated numbers, e.g. "10,50,90".
std::vector<double> ParseNumberListArg(const std::string& what, const std::string& text);
// "a,b,,c" gives "a", "b", "", "c".
std::vector<std::string> SplitAtCommas(const std::string& text);

} // namespace brimel::cli
