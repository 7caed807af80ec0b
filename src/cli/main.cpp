// brimel-cli: runs the computing core of Brimel from a terminal or a script.
// Exit codes: 0 done, 1 bad input (message on standard error), 2 wrong usage.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "core/base/error.h"
#include "version/version.h"

namespace brimel::cli {

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// Printed on standard output for --help, -h or help. On standard error it follows the error
// message when no command, or an unknown one, is given.
const char* const kGeneralUsage = "Usage: brimel-cli COMMAND [ARGUMENTS]\n"
                                  "\n"
                                  "Runs Brimel's AVO computations and prints one JSON object on standard output.\n"
                                  "\n"
                                  "Commands:\n"
                                  "  curves     list the curves of a well-log file with their ranges\n"
                                  "  model      model the interface picked at three depths of a log\n"
                                  "  rpp        Rpp against angle, intercept and gradient of two layers\n"
                                  "  simulate   draw Monte-Carlo realizations of a two-layer model\n"
                                  "  project    show what a project file holds\n"
                                  "  fluid      the Batzle-Wang brine, gas and oil of reservoir conditions\n"
                                  "  fluidsub   Gassmann's fluid substitution of one rock\n"
                                  "  substitute fluid substitution down a well, written as LAS\n"
                                  "  wavelet    the Ricker wavelet, or a wavelet file\n"
                                  "  gather     the synthetic angle gather of two layers\n"
                                  "  wedge      the tuning of a thin layer\n"
                                  "  synthetic  the synthetic angle gather of a well log, and its SEG-Y file\n"
                                  "  vs         Vs predicted from Vp down a well, written as LAS\n"
                                  "  eei        elastic impedance, EEI and the chi sweep of a well\n"
                                  "  rpt        the lines of a rock-physics template\n"
                                  "\n"
                                  "Run 'brimel-cli COMMAND --help' for the arguments of a command,\n"
                                  "'brimel-cli --version' for the version.\n"
                                  "Exit codes: 0 done, 1 bad input, 2 wrong usage.\n";

// Searches the Commands table in order and returns null for an unknown name; if two entries shared
// a name, the first would win.
const Command* FindCommand(const std::string& name) {
    for (const Command& command : Commands()) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

// Prints the message, a blank line and then the usage text, all on standard error, and always
// returns exit code 2.
int UsageFailure(const std::string& message, const char* usage) {
    std::cerr << "brimel-cli: " << message << "\n\n" << usage;
    return kExitUsage;
}

int RunCommand(const Command& command, const std::vector<std::string>& args) {
    // Help is checked before the command runs, so COMMAND --help prints that command's usage on
    // standard output and exits 0.
    if (WantsHelp(args)) {
        std::cout << command.usage;
        return 0;
    }
    try {
        // When the command finishes without throwing, its own return value is the exit code.
        return command.run(args);
    } catch (const UsageError& e) {
        // Usage errors are caught first and answered with this command's usage and code 2. Each
        // other caught failure is reported as one line and falls through to code 1.
        return UsageFailure(e.what(), command.usage);
    } catch (const InputError& e) {
        ReportError(e.what());
    } catch (const Error& e) {
        ReportError(e.what());
    } catch (const std::exception& e) {
        // Other standard exceptions are marked as unexpected so they stand apart from the Error
        // messages above.
        ReportError(std::string("unexpected failure: ") + e.what());
    }
    return kExitBadInput;
}

} // namespace

// Built once on first use and kept for the program's lifetime; its order is the order FindCommand
// searches. Each entry pairs a name with its usage text and its run function.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"curves", kCurvesUsage, RunCurves},
        {"model", kModelUsage, RunModel},
        {"rpp", kRppUsage, RunRpp},
        {"simulate", kSimulateUsage, RunSimulate},
        {"project", kProjectUsage, RunProject},
        {"fluid", kFluidUsage, RunFluid},
        {"fluidsub", kFluidsubUsage, RunFluidsub},
        {"substitute", kSubstituteUsage, RunSubstitute},
        {"wavelet", kWaveletUsage, RunWavelet},
        {"gather", kGatherUsage, RunGather},
        {"wedge", kWedgeUsage, RunWedge},
        {"synthetic", kSyntheticUsage, RunSynthetic},
        {"vs", kVsUsage, RunVs},
        {"eei", kEeiUsage, RunEei},
        {"rpt", kRptUsage, RunRpt},
    };
    return commands;
}

} // namespace brimel::cli

int main(int argc, char** argv) {
    using namespace brimel::cli;
    // argv[0] is dropped, so words[0] is the command name.
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) return UsageFailure("no command given", kGeneralUsage);
    // General help is recognised only as the first word; after a command name, --help goes to that
    // command instead.
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        std::cout << kGeneralUsage;
        return 0;
    }
    if (words[0] == "--version") {
        std::cout << "brimel-cli " << brimel::Version() << "\n";
        return 0;
    }
    const Command* command = FindCommand(words[0]);
    if (!command) return UsageFailure("unknown command \"" + words[0] + "\"", kGeneralUsage);
    // The command receives only the words after its name.
    return RunCommand(*command, std::vector<std::string>(words.begin() + 1, words.end()));
}
