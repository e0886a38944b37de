// Driver interface: neutral defaults of the document, reassessment and
// graph-range operations, for families that keep none of them.
#include "loggers/common/cloggerdriver.h"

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

void CLoggerDriver::StoredReassessmentRange(int *start, int *stop) const
{
    if (start)
        *start = 0;
    if (stop)
        *stop = 0;
}

void CLoggerDriver::ApplyReassessment() {}

bool CLoggerDriver::ReloadMemory(const QString &path)
{
    return LoadFromLogger(path);
}

void CLoggerDriver::BeforeReassessmentCopy() {}

void CLoggerDriver::ReassessAlarms(loggerStruct *) {}

bool CLoggerDriver::CutsToTimeRange() const
{
    return false;
}

void CLoggerDriver::SaveHeader() {}

void CLoggerDriver::RestoreHeader() {}

bool CLoggerDriver::CutToTimeRange(loggerStruct *, const QDateTime &, const QDateTime &)
{
    return false;
}

void CLoggerDriver::SetAnnotations(const QList<graphAnnotation> &) {}

int CLoggerDriver::AnnotationsKept() const
{
    return -1;
}
