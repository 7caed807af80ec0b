#pragma once
// Batzle & Wang (1992) pore fluids from the reservoir conditions. Pressure in
// MPa, temperature in degrees C, salinity as a weight fraction. Each function
// checks the conditions it uses and throws Error naming the field when they
// are outside what the published fits cover.
#include "core/fluid/fluid_properties.h"

namespace brimel {

struct FluidConditions {
    double pressure = 20;    // MPa
    double temperature = 80; // degrees C
    double salinity = 0.05;  // weight fraction
    double gasGravity = 0.6; // gas density over air's
    double api = 35;         // oil gravity, degrees API
    double gor = 0;          // gas-oil ratio, L/L; above 0 the oil is live
};

// The ranges refused (the data ranges of Batzle & Wang 1992, stated with their
// source in batzle_wang.cpp): pressure outside [0, 100] MPa, temperature
// outside [-20, 350], gas gravity outside [0.55, 1.8], salinity outside
// [0, 0.35], API outside (0, 100], GOR outside [0, 300]; a gas also needs a
// pressure above 0.
void CheckPressureAndTemperature(const FluidConditions& conditions);
void CheckGasPressure(double pressure);
void CheckSalinity(double salinity);
void CheckGasGravity(double gasGravity);
void CheckOil(const FluidConditions& conditions); // API, GOR, and the gas gravity of a live oil

// The gas compressibility factor Z and its analytic derivative dZ/dPpr.
struct GasZFactor {
    double pseudoPressure = 0, pseudoTemperature = 0;
    double z = 0, dzdPpr = 0;
};
GasZFactor GasCompressibility(double pressure, double temperature, double gasGravity);

FluidProperties GasProperties(double pressure, double temperature, double gasGravity);
FluidProperties DeadOilProperties(double pressure, double temperature, double api);
FluidProperties LiveOilProperties(double pressure, double temperature, double api, double gor, double gasGravity);
// Dead oil when the GOR is 0, live oil above it.
FluidProperties OilProperties(const FluidConditions& conditions);
FluidProperties BrineProperties(double pressure, double temperature, double salinity);
// Pure water's velocity (m/s), the double sum of Batzle & Wang's Table 1.
double WaterVelocity(double pressure, double temperature);

} // namespace brimel
