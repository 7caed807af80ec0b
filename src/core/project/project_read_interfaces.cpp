// Reading the interface records of a project, with the runs that drew them
// and the percentile results taken over them.
#include <cmath>
#include <limits>
#include <optional>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/length_unit.h"
#include "core/base/windows1252.h"
#include "core/project/internal/project_read_parts.h"
#include "core/project/internal/project_records.h"
#include "core/rock/interface_rules.h"
#include "core/stochastic/percentile.h"

namespace brimel {

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// The width is read over the whole int range, so any integer reaches RequireLineWidth, which
// decides what is allowed.
int LineWidthOf(const JsonField& field) {
    const int width = field.integer(std::numeric_limits<int>::min(), kIntMax);
    Obey(field, [width] { RequireLineWidth(width); });
    return width;
}

std::string NameOf(const JsonField& field) {
    std::string name = field.text();
    Obey(field, [&name] { RequireInterfaceName(name); });
    return name;
}

// A run's prefix may be empty: its realizations are then named "1", "2" ...
std::string PrefixOf(const JsonField& field) {
    std::string prefix = field.text();
    Obey(field, [&prefix] { RequireRunPrefix(prefix); });
    return prefix;
}

// The test is written negated so that NaN is refused too: 0 is accepted, while -0.5 fails with "is
// not a standard deviation".
double DeviationOf(const JsonField& field) {
    const double value = field.number();
    if (!(value >= 0)) field.fail(FormatGeneral(value, 15) + " is not a standard deviation (0 or more)");
    return value;
}

// Both bounds are inclusive, and NaN fails the negated test; 1.2 is refused.
double CorrelationOf(const JsonField& field) {
    const double value = field.number();
    if (!(value >= -1 && value <= 1)) field.fail(FormatGeneral(value, 15) + " is not a correlation (-1 .. 1)");
    return value;
}

// Refuses NaN and both infinities.
double FiniteOf(const JsonField& field) {
    const double value = field.number();
    if (!std::isfinite(value)) field.fail(FormatGeneral(value, 15) + " is not a finite number");
    return value;
}

// The means are only counted, not otherwise checked, unlike the deviations and correlations, which
// are checked one value at a time.
std::array<double, 3> TripleOf(const JsonField& field) {
    const std::vector<double> values = field.numbers(3);
    return {values[0], values[1], values[2]};
}

std::array<double, 3> DeviationsOf(const JsonField& field) {
    field.size(3);
    return {DeviationOf(field.at(0)), DeviationOf(field.at(1)), DeviationOf(field.at(2))};
}

LayerDistribution LayerOf(const JsonField& field) {
    LayerDistribution layer;
    layer.mean = TripleOf(field["mean"]);
    layer.stdDev = DeviationsOf(field["stdDev"]);
    layer.corrVpVs = CorrelationOf(field["corrVpVs"]);
    layer.corrVpDen = CorrelationOf(field["corrVpDen"]);
    layer.corrVsDen = CorrelationOf(field["corrVsDen"]);
    return layer;
}

// Projects saved before the depths kept their unit took them in the well's.
LengthUnit DepthUnitOf(const JsonField& object, LengthUnit wellUnit) {
    // A present depthUnit overrides the well's unit; an unknown key fails at this field.
    if (!object.json().contains("depthUnit")) return wellUnit;
    const JsonField field = object["depthUnit"];
    const std::string key = field.text();
    const std::optional<LengthUnit> unit = LengthUnitOfKey(key);
    if (!unit) field.fail("\"" + key + "\" is not a depth unit (\"m\", \"ft\", or \"\" when unknown)");
    return *unit;
}

// The depths are read as given, with no order check. The separator must be exactly one character
// and then "." or ",": ".." fails the first test, ";" the second.
SimulationInput InputOf(const JsonField& field, LengthUnit wellUnit) {
    SimulationInput input;
    input.upper = LayerOf(field["upper"]);
    input.lower = LayerOf(field["lower"]);
    input.count = field["count"].integer(0, kIntMax);
    input.prefix = PrefixOf(field["prefix"]);
    input.marker = field["marker"].number();
    input.upperTop = field["top"].number();
    input.lowerBase = field["base"].number();
    input.depthUnit = DepthUnitOf(field, wellUnit);
    const JsonField separator = field["decimalSeparator"];
    const std::string text = separator.text();
    if (text.size() != 1) separator.fail("\"" + text + "\" is not one character");
    if (text != "." && text != ",") separator.fail("\"" + text + "\" is not a decimal separator (. or ,)");
    input.decimalSeparator = text[0];
    return input;
}

// The seed's range makes it fit 32 bits. firstIndex and count are each bounded by the store's
// capacity here. Their sum, and the source index, can only be checked once the interface count is
// known, in CheckRunRanges.
std::vector<RunRecord> RunsOf(const JsonField& field, LengthUnit wellUnit) {
    std::vector<RunRecord> runs;
    for (std::size_t i = 0, n = field.size(); i < n; ++i) {
        const JsonField item = field.at(i);
        RunRecord run;
        run.input = InputOf(item["input"], wellUnit);
        run.seed = static_cast<std::uint32_t>(item["seed"].integer(0LL, 0xffffffffLL));
        run.firstIndex = item["firstIndex"].integer(0, InterfaceStore::kCapacity);
        run.count = item["count"].integer(0, InterfaceStore::kCapacity);
        run.colour = item["colour"].colour();
        if (item.json().contains("source")) run.source = item["source"].integer(0, InterfaceStore::kCapacity - 1);
        runs.push_back(run);
    }
    return runs;
}

ElasticPair MeansOf(const JsonField& field) {
    const std::vector<double> m = field.numbers(6);
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// RecordNumbers drives every numeric field, so the keys read follow that table; the record and its
// state are appended together.
void AppendFullRecord(const JsonField& field, InterfaceStore& store, LengthUnit wellUnit) {
    ReflAttr record;
    record.Name = NameOf(field["name"]);
    for (const RecordNumber& number : RecordNumbers()) record.*number.field = field[number.key].number();
    record.DepthUnit = DepthUnitOf(field, wellUnit);
    RecordState state;
    state.live = field["live"].boolean();
    state.shown = field["shown"].boolean();
    state.picked = field["picked"].boolean();
    state.colour = field["colour"].colour();
    state.width = LineWidthOf(field["width"]);
    store.append(record, state);
}

// Each run's records must fit among the interfaces. With 12 interfaces, a run with firstIndex 10
// and count 5 fails as "its records 10 .. 14 go beyond the 12 interfaces".
void CheckRunRanges(const JsonField& runsField, const std::vector<RunRecord>& runs, int recordCount) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].source >= recordCount)
            runsField.at(i)["source"].fail("interface " + std::to_string(runs[i].source) + " is not among the " +
                                           std::to_string(recordCount) + " interfaces");
        if (runs[i].firstIndex + runs[i].count > recordCount)
            runsField.at(i).fail("its records " + std::to_string(runs[i].firstIndex) + " .. " +
                                 std::to_string(runs[i].firstIndex + runs[i].count - 1) + " go beyond the " +
                                 std::to_string(recordCount) + " interfaces");
    }
}

} // namespace

