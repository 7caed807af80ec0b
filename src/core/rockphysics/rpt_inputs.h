#pragma once
// What a rock-physics template is built from: the mineral, the grain pack, and
// for the cemented models the cement. Moduli in GPa, densities in g/cc, the
// effective pressure in MPa. Each check throws Error naming the field.
#include "core/fluid/fluid_properties.h"

namespace brimel {

struct ElasticMineral {
    double modulus = 36.6;      // K
    double shearModulus = 45.0; // G
    double density = 2.65;
};

struct GrainPack {
    ElasticMineral mineral;
    double criticalPorosity = 0.4; // phi_c
    double coordination = 8.6;     // n, contacts per grain
    double pressure = 25.0;        // effective, MPa
    double slip = 1.0;             // f: 1 no slip, 0 frictionless contacts
};

// Where the cement of the contact-cement model sits.
enum class CementScheme { Contact, Coating };

struct Cement {
    double modulus = 36.6;          // Kc
    double shearModulus = 45.0;     // Gc
    double boundaryPorosity = 0.37; // phi_b of the constant-cement model, below phi_c
    CementScheme scheme = CementScheme::Contact;
};

enum class DryModel { SoftSand, StiffSand, ContactCement, ConstantCement };

struct RockModel {
    DryModel model = DryModel::SoftSand;
    GrainPack pack;
    Cement cement; // read by the two cemented models alone
};

// (3K - 2G) / (2(3K + G)); the moduli are checked by the caller.
double PoissonRatio(double modulus, double shearModulus);

// `what` is the field's name as the user reads it, e.g. "mineral" or "cement".
void RequireModuli(double modulus, double shearModulus, const char* what);
void RequirePoissonRatio(double ratio, const char* what);
void RequireMineral(const ElasticMineral& mineral);
void RequireCriticalPorosity(double criticalPorosity);
void RequireCoordination(double coordination);
void RequirePressure(double pressure);
void RequireSlip(double slip);
// Kc and Gc, and phi_b inside (0, phi_c).
void RequireCement(const Cement& cement, double criticalPorosity);
// Every field the model reads.
void RequireRockModel(const RockModel& rock);

// The porosity a model accepts: [0, phi_c], or [0, phi_b] for constant cement.
double HighestPorosity(const RockModel& rock);
void RequirePorosity(const RockModel& rock, double porosity);

// The modulus and density above 0, the modulus below the mineral's. `what`
// is "brine" or "hydrocarbon".
void RequirePoreFluid(const FluidProperties& fluid, double mineralModulus, const char* what);

} // namespace brimel
