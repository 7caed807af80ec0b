/*
 * Computes the bulk modulus (GPa) and density (g/cc) of gas, dead or live oil and brine from
 * pressure and temperature. Each property function first runs the range checks for its inputs, so
 * an out-of-range value throws before any formula runs; WaterVelocity checks nothing. Gas goes
 * through GasCompressibility, whose Z and dZ/dPpr feed both its density and its modulus. The oils
 * share OilVelocity and ReferenceOilDensity. Each liquid turns its density and velocity into a
 * modulus in FromDensityAndVelocity.
 */
#include "core/fluid/batzle_wang.h"

#include <array>
#include <cmath>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

// Turns the C temperatures into kelvin for the gas formulas.
constexpr double kCelsiusToKelvin = 273.15;

// The conditions the fits were made for: the ranges of the data that Batzle &
// Wang (1992, Geophysics 57(11), 1396-1408) fitted or plotted. Brine and water
// to 100 MPa and 350 C, NaCl to 0.35 weight fraction; gas gravity 0.55 to 1.8
// (the pseudo-critical fits of Thomas et al. that they use); oils from heavy
// crudes to light condensates (API to 100) holding up to 300 L/L of gas.
// Past these the fits extrapolate without a warning (API 1e6 gives an oil at
// 4,840 m/s), so a value outside is refused.
constexpr double kMaxPressure = 100;    // MPa
constexpr double kMinTemperature = -20; // C
constexpr double kMaxTemperature = 350; // C
constexpr double kMaxSalinity = 0.35;   // weight fraction
constexpr double kMinGasGravity = 0.55;
constexpr double kMaxGasGravity = 1.8;
constexpr double kMaxApi = 100; // degrees API
constexpr double kMaxGor = 300; // L/L

std::string Number(double value) {
    return FormatGeneral(value, 6);
}

// Bounds are inclusive, and a NaN fails both comparisons and is refused. A temperature of 400
// throws "The temperature 400 C is outside [-20, 350], the range of the Batzle-Wang fluids".
void CheckRange(double value, double low, double high, const char* field, const char* unit) {
    if (value >= low && value <= high) return;
    throw Error(std::string("The ") + field + " " + Number(value) + unit + " is outside [" + Number(low) + ", " +
                Number(high) + "], the range of the Batzle-Wang fluids");
}

// Water velocity coefficients w[i][j] of T^i P^j (Batzle & Wang 1992, Table 1).
constexpr std::array<std::array<double, 4>, 5> kWaterVelocity{{
    {1402.85, 1.524, 3.437e-3, -1.197e-5},
    {4.871, -0.0111, 1.739e-4, -1.628e-6},
    {-0.04783, 2.747e-4, -2.135e-6, 1.237e-8},
    {1.487e-4, -6.503e-7, -1.455e-8, 1.327e-10},
    {-2.197e-7, 7.987e-10, 5.230e-11, -4.614e-13},
}};

// `light` needs a density below 1.08. ReferenceOilDensity stays between about 0.611 (API 100) and
// 1.076 (API near 0) over the accepted API range.
double OilVelocity(double density, double pressure, double temperature) {
    const double t = temperature, p = pressure;
    const double root = CheckedSqrt(density / (2.6 - density), "the oil velocity");
    const double light = CheckedSqrt(1.08 / density - 1.0, "the oil velocity");
    return 2096.0 * root - 3.7 * t + 4.64 * p + 0.0115 * (4.12 * light - 1.0) * t * p;
}

// API 35 gives 141.5 / 166.5 ≈ 0.850.
double ReferenceOilDensity(double api) {
    return 141.5 / (api + 131.5);
}

// g/cc times (km/s) squared is GPa: 1.0 g/cc at 1500 m/s gives 2.25 GPa.
FluidProperties FromDensityAndVelocity(double density, double velocity) {
    const double km = velocity / 1000.0;
    return {density * km * km, density};
}

} // namespace

