#pragma once
// Every question the program asks the user goes through this interface, so
// that tests can answer it from a script and a person sees Qt's own dialogs.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

#include "ui/common/new_interface_dialog.h"

class QWidget;

namespace brimel::ui {

struct OpenedFile {
    QString path;
    int filterIndex = 0; // index of the filter the user chose
};

// The answer to "Save changes to NAME?".
enum class SaveChoice { Save, Discard, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;

    // `filters` are Qt filter strings, e.g. "LAS file (*.las)".
    virtual std::optional<OpenedFile> openFile(QWidget* parent, const QString& caption, const QStringList& filters) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& caption, const QStringList& filters) = 0;
    virtual std::optional<QString> text(QWidget* parent, const QString& caption, const QString& label,
                                        const QString& initial) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;
    // A modal message with an OK button, titled with the application title.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // Input refused (a bad number, an empty name): a plain warning with OK.
    virtual void warning(QWidget* parent, const QString& text) = 0;
    // A fault that ended a handler: true to continue, false to quit.
    virtual bool errorContinue(QWidget* parent, const QString& text) = 0;
    // A question before work is lost (`text` ends with "?"): true to quit,
    // false to continue. Continue is the default and Escape's meaning.
    virtual bool confirmQuit(QWidget* parent, const QString& text) = 0;
    // "Save changes to NAME?" before unsaved work would be left: Save,
    // Discard or Cancel (the default of Escape).
    virtual SaveChoice askSaveChanges(QWidget* parent, const QString& name) = 0;
    // A yes/no question (`text` ends with "?"): true for yes.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // The name, colour and width of a new interface, in one dialog.
    virtual std::optional<NewInterfaceAnswer> newInterface(QWidget* parent, const NewInterfaceQuestion& question) = 0;
};

// "Save changes to NAME?"
QString saveChangesQuestion(const QString& name);

// `path` ending in the first extension of `filter` (e.g. "PNG image (*.png)")
// when the name has no extension of its own; otherwise `path` unchanged.
QString withFilterExtension(const QString& path, const QString& filter);

// The real dialogs (Qt's own, not the platform's native ones).
class QtPrompts : public Prompts {
public:
    std::optional<OpenedFile> openFile(QWidget* parent, const QString& caption, const QStringList& filters) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& caption, const QStringList& filters) override;
    std::optional<QString> text(QWidget* parent, const QString& caption, const QString& label,
                                const QString& initial) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    void message(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    bool errorContinue(QWidget* parent, const QString& text) override;
    bool confirmQuit(QWidget* parent, const QString& text) override;
    SaveChoice askSaveChanges(QWidget* parent, const QString& name) override;
    bool confirm(QWidget* parent, const QString& text) override;
    std::optional<NewInterfaceAnswer> newInterface(QWidget* parent, const NewInterfaceQuestion& question) override;
};

} // namespace brimel::ui
