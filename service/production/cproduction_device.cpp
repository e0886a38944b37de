// The production steps that work with the logger itself: live values and
// clock, firmware version and upgrade, production template, calibration,
// configuration, read-back, turn off and history.
#include "service/production/cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"
#include "shared/settingstruct.h"

#include <QDebug>
#include <QDir>

#include <cmath>
#include <limits>

namespace {

// Bit 26 of the header's status word: the humidity sensor is fitted.
constexpr quint32 HumiditySensorBit = 1u << 26;

// The production limits hold; a value that was not read never does.
bool WithinLimits(double value, double low, double high)
{
    return !std::isnan(value) && !(low > value) && !(value > high);
}

// A unit of the bench's stress test keeps the clock it was set to.
bool StressTestUnit(const loggerStruct &logger)
{
    return logger.description.startsWith(QLatin1String("Stress")) &&
           logger.reportSerialNumber.endsWith(QLatin1String("0000"));
}

}  // namespace

void CProduction::ReadSensor()
{
    ShowInfo(tr("Read Sensor"));
    m_step = 710;
    if (!Matches(productionUse::Model)) {
        NotOfTheModel();
        return;
    }
    CLoggerDriver *driver = Driver();
    const double none = std::numeric_limits<double>::quiet_NaN();
    m_run.sensorTemperature = m_run.sensorHumidity = none;
    m_run.sensorRead = true;
    // The logger is judged by what it answers now: a readout of the window's
    // tick or of a reload may be older than a sensor that failed since, or
    // be another logger's.
    if (!driver->ReadLiveNow()) {
        Fail(driver->ErrorText());
        Warn(driver->ErrorText());
        return;
    }
    double value = none;
    m_run.sensorTemperature = driver->LiveTemperature(&value) ? value : none;
    const loggerProductionRow *row = LoggerProduction(Logger()->loggerType);
    const bool humidity = row->humidity && (driver->SensorStatus() & HumiditySensorBit);
    if (row->humidity) {
        value = none;
        m_run.sensorHumidity = driver->LiveHumidity(&value) ? value : none;
    }
    if (!StressTestUnit(*Logger()) && driver->LastReadTime().isValid())
        Logger()->readTime = driver->LastReadTime();
    const QString unconfigured = row->limitWarningUnconfigured ? tr("\nThis logger is not configured !!!") : QString();
    double low = 0;
    double high = 0;
    if (!Limit(m_settings->prodTempMin, &low) || !Limit(m_settings->prodTempMax, &high))
        return;
    if (!WithinLimits(m_run.sensorTemperature, low, high)) {
        Fail();
        Warn(tr("Temperature ERROR = %1°C").arg(m_run.sensorTemperature) + unconfigured);
        return;
    }
    if (humidity && (!Limit(m_settings->prodHumMin, &low) || !Limit(m_settings->prodHumMax, &high)))
        return;
    if (humidity && !WithinLimits(m_run.sensorHumidity, low, high)) {
        Fail();
        Warn(tr("Humidity ERROR = %1%").arg(m_run.sensorHumidity) + unconfigured);
    }
}

void CProduction::CheckClock()
{
    m_run.clockFailed = false;
    m_step = 720;
    if (!Option(ProdStatus::CheckTime))
        return;
    // Both clocks as wall-clock times: the logger keeps the zone's local time.
    const QDateTime nowWall = ConfiguredZone::WallNow(m_settings->timeZone);
    const QDateTime readTime = Logger()->readTime;
    QString text;
    QString warning;
    if (readTime.isValid()) {
        const QDateTime readWall(readTime.date(), readTime.time(), Qt::UTC);
        const qint64 seconds = readWall.secsTo(nowWall);
        const QString shown = readTime.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        text = QStringLiteral("%1, %2s").arg(shown).arg(seconds);
        if (std::llabs(seconds) >= 600)
            warning = tr("Logger's Date and Time=%1\nis wrong: %2sec.").arg(shown).arg(seconds);
    } else {
        // A clock that could not be read agrees with nothing.
        text = warning = tr("Logger's clock not read");
    }
    if (CMainWindowLink *window = Window())
        window->SetProdCheckTime(text);
    if (warning.isEmpty())
        return;
    m_run.clockFailed = true;
    m_clockText = text;
    Fail();
    Warn(warning);
}

