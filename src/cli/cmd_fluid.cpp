// brimel-cli fluid: the Batzle-Wang pore fluids of given reservoir conditions.
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/fluid_options.h"
#include "cli/output.h"

namespace brimel::cli {

// Help text for the fluid command; nothing ties the key names it promises ("brine", "gas", "oil"
// and their members) to the keys RunFluid writes, so a renamed key has to be changed in both
// places.
const char* const kFluidUsage =
    "Usage: brimel-cli fluid --pressure P --temperature T --salinity S [--gas-gravity G]\n"
    "                        [--api API [--gor RG]]\n"
    "\n"
    "Prints the Batzle-Wang (1992) fluids: {\"brine\": {\"density\", \"modulus\", \"velocity\"},\n"
    "\"gas\": {\"density\", \"modulus\"}, \"oil\": {\"density\", \"modulus\", \"velocity\"}};\n"
    "density in g/cc, modulus in GPa, velocity in m/s. Gas appears with\n"
    "--gas-gravity, oil with --api.\n"
    "\n"
    "  --pressure P      pore pressure in MPa, not negative\n"
    "  --temperature T   degrees C, from -20 to 350\n"
    "  --salinity S      brine salinity as a weight fraction, from 0 to 0.35\n"
    "  --gas-gravity G   gas density over air's, from 0.55 to 1.8\n"
    "  --api API         oil gravity in degrees API, above 0\n"
    "  --gor RG          gas-oil ratio in L/L; above 0 the oil is live, which needs\n"
    "                    --gas-gravity (default 0: dead oil)\n";

int RunFluid(const std::vector<std::string>& args) {
    // The accepted options are exactly the shared condition set with no extras, so this command
    // takes the same option list as anything else built on WithConditionOptions.
    const ParsedArgs parsed = ParseArgs(args, WithConditionOptions({}));
    if (!parsed.positional.empty()) throw UsageError("fluid takes no FILE");
    // All three fluids are computed from this one set of conditions, read once before any output
    // starts.
    const FluidConditions c = ConditionsFromOptions(parsed);

    JsonWriter json;
    json.beginObject();
    json.key("brine");
    // Brine is always written. The last argument is true for brine and oil and false for gas,
    // matching the usage text in which only gas has no "velocity".
    WriteFluidObject(json, BrineProperties(c.pressure, c.temperature, c.salinity), true);
    // Whether gas and oil appear depends only on whether their option was given; c.gasGravity is
    // read here only when --gas-gravity is present.
    if (parsed.has("--gas-gravity")) {
        json.key("gas");
        WriteFluidObject(json, GasProperties(c.pressure, c.temperature, c.gasGravity), false);
    }
    if (parsed.has("--api")) {
        json.key("oil");
        // Oil gets the whole condition set rather than single values, since a live oil (GOR above
        // 0) also needs the gas gravity.
        WriteFluidObject(json, OilProperties(c), true);
    }
    json.endObject();
    PrintJson(json);
    // Reaching this line always means success; failures leave through the exceptions thrown by the
    // parsing and property calls.
    return 0;
}

} // namespace brimel::cli
