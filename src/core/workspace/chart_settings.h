#pragma once
// The user's chart settings, and the numbers of the current pick as the
// result charts show them.
#include <string>

namespace brimel {

struct PickModel;

constexpr int kResultPageCount = 3;

struct ChartSettings {
    bool RppLegendShown = false;
    bool AvoClassesShown = true;
    // Gradient per unit intercept of the background trend through the origin.
    double AvoTrendSlope = -1.0;
    // The result page in front: 0 Rpp against angle, 1 intercept/gradient,
    // 2 the synthetic gathers.
    // A view, not work: changing it is no undo step, but a project keeps it.
    int ResultPage = 0;
    // "Show layer definition lines and Rpp": the pick lines, the shading,
    // the current Rpp and point and the pick grids. Like the page, a view
    // kept with the project, not an undo step.
    bool LayerDefinitionShown = true;
};

// Checks a trend slope typed by the user: a finite negative number. Throws
// Error naming the field otherwise.
double ValidTrendSlope(double slope);

// "I = −0.104  G = −0.210  crit. angle 70.6°" for the current pick; "no crit.
// angle" when the layers have none; empty before the pick has a point.
std::string PickReadout(const PickModel& model);

} // namespace brimel
