// The production object's frame: the timer, the tick, the step table, the run
// start, the limit checks and the result of a run.
#include "service/production/cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/unfinishedwrite.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "service/production/productionlogindex.h"
#include "shared/apphelpers.h"
#include "shared/mainwindowlink.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// The most a tick of the timer spends writing the log lines held back.
constexpr qint64 kOwedLogLinesMs = 40;

// The options that hold for one run: the operator ticks them again for the
// next, also while a run is under way.
constexpr quint32 kPerRunOptions = ProdStatus::DataFile | ProdStatus::TextExport | ProdStatus::CsvExport |
                                   ProdStatus::PdfReport | ProdStatus::LoggerPdf | ProdStatus::Picture |
                                   ProdStatus::CheckVersion | ProdStatus::CheckTime | ProdStatus::CheckHistory |
                                   ProdStatus::MinRecordCount | ProdStatus::MaxResetCount | ProdStatus::MinBattery;

}  // namespace

CProduction::CProduction(CMainApp *parent)
    : QObject(parent), m_mainApp(parent), m_settings(&parent->m_settings),
      m_logIndex(std::make_unique<ProductionLogIndex>())
{
    m_resultShown = true;
    // Production is always off after start-up, whatever the stored options say.
    m_settings->prodStatus &= ~quint32(ProdStatus::BatchEnable);
    ShowInfo(QString());
    TakeKeptLogLines();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CProduction::Timer);
    m_timer->start(100);
}

CProduction::~CProduction() = default;

void CProduction::Timer()
{
    if (m_waitTicks != 0)
        --m_waitTicks;
    // The log's lines another program held back, tried about once a second
    // until it lets go; once it did, at each tick until they are in.
    if (!m_owedLogLines.isEmpty() && (m_owedLogCut || ++m_owedLogTicks >= 10)) {
        m_owedLogTicks = 0;
        WriteOwedLogLines(QString(), kOwedLogLinesMs);
        // A record the disk refused at the hold is tried again with them, so
        // that a program killed once the disk takes it again loses no line; a
        // refusal again says nothing new.
        if (m_owedLogUnkept && !m_owedLogCut && --m_owedLogKeepIn <= 0 && !KeepOwedLogLines().isEmpty()) {
            m_owedLogKeepWait = qMin(m_owedLogKeepWait * 2, 64);
            m_owedLogKeepIn = m_owedLogKeepWait;
        }
    }
    Process(0);
}

const CProduction::stepRow *CProduction::FindStep(int step)
{
    static const stepRow steps[] = {
        {1, 0, 0, &CProduction::BeginRun},
        {2, 0, 0, &CProduction::WaitForBarcode},
        {10, 0, 0, &CProduction::TakeSerial},
        {100, ProdStatus::StopLogger, 200, &CProduction::StopLogger},
        {110, 0, 0, &CProduction::WaitStopped},
        {200, ProdStatus::MinRecordCount, 205, &CProduction::CheckRecordCount},
        {205, ProdStatus::MinBattery, 210, &CProduction::CheckBattery},
        {210, ProdStatus::MaxResetCount, 250, &CProduction::CheckResetCount},
        {250, ProdStatus::DataFile, 300, &CProduction::SaveDataFile},
        {300, ProdStatus::TextExport, 400, &CProduction::SaveTextExport},
        {400, ProdStatus::CsvExport, 500, &CProduction::SaveCsvExport},
        {500, ProdStatus::LoggerPdf, 550, &CProduction::CopyLoggerPdf},
        {550, ProdStatus::PdfReport, 600, &CProduction::SavePdfReport},
        {600, ProdStatus::Picture, 700, &CProduction::SavePicture},
        {700, ProdStatus::ReadSensor, 710, &CProduction::ReadSensor},
        {710, 0, 0, &CProduction::CheckClock},
        {720, ProdStatus::CheckVersion, 760, &CProduction::CheckVersion},
        {750, 0, 0, &CProduction::UpgradeFirmware},
        {755, 0, 0, &CProduction::CheckUpgradedVersion},
        {760, 0, 0, &CProduction::AfterUpgrade},
        {800, ProdStatus::Configure, 860, &CProduction::LoadTemplate},
        {810, 0, 0, &CProduction::RequestCalibration},
        {812, 0, 0, &CProduction::WaitForCalibration},
        {814, 0, 0, &CProduction::WaitForDates},
        {850, 0, 0, &CProduction::WriteConfiguration},
        {860, 0, 0, &CProduction::StartSettle},
        {900, 0, 0, &CProduction::Settle},
        {901, 0, 0, &CProduction::ReadBack},
        {930, ProdStatus::TurnOff, 940, &CProduction::TurnOff},
        {940, ProdStatus::CheckHistory, 1000, &CProduction::CheckHistory},
        {999, 0, 0, &CProduction::MarkFailed},
        {1000, 0, 0, &CProduction::FinishRun},
        {1010, 0, 0, &CProduction::WaitForLoggerToGo},
    };
    for (const stepRow &row : steps)
        if (row.step == step)
            return &row;
    return nullptr;
}

