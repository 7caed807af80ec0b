#pragma once
// The commands of the batch program. Each prints one JSON object on
// standard output and returns the exit code; wrong usage and bad values are
// thrown (UsageError, InputError, brimel::Error) and turned into exit codes by main.
#include <string>
#include <vector>

namespace brimel::cli {

struct Command {
    const char* name;
    const char* usage; // shown by --help and after a usage error
    int (*run)(const std::vector<std::string>& args);
};

// The commands in the order the general usage lists them.
const std::vector<Command>& Commands();

extern const char* const kCurvesUsage;
extern const char* const kModelUsage;
extern const char* const kRppUsage;
extern const char* const kSimulateUsage;
extern const char* const kProjectUsage;

int RunCurves(const std::vector<std::string>& args);
int RunModel(const std::vector<std::string>& args);
int RunRpp(const std::vector<std::string>& args);
int RunSimulate(const std::vector<std::string>& args);
int RunProject(const std::vector<std::string>& args);

} // namespace brimel::cli
