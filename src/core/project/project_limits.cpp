#include "core/project/project_limits.h"

#include "core/project/internal/project_records.h"
#include "core/stochastic/percentile_curve.h"

namespace brimel {

namespace {

// The longest number the writer makes ("-2.2250738585072014e-308") and its comma.
constexpr std::uintmax_t kNumberBytes = 25;
// A key with its quotes and colon, the longest being "corrVpDenUpper".
constexpr std::uintmax_t kKeyBytes = 20;
constexpr std::uintmax_t kNamedNumberBytes = kKeyBytes + kNumberBytes;
// Booleans, colours, widths, ids, seeds and the keys of a record's other members.
constexpr std::uintmax_t kRecordExtras = 200;
// Everything of fixed size: format, version, picks, statistics, settings.
constexpr std::uintmax_t kFixedPart = std::uintmax_t{64} * 1024;

std::uintmax_t Text(std::size_t bytes) {
    return kKeyBytes + bytes + 3; // quotes and comma
}

std::uintmax_t WellBytes(const ProjectLimits& l) {
    const std::uintmax_t perCurve = 5 * Text(l.longestText); // name, unit, and the three texts of its unit state
    const std::uintmax_t perHeaderItem = 4 * Text(l.headerText) + 2; // four fields and the braces
    return l.wellValues * kNumberBytes + l.curves * perCurve + (l.notes + 2) * Text(l.longestText) +
           2 * l.headerItems * perHeaderItem;
}

std::uintmax_t InterfaceBytes(const ProjectLimits& l) {
    return l.interfaces * (Text(l.longestName) + kRecordNumberCount * kNamedNumberBytes + kRecordExtras);
}

std::uintmax_t RunBytes(const ProjectLimits& l) {
    constexpr std::uintmax_t kRunNumbers = 2 * 9 + 3; // two layers' means, deviations, correlations; three depths
    return l.runs * (Text(l.longestName) + kRunNumbers * kNamedNumberBytes + kRecordExtras);
}

std::uintmax_t ResultBytes(const ProjectLimits& l) {
    return l.results * (Text(l.longestName) + kAngleCount * kNumberBytes + 3 * kNamedNumberBytes + kRecordExtras);
}

// Three forms, each with its fields and one list of names, as projects held
// them before their values were named: larger than the named values.
std::uintmax_t FormBytes(const ProjectLimits& l) {
    return 3 * (l.members * 2 * Text(l.longestText) + l.formItems * Text(l.longestName));
}

// The file wavelet's times and amplitudes.
std::uintmax_t WaveletBytes(const ProjectLimits& l) {
    return 2 * l.waveletSamples * kNumberBytes;
}

} // namespace

std::uintmax_t LargestProjectBytes(const ProjectLimits& limits) {
    return kFixedPart + WellBytes(limits) + InterfaceBytes(limits) + RunBytes(limits) + ResultBytes(limits) +
           FormBytes(limits) + WaveletBytes(limits);
}

} // namespace brimel