// Once the logger has been turned off it leaves its volume: its run still gets
// its result, log line and serial. A run that has failed goes on to its record
// without it too.
static bool OutlivesLogger(int step, bool turnedOff)
{
    return turnedOff || step == 999 || step == 1000;
}

void CProduction::Process(int restart)
{
    // Production switched off is seen at the tick, also while a step or work
    // beside the window holds the run back: no logger plugged before keeps a
    // claim, and the run under way ends once it may, even when production is
    // on again by then.
    if (!Option(ProdStatus::BatchEnable)) {
        m_switchedOff = true;
        m_pendingRestart = 0;
        m_supersededRecords.clear();
        m_keptClaims.clear();
    }
    // A restart is for the logger the detection has just made current, also
    // when it waits for a step's nested loop: once it applies, a logger that
    // left meanwhile takes the run to its end, not the logger current then.
    quint64 restartRecord = 0;
    if (restart != 0) {
        const int current = m_mainApp->m_currentLogger;
        restartRecord = current >= 0 && current < m_mainApp->m_loggers.size()
                            ? m_mainApp->m_loggers.at(current).recordId
                            : 0;
    }
    if (m_inStep) {
        if (restart != 0)
            KeepRestart(restart, restartRecord);
        return;
    }
    // A firmware update of the menu's dialog runs: its logger, found again
    // after each restart, is no logger plugged for a run. Nor does anything of
    // a run go to a logger beside that update or beside a configuration the
    // user, or a server reply, started: their waits let this timer in. The run
    // goes on once they have ended. (Production's own update and configuration
    // run within its step, above.)
    if (!m_mainApp->LoggerBusyRefusal().isEmpty()) {
        // A logger plugged while a file is written beside the window is a new
        // plug all the same: it takes the run once that work has ended. A
        // logger found during an update or a configuration asks for nothing:
        // a run asked for before stays the one of the logger it was asked for.
        if (restart != 0 && !m_mainApp->m_configureRunning && !m_mainApp->m_firmwareRunning)
            KeepRestart(restart, restartRecord);
        return;
    }
    if (restart != 0)
        m_restartRecord = restartRecord;
    else
        restart = std::exchange(m_pendingRestart, 0);
    if (std::exchange(m_switchedOff, false)) {
        EndSwitchedOffRun();
        // A logger plugged once production was on again gets its run.
        if (!Option(ProdStatus::BatchEnable) || restart == 0)
            return;
    }
    if (restart != 0 && !ReturnedLogger()) {
        // The restart waits while the run's end does, as after a step: a
        // logger plugged under a box of that end takes the run over, and
        // this one keeps its claim.
        m_pendingRestart = restart;
        if (m_run.written)
            CloseWrittenRun(tr("Another logger plugged in before the end of the run"));
        else
            NoteSuperseded();
        m_step = std::exchange(m_pendingRestart, 0);
    }
    TakeKeptClaims();
    const bool listEmpty = m_mainApp->m_loggers.isEmpty();
    if (listEmpty) {
        if (m_step == 1010 && Window())
            Window()->UpdateTemplateButton(m_mainApp->m_templateButtonIndex);
        if (m_resultShown) {
            m_resultShown = false;
            ShowInfo(QString());
        }
    }
    if (m_step == 1)
        m_recordId = m_restartRecord;
    const loggerStruct *logger = Logger();
    // A shallow copy: the record's series are shared, not duplicated.
    if (logger)
        m_lastSeen = *logger;
    if (m_step == 1010 && listEmpty) {
        // The line of a logger that left before its result stays until the next run.
        m_step = 0;
        return;
    }
    // A logger whose volume is gone, or holds another logger's memory now,
    // before anything was written to it has left, also while its record still
    // stands until the detection's tick.
    const bool leftUnwritten = logger && !m_run.written && m_step < 900 && logger->connected == 1
                               && !logger->loggerPath.isEmpty() && VolumeLeft(*logger);
    if (m_step != 0 && m_step != 1010 && (!logger || leftUnwritten) && !OutlivesLogger(m_step, m_run.turnedOff)) {
        // A logger that left before its run began writing it takes nothing with
        // it; one that was written, or left during the read-back and turn-off,
        // gets its failed record.
        if (!m_run.written && m_step < 900) {
            m_step = 0;
            ShowInfo(QString());
            ResumeSuperseded();
            return;
        }
        Fail(tr("Logger removed before the end of the run"));
    }
    const stepRow *row = FindStep(m_step);
    if (!row)
        return;
    m_inStep = true;
    if (row->gate != 0 && !Option(row->gate))
        m_step = row->nextWhenOff;
    else
        (this->*row->work)();
    // A step whose file is written beside the window lasts until it is.
    if (m_writeHeld) {
        m_writeEndsStep = true;
        return;
    }
    EndStep();
}

