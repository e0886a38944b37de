// The uTote box logger (internal sensor and external probe) driver.
#include "loggers/utote/cutote.h"

CuTote::CuTote(QObject *parent)
    : CLoggerDriver(parent, 796)
{
}

bool CuTote::SearchForLogger()
{
    return false;
}

bool CuTote::LoadFromLogger(const QString &)
{
    return false;
}

void CuTote::CopyUTote2Log(loggerStruct *)
{
}

bool CuTote::FillData(loggerStruct *, bool)
{
    return false;
}

QString CuTote::ModelName() const
{
    return QString();
}

QString CuTote::SerialNumber() const
{
    return QString();
}

int CuTote::RecordCountField() const
{
    return 0;
}

QList<loggerTreeChannel> CuTote::TreeChannels() const
{
    return {};
}
