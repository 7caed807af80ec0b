#pragma once
// DrawReferenceInterfaces: the Rpp curves (after an Rpp-against-angle run) or
// the intercept/gradient points (after an intercept-gradient run) of chosen
// interfaces, drawn in each interface's colour over the 2D PDF map.
#include <QColor>
#include <QStringList>
#include <functional>

#include "core/rock/interface_store.h"

namespace brimel::ui {

class PdfMapChart;

// Removes every overlay, then adds one for each stored interface whose name
// is in `checkedNames` (in list order, then record order), in the colour
// `colourOf` gives its record (black when it gives none). Throws
// brimel::Error when an Rpp fails: the overlays made so far stay, the failing
// one with the angles before the failure.
void drawReferenceInterfaces(PdfMapChart& chart, const InterfaceStore& store, const QStringList& checkedNames,
                             const std::function<QColor(int)>& colourOf = {});

} // namespace brimel::ui
