#pragma once
// The incidence angles of a gather, in whole degrees like the rest of the
// program's Rpp, from A0 to A1 by STEP with both ends included (A1 when the
// steps reach it).
#include <string>
#include <vector>

namespace brimel {

constexpr int kMaxGatherAngle = 89;

// Throws Error unless 0 <= first <= last <= 89 and step > 0.
std::vector<int> AngleRange(int first, int last, int step);
// "A0:A1:STEP", e.g. "0:45:3"; each part a whole number of degrees.
std::vector<int> ParseAngles(const std::string& text);

} // namespace brimel
