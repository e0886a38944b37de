// Texts of logger headers as the configuration tab shows them: the identity
// fields, the stop-delay editor's duration text and the longest-recording text.
#pragma once

#include "loggers/common/tablelayout.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

namespace HeaderText {

// The NUL-terminated text of the field of fieldLength bytes at offset, never read
// past the field or the image. UTF-8 when the bytes are valid UTF-8, else Latin-1
// (the configuration tab writes Latin-1). An erased field (first byte 0xFF) is
// empty.
QString Read(const QByteArray &image, int offset, int fieldLength);

// Each erased text field at the given offsets (first byte 0xFF) gets a first
// byte 0, the following bytes unchanged: the form in which a logger's header and
// its data file hold an empty text alike, so that a header read from the logger
// and one read back from its data file are the same bytes.
void ClearErased(QByteArray *image, std::initializer_list<int> fields);

// The UTF-8 bytes of text that fit a NUL-terminated field of fieldLength bytes
// (at most fieldLength - 1), cut on a character boundary: the reader decodes the
// field as UTF-8, and a cut sequence would read back as Latin-1 rubbish.
// *taken (when given): how many UTF-16 units of text the bytes hold.
QByteArray Utf8Field(const QString &text, int fieldLength, qsizetype *taken = nullptr);

// The longest beginning of text that a NUL-terminated field of fieldLength
// bytes holds, cut on a character boundary: by its UTF-8 bytes, or for a
// Latin-1 field (latin1) up to the first character Latin-1 has not. What every
// text editor of a header field may hold and what every writer stores.
QString FieldPrefix(const QString &text, int fieldLength, bool latin1 = false);
inline bool FitsField(const QString &text, int fieldLength, bool latin1 = false)
{
    return FieldPrefix(text, fieldLength, latin1).size() == text.size();
}

// The logger's password from its header field: the NUL-terminated bytes undone
// with the logger's password scramble (so a protected logger never reads as
// unprotected); empty
// when the field's first byte is 0 or 0xFF.
QString Password(const QByteArray &image, int offset, int fieldLength);

// The firmware version as the tab shows it: "major.minor" with two minor digits,
// then the revision letter when the revision byte holds a printable one.
QString FirmwareText(quint8 major, quint8 minor, quint8 revision);

// The trips a logger still has, as every view prints it: the maximum less the
// trip number, never below 0 (a logger may count past its maximum).
QString TripsRemaining(quint16 maximum, quint16 trip);

// The battery text of a battery word (hundredths of a volt) by the family's
// curve, as every view of the logger prints it: "2.85V -  75%". The banded
// curves print the volts of the band as 2; the third-of-volts curve caps the
// voltage at 3.00 V.
QString BatteryText(int hundredths, loggerTableLayout::Battery curve);

// The stop-delay editor's text of a duration: three day digits, "d", hours,
// minutes and seconds ("003d 04h05m06s"), with the unit letters d, h, m and s
// whatever the interface language (language 2, German, translates them).
QString StopDelayText(qint64 seconds, int language);

// The text of the longest recording beside the interval editor: interval (the
// header's unsigned word) x recordMax / channelCount seconds (a channel count
// below 1 counts as one) as
// "(=012d 08h00m00s max.)", three day digits; language 2 (German) ends the
// translated format with "s".
QString DurationMaxText(int interval, quint16 recordMax, int channelCount, int language);

}  // namespace HeaderText
