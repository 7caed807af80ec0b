/*
 * Grabs an area of a window as an image and either saves it to a picture file or puts it on the
 * clipboard. savePicture takes the format from the file extension, encodes the image into memory,
 * then hands the bytes to WriteFileAtomically. saveWindowImage ties the steps together: file
 * prompt, grab, save through guarded, then a message when saving succeeds.
 */
#include "ui/images/window_image.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

const char* const kImageSavedMessage = "Image saved!";

[[noreturn]] void failSave(const QString& path, const QString& reason) {
    throw Error(QStringLiteral("Cannot save the picture \"%1\": %2").arg(path, reason).toStdString());
}

QByteArray formatOf(const QString& path) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    // The format is the lowercased suffix: "shot.PNG" gives "png". A name with no suffix, or with
    // a suffix the writer plugins do not list, fails before anything is encoded.
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        failSave(path, QStringLiteral("its extension names no picture format that can be written; "
                                      "end the name in .png, .jpg or .bmp"));
    return suffix;
}

} // namespace

QRect areaAbove(const QWidget& client, const QWidget& bottomBar) {
    // A client of 800×600 with a 40-pixel bar gives QRect(0, 0, 800, 560).
    return QRect(0, 0, client.width(), client.height() - bottomBar.height());
}

QImage grabArea(QWidget& window, const QRect& area) {
    return window.grab(area).toImage();
}

QStringList pictureFileFilters() {
    return {QStringLiteral("PNG image (*.png)"), QStringLiteral("JPEG image (*.jpg *.jpeg)"),
            QStringLiteral("Bitmap (*.bmp)")};
}

// Encoded in memory first, then written by the one routine every file of
// Brimel goes through (read-only files refused, links followed, permissions kept).
void savePicture(const QImage& image, const QString& path) {
    const QByteArray format = formatOf(path);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // An encoding failure throws here, before the target file is touched.
    if (!writer.write(image)) failSave(path, writer.errorString());
    // QFile::encodeName converts the path to the file system's local encoding before it is handed
    // to the std::string-based writer.
    WriteFileAtomically(QFile::encodeName(path).toStdString(), encoded.toStdString());
}

bool saveWindowImage(QWidget& window, const QRect& area, Prompts& prompts) {
    const std::optional<QString> path = prompts.saveFile(&window, QStringLiteral("Save Image"), pictureFileFilters());
    if (!path) return false;
    const bool saved = guarded(&window, prompts, [&] { savePicture(grabArea(window, area), *path); });
    // The confirmation appears only when guarded reports success.
    if (saved) prompts.message(&window, QString::fromUtf8(kImageSavedMessage));
    return saved;
}

void copyWindowImage(QWidget& window, const QRect& area) {
    QGuiApplication::clipboard()->setImage(grabArea(window, area));
}

} // namespace brimel::ui