void CheckPressureAndTemperature(const FluidConditions& conditions) {
    // A negative pressure gets its own message before the general range check runs.
    if (!(conditions.pressure >= 0))
        throw Error("The pressure " + Number(conditions.pressure) +
                    " MPa is negative, outside the range of the Batzle-Wang fluids");
    CheckRange(conditions.pressure, 0, kMaxPressure, "pressure", " MPa");
    CheckRange(conditions.temperature, kMinTemperature, kMaxTemperature, "temperature", " C");
}

void CheckGasPressure(double pressure) {
    // A gas at no absolute pressure has no density and no modulus.
    if (!(pressure > 0)) throw Error("The pressure " + Number(pressure) + " MPa is not above 0, which a gas needs");
}

void CheckSalinity(double salinity) {
    CheckRange(salinity, 0, kMaxSalinity, "salinity", "");
}

void CheckGasGravity(double gasGravity) {
    CheckRange(gasGravity, kMinGasGravity, kMaxGasGravity, "gas gravity", "");
}

void CheckOil(const FluidConditions& conditions) {
    // The range check alone would accept an API of 0, so zero is refused here first.
    if (!(conditions.api > 0)) throw Error("The oil API gravity " + Number(conditions.api) + " is not above 0");
    CheckRange(conditions.api, 0, kMaxApi, "oil API gravity", "");
    if (!(conditions.gor >= 0)) throw Error("The GOR " + Number(conditions.gor) + " L/L is negative");
    CheckRange(conditions.gor, 0, kMaxGor, "GOR", " L/L");
    // The gas gravity is checked only for a live oil; a dead oil never uses it.
    if (conditions.gor > 0) CheckGasGravity(conditions.gasGravity);
}

GasZFactor GasCompressibility(double pressure, double temperature, double gasGravity) {
    CheckPressureAndTemperature({pressure, temperature});
    CheckGasPressure(pressure);
    CheckGasGravity(gasGravity);
    GasZFactor f;
    // Pressure and kelvin temperature are each divided by a gravity-dependent linear term, giving
    // the pseudo-reduced Ppr and Tpr that the Z fit takes.
    f.pseudoPressure = pressure / (4.892 - 0.4048 * gasGravity);
    f.pseudoTemperature = (temperature + kCelsiusToKelvin) / (94.72 + 170.75 * gasGravity);
    const double ppr = f.pseudoPressure, tpr = f.pseudoTemperature;
    const double shift = 0.56 - 1.0 / tpr;
    const double decay = (0.45 + 8.0 * shift * shift) / tpr;
    const double e = 0.109 * (3.85 - tpr) * (3.85 - tpr) * std::exp(-decay * std::pow(ppr, 1.2));
    const double slope = 0.03 + 0.00527 * std::pow(3.5 - tpr, 3);
    f.z = slope * ppr + (0.642 * tpr - 0.007 * std::pow(tpr, 4) - 0.52) + e;
    // d/dPpr of E = -1.2 * decay * Ppr^0.2 * E
    f.dzdPpr = slope - 1.2 * decay * std::pow(ppr, 0.2) * e;
    return f;
}

FluidProperties GasProperties(double pressure, double temperature, double gasGravity) {
    const GasZFactor f = GasCompressibility(pressure, temperature, gasGravity);
    const double kelvin = temperature + kCelsiusToKelvin;
    const double ppr = f.pseudoPressure;
    // The density follows the gas law with Z in the denominator, so a larger Z gives a lighter gas
    // at the same pressure and temperature.
    const double density = CheckedDivide(28.8 * gasGravity * pressure, f.z * 8.31441 * kelvin, "the gas density");
    const double gamma =
        0.85 + 5.6 / (ppr + 2) + 27.1 / ((ppr + 3.5) * (ppr + 3.5)) - 8.7 * std::exp(-0.65 * (ppr + 1));
    // The modulus is P * gamma / (1 - Ppr / Z * dZ/dPpr), using the analytic derivative; the
    // division by 1000 turns MPa into GPa.
    const double softening = 1.0 - CheckedDivide(ppr, f.z, "the gas modulus") * f.dzdPpr;
    const double modulus = CheckedDivide(pressure * gamma, softening, "the gas modulus") / 1000.0;
    return {modulus, density};
}

