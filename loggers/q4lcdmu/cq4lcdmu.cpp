// The q4LcdMu multi-use display logger driver.
#include "loggers/q4lcdmu/cq4lcdmu.h"

Cq4LcdMu::Cq4LcdMu(QObject *parent)
    : CLoggerDriver(parent, 928)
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

bool Cq4LcdMu::FillData(loggerStruct *, bool)
{
    return false;
}

QString Cq4LcdMu::ModelName() const
{
    return QString();
}

QString Cq4LcdMu::SerialNumber() const
{
    return QString();
}

int Cq4LcdMu::RecordCountField() const
{
    return 0;
}

QList<loggerTreeChannel> Cq4LcdMu::TreeChannels() const
{
    return {};
}
