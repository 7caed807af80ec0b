/*
 * A status bar with a note area and, on its right, a progress bar and Cancel button. The two
 * appear and hide together while a load runs, and pressing Cancel emits cancelRequested.
 */
#include "ui/main/status_line.h"

#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace brimel::ui {

namespace {
// The bar's resolution: a fraction maps to 0..1000, so 0.4567 shows as 457.
constexpr int kProgressSteps = 1000;
}

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("LoadProgress"));
    progress_->setRange(0, kProgressSteps);
    progress_->setMaximumWidth(180);
    progress_->setTextVisible(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("LoadCancel"));
    addPermanentWidget(progress_);
    addPermanentWidget(cancel_);
    // Both widgets start hidden until the first showProgress.
    hideProgress();
    connect(cancel_, &QPushButton::clicked, this, &StatusLine::cancelRequested);
}

void StatusLine::showNote(const QString& text) {
    showMessage(text);
    setToolTip(text);
}

void StatusLine::showProgress(double fraction) {
    // Out-of-range fractions are pinned, so -0.2 shows an empty bar and 1.5 a full one.
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    progress_->setValue(static_cast<int>(std::lround(clamped * kProgressSteps)));
    progress_->show();
    cancel_->show();
}

void StatusLine::hideProgress() {
    progress_->hide();
    cancel_->hide();
}

} // namespace brimel::ui
