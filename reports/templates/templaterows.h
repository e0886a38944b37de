// Rows the logger-side templates of the q4Lcd and uTote families print alike:
// configuration-box cells, the alarm-settings box and the summary placeholders.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CPdf;

namespace TemplateRows {

// How a template draws the labels the field search looks for: SearchLabel, or
// CodeTableLabel on a template of hexadecimal strings.
using LabelText = QString (*)(const char *sourceText);

// Seconds as the drivers' duration form; counts times intervals are 64-bit and
// anything beyond the form's reach prints as its largest value.
QDateTime Duration(qint64 seconds);
// A label cell and its value cell.
QString Row(const QString &label, const QString &value);
// The sensor range in whole degrees Celsius as "-40 to +80°C", or converted and
// truncated as "-40 to +176°F".
QString RangeText(int low, int high, bool celsius);
// "4.03B": major, two-digit minor and the revision letter when it is printable.
QString FirmwareText(quint8 major, quint8 minor, quint8 revision);

// The summary box's title of every template: "Summary / Statistics", blanks and
// "File Created at:" with its placeholder, which ends the title's string; in a
// translation longer than the English the blanks shrink to keep the title's
// length. hex: every text is a hexadecimal string, so the title's label is
// searched in its own form and the blanks stay.
QString SummaryTitle(bool hex, LabelText label);

// The logger's identity as the configuration box starts: device name, device
// type (no row when empty), serial number, time zone (the zone byte) and firmware.
struct Identity {
    QString model;
    QString deviceType;
    QString serial;
    quint8 zone = 0;
    quint8 fwMajor = 0, fwMinor = 0, fwRevision = 0;
};
QStringList IdentityRows(const Identity &identity);
// Sampling rate, start delay, and the programmed start and stop times (in
// format, "dd/MM/yy hh:mm" unless given) or "Parameter not set" when their bit
// of the option byte (0x08 start, 0x10 stop) is clear.
QStringList TimingRows(const CPdf &pdf, qint64 intervalSeconds, qint64 startDelaySeconds, quint8 options,
                       const QDateTime &start, const QDateTime &stop,
                       const QString &format = QStringLiteral("dd/MM/yy hh:mm"));

// One alarm level as stored: limit in hundredths of a degree Celsius, delay and
// total in samples (unsigned, as the loggers count them).
struct AlarmLevel {
    bool enabled = false;
    qint16 limit = 0;
    quint16 delay = 0;
    quint16 total = 0;
};
// The header row and the rows EH, H, L, EL, in the order the field search relies
// on ("H:" is first found inside "EH:"). Each ends in its out-of-limits
// placeholder. humidity: the limits are hundredths of %RH, the column "Hum.".
QStringList AlarmRows(const CPdf &pdf, const AlarmLevel levels[4], qint64 intervalSeconds, bool humidity = false,
                      LabelText label = nullptr);
// Summary rows 1 to 6 (statistics, status, times, bookmarks, started by, memory),
// label and placeholder pairs; humidity: the humidity statistics, without the
// mean kinetic temperature and the memory used. Without bookmarks the left
// column goes on with "Started by:" and "Stopped by:" instead.
QStringList SummaryRows(bool humidity = false, LabelText label = nullptr, bool bookmarks = true);
// The labels the field search looks for on a page of a multi-use template, in
// its order: the q4Lcd's, "Trips Remaining:" only when the logger counts its
// trips; on the humidity page the humidity statistics, without the mean kinetic
// temperature and the memory used; without "Active Bookmarks:" unless bookmarks.
QStringList SearchedLabels(bool humidity, bool tripsRemaining, bool bookmarks, LabelText label);
// A searched label (SearchLabel unless given) and its placeholder as neighbouring cells.
QString Pair(const char *label, const char *placeholder, LabelText labelText = nullptr);

}  // namespace TemplateRows
