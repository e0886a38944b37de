// The Q5 driver: the image file, and the configuration tab shown from the image
// and read back into it.
#include "loggers/q5/cq5.h"

#include "loggers/common/loggerclock.h"
#include "loggers/datafilefamily.h"
#include "platform/devicefile.h"

using namespace q5Image;

CQ5::CQ5(QObject *parent)
    : CLoggerDriver(parent, 0)
{
}

bool CQ5::LoadLogger(const QString &path, loggerStruct *logger)
{
    // A shorter file fills the image from its start; the bytes it lacks read 0.
    QByteArray bytes;
    QString error;
    if (!DeviceFile::ReadCapped(path, kLargestDataFileOfAnyFamily, DeviceFile::Links::Follow, &bytes, &error, Size))
        return Fail(error);
    bytes.append(QByteArray(Size - bytes.size(), '\0'));
    memcpy(logger->loggerInternal.bytes, bytes.constData(), Size);
    return true;
}

quint64 CQ5::DateTimeControl2Rtcc(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    const quint8 b[8] = {quint8((d.year() + 48) & 0xFF), 0, quint8(d.day()), quint8(d.month()),
                         quint8(t.hour()), quint8(d.dayOfWeek()), quint8(t.second()), quint8(t.minute())};
    quint64 word = 0;
    for (int i = 7; i >= 0; --i)
        word = (word << 8) | b[i];
    return word;
}

CLoggerDriver::textField CQ5::IdentityTextField(IdentityField field) const
{
    return PickField(field, {-1, nameLength, true}, {-1, serialLength, true}, {-1, descriptionLength, true});
}
