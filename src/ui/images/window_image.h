#pragma once
// Pictures of what a window shows: an area of it grabbed pixel for pixel,
// saved to a picture file (format by the file's extension) or copied to the
// clipboard.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace brimel::ui {

class Prompts;

// The part of `client` above its bottom bar: full width, the client's height
// less the bar's height.
QRect areaAbove(const QWidget& client, const QWidget& bottomBar);

QImage grabArea(QWidget& window, const QRect& area);

// The file types the picture save dialog offers.
QStringList pictureFileFilters();

// Writes `image` in the format that the extension of `path` names (png, jpg,
// bmp ...), through a temporary file so that an old picture survives a
// failure. Throws brimel::Error naming the file.
void savePicture(const QImage& image, const QString& path);

// The save command: asks for a file, grabs, saves and shows "Image saved!".
// A cancelled dialog does nothing; a failure goes to the error report and no
// message follows. Returns true when a picture was saved.
bool saveWindowImage(QWidget& window, const QRect& area, Prompts& prompts);

// The copy command: grabs and replaces the clipboard's contents; no message.
void copyWindowImage(QWidget& window, const QRect& area);

} // namespace brimel::ui
