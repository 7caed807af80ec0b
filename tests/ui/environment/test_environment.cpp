// Linked into every window test program: before main() (the Qt Test main that
// QTEST_MAIN makes) creates the application, it pins what the tests rely on,
// so that a test program runs the same from an IDE, a terminal or CTest.
// Only what is unset is filled in: a person can still choose a platform, e.g.
// QT_QPA_PLATFORM=xcb to watch a test.
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>

namespace {

void SetIfUnset(const char* name, const char* value) {
    setenv(name, value, /*overwrite=*/0);
}

struct TestEnvironment {
    TestEnvironment() {
        SetIfUnset("QT_QPA_PLATFORM", "offscreen");   // no display needed
        SetIfUnset("QT_ENABLE_HIGHDPI_SCALING", "0"); // one device pixel per pixel
        SetIfUnset("QT_FONT_DPI", "96");              // fixed text sizes, hence fixed layouts
        SetIfUnset("LC_ALL", "C.UTF-8");              // point as decimal separator, fixed date formats
        // Autosave copies and recent projects go to a test folder, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        // Window layouts and other settings too, each test program in its own
        // file (the application name is the program's), so that programs run
        // side by side do not read each other's.
        QCoreApplication::setOrganizationName(QStringLiteral("brimel-tests"));
    }
};

const TestEnvironment kTestEnvironment;

} // namespace