void CProduction::EndStep()
{
    m_inStep = false;
    if (std::exchange(m_switchedOff, false))
        EndSwitchedOffRun();
    if (m_pendingRestart != 0 && ReturnedLogger())
        m_pendingRestart = 0;
    if (m_pendingRestart != 0) {
        if (m_run.written)
            CloseWrittenRun(tr("Another logger plugged in before the end of the run"));
        else
            NoteSuperseded();
        m_step = m_pendingRestart;
        m_pendingRestart = 0;
    }
    TakeKeptClaims();
}

void CProduction::EndSwitchedOffRun()
{
    if (m_run.written)
        CloseWrittenRun(tr("Production switched off before the end of the run"));
    if (m_step != 0)
        ShowInfo(QString());
    m_step = 0;
}

void CProduction::KeepRestart(int restart, quint64 record)
{
    // The run waits for the logger plugged last. One plugged before it, still
    // waiting, keeps its claim as a logger whose run a later plug took over.
    // Its claim is kept aside until the restart applies: the run's end then
    // ends no claim of a logger plugged during it, and the run under way,
    // taken over at the first of these plugs, comes before them. The run's
    // own logger come back keeps none: it was written, and its run ends or
    // goes on as that run.
    if (m_pendingRestart != 0 && m_restartRecord != 0 && m_restartRecord != record && m_restartRecord != m_recordId
        && !WrittenLoggerBack(m_restartRecord)) {
        m_keptClaims.removeAll(m_restartRecord);
        m_keptClaims << m_restartRecord;
    }
    m_keptClaims.removeAll(record);
    m_restartRecord = record;
    m_pendingRestart = restart;
}

void CProduction::TakeKeptClaims()
{
    for (const quint64 record : std::exchange(m_keptClaims, {})) {
        if (record == m_restartRecord)
            continue;
        m_supersededRecords.removeAll(record);
        m_supersededRecords << record;
    }
}

void CProduction::NoteSuperseded()
{
    // A run under way for a logger still there, nothing written to it and
    // nothing failed: the logger keeps its claim to a run.
    const bool underWay = m_step >= 2 && m_step < 900 && m_run.failure.isEmpty() && !m_run.runFailed;
    if (underWay && Logger() && m_recordId != m_restartRecord) {
        m_supersededRecords.removeAll(m_recordId);
        m_supersededRecords << m_recordId;
    }
}

bool CProduction::ResumeSuperseded()
{
    while (!m_supersededRecords.isEmpty()) {
        const quint64 earlier = m_supersededRecords.takeLast();
        const int at = m_mainApp->IndexOfRecord(earlier);
        if (at < 0 || m_mainApp->m_loggers.at(at).connected != 1)
            continue;
        m_restartRecord = earlier;
        m_step = 1;
        return true;
    }
    return false;
}

bool CProduction::ConfigurationStaged(quint64 recordId) const
{
    return recordId != 0 && recordId == m_recordId && m_run.templateLoaded && m_step >= 810 && m_step <= 850;
}

