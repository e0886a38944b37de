// The q4Mu logger driver.
#pragma once

#include "loggers/common/cloggerdriver.h"

class Cq4Mu : public CLoggerDriver
{
    Q_OBJECT

public:
    explicit Cq4Mu(QObject *parent);

    quint16 FamilyCode() const override { return LoggerType::q4Mu; }
    bool SearchForLogger() override;
    bool LoadFromLogger(const QString &path) override;
    void CopyQ4Mu2Log(loggerStruct *logger);
    void CopyToLog(loggerStruct *logger) override { CopyQ4Mu2Log(logger); }
    bool FillData(loggerStruct *logger, bool raw) override;
    QString ModelName() const override;
    QString SerialNumber() const override;
    int RecordCountField() const override;
    QList<loggerTreeChannel> TreeChannels() const override;

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_q4Mu = this; }
};
