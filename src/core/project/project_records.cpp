/*
 * Helpers the project reader relies on. They test whether a path is a project, map interface
 * records to the runs that drew them, and give the defaults a realization is rebuilt with. They
 * also hold the tables pairing JSON keys with record and statistics members, and compare and name
 * doubles that JSON cannot hold as numbers. The reader fills members through these tables by
 * member pointer, so each key and its member are kept together in one place.
 */
#include "core/project/internal/project_records.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/project/project_file.h"

namespace brimel {

// Each character of the path's tail is lowercased and compared with the extension as it stands, so
// the extension constant must be lowercase for a path in any case to match.
bool IsProjectPath(const std::string& path) {
    const std::string extension = kProjectExtension;
    if (path.size() < extension.size()) return false;
    const std::string tail = path.substr(path.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Each record's owner starts at -1, and each run's range is clamped to the records there are. A
// later run overwrites an earlier one where they overlap: runs at 0 (count 2) and 1 (count 2) over
// 3 records give 0, 1, 1. A negative record count gives an empty list.
std::vector<int> RunOfEachRecord(const std::vector<RunRecord>& runs, int recordCount) {
    std::vector<int> owner(static_cast<std::size_t>(std::max(recordCount, 0)), -1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const int from = std::max(runs[r].firstIndex, 0);
        const int to = std::min(runs[r].firstIndex + runs[r].count, recordCount);
        for (int k = from; k < to; ++k) owner[k] = static_cast<int>(r);
    }
    return owner;
}

ReflAttr RealizationDefault(const RunRecord& run, int offset, const ElasticPair& means) {
    ReflAttr record;
    // The offset counts from 0 and the name from 1: offset 0 with prefix "R" is named "R1".
    record.Name = run.input.prefix + std::to_string(offset + 1);
    record.Marker = run.input.marker;
    record.UpperTop = run.input.upperTop;
    record.LowerBase = run.input.lowerBase;
    record.DepthUnit = run.input.depthUnit;
    record.setMeans(means);
    return record;
}

// Only the colour comes from the run; every other state field keeps its default.
RecordState RealizationLook(const RunRecord& run) {
    RecordState state;
    state.colour = run.colour;
    return state;
}

const std::array<RecordNumber, kRecordNumberCount>& RecordNumbers() {
    using R = ReflAttr;
    static const std::array<RecordNumber, kRecordNumberCount> numbers = {{
        {"marker", &R::Marker},
        {"top", &R::UpperTop},
        {"base", &R::LowerBase},
        {"vpUpper", &R::VpUpper},
        {"vsUpper", &R::VsUpper},
        {"denUpper", &R::DenUpper},
        {"vpLower", &R::VpLower},
        {"vsLower", &R::VsLower},
        {"denLower", &R::DenLower},
        {"vpUpperStd", &R::VpUpperStd},
        {"vsUpperStd", &R::VsUpperStd},
        {"denUpperStd", &R::DenUpperStd},
        {"vpLowerStd", &R::VpLowerStd},
        {"vsLowerStd", &R::VsLowerStd},
        {"denLowerStd", &R::DenLowerStd},
        {"corrVpVsUpper", &R::CorrVpVsUpper},
        {"corrVpDenUpper", &R::CorrVpDenUpper},
        {"corrVsDenUpper", &R::CorrVsDenUpper},
        {"corrVpVsLower", &R::CorrVpVsLower},
        {"corrVpDenLower", &R::CorrVpDenLower},
        {"corrVsDenLower", &R::CorrVsDenLower},
    }};
    return numbers;
}

const std::array<StatNumber, kPickStatisticCount>& StatNumbers() {
    using S = LayerStats;
    static const std::array<StatNumber, kPickStatisticCount> numbers = {{
        {"vpUpper", &S::VpUpper},
        {"vsUpper", &S::VsUpper},
        {"denUpper", &S::DenUpper},
        {"vpLower", &S::VpLower},
        {"vsLower", &S::VsLower},
        {"denLower", &S::DenLower},
        {"vpUpperStd", &S::VpUpperStd},
        {"vsUpperStd", &S::VsUpperStd},
        {"denUpperStd", &S::DenUpperStd},
        {"vpLowerStd", &S::VpLowerStd},
        {"vsLowerStd", &S::VsLowerStd},
        {"denLowerStd", &S::DenLowerStd},
        {"corrVpVsUpper", &S::CorrVpVsUpper},
        {"corrVpDenUpper", &S::CorrVpDenUpper},
        {"corrVsDenUpper", &S::CorrVsDenUpper},
        {"corrVpVsLower", &S::CorrVpVsLower},
        {"corrVpDenLower", &S::CorrVpDenLower},
        {"corrVsDenLower", &S::CorrVsDenLower},
    }};
    return numbers;
}

bool SameBits(double a, double b) {
    std::uint64_t bitsA = 0, bitsB = 0; // compared as integers: NaN payloads and -0 count
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

const char* NonFiniteName(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return nullptr;
}

bool NonFiniteFromName(const std::string& name, double& value) {
    // Only the four names NonFiniteName gives are recognised, and "-nan" yields a NaN with its
    // sign bit set, which NonFiniteName names back as "-nan". Any other name returns false and
    // leaves value unchanged.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    if (name == "nan")
        value = nan;
    else if (name == "-nan")
        value = -nan;
    else if (name == "inf")
        value = inf;
    else if (name == "-inf")
        value = -inf;
    else
        return false;
    return true;
}

} // namespace brimel
