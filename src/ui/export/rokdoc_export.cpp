/*
 * Asks where to save, then writes the current 2D PDF grid as text. The text is stamped with `now`
 * as formatted by userDateTimeText and uses the locale's decimal separator. QFile::encodeName
 * turns the path into bytes for the writer, and guarded reports any failure in building or writing
 * and returns false.
 */
#include "ui/export/rokdoc_export.h"

#include <QFile>

#include "core/exports/text_export.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"
#include "ui/export/user_date_time.h"

namespace brimel::ui {

bool exportRokDocPdf(QWidget* parent, Prompts& prompts, const PdfGrid2D& grid, const QDateTime& now) {
    const std::optional<QString> path =
        prompts.saveFile(parent, QStringLiteral("Export as Rokdoc PDF"), {QStringLiteral("All files (*)")});
    if (!path) return false;
    return guarded(parent, prompts, [&] {
        const std::string text = BuildPdfText(grid, userDateTimeText(now).toStdString(), decimalSeparator());
        WriteFileAtomically(QFile::encodeName(*path).toStdString(), text);
    });
}

} // namespace brimel::ui