// Runs are read before the interfaces because array entries are rebuilt from them. The count is
// capped at the store's capacity before it is cast to int. An object entry is a full record. An
// array entry holds the six means of a realization and must lie within a run; its offset within
// that run sets its name. For a run starting at 3, entry 5 has offset 2 and gets the run's prefix
// followed by "3".
void ReadInterfaces(const JsonField& root, Workspace& ws) {
    const JsonField runsField = root["runs"];
    const LengthUnit wellUnit = ws.WellDepthUnit(); // read before: the well comes first
    ws.Runs = RunsOf(runsField, wellUnit);
    const JsonField records = root["interfaces"];
    const std::size_t count = records.size();
    if (count > static_cast<std::size_t>(InterfaceStore::kCapacity))
        records.fail(std::to_string(count) + " interfaces, more than the " + std::to_string(InterfaceStore::kCapacity) +
                     " a workspace holds");
    const int recordCount = static_cast<int>(count);
    CheckRunRanges(runsField, ws.Runs, recordCount);
    // Where runs overlap, the later run owns the shared records.
    const std::vector<int> owner = RunOfEachRecord(ws.Runs, recordCount);
    for (int k = 0; k < recordCount; ++k) {
        const JsonField item = records.at(k);
        if (!item.isArray()) {
            AppendFullRecord(item, ws.Interfaces, wellUnit);
            continue;
        }
        if (owner[k] < 0) item.fail("six means of a realization, but no run drew interface " + std::to_string(k));
        const RunRecord& run = ws.Runs[owner[k]];
        ws.Interfaces.append(RealizationDefault(run, k - run.firstIndex, MeansOf(item)), RealizationLook(run));
    }
}

namespace {

// The id must be 1 or more. rpp must have one entry per angle: a null entry leaves that angle at
// its default in PercentileResult, and any number must be finite.
PercentileResult ResultOf(const JsonField& field) {
    PercentileResult result;
    result.id = field["id"].integer(1, kIntMax);
    result.name = NameOf(field["name"]);
    result.colour = field["colour"].colour();
    result.width = LineWidthOf(field["width"]);
    result.shown = field["shown"].boolean();
    result.interfaceCount = field["interfaceCount"].integer(0, InterfaceStore::kCapacity);
    const JsonField level = field["level"];
    result.curve.level = level.number();
    Obey(level, [&result] { CheckPercentileLevel(result.curve.level); });
    const JsonField rpp = field["rpp"];
    rpp.size(kAngleCount);
    for (int angle = 0; angle < kAngleCount; ++angle)
        if (!rpp.at(angle).isNull()) result.curve.rpp[angle] = FiniteOf(rpp.at(angle));
    result.curve.intercept = FiniteOf(field["intercept"]);
    result.curve.gradient = FiniteOf(field["gradient"]);
    return result;
}

} // namespace

// Every result is read before the store is touched; a refusal from restore is raised again at this
// field, so the message names the results.
void ReadResults(const JsonField& field, PercentileStore& store) {
    const JsonField list = field["list"];
    std::vector<PercentileResult> results;
    for (std::size_t i = 0, n = list.size(); i < n; ++i) results.push_back(ResultOf(list.at(i)));
    try {
        store.restore(std::move(results), field["nextId"].integer(1, kIntMax));
    } catch (const Error& e) {
        field.fail(e.what());
    }
}

} // namespace brimel
