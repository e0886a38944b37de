// The shared helpers of the application object as free functions of their
// inputs, so that they work (and are tested) without an application object.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QPixmap>
#include <QString>

#include <functional>

struct settingStruct;
struct loggerStruct;

namespace AppHelpers {

// Folder for the saved files of a logger (null: no current logger), below the
// settings' HomePath with the sub-folder chosen by subFolder; when missing,
// make is given that folder (one level) to make it where it may be made.
// Logger texts become safe folder names.
QString HomePath(const settingStruct &settings, const loggerStruct *current, const QDate &today,
                 const std::function<bool(const QString &folder)> &make);
// A logger text as one folder or file name: no separators, no "..", no control
// or formatting characters (each becomes "_").
QString SafeFolderName(const QString &text);

// The start of a text from a file as a place that shows it (a title, a label)
// holds it: at most lines lines and characters characters, with "…" where it
// was cut. Only that start is looked at, however long the text is.
QString BoundedText(const QString &text, int lines, int characters);

// Logger password field: each UTF-8 byte through the loggers' byte scramble.
QByteArray EncodePassword(const QString &password);
QString DecodePassword(const QByteArray &bytes);

// LED strips of the alarm levels (bit 0 high-high, 1 high, 2 low, 3 low-low).
QPixmap AlarmPixmap(int alarmLevels);
QPixmap AlarmPixmapVertical(int alarmLevels, bool allOff);

// Durations held in a date-time editor: year - 2000 days plus the time of day,
// every day counted (a duration of 1000 days or more keeps its thousands).
// The value is UTC: a zone's jump on the date that stands for a day count
// must not change the count.
qint64 Delay2Sec(const QDateTime &duration);
bool DelayRound(QDateTime *duration, qint64 stepSeconds);
QDateTime Sec2Delay(qint64 seconds);
// A duration as the reports print it: the whole day count (at least two
// digits) and "d " before hh:mm:ss; below a day only hh:mm:ss.
QString DurationText(qint64 seconds);
// The elapsed time of a data row, held as 2000-01-01 00:00:00 plus the time
// since the first record: the whole days since that date (at least three
// digits, so a recording of more than a year keeps counting), a blank and the
// time of day "hh:mm:ss". Empty for an invalid date-time.
QString ElapsedText(const QDateTime &elapsed);


// Texts as the hexadecimal strings of the Chinese reports: two upper-case digits
// per character (a character above 255 gives "00"), and back (a pair that is
// not hexadecimal gives the character 0).
QString Convert2AsciiCode(const QString &text);
QString ConvertCode2Ascii(const QString &hex);

// A number as the user types it: the point, the comma and the decimal mark of
// the user's language alike as the decimal mark, at most one of them, no group
// separators; *ok false (and 0) for anything else, an infinite number too.
double ReadDecimal(const QString &text, bool *ok);
// The text with the wide forms a full-width input method gives (digits,
// signs, the point and the comma) as the plain characters of the same keys.
QString NarrowForms(const QString &text);

// True when every character of text has a Latin-1 code (at most 0xFF), so that
// its Latin-1 bytes lose nothing.
bool IsLatin1(const QString &text);

}  // namespace AppHelpers
