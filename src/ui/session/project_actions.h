#pragma once
// Saving and opening projects, the question before unsaved work is left,
// the recent projects and the autosave copy that survives a crash. The
// project itself is the core's document; this only asks and reports.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace brimel {
class Document;
}

namespace brimel::ui {

class Prompts;

class ProjectActions : public QObject {
    Q_OBJECT
public:
    ProjectActions(Document& document, Prompts& prompts, QWidget* window);
    ~ProjectActions() override;

    static constexpr int kAutosaveIntervalMs = 2 * 60 * 1000;
    static constexpr int kRecentCount = 6;

    // Each returns true when it did what was asked (false: cancelled or failed,
    // with the reason shown, and nothing changed).
    bool save();
    bool saveAs();
    bool open(); // asks for the file
    bool openProject(const QString& path);
    // Before the work is left (quit, another project, another well): asks
    // "Save changes to NAME?" when there are unsaved changes.
    bool maySaveBeforeLeaving();

    // The autosave copy, in the user's application-data folder, and beside
    // it the path of the project it was made from (none for untitled work).
    static QString autosavePath();
    static QString autosaveOriginPath();
    // At start: offers to recover the copy a crash left behind, tied to the
    // project it came from.
    void offerRecovery();
    // Writes the autosave copy now when there are unsaved changes.
    void autosave();
    // A clean quit: the copy is no longer needed.
    void removeAutosave();

    QStringList recentProjects() const;
    // Fills `menu` with Open, Save, Save As and the recent projects.
    // Open, Save, Save As, then `more` (the exports of the window), then the
    // recent projects.
    void fillMenu(QMenu* menu, const QList<QAction*>& more = {});

    // Hooks the dialogs use to put their contents into the core before a
    // save, and to show the core's after a project was opened.
    void addBeforeSave(std::function<void()> hook) { beforeSave_.push_back(std::move(hook)); }

signals:
    void saved(const QString& path);
    void opened(const QString& path);

private:
    static std::string autosaveOrigin();
    void writeProject(const QString& path);
    bool writeTo(const QString& path);
    bool refusedWhileDrawing(const QString& action);
    void remember(const QString& path);

    Document& document_;
    Prompts& prompts_;
    QWidget* window_;
    QTimer autosaveTimer_;
    std::vector<std::function<void()>> beforeSave_;
};

} // namespace brimel::ui
