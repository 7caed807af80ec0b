/*
 * Implements the status-bar progress strip and the scope that brackets work on it. start resets
 * the bar and the Cancel flag but keeps the clock running across stages. advance moves the bar,
 * shows the strip once enough time has passed, and pumps events. finish hides the strip and stops
 * the clock. ProgressScope calls start on construction and finish on destruction, and with a null
 * strip each of its calls does nothing.
 */
#include "ui/common/progress_strip.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace brimel::ui {

ProgressStrip::ProgressStrip(QWidget* parent)
    : QWidget(parent),
      text_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("ProgressStrip"));
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    cancel_->setObjectName(QStringLiteral("ProgressCancel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    layout->addWidget(bar_, 1);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        emit cancelPressed();
    });
    hide();
}

void ProgressStrip::start(const QString& text, int total) {
    text_->setText(text);
    // A total of zero or less becomes a range of 0 to 1, because a 0 to 0 range would make
    // QProgressBar show a busy indicator.
    bar_->setRange(0, total > 0 ? total : 1);
    bar_->setValue(0);
    cancelled_ = false;
    if (!clock_.isValid()) clock_.start(); // a later stage of the same work keeps the first start
    emit stageStarted(text);
}

bool ProgressStrip::advance(int done) {
    bar_->setValue(done);
    if (isHidden() && clock_.isValid() && clock_.elapsed() >= showAfter_) show();
    // Lets the window repaint and the Cancel button be pressed.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void ProgressStrip::finish() {
    hide();
    clock_.invalidate();
}

ProgressScope::ProgressScope(ProgressStrip* strip, const QString& text, int total) : strip_(strip) {
    if (strip_) strip_->start(text, total);
}

ProgressScope::~ProgressScope() {
    if (strip_) strip_->finish();
}

void ProgressScope::stage(const QString& text, int total) {
    if (strip_) strip_->start(text, total);
}

bool ProgressScope::advance(int done) {
    return strip_ ? strip_->advance(done) : true;
}

} // namespace brimel::ui
