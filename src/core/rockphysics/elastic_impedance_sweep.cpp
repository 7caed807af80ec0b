#include "core/rockphysics/elastic_impedance_sweep.h"

#include <cmath>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

constexpr int kChiFirst = -90, kChiLast = 90;
constexpr double kFlatSpread = 1e-12; // relative to the mean EEI, which is above 0
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// ln(EEI / (Vp0 rho0)) = cos chi u + sin chi w, with u = ln(Vp/Vp0) + ln(rho/rho0)
// and w = ln(Vp/Vp0) - 8K ln(Vs/Vs0) - 4K ln(rho/rho0): two logarithms per
// sample once, then one exponential per sample and chi. The factor Vp0 rho0
// does not change r.
struct SweepSamples {
    std::vector<double> u, w, target; // the target centred on its mean
    double targetSquares = 0;         // the sum of the centred target's squares
};

SweepSamples Collect(const ElasticLogs& l, const std::vector<double>& target, const DepthInterval& interval,
                     const ImpedanceNormalisation& n) {
    SweepSamples s;
    for (size_t i = 0; i < l.depth.size(); ++i) {
        if (!InInterval(l.depth[i], interval) || IsMissingSample(target[i])) continue;
        if (IsMissingSample(l.vp[i]) || IsMissingSample(l.vs[i]) || IsMissingSample(l.density[i])) continue;
        if (!(l.vp[i] > 0 && l.vs[i] > 0 && l.density[i] > 0)) continue;
        const double a = std::log(l.vp[i] / n.vp0), b = std::log(l.vs[i] / n.vs0), r = std::log(l.density[i] / n.rho0);
        s.u.push_back(a + r);
        s.w.push_back(a - 8 * n.k * b - 4 * n.k * r);
        s.target.push_back(target[i]);
    }
    if (s.target.size() < kSweepMinimumSamples)
        throw Error("The target curve has " + std::to_string(s.target.size()) +
                    " samples with Vp, Vs and density in the interval; the sweep needs " +
                    std::to_string(kSweepMinimumSamples));
    double mean = 0;
    for (const double t : s.target) mean += t;
    mean /= static_cast<double>(s.target.size());
    for (double& t : s.target) {
        t -= mean;
        s.targetSquares += t * t;
    }
    if (!(s.targetSquares > 0)) throw Error("The target curve does not vary over the interval: no correlation");
    return s;
}

double Correlation(const SweepSamples& s, double chi, std::vector<double>& eei) {
    const double c = std::cos(chi * kDegree), sn = std::sin(chi * kDegree);
    const size_t n = s.u.size();
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        eei[i] = std::exp(c * s.u[i] + sn * s.w[i]);
        sum += eei[i];
    }
    const double mean = sum / static_cast<double>(n);
    double cross = 0, squares = 0;
    for (size_t i = 0; i < n; ++i) {
        const double d = eei[i] - mean;
        cross += d * s.target[i];
        squares += d * d;
    }
    // A constant curve keeps a spread of a few ulps about its rounded mean.
    if (!(std::sqrt(squares / static_cast<double>(n)) > kFlatSpread * mean))
        throw Error("EEI(" + FormatGeneral(chi, 6) + " deg) does not vary over the interval: no correlation");
    return cross / std::sqrt(squares * s.targetSquares);
}

} // namespace

ChiSweep SweepChi(const ElasticLogs& logs, const std::vector<double>& target, const DepthInterval& interval,
                  const ImpedanceNormalisation& normalisation) {
    CheckInterval(interval);
    const size_t n = logs.depth.size();
    CheckCurveLength("Vp", logs.vp.size(), n);
    CheckCurveLength("Vs", logs.vs.size(), n);
    CheckCurveLength("density", logs.density.size(), n);
    CheckCurveLength("target", target.size(), n);
    CheckNormalisation(normalisation);
    const SweepSamples samples = Collect(logs, target, interval, normalisation);
    ChiSweep sweep;
    sweep.samples = static_cast<int>(samples.target.size());
    std::vector<double> eei(samples.u.size());
    sweep.points.reserve(kChiLast - kChiFirst + 1);
    for (int chi = kChiFirst; chi <= kChiLast; ++chi) {
        const ChiCorrelation point{static_cast<double>(chi), Correlation(samples, chi, eei)};
        if (sweep.points.empty() || std::fabs(point.r) > std::fabs(sweep.best.r)) sweep.best = point;
        sweep.points.push_back(point);
    }
    return sweep;
}

} // namespace brimel
