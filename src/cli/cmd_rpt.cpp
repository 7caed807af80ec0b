// brimel-cli rpt: the lines of a rock-physics template.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/option_errors.h"
#include "cli/output.h"
#include "core/rockphysics/rpt_template.h"

namespace brimel::cli {

// Help text for rpt; the cement options belong only to constant-cement, which CheckShape enforces.
const char* const kRptUsage =
    "Usage: brimel-cli rpt --model soft-sand|stiff-sand|constant-cement --mineral K,G,RHO --phic PHI\n"
    "                      --coordination N --pressure P [--slip F]\n"
    "                      [--cement K,G --phib PHI --scheme contact|coat]\n"
    "                      --brine K,RHO [--hydrocarbon K,RHO] [--sw S1,S2,...]\n"
    "                      [--mixing wood|patchy] [--porosity FROM:TO:STEP]\n"
    "\n"
    "Builds the dry rock of the model over a grid of porosities and fills it by\n"
    "Gassmann with brine and the hydrocarbon mixed at each Sw. Prints\n"
    "{\"dry\": [{\"porosity\", \"k\", \"g\"}...], \"lines\": [{\"sw\", \"points\": [{\"porosity\",\n"
    "\"vp\", \"vs\", \"density\", \"ai\", \"vpvs\"}...]}...]}; moduli in GPa, velocities in m/s,\n"
    "density in g/cc, AI in m/s g/cc.\n"
    "\n"
    "  --model M           soft-sand (Hertz-Mindlin pack to mineral, lower bound),\n"
    "                      stiff-sand (upper bound) or constant-cement\n"
    "  --mineral K,G,RHO   the mineral's bulk and shear moduli and density\n"
    "  --phic PHI          critical porosity, inside (0, 1)\n"
    "  --coordination N    grain contacts per grain, above 0\n"
    "  --pressure P        effective pressure in MPa, above 0\n"
    "  --slip F            1 no slip (default), 0 frictionless contacts\n"
    "  --cement K,G        constant cement: the cement's moduli (default: the mineral's)\n"
    "  --phib PHI          constant cement: the cemented porosity, below --phic\n"
    "  --scheme S          constant cement: cement at the grain contacts (contact,\n"
    "                      the default) or coating the grains (coat)\n"
    "  --brine K,RHO       brine modulus and density\n"
    "  --hydrocarbon K,RHO needed when an Sw is below 1\n"
    "  --sw S1,S2,...      the brine saturations of the lines (default 1)\n"
    "  --mixing LAW        wood (default) or patchy\n"
    "  --porosity F:T:S    from F to T by S, the last step ending exactly at T\n"
    "                      (default 0:PHIC:0.05, or 0:PHIB:0.05 for constant cement)\n";

namespace {

// Options allowed only with --model constant-cement; CheckShape refuses them for the other models.
const char* const kCementOptions[] = {"--cement", "--phib", "--scheme"};

// The model name must match exactly; any other text is a usage error that quotes it.
DryModel ModelOption(const ParsedArgs& args) {
    const std::string model = args.require("--model");
    if (model == "soft-sand") return DryModel::SoftSand;
    if (model == "stiff-sand") return DryModel::StiffSand;
    if (model == "constant-cement") return DryModel::ConstantCement;
    throw UsageError("--model must be soft-sand, stiff-sand or constant-cement, not \"" + model + "\"");
}

// Without --scheme the cement sits at the grain contacts.
CementScheme SchemeOption(const ParsedArgs& args) {
    const std::string scheme = args.get("--scheme").value_or("contact");
    if (scheme == "contact") return CementScheme::Contact;
    if (scheme == "coat") return CementScheme::Coating;
    throw UsageError("--scheme must be contact or coat, not \"" + scheme + "\"");
}

// Only wood and patchy are accepted here; both fill the exponent with kDefaultBrieExponent.
Mixing MixingOption(const ParsedArgs& args) {
    const std::string law = args.get("--mixing").value_or("wood");
    if (law == "wood") return Mixing{MixingLaw::Wood, kDefaultBrieExponent};
    if (law == "patchy") return Mixing{MixingLaw::Patchy, kDefaultBrieExponent};
    throw UsageError("--mixing must be wood or patchy, not \"" + law + "\"");
}

// Checks which options are present, before any value is parsed. Constant cement also needs --phib
// and returns early; for the other models any cement option is refused, for example "--phib
// belongs to --model constant-cement".
void CheckShape(const ParsedArgs& args, DryModel model) {
    if (!args.positional.empty()) throw UsageError("rpt takes no FILE");
    for (const char* option : {"--mineral", "--phic", "--coordination", "--pressure", "--brine"}) args.require(option);
    if (model == DryModel::ConstantCement) {
        args.require("--phib");
        return;
    }
    for (const char* option : kCementOptions) {
        if (args.has(option)) throw UsageError(std::string(option) + " belongs to --model constant-cement");
    }
}

// Every pack value is parsed before any is checked; each check then runs under NamingOption so its
// error names the option it came from.
GrainPack PackFromOptions(const ParsedArgs& args) {
    GrainPack pack;
    const auto mineral = ParseTripleArg("--mineral", args.require("--mineral"));
    // The --mineral triple goes in K, G, RHO order.
    pack.mineral = {mineral[0], mineral[1], mineral[2]};
    pack.criticalPorosity = ParseNumberArg("--phic", args.require("--phic"));
    pack.coordination = ParseNumberArg("--coordination", args.require("--coordination"));
    pack.pressure = ParseNumberArg("--pressure", args.require("--pressure"));
    // Without --slip the value parsed is "1", no slip.
    pack.slip = ParseNumberArg("--slip", args.get("--slip").value_or("1"));
    NamingOption("--mineral", [&] { RequireMineral(pack.mineral); });
    NamingOption("--phic", [&] { RequireCriticalPorosity(pack.criticalPorosity); });
    NamingOption("--coordination", [&] { RequireCoordination(pack.coordination); });
    NamingOption("--pressure", [&] { RequirePressure(pack.pressure); });
    NamingOption("--slip", [&] { RequireSlip(pack.slip); });
    return pack;
}

Cement CementFromOptions(const ParsedArgs& args, const GrainPack& pack) {
    Cement cement;
    // The cement's moduli start as the mineral's, and --cement, when given, replaces both.
    cement.modulus = pack.mineral.modulus;
    cement.shearModulus = pack.mineral.shearModulus;
    if (const auto text = args.get("--cement")) {
        const auto moduli = ParsePairArg("--cement", *text);
        cement.modulus = moduli[0];
        cement.shearModulus = moduli[1];
    }
    // --phib is needed here; RunRpt calls this only for constant cement, where CheckShape has
    // already required it.
    cement.boundaryPorosity = ParseNumberArg("--phib", args.require("--phib"));
    cement.scheme = SchemeOption(args);
    NamingOption("--cement", [&] { RequireModuli(cement.modulus, cement.shearModulus, "cement"); });
    // The boundary porosity is checked against the pack's critical porosity, so the pack must be
    // read first.
    NamingOption("--phib", [&] { RequireCement(cement, pack.criticalPorosity); });
    return cement;
}

// Reads a K,RHO pair and checks it as a pore fluid against the mineral modulus, naming the option
// in any error.
FluidProperties FluidOption(const ParsedArgs& args, const char* option, const char* what, double mineralModulus) {
    const auto values = ParsePairArg(option, args.require(option));
    const FluidProperties fluid{values[0], values[1]};
    NamingOption(option, [&] { RequirePoreFluid(fluid, mineralModulus, what); });
    return fluid;
}

std::vector<double> SaturationsOption(const ParsedArgs& args) {
    // Without --sw there is one line, at Sw 1.
    std::vector<double> saturations = ParseNumberListArg("--sw", args.get("--sw").value_or("1"));
    // The count of saturations is capped at kMaxTemplateSaturations, and the message gives both
    // the cap and the count given.
    if (saturations.size() > kMaxTemplateSaturations)
        throw InputError("--sw: at most " + std::to_string(kMaxTemplateSaturations) + " values; " +
                         std::to_string(saturations.size()) + " given");
    // Each saturation is checked on its own, and the error names --sw.
    for (const double sw : saturations) NamingOption("--sw", [&] { CheckSaturation(sw, "Sw"); });
    return saturations;
}

std::vector<double> PorositiesOption(const ParsedArgs& args, const RockModel& rock) {
    // Defaults run from 0 to HighestPorosity(rock) in steps of 0.05, which is why the rock must be
    // complete before this is called.
    double from = 0, to = HighestPorosity(rock), step = 0.05;
    if (const auto text = args.get("--porosity")) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Splits at every colon, so "0:0.3:0.05" gives three parts and "0:0.3" gives two and is
        // refused; empty parts are left to ParseNumberArg.
        for (std::size_t colon; (colon = text->find(':', start)) != std::string::npos; start = colon + 1)
            parts.push_back(text->substr(start, colon - start));
        parts.push_back(text->substr(start));
        if (parts.size() != 3) throw UsageError("--porosity must be FROM:TO:STEP, not \"" + *text + "\"");
        from = ParseNumberArg("--porosity (FROM)", parts[0]);
        to = ParseNumberArg("--porosity (TO)", parts[1]);
        step = ParseNumberArg("--porosity (STEP)", parts[2]);
    }
    // Both ends are checked against the rock before the grid is built, and any error is prefixed
    // with --porosity; NamingOption returns the grid the lambda builds.
    return NamingOption("--porosity", [&] {
        RequirePorosity(rock, from);
        RequirePorosity(rock, to);
        return PorosityGrid(from, to, step);
    });
}

// Writes the dry moduli at each porosity, then one line per saturation with its saturated points,
// in the order BuildTemplate returned them.
void WriteTemplate(JsonWriter& json, const RockTemplate& rpt) {
    json.beginObject();
    json.key("dry");
    json.beginArray();
    for (const DryPoint& dry : rpt.dry) {
        json.beginObject();
        json.member("porosity", dry.porosity);
        json.member("k", dry.moduli.modulus);
        json.member("g", dry.moduli.shearModulus);
        json.endObject();
    }
    json.endArray();
    json.key("lines");
    json.beginArray();
    for (const TemplateLine& line : rpt.lines) {
        json.beginObject();
        json.member("sw", line.sw);
        json.key("points");
        json.beginArray();
        for (const TemplatePoint& p : line.points) {
            json.beginObject();
            json.member("porosity", p.porosity);
            json.member("vp", p.vp);
            json.member("vs", p.vs);
            json.member("density", p.density);
            json.member("ai", p.ai);
            json.member("vpvs", p.vpvs);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

int RunRpt(const std::vector<std::string>& args) {
    // The one option set for all models; which options suit which model is checked in CheckShape.
    const ParsedArgs parsed = ParseArgs(args, {{"--model"},
                                               {"--mineral"},
                                               {"--phic"},
                                               {"--coordination"},
                                               {"--pressure"},
                                               {"--slip"},
                                               {"--cement"},
                                               {"--phib"},
                                               {"--scheme"},
                                               {"--brine"},
                                               {"--hydrocarbon"},
                                               {"--sw"},
                                               {"--mixing"},
                                               {"--porosity"}});
    RockModel rock;
    // The model is read first because CheckShape's rules depend on it.
    rock.model = ModelOption(parsed);
    CheckShape(parsed, rock.model);
    // The result is dropped; calling it here turns a bad --scheme into a usage error before any
    // number is parsed, and CementFromOptions reads it again.
    SchemeOption(parsed);
    TemplateFluids fluids;
    fluids.mixing = MixingOption(parsed);
    const std::vector<double> saturations = SaturationsOption(parsed);
    // For example --sw 1,0.8 needs a hydrocarbon, while --sw 1 fills with brine alone.
    const bool needsHydrocarbon = std::any_of(saturations.begin(), saturations.end(), [](double sw) { return sw < 1; });
    if (needsHydrocarbon && !parsed.has("--hydrocarbon")) throw UsageError("an Sw below 1 needs --hydrocarbon");

    // The pack is read before the cement and fluids, which are checked against its critical
    // porosity and mineral modulus.
    rock.pack = PackFromOptions(parsed);
    // Only constant cement reads cement options; the other models keep rock.cement as it was
    // built.
    if (rock.model == DryModel::ConstantCement) rock.cement = CementFromOptions(parsed, rock.pack);
    fluids.brine = FluidOption(parsed, "--brine", "brine", rock.pack.mineral.modulus);
    // A given hydrocarbon is read and checked even when every Sw is 1.
    if (parsed.has("--hydrocarbon"))
        fluids.hydrocarbon = FluidOption(parsed, "--hydrocarbon", "hydrocarbon", rock.pack.mineral.modulus);
    // Porosities come last because their default end and their checks need the finished rock.
    const std::vector<double> porosities = PorositiesOption(parsed, rock);

    JsonWriter json;
    // The template is built only after every option has been checked, and its JSON is written from
    // the result.
    WriteTemplate(json, BuildTemplate(rock, fluids, porosities, saturations));
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
