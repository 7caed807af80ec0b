#include "ui/export/user_date_time.h"

#include <QLocale>
#include <QRegularExpression>

namespace brimel::ui {

namespace {

// Removes the time-zone field ("t", "tt", ...) and the blanks around it from a
// QTime format; quoted literal text is kept as it is.
QString withoutTimeZone(const QString& format) {
    static const QRegularExpression zone(QStringLiteral("('[^']*')|\\s*t+\\s*"));
    QString result;
    int copiedUpTo = 0;
    for (auto match = zone.globalMatch(format); match.hasNext();) {
        const QRegularExpressionMatch piece = match.next();
        if (!piece.captured(1).isEmpty()) continue; // a quoted literal
        result += format.mid(copiedUpTo, piece.capturedStart() - copiedUpTo);
        copiedUpTo = piece.capturedEnd();
    }
    result += format.mid(copiedUpTo);
    return result.trimmed();
}

} // namespace

QString userDateTimeText(const QDateTime& moment) {
    const QLocale locale;
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    const QString time = locale.toString(moment.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    return date + QLatin1Char(',') + time;
}

} // namespace brimel::ui
