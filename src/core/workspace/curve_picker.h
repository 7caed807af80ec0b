#pragma once
// Chooses the Vp, Vs and density curves by their mnemonics and units, the
// way a petrophysicist reads a header: DT in us/ft is a P-wave slowness,
// RHOB a bulk density. Velocities end in m/s.
#include <string>
#include <vector>

#include "core/wells/velocity.h"
#include "core/workspace/workspace.h"

namespace brimel {

struct CurveChoice {
    CurveRole role;
    int index = -1;                                     // the curve in the lists
    std::string mnemonic;                               // "DTCO"
    std::string unit;                                   // the unit as written, "US/F"
    VelocityUnitCode unitCode = VelocityUnitCode::None; // the conversion to m/s (None when none)
};

struct CurvePick {
    std::vector<CurveChoice> chosen;
    std::vector<CurveRole> missing; // roles no curve was found for
};

// The first curve in the order of the role's mnemonics (DT, DTC, DTCO, AC,
// DTP, VP / DTS, DTSM, DTSH, VS / RHOB, RHOZ, DEN, ZDEN) whose unit Brimel
// knows. Reads nothing but names and units.
CurvePick FindCurvesByName(const std::vector<std::string>& names, const std::vector<std::string>& units);

// Finds the curves and chooses them in the workspace, converting each
// velocity curve to m/s from the unit it is in now: a curve already in m/s
// (converted before, or so in the file) is chosen as it is.
CurvePick ChooseCurvesByName(Workspace& workspace);

// "Chosen by name: Vp DTCO (US/F, converted to m/s), density RHOB; not found: Vs (DTS, DTSM, DTSH, VS)"
std::string DescribeCurvePick(const CurvePick& pick);

} // namespace brimel
