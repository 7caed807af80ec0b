/*
 * Measures a named pick on a fluid substitution's Vp, Vs and density. Each curve must match the
 * depths and hold two present samples, and the pick model must be complete before the interface
 * record is built.
 */
#include "core/rockphysics/substituted_interface.h"

#include "core/base/error.h"

namespace brimel {

ReflAttr SubstitutedInterface(const std::vector<double>& depth, const LogSubstitution& log, const Picks& picks,
                              const std::string& name, LengthUnit depthUnit) {
    for (const std::vector<double>* curve : {&log.vp, &log.vs, &log.density})
        if (curve->size() != depth.size() || !HasTwoPresentSamples(*curve))
            throw Error("The substituted curves hold too few samples for a layer model");
    const PickModel model = ComputePickModel({depth, log.vp, log.vs, log.density}, picks);
    // Uses the model's own error when it gives one, and a generic message otherwise.
    if (!model.complete())
        throw Error("The substituted layers give no complete model (" +
                    model.error.value_or("a statistic was not computed") + ")");
    return InterfaceRecord(name, model.stats, model.picks, depthUnit);
}

} // namespace brimel
