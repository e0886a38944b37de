// Driver interface: neutral defaults of the document, reassessment and
// graph-range operations, for families that keep none of them, and the
// readers of the readings, which read them at their own time base.
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/recordedtimebase.h"

bool CLoggerDriver::HasReassessment() const
{
    return false;
}

QString CLoggerDriver::FilePath() const
{
    return m_memoryPath;
}

void CLoggerDriver::SetFilePath(const QString &path)
{
    m_memoryPath = path;
}

QString CLoggerDriver::SavedFilePath() const
{
    return {};
}

void CLoggerDriver::SetGraphText(const QString &) {}

int CLoggerDriver::TripNumber() const
{
    return 0;
}

void CLoggerDriver::SetReassessmentRange(bool, int, int) {}

void CLoggerDriver::ReassessmentStartChosen(bool) {}

void CLoggerDriver::StoredReassessmentRange(int *start, int *stop) const
{
    // Either pointer may be null when the caller wants one end only; both ends default to record
    // 0.
    if (start)
        *start = 0;
    if (stop)
        *stop = 0;
}

QDateTime CLoggerDriver::RangeBase(const loggerStruct &logger) const
{
    return logger.startTime;
}

QDateTime CLoggerDriver::AnnotationBase(const loggerStruct &logger) const
{
    // Going through RangeBase() keeps annotations and range on the same base unless this method
    // itself is replaced.
    return RangeBase(logger);
}

int CLoggerDriver::RangeRecordCount() const
{
    return RecordCountField();
}

// Turns a count of values over all channels into the zero-based index of the last record: 200
// values over 2 channels give 99. It depends on the channel count FillData() stores.
int CLoggerDriver::RangeLastRecord() const
{
    // Guards the division below; -1 means there is no usable channel count.
    if (m_decodedChannels <= 0)
        return -1;
    // Integer division drops an incomplete last record, so 201 values over 2 channels also give
    // 99. A count of zero yields 0, not -1.
    return qMax(0, RangeRecordCount() / m_decodedChannels - 1);
}

int CLoggerDriver::RangeOpenEnd() const
{
    return RangeLastRecord();
}

void CLoggerDriver::ApplyStoredRange() {}

bool CLoggerDriver::ReloadMemory(const QString &path)
{
    return LoadFromLogger(path);
}

void CLoggerDriver::BeforeReassessmentCopy() {}

void CLoggerDriver::ReassessReadings(loggerStruct *) {}

bool CLoggerDriver::CutsToTimeRange() const
{
    return false;
}

void CLoggerDriver::SaveHeader() {}

void CLoggerDriver::RestoreHeader() {}

void CLoggerDriver::CopyBookmarks(loggerStruct *) {}

bool CLoggerDriver::CutHeaderToTimeRange(loggerStruct *, const QDateTime &, const QDateTime &)
{
    return false;
}

bool CLoggerDriver::FillData(loggerStruct *logger, bool raw)
{
    // The scope object is named so that it lasts until the return; an unnamed temporary would end
    // before the decoding starts.
    const RecordedTimeBase::Scope recorded(this, RecordedTimeBase::Scope::When::Evaluate);
    const bool decoded = DecodeReadings(logger, raw);
    // Stored even when decoding failed, so RangeLastRecord() follows the latest attempt and not an
    // earlier one.
    m_decodedChannels = logger->channelCount;
    return decoded;
}

void CLoggerDriver::ApplyReassessment()
{
    const RecordedTimeBase::Scope recorded(this, RecordedTimeBase::Scope::When::Evaluate);
    ApplyStoredRange();
}

void CLoggerDriver::ReassessAlarms(loggerStruct *logger)
{
    const RecordedTimeBase::Scope recorded(this, RecordedTimeBase::Scope::When::Evaluate);
    ReassessReadings(logger);
}

bool CLoggerDriver::CutToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to)
{
    const RecordedTimeBase::Scope recorded(this, RecordedTimeBase::Scope::When::Evaluate);
    // The scope above must still be open here, since from and to are compared within the call; the
    // default cuts nothing and returns false.
    return CutHeaderToTimeRange(logger, from, to);
}

void CLoggerDriver::SetAnnotations(const QList<graphAnnotation> &) {}

int CLoggerDriver::AnnotationsKept() const
{
    return -1;
}
