#pragma once
// The "date,time" text of the 2D PDF file's first line, in the user's formats.
#include <QDateTime>
#include <QString>

namespace brimel::ui {

// The date in the user's short date format with a four-digit year and the
// time in the user's long time format, joined by "," with no spaces. The time
// zone name that Qt's long time format may end with is left out: the line
// holds a date and a time. Digits are 0-9 and blanks plain spaces in every locale.
QString userDateTimeText(const QDateTime& moment);

} // namespace brimel::ui
