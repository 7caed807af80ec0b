// The desktop program: `brimel [FILE]` opens Brimel, with FILE (a well or a
// project) opened when given.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "core/project/project_file.h"
#include "core/wells/log_file.h"
#include "ui/common/app_config.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"
#include "ui/session/session.h"
#include "version/version.h"

namespace {

// A project opens whole; anything else is read as a well.
void openAtStart(brimel::ui::MainWindow& window, const QString& path) {
    if (brimel::IsProjectPath(QFile::encodeName(path).toStdString())) {
        window.projects()->openProject(path);
        return;
    }
    window.loadLogFile(path, brimel::FormatForPath(QFile::encodeName(path).toStdString()));
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("brimel %s\n", brimel::Version());
        return 0;
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv); // takes Qt's own options (e.g. -geometry) out of argv
    QApplication::setApplicationName(QString::fromUtf8(brimel::ui::config::kApplicationTitle));
    QApplication::setOrganizationName(QStringLiteral("brimel"));

    brimel::ui::Session session;
    session.show();

    const QString path = argc > 1 ? QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath() : QString();
    // After the event loop starts, so that an error box can offer to quit.
    QTimer::singleShot(0, session.mainWindow(), [&session, path] {
        session.mainWindow()->projects()->offerRecovery(); // work a crash left behind comes first
        if (!path.isEmpty() && !session.mainWindow()->document().modified()) openAtStart(*session.mainWindow(), path);
    });
    return QApplication::exec();
}
