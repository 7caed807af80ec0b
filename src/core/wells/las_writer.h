#pragma once
// Writes a well as LAS 2.0, one line per depth, so that Brimel and other LAS
// readers take it back with the same values.
#include <string>
#include <vector>

namespace brimel {

using TVector = std::vector<double>;

// One curve to write. The mnemonic and unit are made fit for a curve line
// (blanks, periods and colons become "_"); the description is free text.
struct LasCurve {
    std::string mnemonic;
    std::string unit;
    std::string description;
    TVector values;
};

// The whole file: ~Version (VERS 2.0, WRAP NO), ~Well (STRT, STOP, STEP,
// NULL -999.25 and WELL `wellName`), ~Curve and ~A. curves[0] is the depth.
// STEP is 0 when the depths are not evenly spaced. Numbers are written in
// the shortest form that reads back to the same double; a value that is not
// finite is written as the null value. Throws Error when there is no curve,
// no sample, or the curves differ in length.
std::string LasText(const std::vector<LasCurve>& curves, const std::string& wellName);

// LasText written to `path` atomically: a failed write keeps what was there.
void WriteLasFile(const std::string& path, const std::vector<LasCurve>& curves, const std::string& wellName);

} // namespace brimel
