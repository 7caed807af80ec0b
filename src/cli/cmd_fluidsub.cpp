// brimel-cli fluidsub: Gassmann's fluid substitution of one rock.
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/fluid_options.h"
#include "cli/output.h"
#include "core/fluid/gassmann.h"

namespace brimel::cli {

// Help text for fluidsub; the fluids come either typed (--from/--to) or from conditions and
// saturations, and RefusedOption relies on that split.
const char* const kFluidsubUsage =
    "Usage: brimel-cli fluidsub --layer VP,VS,RHO --porosity PHI (--mineral K,RHO | --minerals NAME=F,...)\n"
    "                           (--from K,RHO --to K,RHO |\n"
    "                            --pressure P --temperature T --salinity S [--gas-gravity G]\n"
    "                            [--api API [--gor RG]] --hydrocarbon gas|oil --sw-from S --sw-to S\n"
    "                            [--mixing wood|patchy|brie[:E]])\n"
    "\n"
    "Takes the rock of --layer (Vp, Vs in m/s, density in g/cc) filled with the\n"
    "in-situ fluid to its dry frame and fills it with the target fluid (Gassmann).\n"
    "Prints {\"vp\", \"vs\", \"density\", \"dry_modulus\", \"mineral\": {\"modulus\",\n"
    "\"density\"}, \"fluid_before\": {\"modulus\", \"density\"}, \"fluid_after\": {...}};\n"
    "moduli in GPa.\n"
    "\n"
    "  --porosity PHI      a fraction inside (0, 1)\n"
    "  --mineral K,RHO     the mineral's modulus and density\n"
    "  --minerals NAME=F,...   fractions of quartz (36.6 GPa, 2.65 g/cc), clay (20.9,\n"
    "                      2.58), calcite (76.8, 2.71), dolomite (94.9, 2.87) adding up to\n"
    "                      1, mixed by Voigt-Reuss-Hill (default: quartz alone)\n"
    "  --from K,RHO --to K,RHO   the in-situ and target fluids typed\n"
    "  or the fluids from conditions, as in 'brimel-cli fluid': brine at saturation\n"
    "  --sw-from (in situ) and --sw-to (target), the rest --hydrocarbon, mixed by\n"
    "  Wood's law (default), patchy or Brie's with exponent E (default 3)\n";

namespace {

// The option a refusal is about, where there is one.
std::string RefusedOption(GassmannRefusalKind kind, const ParsedArgs& args) {
    using Kind = GassmannRefusalKind;
    // Whether --from is present tells the typed fluid form apart from the conditions form, which
    // decides the option a fluid refusal is blamed on.
    const bool typed = args.has("--from");
    switch (kind) {
    case Kind::Vp:
    case Kind::Vs:
    // Vp, Vs and density all come from the single --layer triple, so any of the three is reported
    // as --layer.
    case Kind::Density: return "--layer";
    case Kind::Porosity: return "--porosity";
    case Kind::MineralModulus:
    case Kind::DryModulusNegative:
    // A dry modulus below zero or above the mineral's is blamed on the mineral choice;
    // MineralOptionName(args) decides which mineral option the message names.
    case Kind::DryModulusAboveMineral: return MineralOptionName(args);
    case Kind::FluidBeforeModulus:
    // For example, with --from given a bad in-situ fluid reads "--from: ...", and with fluids from
    // conditions it reads "--sw-from: ...".
    case Kind::FluidBeforeNotBelowMineral: return typed ? "--from" : "--sw-from";
    case Kind::FluidAfterModulus:
    case Kind::FluidAfterNotBelowMineral: return typed ? "--to" : "--sw-to";
    // Any other refusal kind names no option, and Substitute then prints the description without a
    // prefix.
    default: return {};
    }
}

// Writes a nested {"modulus", "density"} object; it is used for the mineral and both fluids so the
// three share one shape.
void WriteModulusAndDensity(JsonWriter& json, double modulus, double density) {
    json.beginObject();
    json.member("modulus", modulus);
    json.member("density", density);
    json.endObject();
}

// Runs Gassmann through TryGassmann, which fills `result` and returns a refusal that is false on
// success; a refusal becomes an InputError, so nothing is printed for a refused input.
GassmannResult Substitute(const GassmannInput& input, const ParsedArgs& args) {
    GassmannResult result;
    const GassmannRefusal refusal = TryGassmann(input, result);
    if (!refusal) return result;
    const std::string option = RefusedOption(refusal.kind, args);
    // For example, a Porosity refusal gives "--porosity: " followed by the description; a kind
    // with no option gives the description alone.
    throw InputError((option.empty() ? "" : option + ": ") + DescribeRefusal(refusal));
}

} // namespace

int RunFluidsub(const std::vector<std::string>& args) {
    // Accepts --layer and --porosity plus the shared fluid and mineral option sets.
    const ParsedArgs parsed = ParseArgs(args, WithMineralOptions(WithFluidOptions({{"--layer"}, {"--porosity"}})));
    if (!parsed.positional.empty()) throw UsageError("fluidsub takes no FILE");
    parsed.require("--layer");
    parsed.require("--porosity");
    // At least one of the two mineral forms is needed; which one wins when both are given is left
    // to MineralFromOptions.
    if (!parsed.has("--mineral") && !parsed.has("--minerals"))
        throw UsageError("missing option --mineral or --minerals");
    // The fluid options' combination is checked before any number is parsed, so a wrong mix of
    // options is a usage error, not a value error.
    CheckFluidOptionsShape(parsed);
    const auto layer = ParseTripleArg("--layer", parsed.require("--layer"));
    const double porosity = ParseNumberArg("--porosity", parsed.require("--porosity"));
    const MineralChoice choice = MineralFromOptions(parsed);
    // The mixed mineral's modulus goes into Gassmann; its density is only printed.
    const MineralMix mineral = VoigtReussHill(choice.table, choice.fractions);
    const SubstitutionFluids fluids = FluidsFromOptions(parsed);

    // Field order is Vp, Vs, density, porosity, mineral modulus, fluid before, fluid after; the
    // triple is taken in the VP,VS,RHO order of --layer.
    const GassmannInput input{layer[0], layer[1], layer[2], porosity, mineral.modulus, fluids.before, fluids.after};
    // Throws on refusal, so the JSON below is written only for a successful substitution.
    const GassmannResult result = Substitute(input, parsed);
    JsonWriter json;
    json.beginObject();
    json.member("vp", result.vp);
    json.member("vs", result.vs);
    json.member("density", result.density);
    json.member("dry_modulus", result.dryModulus);
    json.key("mineral");
    WriteModulusAndDensity(json, mineral.modulus, mineral.density);
    json.key("fluid_before");
    WriteModulusAndDensity(json, fluids.before.modulus, fluids.before.density);
    json.key("fluid_after");
    // Both fluids are printed as used, so output typed with --from/--to and output computed from
    // conditions look the same.
    WriteModulusAndDensity(json, fluids.after.modulus, fluids.after.density);
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
