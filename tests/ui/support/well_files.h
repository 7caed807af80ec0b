#pragma once
// Small LAS files written by a test into a temporary folder.
#include <QString>
#include <QTemporaryDir>

namespace brimel::ui::test {

class WellFiles {
public:
    // A LAS file with the curves DEPT, VP, VS, RHOB and `rows` of
    // "depth vp vs rho" (each row a string of four numbers).
    QString las(const QString& name, const QStringList& rows);
    // A file with exactly `text`.
    QString file(const QString& name, const QString& text);

private:
    QTemporaryDir dir_;
};

} // namespace brimel::ui::test
