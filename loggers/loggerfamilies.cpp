// The family table.
#include "loggers/loggerfamilies.h"

#include "loggers/common/modelrules.h"
#include "loggers/fullreports.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"
#include "shared/loggerstruct.h"

#include <QString>
#include <QStringList>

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
        {LoggerType::q4Lcd, "========> Detect d4UveRo", &Create<Cq4Lcd>, true, true, true, true, true,
         &WriteQ4LcdLoggerTemplate,
         {"Rv7LcdSu", true, true, false, false, false, false, false, true, true, "q4Lcd", "d4UveRo",
          {{"m_actionNew_q4Lcd", nullptr, "d4UveRo", true, true}}},
         Q4LcdFrame()},
        {LoggerType::q4LcdMu, "========> Detect q4LcdMu", &Create<Cq4LcdMu>, true, true, true, true, true,
         &WriteQ4LcdMuLoggerTemplate,
         {"rv7LcdMu", true, true, false, true, true, true, true, false, false, "q4LcdMu", "q4LcdMu",
          {{"m_actionNew_q4LcdMu", "q4LcdMu", "q4LcdMu", true, true},
           {"m_actionNew_q4LcdMuH", "q4LcdMuH", "q4LcdMuH", true, true},
           {"m_actionNew_q4LcdMuE", "q4LcdMuE", "q4LcdMuE", true, true},
           {"m_actionNew_q4LcdMuEL", "q4LcdMuEL", "q4LcdMuEL", true, true},
           {"m_actionNew_v4AduRiZ", "v4AduRiZ", "v4AduRiZ", true, true}}},
         Q4LcdMuFrame()},
        {LoggerType::q4Mu, "========> Detect q4Mu", &Create<Cq4Mu>, true, true, true, true, true,
         &WriteQ4MuLoggerTemplate,
         {"rv7Mu", true, true, false, false, false, false, false, true, false, "q4Mu", "q4Mu",
          {{"m_actionNew_q4", "q4", "q4", true, true},
           {"m_actionNew_q4Mu", "q4Mu", "q4Mu", true, true},
           {"m_actionNew_q4MuH", "q4MuH", "q4MuH", true, true},
           {"m_actionNew_q4MuV5", "q4MuV5", "q4MuV5", true, true},
           {"m_actionNew_q4MuHV5", "q4MuHV5", "q4MuHV5", true, true}}},
         Q4MuFrame()},
        {LoggerType::uTote, nullptr, &Create<CuTote>, true, false, false, false, false,
         &WriteUToteLoggerTemplate,
         {nullptr, true, true, false, false, false, false, false, true, false, "uTote", nullptr,
          {{"m_actionNew_uTote", nullptr, nullptr, false, false}}},
         UToteFrame()},
        {LoggerType::Q5, nullptr, &Create<CQ5>, false, false, false, false, false, nullptr,
         {nullptr, false, false, true, false, false, false, false, true, false, nullptr, nullptr, {}},
         {}},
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

const loggerNewDocument *FindNewDocument(const QString &action, quint16 *type)
{
    for (const loggerFamilyRow &row : LoggerFamilies()) {
        for (const loggerNewDocument &entry : row.window.newDocuments) {
            if (action == QLatin1String(entry.action)) {
                *type = row.type;
                return &entry;
            }
        }
    }
    return nullptr;
}

QString ProductionDeviceName(quint16 type)
{
    const loggerFamilyRow *row = FindLoggerFamily(type);
    if (!row || !row->window.productionName)
        row = FindLoggerFamily(LoggerType::q4LcdMu);
    return QString::fromLatin1(row->window.productionName);
}

bool HoldsImageDocument(const loggerStruct &logger)
{
    // The Q5 image tells itself by its family code in the 16-bit word at byte 2.
    const quint8 *image = logger.loggerInternal.bytes;
    return quint16(image[2] | (image[3] << 8)) == LoggerType::Q5;
}

bool ShowsOneOfPairedChannels(const QString &modelName)
{
    return ModelRules::IsHighTemperatureModel(modelName);
}

QStringList ProductionDeviceNames()
{
    return {QStringLiteral("q4"), QStringLiteral("q4Mu"), QStringLiteral("d4UveRo"), QStringLiteral("q4LcdMu"),
            QStringLiteral("q5")};
}

QString OwnProductionDeviceName(const QString &name)
{
    return QString(name).replace(QLatin1String("Rv7"), QLatin1String("q4"), Qt::CaseSensitive);
}

bool ProductionDeviceTurnsOff(const QString &name)
{
    return name == QLatin1String("q4") || name == QLatin1String("q4Mu") || name.startsWith(QLatin1String("q4Lcd"));
}

const loggerFrameTraits &LoggerFrame(quint16 type)
{
    static const loggerFrameTraits none;
    const loggerFamilyRow *row = FindLoggerFamily(type);
    return row ? row->frame : none;
}

// --- certificate frame ---
#include "loggers/certificatewriters.h"

const loggerCertificateRow *LoggerCertificate(quint16 type)
{
    // The q4LcdMu's battery runs down to 2.30 V; the others read 0 % below 2.60 V.
    static const loggerCertificateRow rows[] = {
        {LoggerType::q4Lcd, -1, 24, 32, 260, 40, false, true, false, &Q4LcdCertificateDeviceType,
         &DrawQ4LcdCertificateGraph},
        {LoggerType::q4LcdMu, 11, 24, 32, 230, 70, true, true, true, &Q4LcdMuCertificateDeviceType,
         &DrawQ4LcdMuCertificateGraph},
        {LoggerType::q4Mu, 11, 24, 32, 260, 40, true, false, false, &Q4MuCertificateDeviceType,
         &DrawQ4MuCertificateGraph},
    };
    for (const loggerCertificateRow &row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

// --- production test ---
const loggerProductionRow *LoggerProduction(quint16 type)
{
    static const loggerProductionRow rows[] = {
        {LoggerType::q4Lcd, "d4UveRo", {QStringLiteral("d4UveRo"), QStringLiteral("Pexa")}, nullptr,
         {QStringLiteral("q4Lcd")}, "d4UveRo", false, true, false, false, false, false},
        {LoggerType::q4LcdMu, "q4LcdMu", {QStringLiteral("q4LcdMu")}, nullptr, {}, "q4LcdMu", true, false, true, false,
         false, true},
        {LoggerType::q4Mu, "q4Mu", {QStringLiteral("PexaMu")}, "q4", {}, "q4Mu", true, false, false, true, true, false},
    };
    for (const loggerProductionRow &row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

bool ProductionModelMatches(quint16 type, const QString &model, productionUse use)
{
    const loggerProductionRow *row = LoggerProduction(type);
    if (!row)
        return false;
    if (row->names.contains(model) || (row->namePrefix && model.startsWith(QLatin1String(row->namePrefix))))
        return true;
    return use == productionUse::Configure && row->configureNames.contains(model);
}
