/*
 * Writes test files into a QTemporaryDir owned by WellFiles, which removes them along with itself.
 * las builds a LAS 2.0 text with four fixed curves, appends the rows and writes it through file.
 */
#include "support/well_files.h"

#include <QFile>

namespace brimel::ui::test {

QString WellFiles::file(const QString& name, const QString& text) {
    const QString path = dir_.filePath(name);
    QFile out(path);
    // If the file cannot be opened, nothing is written but the path is still returned.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(text.toUtf8());
    return path;
}

QString WellFiles::las(const QString& name, const QStringList& rows) {
    QString text = QStringLiteral("~Version Information\n VERS. 2.0 :\n~Curve Information\n"
                                  " DEPT.M : Depth\n VP  .M/S : P\n VS  .M/S : S\n RHOB.G/C3 : Density\n~A\n");
    // Rows are appended as given, each followed by a newline, with no check of their columns.
    for (const QString& row : rows) text += row + QLatin1Char('\n');
    return file(name, text);
}

} // namespace brimel::ui::test
