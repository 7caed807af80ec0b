/*
 * Implements Prompts with Qt widgets: non-native file dialogs, QInputDialog, ColourChooser,
 * NewInterfaceDialog, ChoiceBox and QMessageBox, with the message boxes titled with the configured
 * application title. When the user cancels or closes a dialog, the asking methods return an empty
 * optional or a negative answer. A saved file name gains the chosen filter's extension when it has
 * none.
 */
#include "ui/common/prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/common/app_config.h"
#include "ui/common/choice_box.h"
#include "ui/common/colour_chooser.h"

namespace brimel::ui {

namespace {

QString applicationTitle() {
    return QString::fromUtf8(config::kApplicationTitle);
}

} // namespace

std::optional<OpenedFile> QtPrompts::openFile(QWidget* parent, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    // A dialog accepted without any selected file is treated the same as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    OpenedFile chosen;
    chosen.path = dialog.selectedFiles().constFirst();
    // indexOf gives -1 when the selected filter text matches none of the given strings, and that
    // case falls back to the first filter.
    chosen.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    if (chosen.filterIndex < 0) chosen.filterIndex = 0;
    return chosen;
}

std::optional<QString> QtPrompts::saveFile(QWidget* parent, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // A name typed without extension takes that of the chosen filter.
    return withFilterExtension(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

QString withFilterExtension(const QString& path, const QString& filter) {
    // A path that already has a suffix is returned unchanged, even when the suffix differs from
    // the filter, e.g. "chart.jpg" under a PNG filter.
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    // Only the first *.ext pattern is used: with the filter "Images (*.png *.jpg)" and the path
    // "chart", the result is "chart.png".
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    if (!match.hasMatch()) return path; // "All files (*)": nothing to add
    return path + QLatin1Char('.') + match.captured(1);
}

std::optional<QString> QtPrompts::text(QWidget* parent, const QString& caption, const QString& label,
                                       const QString& initial) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, caption, label, QLineEdit::Normal, initial, &ok);
    // ok is false only on cancel, so an accepted empty text is still returned.
    if (!ok) return std::nullopt;
    return answer;
}

std::optional<NewInterfaceAnswer> QtPrompts::newInterface(QWidget* parent, const NewInterfaceQuestion& question) {
    NewInterfaceDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}

std::optional<QColor> QtPrompts::color(QWidget* parent, const QColor& initial) {
    ColourChooser dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColour();
    // An accepted dialog that yields an invalid colour counts as no answer.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

void QtPrompts::message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, applicationTitle(), text, QMessageBox::Ok);
}

void QtPrompts::warning(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, applicationTitle(), text, QMessageBox::Ok);
}

bool QtPrompts::errorContinue(QWidget* parent, const QString& text) {
    ChoiceBox box(parent, applicationTitle(), text, QStyle::SP_MessageBoxCritical);
    // Negated, unlike confirmQuit, which returns askQuit directly, because here true must mean
    // continue.
    return !box.askQuit();
}

bool QtPrompts::confirmQuit(QWidget* parent, const QString& text) {
    ChoiceBox box(parent, applicationTitle(), text, QStyle::SP_MessageBoxQuestion);
    return box.askQuit();
}

QString saveChangesQuestion(const QString& name) {
    return QStringLiteral("Save changes to %1?").arg(name);
}

SaveChoice QtPrompts::askSaveChanges(QWidget* parent, const QString& name) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), saveChangesQuestion(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape maps to Cancel, and any result other than Save or Discard is read as Cancel too.
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

bool QtPrompts::confirm(QWidget* parent, const QString& text) {
    // Yes is the default button, and any other result, closing the box included, counts as no.
    return QMessageBox::question(parent, applicationTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace brimel::ui
