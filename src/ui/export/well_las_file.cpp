/*
 * Asks for a .las path, then has WriteWellLas write the workspace's well to the encoded path.
 * guarded turns a failure into a report and a false result, and a cancelled dialog returns false
 * without writing.
 */
#include "ui/export/well_las_file.h"

#include <QFile>

#include "core/exports/well_las_export.h"
#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

bool exportWellAsLas(QWidget* parent, Prompts& prompts, const Workspace& workspace) {
    const std::optional<QString> path =
        prompts.saveFile(parent, QStringLiteral("Export well as LAS"), {QStringLiteral("LAS file (*.las)")});
    if (!path) return false;
    return guarded(parent, prompts, [&] { WriteWellLas(workspace, QFile::encodeName(*path).toStdString()); });
}

} // namespace brimel::ui
