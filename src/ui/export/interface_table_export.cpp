/*
 * Asks for a save path, then builds the interface table from the listed records and the typed
 * export settings and writes it in one step. guarded wraps the parsing, building and writing, so a
 * failure in any of them is reported and yields false. A cancelled file dialog returns false
 * before anything is read.
 */
#include "ui/export/interface_table_export.h"

#include <QFile>

#include "core/exports/text_export.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

bool exportInterfaceTable(QWidget* parent, Prompts& prompts, const InterfaceStore& store,
                          const std::vector<int>& records, const TableExportTexts& settings) {
    const std::optional<QString> path =
        prompts.saveFile(parent, QStringLiteral("Export PG and Rpp"), {QStringLiteral("All files (*)")});
    if (!path) return false;
    return guarded(parent, prompts, [&] {
        const std::string table = BuildInterfaceTable(store, records, ParseTableSettings(settings), decimalSeparator());
        WriteFileAtomically(QFile::encodeName(*path).toStdString(), table);
    });
}

} // namespace brimel::ui
