#pragma once
// Pictures of the 2D PDF windows' buttons, painted in the style of the main
// window's icons (slate outlines, one accent colour per meaning).
#include <QIcon>

namespace brimel::ui::pdf_icons {

QIcon moveRight();       // generation dialog: available -> selected
QIcon moveLeft();        // generation dialog: selected -> available
QIcon exportRokDoc();    // viewer: the density grid written as text
QIcon referenceCurves(); // viewer: reference curves over the map

} // namespace brimel::ui::pdf_icons
