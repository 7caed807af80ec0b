#pragma once
// The flat picture buttons of the main window: a square tool button with an
// icon and its hint as tooltip.
#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace brimel::ui {

QToolButton* makeSpeedButton(QWidget* parent, const QString& objectName, const QString& hint, const QIcon& icon,
                             int size = 32);

// A fixed hint whose shorthand needs words ("Export PG and Rpp"): the tooltip
// shows the hint and the explanation under it, while toolTip() stays the hint.
void explainHint(QWidget* widget, const QString& explanation);

} // namespace brimel::ui