void CProduction::Fail(const QString &reason)
{
    if (m_run.failure.isEmpty())
        m_run.failure = reason;
    Fail();
}

bool CProduction::Limit(const QString &text, double *value)
{
    // Typed on the tab with either decimal mark.
    bool ok = false;
    *value = AppHelpers::ReadDecimal(text, &ok);
    if (ok)
        return true;
    Fail(tr("The production limit \"%1\" is not a number.").arg(text));
    return false;
}

bool CProduction::ReturnedLogger()
{
    if (!m_run.written)
        return false;
    const int current = m_mainApp->m_currentLogger;
    // The logger detected has gone again: none takes the run's place.
    if (current < 0 || current >= m_mainApp->m_loggers.size())
        return true;
    const loggerStruct &detected = m_mainApp->m_loggers.at(current);
    if (detected.recordId == m_recordId)
        return true;
    // A logger of the same serial beside the run's own is another one.
    if (Logger() || detected.loggerType != m_lastSeen.loggerType
        || detected.serialNumber != m_lastSeen.serialNumber)
        return false;
    m_recordId = detected.recordId;
    return true;
}

bool CProduction::VolumeLeft(const loggerStruct &logger) const
{
    if (CMainApp::StillPlugged(logger))
        return false;
    if (!logger.m_driver || !QFileInfo::exists(logger.loggerPath))
        return true;
    // Another memory file at the place: the same logger plugged again is
    // still the run's, another one is not.
    const std::shared_ptr<CLoggerDriver> there = CreateLoggerDriver(logger.m_driver->FamilyCode(), m_mainApp);
    return !there || !there->LoadFromLogger(logger.loggerPath)
           || there->SerialNumber() != logger.m_driver->SerialNumber();
}

bool CProduction::WrittenLoggerBack(quint64 record) const
{
    if (!m_run.written || m_runEnding || Logger())
        return false;
    const int at = m_mainApp->IndexOfRecord(record);
    if (at < 0)
        return false;
    const loggerStruct &back = m_mainApp->m_loggers.at(at);
    return back.loggerType == m_lastSeen.loggerType && back.serialNumber == m_lastSeen.serialNumber;
}

void CProduction::NotOfTheModel()
{
    Fail(tr("Logger not of the production model"));
}

void CProduction::CloseWrittenRun(const QString &reason)
{
    m_run.runFailed = true;
    if (m_run.failure.isEmpty())
        m_run.failure = reason;
    // The run's end is a step of its own: while a box of it waits for the
    // user, the timer and a logger plugged meanwhile find the run under way,
    // as during any step, and nothing of it is done twice.
    const bool inStep = std::exchange(m_inStep, true);
    FinishRun();
    m_inStep = inStep;
}