void CProduction::CheckVersion()
{
    ShowInfo(tr("Check Version"));
    m_step = 760;
    if (!Matches(productionUse::Model)) {
        NotOfTheModel();
        return;
    }
    if (Window() && Window()->CompareVersions())
        return;
    ShowInfo(tr("Check Version: ERROR"));
    if (Option(ProdStatus::UpgradeFirmware)) {
        m_step = 750;
        return;
    }
    m_run.firmwareFailed = true;
    Fail();
}

void CProduction::UpgradeFirmware()
{
    m_step = 760;
    if (!Option(ProdStatus::UpgradeFirmware))
        return;
    if (WriteRefused())
        return;
    ShowInfo(tr("Upgrade Firmware"));
    // From here the logger may hold another firmware: the run owes it a record.
    m_run.written = true;
    CMainWindowLink *window = Window();
    // The dialog runs its own event loop; the logger may leave meanwhile.
    // The production file goes only to loggers of the line it was fetched or chosen for.
    // The dialog closes itself: the run's line says why it failed.
    QString failure;
    const bool upgraded = window && window->RunFirmwareUpdate(m_recordId, m_settings->prodFirmwarePath,
                                                              m_mainApp->ProductionFirmwareLine(), &failure);
    // Done or failed, a logger that restarted is still this run's.
    FollowRestartedLogger();
    if (!upgraded || !Logger()) {
        m_run.firmwareFailed = true;
        Fail(failure);
        return;
    }
    m_step = 755;
    m_waitStart = Clock::NowUtc();
}

void CProduction::FollowRestartedLogger()
{
    if (Logger())
        return;
    for (const loggerStruct &logger : std::as_const(m_mainApp->m_loggers)) {
        if (logger.connected == 1 && logger.loggerType == m_lastSeen.loggerType
            && logger.serialNumber == m_lastSeen.serialNumber) {
            m_recordId = logger.recordId;
            // Its detection asked for a run of its own; this run goes on with it.
            if (RunsOnCurrent())
                m_pendingRestart = 0;
            return;
        }
    }
}

void CProduction::CheckUpgradedVersion()
{
    // The tab shows the upgraded logger's version only once the window has
    // worked off its refresh with that logger current; a password asked for
    // the returned logger holds the refresh back.
    constexpr int kRefreshSeconds = 180;
    CMainWindowLink *window = Window();
    const bool shown = window && !window->m_refreshRequest && RunsOnCurrent();
    if (window && !shown && m_waitStart.secsTo(Clock::NowUtc()) < kRefreshSeconds)
        return;
    m_step = 760;
    if (shown && window->CompareVersions())
        return;
    ShowInfo(tr("Check Version: ERROR"));
    m_run.firmwareFailed = true;
    Fail();
}

void CProduction::AfterUpgrade()
{
    m_step = 800;
}

