// The q4Mu logger driver.
#include "loggers/q4mu/cq4mu.h"

Cq4Mu::Cq4Mu(QObject *parent)
    : CLoggerDriver(parent, 784)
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

bool Cq4Mu::FillData(loggerStruct *, bool)
{
    return false;
}

QString Cq4Mu::ModelName() const
{
    return QString();
}

QString Cq4Mu::SerialNumber() const
{
    return QString();
}

int Cq4Mu::RecordCountField() const
{
    return 0;
}

QList<loggerTreeChannel> Cq4Mu::TreeChannels() const
{
    return {};
}
