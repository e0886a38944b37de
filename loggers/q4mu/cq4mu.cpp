// Stand-in of the q4Mu family class.
#include "loggers/q4mu/cq4mu.h"

#include "app/loggerstruct.h"

Cq4Mu::Cq4Mu(QObject *parent)
    : QObject(parent), Vexlo(784, '\0')
{
}

bool Cq4Mu::SearchForLogger()
{
    return false;
}

bool Cq4Mu::LoadFromLogger(const QString &)
{
    return false;
}

void Cq4Mu::CopyQ4Mu2Log(loggerStruct *)
{
}

void Cq4Mu::FillData(loggerStruct *, bool)
{
}

QDateTime Cq4Mu::ExtractDateTimeFromPdf(const QString &)
{
    return QDateTime();
}

void Cq4Mu::ReadLoggerCMD(const QString &)
{
}
