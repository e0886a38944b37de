// The family table.
#include "loggers/loggerfamilies.h"

#include "app/loggerstruct.h"
#include "loggers/fullreports.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"

namespace {

template <class Driver>
std::shared_ptr<CLoggerDriver> Create(QObject *parent)
{
    return std::make_shared<Driver>(parent);
}

// Graph, reports, detection hooks and preferences of each family.
loggerFrameTraits Q4LcdFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteQ4LcdFullReport;
    t.plot.reassessmentShaded = true;
    return t;
}

loggerFrameTraits Q4LcdMuFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteQ4LcdMuFullReport;
    t.plot = {true, true, true, true, true, false, true, loggerSecondChannel::HumidityOrLight};
    t.detectRebuildsProfiles = true;
    t.detectCalibration = loggerDetectCalibration::StatementHook;
    t.beepAlarmFirmware = 0x0603;  // firmware 6.03 and later
    return t;
}

loggerFrameTraits Q4MuFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteQ4MuFullReport;
    t.plot = {true, false, false, true, false, true, true, loggerSecondChannel::HumidityOrAmbient};
    t.detectCalibration = loggerDetectCalibration::CertificateRequest;
    return t;
}

loggerFrameTraits UToteFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteUToteFullReport;
    t.plot.secondCurve = true;
    t.plot.second = loggerSecondChannel::ExternalTemperature;
    t.externalCurveNames = true;
    return t;
}

}  // namespace

const QList<loggerFamilyRow> &LoggerFamilies()
{
    // The tick takes at most one new logger per pass, in this order.
    static const QList<loggerFamilyRow> families = {
        {LoggerType::q4Lcd, "========> Detect d4UveRo", &Create<Cq4Lcd>, true, true, true, true, true, Q4LcdFrame()},
        {LoggerType::q4LcdMu, "========> Detect q4LcdMu", &Create<Cq4LcdMu>, true, true, true, true, true, Q4LcdMuFrame()},
        {LoggerType::q4Mu, "========> Detect q4Mu", &Create<Cq4Mu>, true, true, true, true, true, Q4MuFrame()},
        {LoggerType::uTote, nullptr, &Create<CuTote>, true, false, false, false, false, UToteFrame()},
        {LoggerType::Q5, nullptr, &Create<CQ5>, false, false, false, false, false, {}},
    };
    return families;
}

const loggerFamilyRow *FindLoggerFamily(quint16 type)
{
    for (const loggerFamilyRow &row : LoggerFamilies())
        if (row.type == type)
            return &row;
    return nullptr;
}

std::shared_ptr<CLoggerDriver> CreateLoggerDriver(quint16 type, QObject *parent)
{
    const loggerFamilyRow *row = FindLoggerFamily(type);
    return row ? row->create(parent) : nullptr;
}

const loggerFrameTraits &LoggerFrame(quint16 type)
{
    static const loggerFrameTraits none;
    const loggerFamilyRow *row = FindLoggerFamily(type);
    return row ? row->frame : none;
}
