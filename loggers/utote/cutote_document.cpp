// CuTote driver: what the documents, the reassessment panel and the graph
// range ask of the object (paths, graph text, the stored range, reloads).
#include "loggers/utote/cutote.h"

QString CuTote::SavedFilePath() const
{
    return m_dataFilePath;
}

void CuTote::SetGraphText(const QString &text)
{
    m_noteText = text;
}

int CuTote::TripNumber() const
{
    return U16(uToteBlock::currentTrip);
}

// Bit 0 of the flag word marks a stored range; its other bits stay as they are.
void CuTote::SetReassessmentRange(bool enabled, int start, int stop)
{
    using namespace uToteBlock;
    const quint32 flags = U32(status2);
    SetU32(status2, enabled ? (flags | 1u) : (flags & ~1u));
    SetU16(reassessmentStart, quint16(start));
    SetU16(reassessmentEnd, quint16(stop));
}

bool CuTote::ReassessmentRange(int *start, int *stop) const
{
    if (!(U32(uToteBlock::status2) & 1u))
        return false;
    StoredReassessmentRange(start, stop);
    return true;
}

void CuTote::StoredReassessmentRange(int *start, int *stop) const
{
    using namespace uToteBlock;
    if (start)
        *start = U16(reassessmentStart);
    if (stop)
        *stop = U16(reassessmentEnd);
}

QDateTime CuTote::RangeBase(const loggerStruct &logger) const
{
    // The block narrowed to the range still counts from the whole recording.
    return m_rangeApplied ? m_fileStartTime : logger.startTime;
}

int CuTote::RangeRecordCount() const
{
    return m_rangeApplied ? int(m_fileRecordCount) : U16(uToteBlock::nbRecord);
}

void CuTote::ApplyStoredRange()
{
    SetReassessment();
}

void CuTote::ReassessReadings(loggerStruct *logger)
{
    ReassessAlarmAndStats(logger);
}

bool CuTote::ReloadMemory(const QString &path)
{
    const QDateTime firstRead = m_readTime;
    const bool ok = LoadFromLogger(path);
    if (firstRead.isValid())
        m_readTime = firstRead;
    return ok;
}
