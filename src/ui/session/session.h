#pragma once
// One run of Brimel: the workspace, the prompt interface and every window,
// created in the start-up order Form1, Form3, Form2, Form5, Form6, Form7,
// Form8, Form9, Form10. All but the main window start hidden.
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "ui/common/prompts.h"

class QWidget;

namespace brimel::ui {

class AboutDialog;
class FormKeeper;
class InterfaceController;
class MainWindow;
class SettingsDialog;

class Session {
public:
    // Real Qt dialogs by default; tests pass scripted prompts.
    explicit Session(std::unique_ptr<Prompts> prompts = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Workspace& workspace() const { return document_.workspace(); }
    Document& document() { return document_; }
    Prompts& prompts() { return *prompts_; }
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    InterfaceController* interfaces() const { return interfaces_.get(); }
    SettingsDialog* settings() const { return settings_; }
    AboutDialog* about() const { return about_; }
    // The windows in the order they were created.
    const std::vector<QWidget*>& windows() const { return windows_; }
    QWidget* window(const QString& objectName) const;

    // Shows the main window where the user left it, or over most of the screen.
    void show();

private:
    void createWindows();

    Document document_;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<MainWindow> mainWindow_;
    // Declared after the main window, so released first, while its charts exist.
    std::unique_ptr<InterfaceController> interfaces_;
    SettingsDialog* settings_ = nullptr; // owned by the main window
    AboutDialog* about_ = nullptr;       // owned by the main window
    std::vector<QWidget*> windows_;
    std::unique_ptr<FormKeeper> forms_;
};

} // namespace brimel::ui
