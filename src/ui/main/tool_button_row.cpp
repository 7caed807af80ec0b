/*
 * Creates the panel's speed buttons and lays them out packed to the left, with undo and redo
 * first. The Save as WMF button is created but hidden and is never added to the layout. The
 * display switch starts in "VP" mode and disabled. setDisplayMode changes its caption, icon and
 * "image" property together, so these never disagree.
 */
#include "ui/main/tool_button_row.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include "ui/common/icons.h"
#include "ui/common/speed_button.h"

namespace brimel::ui {

ToolButtonRow::ToolButtonRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ToolButtonRow"));
    saveImage_ =
        makeSpeedButton(this, QStringLiteral("SpeedButton6"), QStringLiteral("Save Image"), icons::saveImage());
    copyImage_ = makeSpeedButton(this, QStringLiteral("SpeedButton11"), QStringLiteral("Copy Image To Clipboard"),
                                 icons::copyImage());
    displaySwitch_ =
        makeSpeedButton(this, QStringLiteral("SpeedButton9"),
                        QStringLiteral("Switch between Vp,Vs,Density vs. AI,SI,Vp/Vs"), icons::displaySwitch(0));
    setDisplayMode(QStringLiteral("VP"));
    displaySwitch_->setEnabled(false); // until all three curves are chosen
    settings_ = makeSpeedButton(this, QStringLiteral("SpeedButton10"), QStringLiteral("Settings"), icons::settings());
    export_ = makeSpeedButton(this, QStringLiteral("SpeedButton12"), QStringLiteral("Export PG and Rpp"),
                              icons::exportTable());
    explainHint(export_, QStringLiteral("Intercept\u2013gradient (P, G) and Rpp of every interface, as a table"));
    fluid_ = makeSpeedButton(this, QStringLiteral("FluidButton"), QStringLiteral("Fluid substitution"),
                             icons::fluidSubstitution());
    about_ = makeSpeedButton(this, QStringLiteral("SpeedButton7"), QStringLiteral("Help/About"), icons::helpAbout());
    saveWmf_ =
        makeSpeedButton(this, QStringLiteral("SpeedButton13"), QStringLiteral("Save as WMF"), icons::saveImage());
    saveWmf_->setVisible(false);
    // Uses the desktop theme's undo and redo icons when the theme has them, otherwise drawn
    // arrows; true is passed for redo.
    undo_ = makeSpeedButton(this, QStringLiteral("UndoButton"), QStringLiteral("Undo"),
                            QIcon::fromTheme(QStringLiteral("edit-undo"), icons::undoArrow(false)));
    redo_ = makeSpeedButton(this, QStringLiteral("RedoButton"), QStringLiteral("Redo"),
                            QIcon::fromTheme(QStringLiteral("edit-redo"), icons::undoArrow(true)));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    // This list, not the creation order above, fixes the left-to-right order, and saveWmf_ is not
    // in it.
    for (QToolButton* button :
         {undo_, redo_, saveImage_, copyImage_, displaySwitch_, settings_, export_, fluid_, about_})
        layout->addWidget(button);
    // The stretch takes up the spare width, so the buttons stay at the left edge.
    layout->addStretch(1);
}

// Any caption other than exactly "VP" selects image 1, for example "AI"; the caption itself is
// shown as given.
void ToolButtonRow::setDisplayMode(const QString& caption) {
    const int image = caption == QStringLiteral("VP") ? 0 : 1;
    displaySwitch_->setText(caption);
    displaySwitch_->setIcon(icons::displaySwitch(image));
    displaySwitch_->setProperty("image", image); // which of the two pictures it shows
}

} // namespace brimel::ui
