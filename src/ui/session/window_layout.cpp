#include "ui/session/window_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <algorithm>

#include "ui/main/main_window.h"

namespace brimel::ui {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");

QSplitter* trackSplitter(const MainWindow& window) {
    return window.rightPanel()->findChild<QSplitter*>(QStringLiteral("Splitter1"));
}

} // namespace

QRect firstWindowFrame(const QRect& available, const QSize& made) {
    const QSize share(std::max(made.width(), available.width() * 9 / 10),
                      std::max(made.height(), available.height() * 9 / 10));
    // On a screen smaller than the window is made for, it keeps that size (as
    // it always has): its panels need it.
    QRect frame(QPoint(0, 0), share);
    frame.moveCenter(available.center());
    return frame;
}

void restoreWindowLayout(MainWindow& window) {
    const QSettings settings;
    const bool kept = window.restoreGeometry(settings.value(kGeometryKey).toByteArray());
    if (QSplitter* splitter = trackSplitter(window))
        splitter->restoreState(settings.value(kSplitterKey).toByteArray()); // refuses what is not a state
    if (kept) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame's margins are unknown before the window is shown: the client takes them from the share.
    const QRect frame = firstWindowFrame(screen->availableGeometry(), window.size());
    window.resize(frame.size());
    window.move(frame.topLeft());
}

void rememberWindowLayout(const MainWindow& window) {
    QSettings settings;
    settings.setValue(kGeometryKey, window.saveGeometry());
    if (const QSplitter* splitter = trackSplitter(window)) settings.setValue(kSplitterKey, splitter->saveState());
}

void forgetWindowLayout() {
    QSettings settings;
    settings.remove(kGeometryKey);
    settings.remove(kSplitterKey);
}

} // namespace brimel::ui
