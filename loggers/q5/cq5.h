// The Q5 driver: a Q5 logger's 784-byte memory image is kept in the record
// itself (loggerStruct::loggerInternal); Q5 loggers are read from files only.
#pragma once

#include "loggers/common/cloggerdriver.h"

class CQ5 : public CLoggerDriver
{
    Q_OBJECT

public:
    explicit CQ5(QObject *parent);

    quint16 FamilyCode() const override { return LoggerType::Q5; }
    bool SearchForLogger() override { return false; }
    bool LoadFromLogger(const QString &) override { return false; }
    void CopyToLog(loggerStruct *) override {}
    bool FillData(loggerStruct *, bool) override { return false; }
    QString ModelName() const override { return QString(); }
    QString SerialNumber() const override { return QString(); }
    int RecordCountField() const override { return 0; }
    QList<loggerTreeChannel> TreeChannels() const override { return {}; }

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_q5 = this; }
};