void CProduction::LoadTemplate()
{
    // The template brings its own password: the logger's is asked before it.
    if (WriteRefused())
        return;
    const bool givesSerial = Option(ProdStatus::BarcodeReader) || Option(ProdStatus::SerialNumber);
    if (givesSerial && !SerialToGive())
        return;
    const QString path = m_run.templatePath;
    const int templateType = m_mainApp->m_file ? m_mainApp->m_file->CheckLoggerType(path) : 0;
    if (templateType != Logger()->loggerType) {
        const loggerProductionRow *row = LoggerProduction(quint16(templateType));
        // Without the template nothing is configured: the run fails.
        Fail(tr("Template not of the logger's type"));
        Warn(tr("Logger Type Error. Template=%1").arg(QLatin1String(row ? row->templateName : "")));
        return;
    }
    ShowInfo(tr("Load Template: ") + path);
    if (!Matches(productionUse::Configure)) {
        NotOfTheModel();
        return;
    }
    CLoggerDriver *driver = Driver();
    loggerStruct *logger = Logger();
    // A damaged template changes nothing, and without it nothing is configured.
    driver->ClearError();
    driver->LoadTemplate(path);
    if (!driver->ErrorText().isEmpty()) {
        Warn(driver->ErrorText());
        Fail(tr("Template not loaded"));
        return;
    }
    m_run.templateLoaded = true;
    driver->CopyToLog(logger);
    if (LoggerProduction(logger->loggerType)->calibrationRack && Option(ProdStatus::IncrementDescription)) {
        m_run.givenNumber = m_settings->prodDescriptionNumber;
        driver->ManageDescriptionName(logger, m_run.givenNumber);
    }
    // The configuration write asks for the template's password; without one the
    // logger would be left unwritten.
    if (logger->password.isEmpty()) {
        Fail(tr("The production template gives no password"));
        ShowInfo(tr("ERROR: the production template gives no password"));
        return;
    }
    CMainWindowLink *window = Window();
    if (window)
        window->SetPassword(m_recordId, logger->password);
    logger->loggerType = driver->HeaderFamilyByte();
    logger->modelName = driver->ModelName();
    logger->connected = 1;
    logger->loadedFromFile = false;
    if (givesSerial)
        PutSerialInLogger();
    if (window)
        window->m_refreshRequest = true;
    m_step = 810;
}

void CProduction::PutSerialInLogger()
{
    // The tab shows the serial as the logger's field holds it.
    m_run.givenSerial = m_settings->prodSerial;
    const QString serial = Driver()->SetIdentityText(CLoggerDriver::IdentityField::Serial, m_run.givenSerial);
    if (CMainWindowLink *window = Window()) {
        window->UpdateSerialNumberControl(serial);
        if (LoggerProduction(Logger()->loggerType)->resultWhateverModel)
            window->RefreshCurrentPlot();
    }
}

bool CProduction::MoveOnPastGiven()
{
    // Two benches offer the same next serial or number; the one that writes
    // second takes the next one none was given, as often as another bench
    // keeps giving first, within bounds.
    constexpr int kMovesOn = 8;
    if (m_run.movesOn >= kMovesOn)
        return false;
    ++m_run.movesOn;
    if (CMainWindowLink *window = Window())
        window->m_refreshRequest = true;
    return true;
}

void CProduction::RequestCalibration()
{
    m_step = 850;
    if (!Option(ProdStatus::GetCalibration) || Option(ProdStatus::StatementOfAccuracy))
        return;
    ShowInfo(tr("Get Calibration adjustent settings from Server"));
    CMainWindowLink *window = Window();
    // The window asks for the current logger's file: only this run's logger's
    // calibration, loaded by this request, may be written into it.
    m_mainApp->m_serverRequests &= ~quint32(ServerRequest::CalIniNotFound);
    if (window && !RunsOnCurrent()) {
        NotCurrent();
        return;
    }
    if (window)
        window->CalGet();
    const bool fetched = Driver()->CalibrationInHeader() ||
                         (m_mainApp->m_serverRequests & ServerRequest::CalIniPending);
    if (!window || !fetched) {
        ShowInfo(tr("ERROR: Calibration file not found..."));
        Fail(tr("Calibration file not found"));
        return;
    }
    m_step = 812;
}

void CProduction::WaitForCalibration()
{
    const quint32 requests = m_mainApp->m_serverRequests;
    if (requests & ServerRequest::CalIniPending)
        return;
    if (requests & ServerRequest::CalIniNotFound) {
        ShowInfo(tr("ERROR: Calibration file not found..."));
        Fail(tr("Calibration file not found"));
        return;
    }
    ShowInfo(tr("Get Calibration Dates"));
    // A calibration the window did not write ends the run before its dates
    // are asked for; so does another logger made the window's current one.
    CMainWindowLink *window = Window();
    if (window && !RunsOnCurrent()) {
        NotCurrent();
        return;
    }
    if (!window || !window->CalSet()) {
        Fail(tr("Calibration not written"));
        return;
    }
    window->GetCalibrationDates();
    m_step = 814;
}

