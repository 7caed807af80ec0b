#pragma once
// The colours of a 2D PDF density: white at 0, blue at 0.25, green at 0.5,
// yellow at 0.75, red at 1, linearly interpolated in RGB in between.
#include <qcustomplot.h>

namespace brimel::ui {

// The density range every PDF map and its colour scale show.
inline const QCPRange kPdfDensityRange(0.0, 1.0);

QCPColorGradient pdfPalette();

} // namespace brimel::ui
