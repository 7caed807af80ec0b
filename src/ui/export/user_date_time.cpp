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

// The user's short date with its year widened to four digits: a file header
// read years later must not leave the century to guesswork.
QString withFourDigitYear(const QString& format) {
    static const QRegularExpression year(QStringLiteral("('[^']*')|(?<!y)yy(?!y)"));
    QString result;
    int copiedUpTo = 0;
    for (auto match = year.globalMatch(format); match.hasNext();) {
        const QRegularExpressionMatch piece = match.next();
        if (!piece.captured(1).isEmpty()) continue; // a quoted literal
        result += format.mid(copiedUpTo, piece.capturedStart() - copiedUpTo) + QStringLiteral("yyyy");
        copiedUpTo = piece.capturedEnd();
    }
    return result + format.mid(copiedUpTo);
}

// Spaces of other widths (a narrow no-break space before "AM") become plain
// blanks and digits of other scripts become 0-9, so the header stays
// single-byte text that any reader parses.
QString withPlainSpacesAndDigits(QString text) {
    for (QChar& c : text) {
        if (c.isSpace())
            c = QLatin1Char(' ');
        else if (c.isDigit())
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
    }
    return text;
}

} // namespace

QString userDateTimeText(const QDateTime& moment) {
    const QLocale locale;
    const QString date = locale.toString(moment.date(), withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
    const QString time = locale.toString(moment.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    return withPlainSpacesAndDigits(date + QLatin1Char(',') + time);
}

} // namespace brimel::ui
