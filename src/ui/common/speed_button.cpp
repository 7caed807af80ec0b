/*
 * Creates flat, icon-only tool buttons of a fixed square size, and adds a second line of
 * explanation to a widget's tooltip through an event filter that the widget owns.
 */
#include "ui/common/speed_button.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

namespace brimel::ui {

QToolButton* makeSpeedButton(QWidget* parent, const QString& objectName, const QString& hint, const QIcon& icon,
                             int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(icon);
    // The icon is 8 pixels smaller than the button, e.g. 24 x 24 inside a 32 x 32 button.
    button->setIconSize(QSize(size - 8, size - 8));
    button->setFixedSize(size, size);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

namespace {

class HintExplanation : public QObject {
public:
    HintExplanation(QWidget* widget, QString explanation) : QObject(widget), explanation_(std::move(explanation)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || !widget) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The tooltip is read at each event, so later setToolTip calls still show; returning true
        // stops Qt's default tooltip.
        QToolTip::showText(help->globalPos(), widget->toolTip() + QLatin1Char('\n') + explanation_, widget);
        return true;
    }

private:
    QString explanation_;
};

} // namespace

void explainHint(QWidget* widget, const QString& explanation) {
    // The filter is parented to the widget, so it is deleted along with it.
    new HintExplanation(widget, explanation);
}

} // namespace brimel::ui
