// Cq4LcdMu driver: what the documents, the reassessment panel and the graph
// range ask of the object (paths, graph text, the stored range, reloads).
#include "loggers/q4lcdmu/cq4lcdmu.h"

QString Cq4LcdMu::SavedFilePath() const
{
    return m_dataFilePath;
}

void Cq4LcdMu::SetGraphText(const QString &text)
{
    m_noteText = text;
}

int Cq4LcdMu::TripNumber() const
{
    return U16(q4LcdMuHeader::currentTrip);
}

// Bit 0 of the flag word marks a stored range; its other bits stay as they are.
void Cq4LcdMu::SetReassessmentRange(bool enabled, int start, int stop)
{
    using namespace q4LcdMuHeader;
    const quint32 flags = U32(status2);
    SetU32(status2, enabled ? (flags | 1u) : (flags & ~1u));
    SetU16(reassessmentStart, quint16(start));
    SetU16(reassessmentEnd, quint16(stop));
}

bool Cq4LcdMu::ReassessmentRange(int *start, int *stop) const
{
    if (!(U32(q4LcdMuHeader::status2) & 1u))
        return false;
    StoredReassessmentRange(start, stop);
    return true;
}

void Cq4LcdMu::StoredReassessmentRange(int *start, int *stop) const
{
    using namespace q4LcdMuHeader;
    if (start)
        *start = U16(reassessmentStart);
    if (stop)
        *stop = U16(reassessmentEnd);
}

void Cq4LcdMu::ReassessmentStartChosen(bool ticked)
{
    if (m_shownTrip >= 0)
        m_tripStart = ticked ? TripStart::Ticked : TripStart::Unticked;
}

QDateTime Cq4LcdMu::RangeBase(const loggerStruct &logger) const
{
    // A trip shown counts its range from its own first reading, also while the
    // graph's range narrows it.
    if (m_shownTrip >= 0 && m_shownTrip < m_trips.size())
        return m_trips.at(m_shownTrip).start;
    return WholeStartTime(logger);
}

QDateTime Cq4LcdMu::AnnotationBase(const loggerStruct &logger) const
{
    // A trip of a recording read from the logger: its first reading counted
    // back to the first one decoded, which the whole recording shows.
    if (!m_fileLoaded && m_shownTrip >= 0 && m_shownTrip < m_trips.size()) {
        const tripStruct &trip = m_trips.at(m_shownTrip);
        return trip.start.addSecs(-qint64(U32(q4LcdMuHeader::interval)) * trip.firstIndex);
    }
    return WholeStartTime(logger);
}

int Cq4LcdMu::RangeRecordCount() const
{
    if (m_shownTrip >= 0 && m_shownTrip < m_trips.size())
        return m_trips.at(m_shownTrip).recordCount;
    return m_fileLoaded ? int(m_fileRecordCount) : U16(q4LcdMuHeader::nbRecord);
}

int Cq4LcdMu::RangeOpenEnd() const
{
    const int channels = GetNbSensor();
    if (m_shownTrip < 0 || m_shownTrip >= m_trips.size() || channels <= 0
        || m_tripsWholeHeader.size() != q4LcdMuHeader::Size)
        return RangeLastRecord();
    // The whole recording's last record, counted from the trip's first one.
    return qMax(0, int(WholeRecordCount()) / channels - 1 - ShownSamples().first);
}

void Cq4LcdMu::ApplyStoredRange()
{
    SetReassessment();
}

void Cq4LcdMu::ReassessReadings(loggerStruct *logger)
{
    ReassessAlarmAndStats(logger);
    CopyAlarmQ4Lcd2Log(logger);
}

bool Cq4LcdMu::ReloadMemory(const QString &path)
{
    const QDateTime firstRead = m_readTime;
    const bool ok = LoadFromLogger(path);
    if (firstRead.isValid())
        m_readTime = firstRead;
    return ok;
}

void Cq4LcdMu::SaveHeader()
{
    Save_Vexlo();
}

void Cq4LcdMu::RestoreHeader()
{
    Restore_Vexlo();
}

bool Cq4LcdMu::CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to)
{
    return SetRangeStartStop(logger, from, to);
}

// Bit 5 of the second status word offers the HRL trips; a reassessment works on
// the whole recording, so the trip choice goes.
void Cq4LcdMu::BeforeReassessmentCopy()
{
    using namespace q4LcdMuHeader;
    SetU32(status2, U32(status2) & ~(1u << 5));
}

QList<graphAnnotation> Cq4LcdMu::Annotations() const
{
    QList<graphAnnotation> out;
    const int n = int(qMin(qMin(m_annotationTexts.size(), m_annotationKeys.size()), m_annotationValues.size()));
    for (int i = 0; i < n; ++i)
        out.append(graphAnnotation{m_annotationTexts.at(i), m_annotationKeys.at(i), m_annotationValues.at(i)});
    return out;
}

int Cq4LcdMu::AnnotationsKept() const
{
    return AnnotationsInFile;
}

void Cq4LcdMu::SetAnnotations(const QList<graphAnnotation> &annotations)
{
    m_annotationCount = int(annotations.size());
    m_annotationTexts.clear();
    m_annotationKeys.clear();
    m_annotationValues.clear();
    for (const graphAnnotation &a : annotations) {
        m_annotationTexts.append(a.text);
        m_annotationKeys.append(a.x);
        m_annotationValues.append(a.y);
    }
}
