#pragma once
// The options shared by the fluid commands: the reservoir conditions, the two
// pore fills of a substitution (or the typed fluids --from and --to), and the
// mineral.
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/json_writer.h"
#include "core/fluid/batzle_wang.h"
#include "core/fluid/mineral.h"

namespace brimel::cli {

// `specs` with --pressure, --temperature, --salinity, --gas-gravity, --api, --gor.
std::vector<OptionSpec> WithConditionOptions(std::vector<OptionSpec> specs);
// `specs` with the conditions, --hydrocarbon, --sw-from, --sw-to, --mixing,
// --from and --to.
std::vector<OptionSpec> WithFluidOptions(std::vector<OptionSpec> specs);
// `specs` with --mineral and --minerals.
std::vector<OptionSpec> WithMineralOptions(std::vector<OptionSpec> specs);

// The conditions, each value checked against what Batzle-Wang covers (bad
// input naming its option). --pressure, --temperature and --salinity are
// required; --gor needs --api, and a GOR above 0 needs --gas-gravity.
FluidConditions ConditionsFromOptions(const ParsedArgs& args);

// The in-situ and target fluids: --from K,RHO --to K,RHO, or the mixes of the
// conditions at --sw-from and --sw-to with --hydrocarbon by --mixing (Wood
// unless given). Checks the options' shape first: call it before reading files.
struct SubstitutionFluids {
    FluidProperties before, after;
};
void CheckFluidOptionsShape(const ParsedArgs& args);
SubstitutionFluids FluidsFromOptions(const ParsedArgs& args);

// The in-situ fluid alone, for the commands that substitute to brine: the
// conditions, --hydrocarbon at --sw-from by --mixing, and the brine of the
// conditions. The shape check is a usage error; call it before reading files.
std::vector<OptionSpec> WithInSituFluidOptions(std::vector<OptionSpec> specs);
struct InSituFluids {
    FluidProperties inSitu, brine;
};
void CheckInSituFluidOptionsShape(const ParsedArgs& args);
InSituFluids InSituFluidsFromOptions(const ParsedArgs& args);

// --mineral K,RHO (one mineral), --minerals NAME=F,... (fractions of the
// default table), or quartz alone when neither is given.
struct MineralChoice {
    std::vector<Mineral> table;
    std::vector<double> fractions;
};
MineralChoice MineralFromOptions(const ParsedArgs& args);
// The option the mineral came from, to name it in messages.
std::string MineralOptionName(const ParsedArgs& args);

// {"density", "modulus"} and, when asked, "velocity".
void WriteFluidObject(JsonWriter& json, const FluidProperties& fluid, bool withVelocity);

} // namespace brimel::cli
