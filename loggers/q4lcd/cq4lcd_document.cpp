// Cq4Lcd driver: what the documents, the reassessment panel and the graph
// range ask of the object (paths, graph text, the stored range, reloads).
#include "loggers/q4lcd/cq4lcd.h"

QString Cq4Lcd::SavedFilePath() const
{
    return m_dataFilePath;
}

void Cq4Lcd::SetGraphText(const QString &text)
{
    m_noteText = text;
}

int Cq4Lcd::TripNumber() const
{
    return U16(q4LcdHeader::currentTrip);
}

// Bit 0 of the flag word marks a stored range; its other bits stay as they are.
void Cq4Lcd::SetReassessmentRange(bool enabled, int start, int stop)
{
    using namespace q4LcdHeader;
    const quint32 flags = U32(reassessmentFlags);
    SetU32(reassessmentFlags, enabled ? (flags | 1u) : (flags & ~1u));
    SetU16(reassessmentStart, quint16(start));
    SetU16(reassessmentEnd, quint16(stop));
}

void Cq4Lcd::StoredReassessmentRange(int *start, int *stop) const
{
    using namespace q4LcdHeader;
    if (start)
        *start = U16(reassessmentStart);
    if (stop)
        *stop = U16(reassessmentEnd);
}

QDateTime Cq4Lcd::RangeBase(const loggerStruct &logger) const
{
    return WholeStartTime(logger);
}

int Cq4Lcd::RangeRecordCount() const
{
    return m_fileLoaded ? int(m_fileRecordCount) : U16(q4LcdHeader::nbRecord);
}

void Cq4Lcd::ApplyStoredRange()
{
    SetReassessment();
}

void Cq4Lcd::ReassessReadings(loggerStruct *logger)
{
    ReassessAlarmAndStats(logger);
}

bool Cq4Lcd::ReloadMemory(const QString &path)
{
    const QDateTime firstRead = m_readTime;
    const bool ok = LoadFromLogger(path);
    if (firstRead.isValid())
        m_readTime = firstRead;
    return ok;
}

void Cq4Lcd::SaveHeader()
{
    Save_Vexlo();
}

void Cq4Lcd::RestoreHeader()
{
    Restore_Vexlo();
}

bool Cq4Lcd::CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to)
{
    return SetRangeStartStop(logger, from, to);
}
