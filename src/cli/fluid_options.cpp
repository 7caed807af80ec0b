/*
 * Builds and validates fluid and mineral settings from command-line options for the fluid
 * commands. The With* functions add option names to a command's parse list. The Check* functions
 * test which options go together, and the *FromOptions functions parse values into settings,
 * running library checks under NamingOption so that a failure is tied to one option. Fluids are
 * given either directly as --from/--to pairs or as conditions plus a hydrocarbon fill that
 * ResolveFluids mixes. InSituFluidsFromOptions is the variant that fixes the target fluid at
 * brine.
 */
#include "cli/fluid_options.h"

#include "cli/option_errors.h"
#include "core/fluid/fluid_mix.h"
#include "core/fluid/fluid_settings.h"

namespace brimel::cli {

namespace {

// The reservoir conditions; in the --from/--to form every one of them is refused.
const char* const kConditionOptions[] = {"--pressure",    "--temperature", "--salinity",
                                         "--gas-gravity", "--api",         "--gor"};
// The hydrocarbon fill and its mixing law, likewise refused with --from/--to.
const char* const kFillOptions[] = {"--hydrocarbon", "--sw-from", "--sw-to", "--mixing"};

std::vector<OptionSpec> With(std::vector<OptionSpec> specs, std::initializer_list<const char*> names) {
    for (const char* name : names) specs.push_back({name});
    return specs;
}

double Number(const ParsedArgs& args, const char* option) {
    return ParseNumberArg(option, args.require(option));
}

// Pressure is first checked alone, so a bad pressure is blamed on --pressure; only then are
// pressure and temperature checked together and blamed on --temperature.
void CheckConditions(const FluidConditions& c, const ParsedArgs& args) {
    FluidConditions pressureAlone;
    pressureAlone.pressure = c.pressure;
    NamingOption("--pressure", [&] { CheckPressureAndTemperature(pressureAlone); });
    NamingOption("--temperature", [&] { CheckPressureAndTemperature(c); });
    NamingOption("--salinity", [&] { CheckSalinity(c.salinity); });
    if (args.has("--gas-gravity")) {
        NamingOption("--pressure", [&] { CheckGasPressure(c.pressure); });
        NamingOption("--gas-gravity", [&] { CheckGasGravity(c.gasGravity); });
    }
    if (args.has("--api")) {
        // The oil is first checked with gor set to 0, so a fault in the dead oil names --api; the
        // full check with the real gor names --gor.
        FluidConditions apiAlone = c;
        apiAlone.gor = 0;
        NamingOption("--api", [&] { CheckOil(apiAlone); });
        NamingOption("--gor", [&] { CheckOil(c); });
    }
}

// Reads "K,RHO"; both must be above 0, and the negated tests also reject NaN, e.g. "2.25,0" is
// refused.
FluidProperties TypedFluid(const ParsedArgs& args, const char* option) {
    const auto values = ParsePairArg(option, args.require(option));
    if (!(values[0] > 0) || !(values[1] > 0))
        throw InputError(std::string(option) + ": the modulus and density must be above 0, not " +
                         args.require(option));
    return {values[0], values[1]};
}

Hydrocarbon HydrocarbonOption(const ParsedArgs& args) {
    const std::string key = args.require("--hydrocarbon");
    const auto hydrocarbon = HydrocarbonFromKey(key);
    if (!hydrocarbon) throw UsageError("--hydrocarbon must be gas or oil, not \"" + key + "\"");
    return *hydrocarbon;
}

Mixing MixingOption(const ParsedArgs& args) {
    const auto key = args.get("--mixing");
    // Without --mixing the value-initialised Mixing is used.
    if (!key) return {};
    const auto mixing = MixingFromKey(*key);
    if (!mixing) throw UsageError("--mixing must be wood, patchy or brie[:E], not \"" + *key + "\"");
    return *mixing;
}

// The hydrocarbon's own condition, --gor's --api, and the mixing law's word.
void CheckFillOptions(const ParsedArgs& args) {
    const Hydrocarbon hydrocarbon = HydrocarbonOption(args);
    if (hydrocarbon == Hydrocarbon::Gas && !args.has("--gas-gravity"))
        throw UsageError("--hydrocarbon gas needs --gas-gravity");
    if (hydrocarbon == Hydrocarbon::Oil && !args.has("--api")) throw UsageError("--hydrocarbon oil needs --api");
    if (args.has("--gor") && !args.has("--api")) throw UsageError("--gor needs --api");
    // Called only to reject a bad --mixing word during the shape check; the value is read again
    // later.
    MixingOption(args);
}

// The in-situ and target fills share one hydrocarbon and differ only in Sw; ResolveFluids mixes
// both, and its failures are reported against --mixing.
SubstitutionFluids MixedFluids(const ParsedArgs& args) {
    FluidSettings settings;
    settings.conditions = ConditionsFromOptions(args);
    const Hydrocarbon hydrocarbon = HydrocarbonOption(args);
    settings.inSitu = {hydrocarbon, Number(args, "--sw-from")};
    settings.target = {hydrocarbon, Number(args, "--sw-to")};
    settings.mixing = MixingOption(args);
    NamingOption("--sw-from", [&] { CheckSaturation(settings.inSitu.sw, "in-situ Sw"); });
    NamingOption("--sw-to", [&] { CheckSaturation(settings.target.sw, "target Sw"); });
    const ResolvedFluids fluids = NamingOption("--mixing", [&] { return ResolveFluids(settings); });
    return {fluids.before, fluids.after};
}

} // namespace

std::vector<OptionSpec> WithConditionOptions(std::vector<OptionSpec> specs) {
    for (const char* name : kConditionOptions) specs.push_back({name});
    return specs;
}

std::vector<OptionSpec> WithFluidOptions(std::vector<OptionSpec> specs) {
    specs = WithConditionOptions(std::move(specs));
    for (const char* name : kFillOptions) specs.push_back({name});
    // The option list is built in a fixed order: conditions, then fill, then --from and --to.
    return With(std::move(specs), {"--from", "--to"});
}

std::vector<OptionSpec> WithMineralOptions(std::vector<OptionSpec> specs) {
    return With(std::move(specs), {"--mineral", "--minerals"});
}

FluidConditions ConditionsFromOptions(const ParsedArgs& args) {
    for (const char* option : {"--pressure", "--temperature", "--salinity"}) args.require(option);
    // Checked here as well, independently of CheckFillOptions.
    if (args.has("--gor") && !args.has("--api")) throw UsageError("--gor needs --api");
    FluidConditions c;
    c.pressure = Number(args, "--pressure");
    c.temperature = Number(args, "--temperature");
    c.salinity = Number(args, "--salinity");
    if (args.has("--gas-gravity")) c.gasGravity = Number(args, "--gas-gravity");
    if (args.has("--api")) c.api = Number(args, "--api");
    if (args.has("--gor")) c.gor = Number(args, "--gor");
    // A live oil needs the gas gravity; for example, --api 30 --gor 100 without --gas-gravity is
    // refused.
    if (c.gor > 0 && !args.has("--gas-gravity")) throw UsageError("a live oil (--gor above 0) needs --gas-gravity");
    CheckConditions(c, args);
    return c;
}

void CheckFluidOptionsShape(const ParsedArgs& args) {
    // Either --from/--to alone, both required, or the conditions-and-fill form; mixing the two
    // forms is refused option by option.
    if (args.has("--from") || args.has("--to")) {
        args.require("--from");
        args.require("--to");
        for (const char* option : kConditionOptions)
            if (args.has(option)) throw UsageError(std::string(option) + " cannot be given with --from and --to");
        for (const char* option : kFillOptions)
            if (args.has(option)) throw UsageError(std::string(option) + " cannot be given with --from and --to");
        return;
    }
    for (const char* option : {"--pressure", "--temperature", "--salinity", "--hydrocarbon", "--sw-from", "--sw-to"})
        args.require(option);
    CheckFillOptions(args);
}

SubstitutionFluids FluidsFromOptions(const ParsedArgs& args) {
    CheckFluidOptionsShape(args);
    if (!args.has("--from")) return MixedFluids(args);
    return {TypedFluid(args, "--from"), TypedFluid(args, "--to")};
}

// Unlike WithFluidOptions, this list has no --sw-to, --from or --to, since the target fluid is
// always brine.
std::vector<OptionSpec> WithInSituFluidOptions(std::vector<OptionSpec> specs) {
    return With(WithConditionOptions(std::move(specs)), {"--hydrocarbon", "--sw-from", "--mixing"});
}

void CheckInSituFluidOptionsShape(const ParsedArgs& args) {
    for (const char* option : {"--pressure", "--temperature", "--salinity", "--hydrocarbon", "--sw-from"})
        args.require(option);
    CheckFillOptions(args);
}

InSituFluids InSituFluidsFromOptions(const ParsedArgs& args) {
    CheckInSituFluidOptionsShape(args);
    FluidSettings settings;
    settings.conditions = ConditionsFromOptions(args);
    const Hydrocarbon hydrocarbon = HydrocarbonOption(args);
    settings.inSitu = {hydrocarbon, Number(args, "--sw-from")};
    settings.target = {hydrocarbon, 1}; // brine
    settings.mixing = MixingOption(args);
    NamingOption("--sw-from", [&] { CheckSaturation(settings.inSitu.sw, "in-situ Sw"); });
    const ResolvedFluids fluids = NamingOption("--mixing", [&] { return ResolveFluids(settings); });
    // Only the in-situ fluid and the brine are returned; fluids.after is not used.
    return {fluids.before, fluids.brine};
}

MineralChoice MineralFromOptions(const ParsedArgs& args) {
    // --mineral K,RHO gives a one-row table named "mineral" with fraction 1; otherwise the default
    // table is used with fractions parsed by name.
    if (args.has("--mineral") && args.has("--minerals")) throw UsageError("give --mineral or --minerals, not both");
    if (const auto text = args.get("--mineral")) {
        const auto values = ParsePairArg("--mineral", *text);
        const MineralChoice choice{{{"mineral", values[0], values[1]}}, {1}};
        NamingOption("--mineral", [&] { CheckMinerals(choice.table); });
        return choice;
    }
    MineralChoice choice{DefaultMinerals(), {}};
    choice.fractions.assign(choice.table.size(), 0);
    const auto text = args.get("--minerals");
    if (!text) {
        choice.fractions[0] = 1; // quartz
        return choice;
    }
    for (const std::string& item : SplitAtCommas(*text)) {
        const auto equals = item.find('=');
        const std::string name = item.substr(0, equals);
        size_t row = 0;
        while (row < choice.table.size() && choice.table[row].name != name) ++row;
        if (equals == std::string::npos || row == choice.table.size())
            throw UsageError("--minerals: \"" + item +
                             "\" is not NAME=FRACTION with NAME quartz, clay, calcite or dolomite");
        choice.fractions[row] = ParseNumberArg("--minerals (" + name + ")", item.substr(equals + 1));
    }
    // Run for its checks on the table and fractions; its result is discarded.
    NamingOption("--minerals", [&] { VoigtReussHill(choice.table, choice.fractions); });
    return choice;
}

std::string MineralOptionName(const ParsedArgs& args) {
    // Returns "--minerals" also when neither option was given.
    return args.has("--mineral") ? "--mineral" : "--minerals";
}

void WriteFluidObject(JsonWriter& json, const FluidProperties& fluid, bool withVelocity) {
    json.beginObject();
    json.member("density", fluid.density);
    json.member("modulus", fluid.modulus);
    // The velocity is derived by the fluid and written only on request, after density and modulus.
    if (withVelocity) json.member("velocity", fluid.velocity());
    json.endObject();
}

} // namespace brimel::cli
