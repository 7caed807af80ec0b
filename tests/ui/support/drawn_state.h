#pragma once
// What the charts and depth tracks of a window draw, as text: one line per
// plottable (its chart, name, visibility, pen and data) in a stable order, so
// that two states of the window can be compared line by line.
#include <QStringList>

class QWidget;

namespace brimel::ui::test {

QStringList DrawnState(const QWidget& window);

} // namespace brimel::ui::test
