#include "core/exports/synthetic_segy.h"

#include "core/base/error.h"
#include "core/segy/segy_writer.h"
#include "core/workspace/synthetic_gathers.h"
#include "core/workspace/synthetic_settings.h"
#include "core/workspace/workspace.h"

namespace brimel {

void WriteSyntheticSegy(const Workspace& ws, const std::string& path) {
    const SyntheticGathers gathers = ComputeSyntheticGathers(ws);
    if (!gathers.error.empty()) throw Error(gathers.error);
    if (!gathers.log.gather) throw Error(gathers.log.error);
    const Gather& gather = *gathers.log.gather;
    AngleGather file;
    file.sampleInterval = SyntheticWavelet(ws.Synthetic).dt;
    file.traces = gather.traces;
    file.angles.assign(gather.angles.begin(), gather.angles.end());
    WriteSegyFile(path, file);
}

} // namespace brimel
