#include "core/workspace/commands/percentile_commands.h"

#include <algorithm>

#include "core/stochastic/percentile.h"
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
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

PercentileResult ComputeResult(const InterfaceStore& store, const PercentileOrder& order) {
    const std::vector<int> records = LiveRecordsOf(store, order.names);
    std::vector<ElasticPair> layers;
    layers.reserve(records.size());
    for (int k : records) layers.push_back(store.record(k).means());
    const std::vector<PercentileCurve> curves = PercentileCurves(SampleInterfaces(layers), {order.level});

    PercentileResult result;
    const int count = static_cast<int>(records.size());
    result.name = order.name.empty() ? DefaultPercentileName(order.level, count) : order.name;
    result.colour = order.colour & 0xffffffu;
    result.width = order.width;
    result.interfaceCount = count;
    result.curve = curves.front();
    return result;
}

} // namespace

std::vector<std::string> MissingInterfaces(const Workspace& workspace, const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (LiveRecordsNamed(workspace.Interfaces, name).empty()) missing.push_back(name);
    return missing;
}

int CalculatePercentile(Document& document, const PercentileOrder& order) {
    PercentileResult result = ComputeResult(document.workspace().Interfaces, order);
    const std::string label = "Calculate " + result.name;
    return InStep(document, label, ChangeResults,
                  [&](Workspace& workspace) { return workspace.Results.add(std::move(result)); });
}

} // namespace brimel::command
