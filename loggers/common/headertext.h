// Texts of logger headers as the configuration tab shows them: the identity
// fields and the stop-delay editor's duration text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace HeaderText {

// The NUL-terminated text of the field of fieldLength bytes at offset, never read
// past the field or the image. UTF-8 when the bytes are valid UTF-8, else Latin-1
// (the configuration tab writes Latin-1).
QString Read(const QByteArray &image, int offset, int fieldLength);

// The stop-delay editor's text of a duration: three day digits, "d", hours,
// minutes and seconds ("003d 04h05m06s"), with the unit letters d, h, m and s
// whatever the interface language (language 2, German, translates them).
QString StopDelayText(qint64 seconds, int language);

}  // namespace HeaderText
