#pragma once
// Writes a well as LAS 2.0, one line per depth, so that Brimel and other LAS
// readers take it back with the same values.
#include <string>
#include <vector>

#include "core/wells/las_header.h"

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

// What the file says of the well besides its curves.
struct LasWellHeader {
    LasHeader items;      // the source's ~Well and ~Parameter items, none for a well from another format
    std::string wellName; // written as WELL when the items hold none
};

// The whole file: ~Version (VERS 2.0, WRAP NO), ~Well, ~Parameter when there
// are parameters, ~Curve and ~A. curves[0] is the depth.
// ~Well holds the source's items in their order. STRT, STOP, STEP and NULL
// are written as the source wrote them while they are true of the written
// rows; otherwise (or when the source had none) they are written from the
// depths and the null value -999.25, with a comment saying what the source
// said. STEP is 0 when the depths are not evenly spaced.
// Header texts are made fit for their line: line breaks and tabs become
// blanks, a colon in a description ';' (the description begins after the
// last colon), a blank or period in a mnemonic or unit '_'; a value keeps
// its colons.
// Numbers are written in the shortest form that reads back to the same
// double; a value that is not finite is written as the null value. Throws
// Error when there is no curve, no sample, or the curves differ in length.
std::string LasText(const std::vector<LasCurve>& curves, const LasWellHeader& header);
std::string LasText(const std::vector<LasCurve>& curves, const std::string& wellName);

// LasText written to `path` atomically: a failed write keeps what was there.
void WriteLasFile(const std::string& path, const std::vector<LasCurve>& curves, const LasWellHeader& header);
void WriteLasFile(const std::string& path, const std::vector<LasCurve>& curves, const std::string& wellName);

} // namespace brimel
