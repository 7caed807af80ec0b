/*
 * Splits a command's argument words into named options and positional words, then reads typed
 * values out of option text. ParseArgs checks each word against the command's specs and fills a
 * ParsedArgs, which the command then queries with get and require. The Parse*Arg helpers turn text
 * into numbers and report a bad value as an InputError that names the argument, while a wrong
 * shape is a UsageError.
 */
#include "cli/args.h"

#include <algorithm>
#include <cctype>

#include "core/base/error.h"
#include "core/base/numbers.h"

namespace brimel::cli {

namespace {

// A word such as "-5" or "-.5" is a negative number, not an option.
bool LooksLikeNumber(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

const OptionSpec* FindSpec(const std::vector<OptionSpec>& specs, const std::string& name) {
    for (const OptionSpec& spec : specs) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

} // namespace

// Each comma ends one part, so "" gives one empty part and "a," gives "a" and "". With no comma
// left, npos - start still reaches past the end, so substr takes the rest of the text.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

std::optional<std::string> ParsedArgs::get(const std::string& option) const {
    const auto it = values_.find(option);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string ParsedArgs::require(const std::string& option) const {
    const auto value = get(option);
    if (!value) throw UsageError("missing option " + option);
    return *value;
}

bool WantsHelp(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
}

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Anything shorter than two characters, not starting with "-", or reading as a negative
        // number is kept as a positional argument.
        if (word.size() < 2 || word[0] != '-' || LooksLikeNumber(word)) {
            parsed.positional.push_back(word);
            continue;
        }
        // For "--top=2200" the name is "--top" and the value "2200"; without "=" the whole word is
        // the name.
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const OptionSpec* spec = FindSpec(specs, name);
        if (!spec) throw UsageError("unknown option " + name);
        // Checked by name, so "--k 1 --k=2" is refused just as "--k 1 --k 2" is.
        if (parsed.has(name)) throw UsageError("option " + name + " given twice");
        if (!spec->takesValue) {
            if (equals != std::string::npos) throw UsageError("option " + name + " takes no value");
            // A flag is recorded with an empty value so that has() finds it.
            parsed.set(name, "");
        } else if (equals != std::string::npos) {
            parsed.set(name, word.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next word is taken as the value whatever it is, even one starting with "-", as
            // in "--chi -51.3".
            parsed.set(name, args[++i]);
        } else {
            throw UsageError("option " + name + " needs a value");
        }
    }
    return parsed;
}

double ParseNumberArg(const std::string& what, const std::string& text) {
    try {
        return ParseFloat(text, '.');
    } catch (const Error& e) {
        // The reader's message is kept, prefixed by `what`, so it reads as a bad value of the
        // named argument.
        throw InputError(what + ": " + e.what());
    }
}

int ParseIntegerArg(const std::string& what, const std::string& text) {
    try {
        return ParseInteger(text);
    } catch (const Error& e) {
        throw InputError(what + ": " + e.what());
    }
}

std::uint32_t ParseSeedArg(const std::string& what, const std::string& text) {
    // At most ten digits and nothing else, so no sign, space or point gets through and stoull
    // cannot throw; ten digits can still exceed 32 bits, so "4294967296" is refused by the range
    // test.
    const bool digitsOnly = !text.empty() && text.size() <= 10 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    if (!digitsOnly || std::stoull(text) > 0xFFFFFFFFull) {
        throw InputError(what + ": \"" + text + "\" is not a whole number from 0 to 4294967295");
    }
    return static_cast<std::uint32_t>(std::stoull(text));
}

std::array<double, 3> ParseTripleArg(const std::string& what, const std::string& text) {
    const std::vector<std::string> parts = SplitAtCommas(text);
    // Counted after splitting, so a trailing comma, as in "1,2,3,", makes four parts and is
    // refused.
    if (parts.size() != 3) {
        throw InputError(what + ": expected three numbers separated by commas, got \"" + text + "\"");
    }
    std::array<double, 3> numbers{};
    for (std::size_t k = 0; k < 3; ++k) {
        numbers[k] = ParseNumberArg(what + " (item " + std::to_string(k + 1) + ")", parts[k]);
    }
    return numbers;
}

std::array<double, 2> ParsePairArg(const std::string& what, const std::string& text) {
    const std::vector<std::string> parts = SplitAtCommas(text);
    if (parts.size() != 2) {
        throw InputError(what + ": expected two numbers separated by a comma, got \"" + text + "\"");
    }
    return {ParseNumberArg(what + " (item 1)", parts[0]), ParseNumberArg(what + " (item 2)", parts[1])};
}

// There is no count check: an empty text gives one empty item, which goes to ParseNumberArg like
// any other.
std::vector<double> ParseNumberListArg(const std::string& what, const std::string& text) {
    std::vector<double> numbers;
    const std::vector<std::string> parts = SplitAtCommas(text);
    for (std::size_t k = 0; k < parts.size(); ++k)
        numbers.push_back(ParseNumberArg(what + " (item " + std::to_string(k + 1) + ")", parts[k]));
    return numbers;
}

} // namespace brimel::cli
