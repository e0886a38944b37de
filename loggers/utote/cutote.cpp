// Stand-in of the uTote family class.
#include "loggers/utote/cutote.h"

#include "app/loggerstruct.h"

CuTote::CuTote(QObject *parent)
    : QObject(parent), Vexlo(796, '\0')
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

void CuTote::FillData(loggerStruct *, bool)
{
}
