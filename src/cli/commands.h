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
extern const char* const kFluidUsage;
extern const char* const kFluidsubUsage;
extern const char* const kSubstituteUsage;
extern const char* const kWaveletUsage;
extern const char* const kGatherUsage;
extern const char* const kWedgeUsage;
extern const char* const kSyntheticUsage;
extern const char* const kVsUsage;
extern const char* const kEeiUsage;
extern const char* const kRptUsage;

int RunCurves(const std::vector<std::string>& args);
int RunModel(const std::vector<std::string>& args);
int RunRpp(const std::vector<std::string>& args);
int RunSimulate(const std::vector<std::string>& args);
int RunProject(const std::vector<std::string>& args);
int RunFluid(const std::vector<std::string>& args);
int RunFluidsub(const std::vector<std::string>& args);
int RunSubstitute(const std::vector<std::string>& args);
int RunWavelet(const std::vector<std::string>& args);
int RunGather(const std::vector<std::string>& args);
int RunWedge(const std::vector<std::string>& args);
int RunSynthetic(const std::vector<std::string>& args);
int RunVs(const std::vector<std::string>& args);
int RunEei(const std::vector<std::string>& args);
int RunRpt(const std::vector<std::string>& args);

} // namespace brimel::cli
