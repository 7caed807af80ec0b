#pragma once
// How interface records are kept in a project file. A realization is written
// as its six means only when everything else is what its run gave it, so a
// project of 50,000 realizations stays a few megabytes.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <array>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"

namespace brimel {

// For each record 0 .. recordCount-1 the index in `runs` of the run that
// drew it (the last run whose range covers it), or -1.
std::vector<int> RunOfEachRecord(const std::vector<RunRecord>& runs, int recordCount);

// The record and look a realization of `run` at `offset` within it has when
// nothing was changed after the run: named prefix + (offset + 1), the run's
// depths, zero deviations and correlations, live, shown, the run's colour.
ReflAttr RealizationDefault(const RunRecord& run, int offset, const ElasticPair& means);
RecordState RealizationLook(const RunRecord& run);

// The numbers of a record by their names in the file, in file order.
struct RecordNumber {
    const char* key;
    double ReflAttr::*field;
};
constexpr int kRecordNumberCount = 21;
const std::array<RecordNumber, kRecordNumberCount>& RecordNumbers();

// The statistics of the current pick by their names in the file.
struct StatNumber {
    const char* key;
    double LayerStats::*field;
};
const std::array<StatNumber, kPickStatisticCount>& StatNumbers();

// True when the two numbers have the same bits (0 and -0 differ, a NaN equals itself).
bool SameBits(double a, double b);

// A number as a JSON value's text form: finite numbers are numbers; NaN and
// the infinities, which JSON lacks, are the strings "nan", "-nan", "inf", "-inf".
const char* NonFiniteName(double value); // null for a finite value
bool NonFiniteFromName(const std::string& name, double& value);

} // namespace brimel
