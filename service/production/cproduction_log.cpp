// The production log and the history the certificates read.
#include "service/production/cproduction.h"

QString CProduction::GetLastHistoryLine(const QString &serial) const
{
    Q_UNUSED(serial);
    return QString();
}

void CProduction::SaveLog(const loggerStruct &logger, const QString &result)
{
    Q_UNUSED(logger);
    Q_UNUSED(result);
}

bool CProduction::CheckHistoryFile(const QString &serial)
{
    // No production history is kept to check against.
    Q_UNUSED(serial);
    return false;
}
