// Cq4Mu driver: what the documents, the reassessment panel and the graph
// range ask of the object (paths, graph text, the stored range, reloads).
#include "loggers/q4mu/cq4mu.h"

QString Cq4Mu::SavedFilePath() const
{
    return m_savedFilePath;
}

void Cq4Mu::SetGraphText(const QString &text)
{
    m_graphText = text;
}

int Cq4Mu::TripNumber() const
{
    return U16(q4MuHeader::currentTrip);
}

// Bit 0 of the flag word marks a stored range; its other bits stay as they are.
void Cq4Mu::SetReassessmentRange(bool enabled, int start, int stop)
{
    using namespace q4MuHeader;
    const quint32 flags = U32(reassessmentFlags);
    SetU32(reassessmentFlags, enabled ? (flags | 1u) : (flags & ~1u));
    SetU16(reassessmentStart, quint16(start));
    SetU16(reassessmentStop, quint16(stop));
}

bool Cq4Mu::ReassessmentRange(int *start, int *stop) const
{
    if (!(U32(q4MuHeader::reassessmentFlags) & 1u))
        return false;
    StoredReassessmentRange(start, stop);
    return true;
}

void Cq4Mu::StoredReassessmentRange(int *start, int *stop) const
{
    using namespace q4MuHeader;
    if (start)
        *start = U16(reassessmentStart);
    if (stop)
        *stop = U16(reassessmentStop);
}

QDateTime Cq4Mu::RangeBase(const loggerStruct &logger) const
{
    return WholeStartTime(logger);
}

int Cq4Mu::RangeRecordCount() const
{
    return m_fileRecNb != 0 ? int(m_fileRecNb) : U16(q4MuHeader::recNb);
}

void Cq4Mu::ApplyStoredRange()
{
    SetReassessment();
}

void Cq4Mu::ReassessReadings(loggerStruct *logger)
{
    ReassessAlarmAndStats(logger);
}

bool Cq4Mu::ReloadMemory(const QString &path)
{
    const QDateTime firstRead = m_readTime;
    const bool ok = LoadFromLogger(path);
    if (firstRead.isValid())
        m_readTime = firstRead;
    return ok;
}

void Cq4Mu::SaveHeader()
{
    Save_Vexlo();
}

void Cq4Mu::RestoreHeader()
{
    Restore_Vexlo();
}

bool Cq4Mu::CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to)
{
    return SetRangeStartStop(logger, from, to);
}