FluidProperties DeadOilProperties(double pressure, double temperature, double api) {
    CheckPressureAndTemperature({pressure, temperature});
    CheckOil({pressure, temperature, 0, 0, api, 0});
    const double p = pressure, t = temperature;
    const double rho0 = ReferenceOilDensity(api);
    // The reference density is corrected for pressure in the numerator and for temperature in the
    // denominator.
    const double density = (rho0 + (0.00277 * p - 1.71e-7 * p * p * p) * (rho0 - 1.15) * (rho0 - 1.15) + 3.49e-4 * p) /
                           (0.972 + 3.81e-4 * std::pow(t + 17.78, 1.175));
    // The velocity uses the reference density rho0, not the corrected one.
    return FromDensityAndVelocity(density, OilVelocity(rho0, p, t));
}

FluidProperties LiveOilProperties(double pressure, double temperature, double api, double gor, double gasGravity) {
    CheckPressureAndTemperature({pressure, temperature});
    CheckOil({pressure, temperature, 0, gasGravity, api, gor});
    const double rho0 = ReferenceOilDensity(api);
    // The volume factor grows with dissolved gas and temperature and divides both densities below.
    const double volume =
        0.972 + 0.00038 * std::pow(2.4 * gor * std::sqrt(gasGravity / rho0) + temperature + 17.8, 1.175);
    // The dissolved gas adds 0.0012 * gravity * GOR to the reference density before the volume
    // factor divides it.
    const double density = (rho0 + 0.0012 * gasGravity * gor) / volume;
    // The velocity uses this pseudo density, which is further divided by 1 + 0.001 * GOR: a GOR of
    // 100 shrinks it by a factor of 1.1.
    const double pseudoDensity = rho0 / volume / (1.0 + 0.001 * gor);
    return FromDensityAndVelocity(density, OilVelocity(pseudoDensity, pressure, temperature));
}

FluidProperties OilProperties(const FluidConditions& conditions) {
    const FluidConditions& c = conditions;
    // Only a GOR above 0 selects the live oil; otherwise the dead-oil formulas run and the gas
    // gravity is ignored.
    if (c.gor > 0) return LiveOilProperties(c.pressure, c.temperature, c.api, c.gor, c.gasGravity);
    return DeadOilProperties(c.pressure, c.temperature, c.api);
}

double WaterVelocity(double pressure, double temperature) {
    double velocity = 0, tPower = 1;
    // Row i holds the coefficients of T^i and entry j those of P^j. pPower restarts at 1 for each
    // row while tPower gains one power per row. At 0 MPa and 0 C only w[0][0] survives, giving
    // 1402.85 m/s.
    for (const auto& row : kWaterVelocity) {
        double pPower = 1;
        for (double w : row) {
            velocity += w * tPower * pPower;
            pPower *= pressure;
        }
        tPower *= temperature;
    }
    return velocity;
}

FluidProperties BrineProperties(double pressure, double temperature, double salinity) {
    CheckPressureAndTemperature({pressure, temperature});
    CheckSalinity(salinity);
    const double p = pressure, t = temperature, s = salinity;
    // Pure water's density in g/cc, a polynomial in T and P added to 1.
    const double water = 1 + 1e-6 * (-80 * t - 3.3 * t * t + 0.00175 * t * t * t + 489 * p - 2 * t * p +
                                     0.016 * t * t * p - 1.3e-5 * t * t * t * p - 0.333 * p * p - 0.002 * t * p * p);
    const double density =
        water +
        s * (0.668 + 0.44 * s + 1e-6 * (300 * p - 2400 * p * s + t * (80 + 3 * t - 3300 * s - 13 * p + 47 * p * s)));
    // With salinity 0 every salt term vanishes, leaving pure water's density and WaterVelocity.
    const double velocity =
        WaterVelocity(p, t) +
        s * (1170 - 9.6 * t + 0.055 * t * t - 8.5e-5 * t * t * t + 2.6 * p - 0.0029 * t * p - 0.0476 * p * p) +
        std::pow(s, 1.5) * (780 - 10 * p + 0.16 * p * p) - 820 * s * s;
    return FromDensityAndVelocity(density, velocity);
}

} // namespace brimel
