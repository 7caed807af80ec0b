#pragma once
// sin and cos of an incidence angle in whole degrees, shared by the scalar
// and the batch Rpp so that both start from the same bits.

namespace brimel {

void SineCosine(int angle, double& s, double& c);

} // namespace brimel