void CProduction::WaitForDates()
{
    if (m_mainApp->m_serverRequests & ServerRequest::CertQueryPending)
        return;
    m_step = 850;
}

void CProduction::WriteConfiguration()
{
    CMainWindowLink *window = Window();
    // The template's settings reach the configuration tab with the window's
    // refresh; writing before it would send the previous logger's.
    if (window && window->m_refreshRequest)
        return;
    ShowInfo(tr("Configure Logger"));
    // The window writes its current logger.
    if (!Matches(productionUse::Configure)) {
        NotOfTheModel();
        return;
    }
    if (!window || !RunsOnCurrent()) {
        NotCurrent();
        return;
    }
    CLoggerDriver *driver = Driver();
    const bool clean = LoggerProduction(Logger()->loggerType)->humidity && Option(ProdStatus::CleanCalibration);
    const bool statement = Option(ProdStatus::StatementOfAccuracy);
    if (!m_run.headerOptionsSet && (clean || statement)) {
        if (clean)
            driver->EraseCalibrationSettings();
        if (statement)
            driver->SetStatementOfAccuracy();
        // The configuration is written from the tab: it shows what the run
        // set before the write reads it back.
        m_run.headerOptionsSet = true;
        window->m_refreshRequest = true;
        return;
    }
    // The serial and the description number given are stored as spent before
    // they reach the logger.
    // A logger whose line the log would not take is not written.
    if (LogRefused())
        return;
    const bool givesSerial = Option(ProdStatus::BarcodeReader) || Option(ProdStatus::SerialNumber);
    // The description number in the logger's description, likewise.
    if (!m_run.givenNumber.isEmpty()) {
        QString error;
        const SerialClaim claim = ClaimDescriptionNumber(m_run.givenNumber, &error);
        if (claim == SerialClaim::Taken) {
            // The number in work moves on past every one given, unless another
            // was typed meanwhile; the logger gets that one.
            const bool inWork = m_settings->prodDescriptionNumber == m_run.givenNumber;
            if (inWork)
                MoveNumberPastGiven();
            if (inWork && m_settings->prodDescriptionNumber != m_run.givenNumber && MoveOnPastGiven()) {
                m_run.givenNumber = m_settings->prodDescriptionNumber;
                driver->ManageDescriptionName(Logger(), m_run.givenNumber);
                return;
            }
            Fail(tr("The production description number %1 was given to another logger").arg(m_run.givenNumber));
            return;
        }
        if (claim == SerialClaim::Failed) {
            Fail(tr("The next description number could not be stored") + QStringLiteral(": ") + error);
            return;
        }
    }
    if (givesSerial && !m_run.givenSerial.isEmpty()) {
        // Stored as given by a run cut short before its line, or by another
        // program meanwhile: another logger may hold it.
        if (SerialStoredAsGiven(m_run.givenSerial)) {
            UnclaimGiven();
            Fail(tr("The production serial %1 was given to another logger").arg(m_run.givenSerial));
            return;
        }
        // Another bench on the production folder may have given it since it
        // was offered here.
        QString error;
        const SerialClaim claim = ClaimSerial(m_run.givenSerial, &error);
        if (claim == SerialClaim::Taken) {
            UnclaimGiven();
            // The serial in work moves on past every one given out, unless
            // another was typed meanwhile. The logger gets that one, unless its
            // serial is its own, read from its barcode.
            const bool inWork = m_settings->prodSerial.compare(m_run.givenSerial, Qt::CaseInsensitive) == 0;
            if (inWork)
                IncrementSerial();
            if (inWork && !Option(ProdStatus::BarcodeReader) && MoveOnPastGiven()) {
                if (SerialToGive())
                    PutSerialInLogger();
                return;
            }
            Fail(tr("The production serial %1 was given to another logger").arg(m_run.givenSerial));
            return;
        }
        if (claim == SerialClaim::Failed || !StoreGivenSerial(m_run.givenSerial)) {
            UnclaimGiven();
            // A store of the settings the disk refused says why, as a claim does.
            if (error.isEmpty() && m_mainApp->m_file)
                error = m_mainApp->m_file->LastError();
            QString failure = tr("The production serial %1 could not be stored").arg(m_run.givenSerial);
            if (!error.isEmpty())
                failure += QStringLiteral(": ") + error;
            Fail(failure);
            return;
        }
    }
    if (!SpendDescriptionNumber()) {
        const QString reason = m_mainApp->m_file ? m_mainApp->m_file->LastError() : QString();
        ReturnGivenSerial();
        Fail(tr("The next description number could not be stored")
             + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
        return;
    }
    // From here the logger may hold the new configuration: the run owes it a record.
    m_run.written = true;
    bool sent = false;
    const bool configured = window->ConfigureProductionLogger(&sent);
    // A serial is spent once a write that carries it began, whatever its end;
    // a write refused before anything went out leaves it for the next logger.
    m_run.serialWritten = givesSerial && sent;
    if (!sent) {
        ReturnDescriptionNumber();
        ReturnGivenSerial();
    }
    if (!configured) {
        Fail(tr("Logger not configured"));
        return;
    }
    m_step = 860;
}

void CProduction::StartSettle()
{
    m_run.settleTicks = 5;
    m_step = 900;
}

void CProduction::Settle()
{
    if (m_run.settleTicks != 0)
        --m_run.settleTicks;
    else
        m_step = 901;
    qDebug() << "prodWait: " << m_run.settleTicks;
}

void CProduction::ReadBack()
{
    // The read-back compares with the template this configuration wrote.
    const QByteArray referencePdf = Window() ? Window()->LoggerTemplate() : QByteArray();
    m_step = 930;
    if (!Option(ProdStatus::DoubleCheck))
        return;
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = Driver();
    if (!logger) {
        // Nothing read back from a logger that left: the check did not pass.
        m_run.doubleCheckPassed = false;
        m_run.runFailed = true;
        return;
    }
    if (!LoggerProduction(logger->loggerType))
        return;
    qDebug() << logger->loggerPath << " - template of" << referencePdf.size() << "bytes";
    ShowInfo(tr("Double Check..."));
    driver->Copy_Vexlo2vexloMem();
    driver->LoadFromLogger(driver->m_memoryPath);
    const bool memory = driver->Compare_Vexlo2VexloMem();
    qDebug() << "Compare_Vexlo2VexloMem:" << memory;
    const bool pdf = driver->CompareTemplate(logger->loggerPath, referencePdf);
    qDebug() << "CompareTemplate:" << pdf;
    const bool clock = driver->CheckLoggerRTC();
    qDebug() << "CheckLoggerRTC:" << clock;
    m_run.doubleCheckPassed = memory && pdf && clock;
    if (!m_run.doubleCheckPassed)
        m_run.runFailed = true;
}

void CProduction::TurnOff()
{
    ShowInfo(tr("Turn OFF Logger"));
    m_step = 940;
    if (!Matches(productionUse::Model)) {
        NotOfTheModel();
        return;
    }
    if (WriteRefused())
        return;
    // The result says OFF only for a logger the power-off command reached,
    // and why not for one it did not.
    CLoggerDriver *driver = Driver();
    driver->ClearError();
    const bool off = driver->TurnOffLogger(Logger());
    AuditCommand(QStringLiteral("Turn OFF"), off);
    if (!off) {
        const QString why = driver->ErrorText();
        Fail(why.isEmpty() ? tr("Logger not turned off") : tr("Logger not turned off") + QStringLiteral(": ") + why);
        return;
    }
    m_run.turnedOff = true;
}

void CProduction::CheckHistory()
{
    ShowInfo(tr("Check History"));
    const loggerStruct &logger = Logger() ? *Logger() : m_lastSeen;
    m_step = CheckHistoryFile(logger.reportSerialNumber) ? 1000 : 999;
}
