/*
 * Builds the About window once: a fixed-size dialog whose top label holds the help lines, then a
 * clickable address label, then a row with the version text and a Close button. textLines and
 * versionLine are static, so their text can be produced without building a dialog. The constructor
 * joins the help lines with newlines into one plain-text label. Close only hides the window, so
 * the same instance and its widgets are shown again each time.
 */
#include "ui/dialogs/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/app_config.h"
#include "version/version.h"

namespace brimel::ui {

// Each empty QString becomes a blank line once the constructor joins the list with '\n', which
// separates the sections. The last line is the configured author text, read as UTF-8.
QStringList AboutDialog::textLines() {
    return {QStringLiteral("Simple AVO interface model based on LAS well data"),
            QString(),
            QStringLiteral("Load LAS file,"),
            QStringLiteral("Define your vp, vs, density logs,"),
            QStringLiteral("Change units if it is necessary,"),
            QStringLiteral("Finally define your layers"),
            QString(),
            QStringLiteral("Model Definition: ctrl+left click"),
            QStringLiteral("Zoom on logs: left click + drag"),
            QStringLiteral("Unzoom: left click"),
            QStringLiteral("Pan logs: right click + drag"),
            QString(),
            QStringLiteral("Interface models can be save or delete with +/- icons"),
            QString(),
            QStringLiteral("Stochastic realizations of an interface can be computed"),
            QStringLiteral("from double-clicking on a name in the interface list"),
            QString(),
            QString::fromUtf8(config::kAuthorLine)};
}

// A single arg call with three strings fills %1, %2 and %3 in one pass, so a '%' inside the title,
// version or licence text is never taken as a marker.
QString AboutDialog::versionLine() {
    return QStringLiteral("%1 %2, %3")
        .arg(QString::fromUtf8(config::kApplicationTitle), QString::fromUtf8(Version()), QString::fromUtf8(kLicense));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("About"));
    // The window cannot be resized, so any added help line must fit this height at the 11-pixel
    // font set below.
    setFixedSize(320, 315);

    // The plain-text format set below keeps each line literal, so a '<' in a help line is never
    // read as markup.
    text_ = new QLabel(textLines().join(QLatin1Char('\n')), this);
    text_->setObjectName(QStringLiteral("StaticText1"));
    // Without autoFillBackground the label does not paint the palette's Window colour, and the
    // white set next would not show.
    text_->setAutoFillBackground(true);
    QPalette white = text_->palette();
    white.setColor(QPalette::Window, Qt::white);
    text_->setPalette(white);
    text_->setMargin(2);
    QFont small = text_->font(); // eighteen lines must fit the fixed window
    small.setPixelSize(11);
    text_->setFont(small);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);

    const QString address = QString::fromUtf8(config::kAboutAddress);
    // The label is rich text, so the address is HTML-escaped before it goes into both the href and
    // the visible text. The tooltip gets the raw address.
    link_ = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
    link_->setObjectName(QStringLiteral("Label1"));
    link_->setTextFormat(Qt::RichText);
    link_->setOpenExternalLinks(true); // the default browser opens the address
    link_->setCursor(Qt::PointingHandCursor);
    link_->setToolTip(address);

    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("BitBtn1"));
    // hide rather than close or accept: the dialog and its children live on and are shown again
    // later.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);

    version_ = new QLabel(versionLine(), this); // beside the button, where the fixed height has room
    version_->setObjectName(QStringLiteral("VersionLabel"));
    version_->setFont(small);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(version_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->setSpacing(4);
    // Stretch factor 1 gives all spare height to the help text, which keeps the link and the
    // button row at the bottom.
    layout->addWidget(text_, 1);
    layout->addWidget(link_);
    layout->addLayout(buttons);
}

} // namespace brimel::ui
