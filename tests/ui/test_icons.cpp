// The painted button pictures: each is drawn at 32 x 32, not blank, and no
// two buttons share a picture.
#include <QImage>
#include <QSet>
#include <QTest>

#include "ui/common/icons.h"

using namespace brimel::ui;

namespace {

// Renders the icon at icons::kIconSize in both directions; the size check below expects 32 x 32,
// so that constant and the test must agree.
QImage imageOf(const QIcon& icon) {
    return icon.pixmap(icons::kIconSize, icons::kIconSize).toImage();
}

// Counts the pixels with any alpha above 0. A fully transparent 32 x 32 picture gives 0 and a
// fully opaque one gives 1024.
int paintedPixels(const QImage& image) {
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++painted;
    return painted;
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT
private slots:
    void everyIconIsPaintedAndDistinct();
};

void IconsTest::everyIconIsPaintedAndDistinct() {
    const QList<QIcon> all = {icons::openFile(),       icons::convertVelocity(), icons::addInterface(),
                              icons::deleteSelected(), icons::deleteAll(),       icons::pdf2d(),
                              icons::percentiles(),    icons::saveImage(),       icons::copyImage(),
                              icons::displaySwitch(0), icons::displaySwitch(1),  icons::settings(),
                              icons::exportTable(),    icons::helpAbout()};
    QSet<QByteArray> seen;
    for (int i = 0; i < all.size(); ++i) {
        const QImage image = imageOf(all[i]);
        QCOMPARE(image.size(), QSize(32, 32));
        const int painted = paintedPixels(image);
        // Above 20 rejects an icon that is blank or nearly so, and below 32 * 32 rejects one that
        // covers every pixel. The message is the index into all, which names the failing icon.
        QVERIFY2(painted > 20 && painted < 32 * 32, qPrintable(QString::number(i)));
        // The raw pixel bytes are the key, so two icons count as distinct when any single byte
        // differs.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("icon %1 repeats another").arg(i)));
        seen.insert(bytes);
    }
}

QTEST_MAIN(IconsTest)
#include "test_icons.moc"
