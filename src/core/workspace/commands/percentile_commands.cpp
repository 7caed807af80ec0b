/*
 * Computes percentile curves over the live interfaces named in an order and stores them as
 * results. Names are resolved to distinct live record indices, and their means are sampled once
 * into one curve per level. Names, colours and the label are all worked out before the single
 * step, so the step only stores finished results.
 */
#include "core/workspace/commands/percentile_commands.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/rock/interface_rules.h"
#include "core/stochastic/percentile.h"
#include "core/workspace/interface_palette.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::command {

namespace {

// Live records of a name; a deleted record keeps its name but is left out.
std::vector<int> LiveRecordsNamed(const InterfaceStore& store, const std::string& name) {
    std::vector<int> live;
    for (int k : store.indicesOf(name))
        if (store.isLive(k)) live.push_back(k);
    return live;
}

std::vector<int> LiveRecordsOf(const InterfaceStore& store, const std::vector<std::string>& names) {
    std::vector<int> records;
    for (const std::string& name : names) {
        const std::vector<int> live = LiveRecordsNamed(store, name);
        records.insert(records.end(), live.begin(), live.end());
    }
    // A record reached twice, for example through a name listed twice, is kept once, and the sort
    // puts the layers in record order.
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

std::vector<PercentileResult> ComputeResults(const InterfaceStore& store, const PercentileSetOrder& order) {
    const std::vector<int> records = LiveRecordsOf(store, order.names);
    std::vector<ElasticPair> layers;
    layers.reserve(records.size());
    for (int k : records) layers.push_back(store.record(k).means());
    // One sampling feeds every level, so the curves of one order share their samples; curves[i]
    // belongs to levels[i].
    const std::vector<PercentileCurve> curves = PercentileCurves(SampleInterfaces(layers), order.levels);

    const int count = static_cast<int>(records.size());
    const bool several = order.levels.size() > 1;
    std::vector<PercentileResult> results;
    for (std::size_t i = 0; i < order.levels.size(); ++i) {
        const double level = order.levels[i];
        PercentileResult result;
        // With one level, a given name is used as is; with several, name "Sand" at level 50
        // becomes "Sand P50".
        if (order.name.empty())
            result.name = DefaultPercentileName(level, count);
        else
            result.name = several ? order.name + " P" + FormatGeneral(level, 15) : order.name;
        // With several levels, each curve takes its level's own colour and the order's colour is
        // ignored; a single level uses the order's colour with its top byte cleared.
        result.colour = several ? PercentileColour(level) : order.colour & 0xffffffu;
        result.width = order.width;
        // The number of distinct live records used; it also appears in default names and the step
        // label.
        result.interfaceCount = count;
        result.curve = curves[i];
        results.push_back(std::move(result));
    }
    return results;
}

std::string LevelList(const std::vector<double>& levels) {
    std::string text;
    for (double level : levels) text += (text.empty() ? "P" : ", P") + FormatGeneral(level, 15);
    return text;
}

} // namespace

std::vector<std::string> MissingInterfaces(const Workspace& workspace, const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (LiveRecordsNamed(workspace.Interfaces, name).empty()) missing.push_back(name);
    return missing;
}

int CalculatePercentile(Document& document, const PercentileOrder& order) {
    // A single level runs as a one-level set, so the order's name and colour pass through
    // unchanged.
    return CalculatePercentiles(document, {order.names, {order.level}, order.name, order.colour, order.width}).front();
}

std::vector<int> CalculatePercentiles(Document& document, const PercentileSetOrder& order) {
    if (order.levels.empty()) throw Error("P: tick a level or type one");
    std::vector<PercentileResult> results = ComputeResults(document.workspace().Interfaces, order);
    for (const PercentileResult& result : results) RequireInterfaceName(result.name); // a project must open again
    // Three levels over 12 records give "Calculate P10, P50, P90 of 12".
    const std::string label = results.size() == 1 ? "Calculate " + results.front().name
                                                  : "Calculate " + LevelList(order.levels) + " of " +
                                                        std::to_string(results.front().interfaceCount);
    return InStep(document, label, ChangeResults, [&](Workspace& workspace) {
        std::vector<int> ids;
        ids.reserve(results.size());
        // Ids come back in level order, as Results.add hands them out.
        for (PercentileResult& result : results) ids.push_back(workspace.Results.add(std::move(result)));
        return ids;
    });
}

} // namespace brimel::command
