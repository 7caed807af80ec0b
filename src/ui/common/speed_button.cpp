#include "ui/common/speed_button.h"

#include <QToolButton>

namespace brimel::ui {

QToolButton* makeSpeedButton(QWidget* parent, const QString& objectName, const QString& hint, const QIcon& icon,
                             int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(size - 8, size - 8));
    button->setFixedSize(size, size);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

} // namespace brimel::ui
