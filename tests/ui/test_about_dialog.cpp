// The About window: its contents, the link, and one instance shown by the
// Help/About button however often it is pressed.
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "support/harness.h"
#include "ui/common/app_config.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/main/main_window.h"
#include "version/version.h"

using namespace brimel::ui;
using namespace brimel::ui::test;

// The first two slots check a standalone AboutDialog. The last one checks the session's dialog,
// reached through the main window's help button.
class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void contents();
    void versionFitsBesideTheButton();
    void shownOnceAndHiddenByClose();
};

void AboutDialogTest::contents() {
    AboutDialog about;
    QCOMPARE(about.objectName(), QStringLiteral("Form8"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(320, 315));
    // Splitting on newlines counts empty lines too, and the indices 7 and 12 are zero-based.
    const QStringList lines = about.findChild<QLabel*>("StaticText1")->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines.first(), QStringLiteral("Simple AVO interface model based on LAS well data"));
    QCOMPARE(lines[7], QStringLiteral("Model Definition: ctrl+left click"));
    QCOMPARE(lines[12], QStringLiteral("Interface models can be save or delete with +/- icons"));
    QCOMPARE(lines.last(), QString::fromUtf8(config::kAuthorLine));
    QLabel* link = about.findChild<QLabel*>("Label1");
    QVERIFY(link->text().contains(QStringLiteral("href=\"https://github.com/brimel-avo/brimel\"")));
    QVERIFY(link->openExternalLinks());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(about.findChild<QPushButton*>("BitBtn1")->text(), QStringLiteral("Close"));
    QLabel* version = about.findChild<QLabel*>("VersionLabel");
    QCOMPARE(version->text(), QStringLiteral("Brimel %1, GPL-3.0-or-later").arg(QString::fromUtf8(brimel::Version())));
    // The version must be exactly three dot-separated numbers such as 1.2.3, with nothing before
    // or after.
    QVERIFY(QString::fromUtf8(brimel::Version()).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
}

// Geometries are only laid out once the dialog is shown and exposed, so the checks come after the
// wait.
void AboutDialogTest::versionFitsBesideTheButton() {
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect version = about.version()->geometry();
    // A width at least the size hint means the version text is not clipped.
    QVERIFY(version.width() >= about.version()->sizeHint().width()); // not cut off
    QVERIFY(!version.intersects(about.closeButton()->geometry()));
    QVERIFY(!version.intersects(about.link()->geometry()));
    QVERIFY(about.rect().contains(version));
}

void AboutDialogTest::shownOnceAndHiddenByClose() {
    Harness harness;
    QVERIFY(harness.showWindow());
    QToolButton* help = harness.window().findChild<QToolButton*>("SpeedButton7");
    help->click();
    // A second press must not make a second dialog; the count of AboutDialog children below checks
    // that.
    help->click();
    const QList<AboutDialog*> abouts = harness.window().findChildren<AboutDialog*>();
    QCOMPARE(abouts.size(), 1);
    AboutDialog* about = abouts.first();
    // The instance shown is the one the session registers as Form8.
    QCOMPARE(about, harness.session().window("Form8"));
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal()); // the main window stays usable
    about->closeButton()->click();
    // Close hides the dialog without destroying it, so the next press shows the same instance
    // again.
    QVERIFY(about->isHidden());
    help->click();
    QVERIFY(about->isVisible());
}

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
