// Stand-in of the q4LcdMu family class.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "app/loggerstruct.h"

Cq4LcdMu::Cq4LcdMu(QObject *parent)
    : QObject(parent), Vexlo(928, '\0')
{
}

bool Cq4LcdMu::SearchForLogger()
{
    return false;
}

bool Cq4LcdMu::LoadFromLogger(const QString &)
{
    return false;
}

void Cq4LcdMu::CopyQ4Lcd2Log(loggerStruct *)
{
}

void Cq4LcdMu::FillData(loggerStruct *, bool)
{
}

QDateTime Cq4LcdMu::ExtractDateTimeFromPdf(const QString &)
{
    return QDateTime();
}

void Cq4LcdMu::ReadLoggerCMD(const QString &)
{
}
