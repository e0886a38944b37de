// uTote driver: the object, its block access and the tree's view of it.
#include "loggers/utote/cutote.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"

// Gives the driver typed access to the configuration block held in Vexlo: numbers, texts and
// clocks are read and written there by byte offset. TakeImage fills Vexlo from the front of a
// whole image, and the model, serial number, record count and tree flags are decoded from it on
// each call. RememberWholeRecording copies the count and clocks out of the block, so it has to run
// after TakeImage and before a range narrows them.
CuTote::CuTote(QObject *parent)
    : CLoggerDriver(parent, uToteBlock::Size)
{
}

QString CuTote::ModelName() const
{
    return Text(uToteBlock::strModel, uToteBlock::strModelLength);
}

QString CuTote::SerialNumber() const
{
    return Text(uToteBlock::strSerial, uToteBlock::strSerialLength);
}

int CuTote::RecordCountField() const
{
    return U16(uToteBlock::nbRecord);
}

QList<loggerTreeChannel> CuTote::TreeChannels() const
{
    // Built without an alarm word; only the internal channel passes its own, from byte 68 + 50 =
    // 118.
    loggerTreeChannel external{QStringLiteral("extTemp.")};
    external.picture = false;
    return {loggerTreeChannel{QStringLiteral("intTemp."), U16(uToteBlock::intTemp + uToteBlock::channel::alarmFlags)},
            external};
}

quint8 CuTote::U8(int offset) const
{
    return HeaderFields::U8(Vexlo, offset);
}

quint16 CuTote::U16(int offset) const
{
    return HeaderFields::U16(Vexlo, offset);
}

quint32 CuTote::U32(int offset) const
{
    return HeaderFields::U32(Vexlo, offset);
}

void CuTote::SetU8(int offset, quint8 value)
{
    HeaderFields::SetU8(&Vexlo, offset, value);
}

void CuTote::SetU16(int offset, quint16 value)
{
    HeaderFields::SetU16(&Vexlo, offset, value);
}

void CuTote::SetU32(int offset, quint32 value)
{
    HeaderFields::SetU32(&Vexlo, offset, value);
}

QString CuTote::Text(int offset, int fieldLength) const
{
    return HeaderText::Read(Vexlo, offset, fieldLength);
}

uToteRtccTimeDate CuTote::Clock(int offset) const
{
    return rtccTimeDate::FromBytes(Vexlo, offset);
}

void CuTote::SetClock(int offset, const uToteRtccTimeDate &record)
{
    record.ToBytes(&Vexlo, offset);
}

// The field holds signed hundredths, so 2315 gives 23.15. A null celsius just asks whether a value
// exists, and on false the target stays untouched.
bool CuTote::MktValue(double *celsius) const
{
    const qint16 value = S16(uToteBlock::intTemp + uToteBlock::channel::mktValue);
    if (value == uToteBlock::NoMktValue)
        return false;
    if (celsius)
        *celsius = value / 100.0;
    return true;
}

void CuTote::TakeImage(const QByteArray &image)
{
    using namespace uToteBlock;
    m_image = image;
    // Later Set calls change this block only; m_image keeps the bytes as loaded. An image under
    // 796 bytes leaves the block equally short.
    Vexlo = image.left(Size);
    m_rangeApplied = false;
}

void CuTote::RememberWholeRecording()
{
    using namespace uToteBlock;
    m_fileRecordCount = U16(nbRecord);
    m_fileStartClock = Clock(startClock);
    m_fileStopClock = Clock(stopClock);
    m_fileStartTime = RecordedFirst();
    m_fileStopTime = RecordedLast();
}

int CuTote::RecordsInImage() const
{
    using namespace uToteBlock;
    // Whole records only: 1034 bytes give (1034 - 1024) / 4 = 2. The size test keeps an image that
    // ends before the records from giving a negative count.
    return m_image.size() <= RecordsStart ? 0 : int((m_image.size() - RecordsStart) / RecordSize);
}

void CuTote::ClearReassessment()
{
    using namespace uToteBlock;
    // Clears the entire status2 word, not just its enable bit.
    SetU32(status2, 0);
    SetU16(reassessmentStart, 0);
    SetU16(reassessmentEnd, 0);
}