void CProduction::CloseForExit()
{
    // Production ends with the program: while a box of the close waits for
    // the user, no run begins or goes on, and no line is written.
    m_timer->stop();
    if (!m_inStep && m_run.written) {
        CloseWrittenRun(tr("Program closed before the end of the run"));
        m_step = 0;
    }
    // The lines another program still holds back get a last try, and are
    // then kept for the next start. Lines that cannot be kept are named in a
    // box while the window is still there, and recorded in the trail.
    WriteOwedLogLines();
    const QString error = KeepOwedLogLines();
    if (error.isEmpty())
        return;
    // A record an earlier close kept goes too: every line still owed is
    // named here as not kept, and none of them is written at the next start.
    // A record the disk will not let go of still holds its lines for the next
    // start: those are kept, and not named.
    QSet<QString> stillKept;
    for (const std::unique_ptr<OwedRecord> &record : m_owedRecords) {
        const QJsonArray kept = record->Record().value(QStringLiteral("lines")).toArray();
        if (record->Remove())
            continue;
        for (const QJsonValue &value : kept)
            stillKept << value.toObject().value(QStringLiteral("path")).toString() + QLatin1Char('\n')
                             + value.toObject().value(QStringLiteral("line")).toString();
    }
    m_owedRecords.clear();
    const QList<owedLogLine> owedLines = std::exchange(m_owedLogLines, {});
    QStringList lines;
    for (const owedLogLine &owed : owedLines) {
        if (stillKept.contains(owed.path + QLatin1Char('\n') + owed.line))
            continue;
        lines << owed.line.trimmed();
        qWarning().noquote() << "Not written to the production log" << owed.path << ":" << owed.line.trimmed();
        m_mainApp->AuditLine(QStringLiteral("Production log line not written: ") + owed.line.trimmed());
    }
    if (lines.isEmpty())
        return;
    Warn(tr("The production log lines another program holds were not kept for the next start: %1")
             .arg(error)
         + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void CProduction::AuditCommand(const QString &what, bool sent)
{
    const loggerStruct *logger = Logger();
    const QString serial = logger ? logger->reportSerialNumber : m_lastSeen.reportSerialNumber;
    m_mainApp->AuditLine(what + (sent ? QStringLiteral(": ") : QStringLiteral(" failed: ")) + serial);
}

bool CProduction::SpendDescriptionNumber()
{
    if (m_run.givenNumber.isEmpty() || m_settings->prodDescriptionNumber != m_run.givenNumber)
        return true;
    IncrementDescriptionNumber();
    if (m_settings->prodDescriptionNumber == m_run.givenNumber)
        return true;
    const QString next = m_settings->prodDescriptionNumber;
    // A change the trail could not record is taken back before the store.
    if (m_mainApp->m_file && m_mainApp->m_file->SaveSettingKey(m_settings, QStringLiteral("prodDescriptionNumber"))
        && m_settings->prodDescriptionNumber == next) {
        m_run.numberAfter = next;
        return true;
    }
    m_settings->prodDescriptionNumber = m_run.givenNumber;
    return false;
}

void CProduction::ReturnDescriptionNumber()
{
    // A number typed meanwhile stays.
    if (m_run.numberAfter.isEmpty() || m_settings->prodDescriptionNumber != m_run.numberAfter)
        return;
    m_settings->prodDescriptionNumber = m_run.givenNumber;
    m_run.numberAfter.clear();
    if (m_mainApp->m_file)
        m_mainApp->m_file->SaveSettingKey(m_settings, QStringLiteral("prodDescriptionNumber"));
}

CMainWindowLink *CProduction::Window() const
{
    return m_mainApp->Window();
}

loggerStruct *CProduction::Logger() const
{
    const int index = m_mainApp->IndexOfRecord(m_recordId);
    return index < 0 ? nullptr : &m_mainApp->m_loggers[index];
}

CLoggerDriver *CProduction::Driver() const
{
    const loggerStruct *logger = Logger();
    return logger ? logger->m_driver.get() : nullptr;
}

bool CProduction::RunsOnCurrent() const
{
    const int current = m_mainApp->m_currentLogger;
    return current >= 0 && current < m_mainApp->m_loggers.size() &&
           m_mainApp->m_loggers.at(current).recordId == m_recordId;
}

void CProduction::NotCurrent()
{
    Fail(tr("Logger not the window's current one"));
}

bool CProduction::Option(quint32 bit) const
{
    // Production on or off, and the options of one run, are the tab's; every
    // other option is the one the run began with.
    const quint32 status = (bit & (ProdStatus::BatchEnable | kPerRunOptions)) ? m_settings->prodStatus : m_run.status;
    return (status & bit) != 0;
}

bool CProduction::Matches(productionUse use)
{
    m_settings->prodDeviceName = OwnProductionDeviceName(m_settings->prodDeviceName);
    m_run.deviceName = OwnProductionDeviceName(m_run.deviceName);
    const loggerStruct *logger = Logger();
    return logger && logger->m_driver && ProductionModelMatches(logger->loggerType, m_run.deviceName, use);
}

void CProduction::ShowInfo(const QString &text)
{
    if (CMainWindowLink *window = Window())
        window->SetProdInfo(text);
}

void CProduction::Warn(const QString &text)
{
    if (CMainWindowLink *window = Window())
        window->ProductionWarning(text);
}

bool CProduction::SerialToGive()
{
    const QString &serial = m_settings->prodSerial;
    if (serial.trimmed().isEmpty()) {
        Fail(tr("No production serial to give the logger"));
        return false;
    }
    // Cut to the logger's field, the serial would be given again to the next
    // loggers, whose serials differ only past the cut.
    const CLoggerDriver *driver = Driver();
    const CLoggerDriver::textField field =
        driver ? driver->IdentityTextField(CLoggerDriver::IdentityField::Serial) : CLoggerDriver::textField();
    const qsizetype bytes = field.latin1 ? serial.toLatin1().size() : serial.toUtf8().size();
    if (field.length > 0 && bytes >= field.length) {
        Fail(tr("The production serial %1 does not fit the logger's serial field").arg(serial));
        return false;
    }
    // A serial the production log names went to a logger already, in this
    // session or an earlier one: no second logger gets it.
    QString unreadable;
    if (SerialLogged(serial, &unreadable)) {
        Fail(tr("The production serial %1 was given to another logger").arg(serial));
        return false;
    }
    // A log that cannot be read may name it: nothing is given unchecked.
    if (!unreadable.isEmpty()) {
        Fail(tr("The production serial %1 was not checked against the production log: %2").arg(serial, unreadable));
        return false;
    }
    return true;
}

bool CProduction::WriteRefused()
{
    const QString refused = m_mainApp->LoggerWriteRefusal(m_recordId);
    // Every step that writes the logger owes the run's line to the production
    // log: a log that cannot take it stops the stop and the turn-off as it
    // stops the configuration.
    if (refused.isEmpty())
        return LogRefused();
    // The run's result line says why, as the status bar does.
    Fail(refused);
    ShowInfo(tr("ERROR...") + QLatin1Char(' ') + refused);
    if (CMainWindowLink *window = Window())
        window->ShowMessage(refused, 10);
    return true;
}

void CProduction::BeginRun()
{
    // These options hold for one run: the operator ticks them again for the next.
    m_settings->prodStatus &= ~kPerRunOptions;
    // What this run does follows the tab as it is now.
    m_run.status = m_settings->prodStatus;
    m_run.folder = m_settings->prodPath;
    struct stat seen {};
    m_run.folderSeen = !m_run.folder.isEmpty() && ::stat(QFile::encodeName(m_run.folder).constData(), &seen) == 0
                       && S_ISDIR(seen.st_mode);
    m_run.folderDevice = m_run.folderSeen ? quint64(seen.st_dev) : 0;
    m_run.folderInode = m_run.folderSeen ? quint64(seen.st_ino) : 0;
    m_run.folderGoneSaid = false;
    m_run.templatePath = m_settings->prodTemplate;
    m_run.deviceName = m_settings->prodDeviceName;
    m_run.description = m_settings->prodDescription;
    if (Option(ProdStatus::BarcodeReader)) {
        m_settings->prodSerial.clear();
        ShowInfo(tr("Wait for Barcode Serial #"));
    }
    const runRecord fresh;
    m_run.runFailed = fresh.runFailed;
    m_run.fewRecords = fresh.fewRecords;
    m_run.lowBattery = fresh.lowBattery;
    m_run.doubleCheckPassed = fresh.doubleCheckPassed;
    m_run.resetCount = fresh.resetCount;
    m_run.firmwareFailed = fresh.firmwareFailed;
    // What this run reads, turns off and writes; nothing of the previous logger's.
    m_run.sensorTemperature = std::numeric_limits<double>::quiet_NaN();
    m_run.sensorHumidity = std::numeric_limits<double>::quiet_NaN();
    m_run.sensorRead = fresh.sensorRead;
    m_run.turnedOff = fresh.turnedOff;
    m_run.written = fresh.written;
    m_run.serialWritten = fresh.serialWritten;
    m_run.claimedPath = fresh.claimedPath;
    m_run.numberClaimedPath = fresh.numberClaimedPath;
    m_run.failure = fresh.failure;
    m_run.templateLoaded = fresh.templateLoaded;
    m_run.headerOptionsSet = fresh.headerOptionsSet;
    m_run.givenSerial = fresh.givenSerial;
    m_run.givenNumber = fresh.givenNumber;
    m_run.numberAfter = fresh.numberAfter;
    m_run.movesOn = fresh.movesOn;
    m_run.givenBefore = fresh.givenBefore;
    // The previous logger's clock is not this one's, in the result line or on
    // the production tab.
    m_run.clockFailed = fresh.clockFailed;
    m_clockText.clear();
    if (CMainWindowLink *window = Window())
        window->SetProdCheckTime(QString());
    m_step = 2;
}

void CProduction::WaitForBarcode()
{
    if (Option(ProdStatus::BarcodeReader) && m_settings->prodSerial.size() != 8)
        return;
    // The steps that write to the logger need its password: the run waits
    // until it has been asked for.
    if (Window() && Window()->LoggerPasswordPending(m_recordId))
        return;
    m_step = 10;
}

void CProduction::TakeSerial()
{
    m_step = 100;
    if (!Matches(productionUse::Model)) {
        // A logger the production takes for no use gets no step of the run.
        if (!Matches(productionUse::Configure))
            NotOfTheModel();
        return;
    }
    if (!Option(ProdStatus::BarcodeReader) && !Option(ProdStatus::SerialNumber))
        m_settings->prodSerial = Driver()->SerialNumber();
    // The clock of a readout not yet made would wipe the time the detection read.
    const QDateTime readTime = Driver()->LastReadTime();
    if (readTime.isValid())
        Logger()->readTime = readTime;
}

void CProduction::StopLogger()
{
    if (!Matches(productionUse::Model)) {
        // A logger of no class of the production model would never move on.
        NotOfTheModel();
        return;
    }
    if (WriteRefused())
        return;
    ShowInfo(tr("Stop %1...").arg(QLatin1String(LoggerProduction(Logger()->loggerType)->stopName)));
    // A stop command the logger's volume did not take leaves it recording;
    // the result line says why.
    CLoggerDriver *driver = Driver();
    driver->ClearError();
    const bool stopped = driver->StopLogger(Logger());
    AuditCommand(QStringLiteral("Stop"), stopped);
    if (!stopped) {
        const QString why = driver->ErrorText();
        Fail(why.isEmpty() ? tr("Logger not stopped") : tr("Logger not stopped") + QStringLiteral(": ") + why);
        return;
    }
    m_step = 110;
    m_waitTicks = 40;
}

void CProduction::WaitStopped()
{
    if (m_waitTicks == 0)
        m_step = 200;
}

void CProduction::CheckRecordCount()
{
    const loggerStruct *logger = Logger();
    const int count = LoggerProduction(logger->loggerType) ? Driver()->RecordCountField() : logger->recordCount;
    double least = 0;
    if (!Limit(m_settings->prodNbRecMin, &least) || least > count) {
        m_run.fewRecords = true;
        Fail();
        return;
    }
    m_step = 205;
}

void CProduction::CheckBattery()
{
    double least = 0;
    if (!Limit(m_settings->prodBattMin, &least) || Driver()->BatteryField() < least) {
        m_run.lowBattery = true;
        Fail();
        return;
    }
    m_step = 210;
}

void CProduction::CheckResetCount()
{
    const int resets = Driver()->ResetCountField();
    double most = 0;
    if (!Limit(m_settings->prodNbReset, &most)) {
        m_run.resetCount = resets;
        return;
    }
    if (resets > most) {
        m_run.resetCount = resets;
        Fail();
        return;
    }
    m_step = 250;
}

void CProduction::MarkFailed()
{
    m_run.runFailed = true;
    m_step = 1000;
}

void CProduction::FinishRun()
{
    // A run that reaches its result ends the claims of the loggers it took over.
    m_supersededRecords.clear();
    const QScopedValueRollback<bool> ending(m_runEnding, true);
    ShowInfo(tr("Done..."));
    bool composed = false;
    const QString result = ResultText(&composed);
    if (!result.isEmpty())
        ShowInfo(result);
    const loggerProductionRow *row = LoggerProduction((Logger() ? *Logger() : m_lastSeen).loggerType);
    if (composed && row->humidity && Window())
        Window()->ManageStatusProgressBar(true, m_recordId);
    // A folder that is gone takes no line; the run says so, unless a step
    // already has.
    if (const QString gone = FolderGone(); !gone.isEmpty()) {
        if (!m_run.folderGoneSaid) {
            m_run.folderGoneSaid = true;
            Warn(tr("The production log line was not written: %1").arg(gone));
        }
    } else if (ProductionFolderExists()) {
        const loggerStruct *logger = Logger();
        loggerStruct held = logger ? *logger : m_lastSeen;
        // The line names what the logger holds: read back from its volume
        // once the run put the template into its driver (written, or not).
        if (m_run.templateLoaded && logger && logger->connected && logger->m_driver) {
            std::shared_ptr<CLoggerDriver> readBack = CreateLoggerDriver(logger->m_driver->FamilyCode(), m_mainApp);
            if (readBack && readBack->LoadFromLogger(logger->m_driver->m_memoryPath)) {
                readBack->m_memoryPath = logger->m_driver->m_memoryPath;
                held.m_driver = readBack;
                readBack->CopyToLog(&held);
                held.readTime = logger->readTime;
            }
        }
        // A line the log did not take is said, as a failed save is.
        if (!SaveRunLog(held, result, m_run.status, m_run.templatePath, m_run.description, m_run.deviceName))
            Warn(m_logError);
    }
    if (Option(ProdStatus::BarcodeReader))
        m_settings->prodSerial.clear();
    if (CMainWindowLink *window = Window())
        window->m_refreshRequest = true;
    // The line goes when the logger leaves; of one already gone it stays until
    // the next run.
    m_resultShown = Logger() != nullptr;
    // The written logger has its record, its serial is spent.
    m_run.written = false;
    m_run.serialWritten = false;
    // The run ends here: its result, its line and the next serial above
    // follow the folder it began with.
    m_step = m_mainApp->m_templateButtonIndex == -1 ? 0 : 1010;
}

QString CProduction::ResultText(bool *composedOut)
{
    const loggerStruct &logger = Logger() ? *Logger() : m_lastSeen;
    const loggerProductionRow *row = LoggerProduction(logger.loggerType);
    m_settings->prodDeviceName = OwnProductionDeviceName(m_settings->prodDeviceName);
    m_run.deviceName = OwnProductionDeviceName(m_run.deviceName);
    const bool composed =
        row && (row->resultWhateverModel ||
                ProductionModelMatches(logger.loggerType, m_run.deviceName, productionUse::Model));
    *composedOut = composed;
    const QString reason = m_run.failure.isEmpty() ? QString() : QLatin1Char(' ') + m_run.failure;
    if (!composed)
        return m_run.runFailed ? tr("ERROR...") + reason : QString();

    const bool passed = !m_run.runFailed && !m_run.clockFailed && !m_run.fewRecords && !m_run.lowBattery &&
                        m_run.resetCount == 0 && !m_run.firmwareFailed &&
                        (!Option(ProdStatus::DoubleCheck) || m_run.doubleCheckPassed);
    // A serial that went out to a logger is spent, whatever the run's end:
    // the next logger never carries it too. A serial typed over it during the
    // run was given to none and stays. (The description number moved on when
    // the write began.)
    const bool serialInWork =
        m_run.givenSerial.isEmpty() || m_settings->prodSerial.compare(m_run.givenSerial, Qt::CaseInsensitive) == 0;
    if ((passed || m_run.serialWritten) && serialInWork)
        IncrementSerial();
    if (passed && row->calibrationRack && Option(ProdStatus::CalibrationPosition) && Window())
        Window()->IncreaseProdCalPos();
    QString text = m_run.runFailed ? tr("ERROR...") : tr("Done...");
    if (m_run.firmwareFailed)
        text += tr("Firmware version: ERROR ");
    else if (Option(ProdStatus::ReadSensor) && m_run.sensorRead)
        text += row->humidity ? QStringLiteral("T=%1 H=%2").arg(m_run.sensorTemperature).arg(m_run.sensorHumidity)
                              : QStringLiteral("T=%1").arg(m_run.sensorTemperature);
    else if (!Option(ProdStatus::ReadSensor) && m_run.turnedOff)
        text += QStringLiteral(" OFF ");
    if (Option(ProdStatus::DoubleCheck))
        text += m_run.doubleCheckPassed ? tr(" Double Check: OK") : tr(" Double Check: ERROR");
    if (m_run.clockFailed)
        text += QLatin1Char(' ') + m_clockText;
    if (Option(ProdStatus::CheckHistory))
        text += QStringLiteral(" His:Error");
    if (m_run.fewRecords)
        text += tr(" Not enough data");
    if (m_run.lowBattery)
        text += QStringLiteral(" LowBatt");
    if (m_run.resetCount != 0)
        text += QStringLiteral(" Reset:%1").arg(m_run.resetCount);
    if (m_run.runFailed)
        text += reason;
    return text;
}

void CProduction::WaitForLoggerToGo()
{
    // The tick frame ends the wait once the list is empty.
}
