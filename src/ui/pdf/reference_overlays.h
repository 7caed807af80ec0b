#pragma once
// DrawReferenceInterfaces: the Rpp curves (after an Rpp-against-angle run) or
// the intercept/gradient points (after an intercept-gradient run) of chosen
// interfaces, drawn in black over the 2D PDF map.
#include <QStringList>

#include "core/interface_store.h"

namespace brimel::ui {

class PdfMapChart;

// Removes every overlay, then adds one for each stored interface whose name
// is in `checkedNames` (in list order, then record order). Throws
// brimel::Error when an Rpp fails: the overlays made so far stay, the failing
// one with the angles before the failure.
void drawReferenceInterfaces(PdfMapChart& chart, const InterfaceStore& store, const QStringList& checkedNames);

} // namespace brimel::ui
