/*
 * Writes a gather's four members into an object the caller has already opened; angles go out as
 * integers, while times and each trace become number arrays through numberArray.
 */
#include "cli/gather_output.h"

namespace brimel::cli {

void WriteGatherMembers(JsonWriter& json, const Gather& gather) {
    json.key("angles").beginArray();
    for (int angle : gather.angles) json.value(angle);
    json.endArray();
    json.key("times");
    json.numberArray(gather.times);
    json.key("traces").beginArray();
    for (const std::vector<double>& trace : gather.traces) json.numberArray(trace);
    json.endArray();
    json.key("notes").beginArray();
    for (const std::string& note : gather.notes) json.value(note);
    json.endArray();
}

} // namespace brimel::cli
