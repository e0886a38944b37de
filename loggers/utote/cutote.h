// The uTote box logger (internal sensor and external probe) driver.
#pragma once

#include "loggers/common/cloggerdriver.h"

class CuTote : public CLoggerDriver
{
    Q_OBJECT

public:
    explicit CuTote(QObject *parent);

    quint16 FamilyCode() const override { return LoggerType::uTote; }
    bool SearchForLogger() override;
    bool LoadFromLogger(const QString &path) override;
    void CopyUTote2Log(loggerStruct *logger);
    void CopyToLog(loggerStruct *logger) override { CopyUTote2Log(logger); }
    bool FillData(loggerStruct *logger, bool raw) override;
    QString ModelName() const override;
    QString SerialNumber() const override;
    int RecordCountField() const override;
    QList<loggerTreeChannel> TreeChannels() const override;

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_uTote = this; }
};
