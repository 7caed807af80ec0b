#pragma once
// Elastic impedance EI(theta) and extended elastic impedance EEI(chi),
// normalised as Whitcombe (2002): EI = Vp0 rho0 (Vp/Vp0)^a (Vs/Vs0)^b (rho/rho0)^c.
// Velocities in m/s, density in g/cc, angles in degrees; the curves are in
// (m/s)(g/cc), so EEI(0) is the acoustic impedance.
#include <optional>
#include <string>
#include <vector>

#include "core/fluid/log_substitution.h"
#include "core/rockphysics/shear_interval.h"

namespace brimel {

struct ElasticLogs {
    std::vector<double> depth, vp, vs, density;
};

struct ImpedanceNormalisation {
    double vp0 = 0, vs0 = 0, rho0 = 0;
    double k = 0; // the mean of (Vs/Vp)^2
};

// The means of Vp, Vs, density and (Vs/Vp)^2 over the interval's samples that
// have all three, each above 0. Throws Error when there is none ("no Vp").
ImpedanceNormalisation DefaultNormalisation(const ElasticLogs& logs, const DepthInterval& interval);

// Throws Error naming the normaliser not above 0, or K outside (0, 1).
void CheckNormalisation(const ImpedanceNormalisation& normalisation);

// The exponents of Vp, Vs and density.
struct ImpedanceExponents {
    double vp = 0, vs = 0, density = 0;
};

// EEI: p = cos chi + sin chi, q = -8K sin chi, r = cos chi - 4K sin chi.
// Throws Error when chi is outside [-90, 90].
ImpedanceExponents EeiExponents(double chi, double k);
// EI: a = 1 + tan^2 theta, b = -8K sin^2 theta, c = 1 - 4K sin^2 theta.
// Throws Error when theta is outside [0, 60).
ImpedanceExponents EiExponents(double theta, double k);

struct ImpedanceCurve {
    std::vector<double> values; // missing outside the interval
    // Each sample inside the interval falls in one count: computed, missing
    // (an input is missing) or refused (a value not above 0; written as missing).
    int samples = 0, computed = 0, missing = 0, refused = 0;
    std::optional<SampleProblem> firstProblem;
};

// Throws Error for the interval, curves of another length, or the normalisation.
ImpedanceCurve ComputeImpedance(const ElasticLogs& logs, const DepthInterval& interval,
                                const ImpedanceNormalisation& normalisation, const ImpedanceExponents& exponents);

// "EEI_M51" for chi -51.3, "EEI_20"; "EI_30". The angle rounded to a whole degree.
std::string EeiCurveName(double chi);
std::string EiCurveName(double theta);
// "EEI(chi -51.3 deg) normalised by Vp0 2800 m/s, Vs0 1400 m/s, rho0 2.2 g/cc, K 0.25".
std::string EeiDescription(double chi, const ImpedanceNormalisation& normalisation);
std::string EiDescription(double theta, const ImpedanceNormalisation& normalisation);

} // namespace brimel
