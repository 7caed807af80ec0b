/*
 * Builds every window of one run in a fixed order and records each in windows_, which window()
 * searches by object name. Later windows take earlier ones in their constructors, so the order of
 * creation matters. The dialogs made here with new are given the main window as parent. The
 * constructor also saves the window layout when the application quits and installs a leave guard
 * that asks about unsaved work.
 */
#include "ui/session/session.h"

#include <QCoreApplication>

#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/main/main_window.h"
#include "ui/pdf/pdf_generation_dialog.h"
#include "ui/pdf/pdf_viewer.h"
#include "ui/pdf/reference_select_dialog.h"
#include "ui/session/form_keeper.h"
#include "ui/session/interface_session_wiring.h"
#include "ui/session/pdf_session_wiring.h"
#include "ui/session/project_actions.h"
#include "ui/session/window_layout.h"

namespace brimel::ui {

// Without injected prompts, the real QtPrompts is used. prompts_ is set in the initializer list,
// before createWindows hands *prompts_ to the main window and the dialogs.
Session::Session(std::unique_ptr<Prompts> prompts)
    : prompts_(prompts ? std::move(prompts) : std::make_unique<QtPrompts>()) {
    createWindows();
    // Kept as the program ends, however it ends, for the next start.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, mainWindow_.get(),
                     [this] { rememberWindowLayout(*mainWindow_); });
    // The guard answers whether leaving may go on. It is false when the user cancels the save
    // question. On true, the autosave copy is removed first, since this is a clean exit.
    setLeaveGuard([this] {
        if (!mainWindow_->projects()->maySaveBeforeLeaving()) return false;
        mainWindow_->projects()->removeAutosave(); // leaving cleanly: nothing to recover next time
        return true;
    });
}

Session::~Session() {
    // Replaces the guard installed in the constructor, whose lambda captures this, before the
    // session's members are destroyed.
    setLeaveGuard(nullptr);
}

void Session::createWindows() {
    // The main window comes first: the interface controller, the dialogs' parent and the project
    // actions all come from it.
    mainWindow_ = std::make_unique<MainWindow>(document_, *prompts_);
    interfaces_ = createInterfaceController(*mainWindow_);
    // Lets the main window ask whether the interface controller is busy. The lambda holds the raw
    // pointer, not the unique_ptr.
    mainWindow_->setOtherWorkBusy([interfaces = interfaces_.get()] { return interfaces->busy(); });
    windows_.push_back(mainWindow_.get());

    settings_ = new SettingsDialog(*prompts_, mainWindow_.get());
    windows_.push_back(settings_);
    mainWindow_->setSettingsDialog(settings_);

    auto* properties = new InterfacePropertiesDialog(*interfaces_, mainWindow_.get());
    auto* probabilistic = new ProbabilisticModelDialog(*interfaces_, mainWindow_.get());
    windows_.push_back(properties);
    windows_.push_back(probabilistic);
    PdfGenerationDialog* pdfDialog = createPdfGenerationDialog(*mainWindow_);
    windows_.push_back(pdfDialog);
    // The viewer needs the generation dialog, and the reference dialog below needs the viewer, so
    // these three stay in this order.
    PdfViewer* pdfViewer = createPdfViewer(*mainWindow_, *pdfDialog);
    windows_.push_back(pdfViewer);

    about_ = new AboutDialog(mainWindow_.get());
    windows_.push_back(about_);
    mainWindow_->setAboutDialog(about_);

    auto* percentiles = new PercentileDialog(*prompts_, mainWindow_.get());
    windows_.push_back(percentiles);
    // The controller can get all three of its dialogs only once the percentile dialog exists.
    interfaces_->attachDialogs(properties, probabilistic, percentiles);
    // The dialogs that work on the interface list open beside it, not over it.
    const QWidget* list = mainWindow_->interfaceListPanel();
    probabilistic->setAnchor(list);
    pdfDialog->setAnchor(list);
    percentiles->setAnchor(list);
    windows_.push_back(createReferenceSelectDialog(*mainWindow_, *pdfViewer));
    connectMainWindowOutputs(*mainWindow_);
    // FormKeeper takes the three form dialogs made above. The hook then has every save capture
    // their contents into the document first.
    forms_ = std::make_unique<FormKeeper>(document_, probabilistic, pdfDialog, percentiles);
    mainWindow_->projects()->addBeforeSave([this] { forms_->capture(); });
    // Every window but the main window itself is passed to the main window's addUndoKeys.
    for (QWidget* window : windows_)
        if (window != mainWindow_.get()) mainWindow_->addUndoKeys(window);
}

QWidget* Session::window(const QString& objectName) const {
    // Linear search: the first window with that object name wins, and nullptr comes back when none
    // has it.
    for (QWidget* window : windows_)
        if (window->objectName() == objectName) return window;
    return nullptr;
}

void Session::show() {
    // The layout is restored before show, because restoreWindowLayout only places and sizes the
    // window.
    restoreWindowLayout(*mainWindow_);
    mainWindow_->show();
}

} // namespace brimel::ui
