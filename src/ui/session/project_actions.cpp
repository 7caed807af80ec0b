#include "ui/session/project_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/workspace/document.h"
#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

const QString kProjectFilter = QStringLiteral("Brimel project (*.brimel)");
const QString kRecentKey = QStringLiteral("recentProjects");

std::string fileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

ProjectActions::ProjectActions(Document& document, Prompts& prompts, QWidget* window)
    : QObject(window), document_(document), prompts_(prompts), window_(window) {
    autosaveTimer_.setInterval(kAutosaveIntervalMs);
    connect(&autosaveTimer_, &QTimer::timeout, this, &ProjectActions::autosave);
    autosaveTimer_.start();
}

ProjectActions::~ProjectActions() = default;

bool ProjectActions::save() {
    if (document_.path().empty()) return saveAs();
    if (refusedWhileDrawing(QStringLiteral("save the project"))) return false;
    return writeTo(QFile::decodeName(QByteArray::fromStdString(document_.path())));
}

bool ProjectActions::saveAs() {
    if (refusedWhileDrawing(QStringLiteral("save the project"))) return false;
    const auto chosen = prompts_.saveFile(window_, QStringLiteral("Save project"), {kProjectFilter});
    if (!chosen) return false;
    return writeTo(withFilterExtension(*chosen, kProjectFilter));
}

// A run being drawn holds its step open: it would end in an opened project,
// and a save would hold records that Cancel then takes back.
bool ProjectActions::refusedWhileDrawing(const QString& action) {
    if (!document_.stepOpen()) return false;
    prompts_.message(window_, QStringLiteral("Wait until the realizations are drawn, then %1.").arg(action));
    return true;
}

// The dialogs' contents go to the core first, so that the file holds them.
void ProjectActions::writeProject(const QString& path) {
    for (const auto& hook : beforeSave_) hook();
    SaveProject(document_.workspace(), fileName(path)); // atomic: a failure keeps the old file
}

bool ProjectActions::writeTo(const QString& path) {
    const bool written = guarded(window_, prompts_, [&] { writeProject(path); });
    if (!written) return false;
    document_.markSaved(fileName(path));
    remember(path);
    removeAutosave(); // the saved project holds everything the copy held
    emit saved(path);
    return true;
}

bool ProjectActions::open() {
    const auto chosen = prompts_.openFile(window_, QStringLiteral("Open project"), {kProjectFilter});
    return chosen && openProject(chosen->path);
}

bool ProjectActions::openProject(const QString& path) {
    if (refusedWhileDrawing(QStringLiteral("open the project"))) return false;
    if (!maySaveBeforeLeaving()) return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool opened = guarded(window_, prompts_, [&] {
        Workspace project = LoadProject(fileName(absolute)); // throws, changing nothing
        document_.replace(std::move(project), fileName(absolute), false);
        remember(absolute);
    });
    if (opened) emit this->opened(absolute);
    return opened;
}

bool ProjectActions::maySaveBeforeLeaving() {
    if (!document_.modified()) return true;
    switch (prompts_.askSaveChanges(window_, QString::fromStdString(document_.name()))) {
    case SaveChoice::Save: return save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

QString ProjectActions::autosavePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/autosave.brimel");
}

QString ProjectActions::autosaveOriginPath() {
    return autosavePath() + QStringLiteral(".origin");
}

// The copy first, then the project it belongs to: a crash between the two
// leaves a copy without an origin, recovered untitled, never one tied to
// another project.
void ProjectActions::autosave() {
    if (!document_.modified() || document_.stepOpen()) return; // the next interval saves it
    const QString path = autosavePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        QFile::remove(autosaveOriginPath());
        writeProject(path);
        if (!document_.path().empty()) WriteFileAtomically(fileName(autosaveOriginPath()), document_.path());
    } catch (const std::exception&) {
        // A copy that cannot be written is no reason to interrupt the user;
        // the next interval tries again.
    }
}

void ProjectActions::removeAutosave() {
    QFile::remove(autosavePath());
    QFile::remove(autosaveOriginPath());
}

// The project file the copy was made from; empty for untitled work.
std::string ProjectActions::autosaveOrigin() {
    QFile origin(autosaveOriginPath());
    if (!origin.open(QIODevice::ReadOnly)) return {};
    return origin.readAll().toStdString();
}

void ProjectActions::offerRecovery() {
    const QString path = autosavePath();
    if (!QFileInfo::exists(path)) return;
    if (prompts_.confirm(window_, QStringLiteral("Brimel did not close properly last time. Recover the work that "
                                                 "was not saved?"))) {
        const bool recovered = guarded(window_, prompts_, [&] {
            Workspace copy = LoadProject(fileName(path));
            // Back as the project it came from, unsaved until the user saves it.
            document_.replace(std::move(copy), autosaveOrigin(), true);
        });
        if (!recovered) return; // the copy stays for another try
    }
    removeAutosave();
}

QStringList ProjectActions::recentProjects() const {
    return QSettings().value(kRecentKey).toStringList();
}

void ProjectActions::remember(const QString& path) {
    QStringList recent = recentProjects();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentCount) recent.removeLast();
    QSettings().setValue(kRecentKey, recent);
}

void ProjectActions::fillMenu(QMenu* menu, const QList<QAction*>& more) {
    menu->clear();
    menu->addAction(QStringLiteral("Open Project..."), this, [this] { open(); });
    menu->addAction(QStringLiteral("Save Project"), this, [this] { save(); });
    menu->addAction(QStringLiteral("Save Project As..."), this, [this] { saveAs(); });
    if (!more.isEmpty()) {
        menu->addSeparator();
        menu->addActions(more);
    }
    const QStringList recent = recentProjects();
    if (recent.isEmpty()) return;
    menu->addSeparator();
    for (const QString& path : recent)
        menu->addAction(QFileInfo(path).fileName(), this, [this, path] { openProject(path); })->setToolTip(path);
}

} // namespace brimel::ui
