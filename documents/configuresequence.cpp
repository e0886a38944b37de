#include "documents/configuresequence.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "documents/loggertemplate.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "platform/prompter.h"
#include "shared/mainwindowlink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <memory>

namespace {

constexpr int kVerifyWaitMs = 200;      // the logger settles after the writes
constexpr quint16 kVerifyOff = 0x4000;  // settings: no read-back after a configuration

// Status flags of the record: recording, and the states a start command leaves.
constexpr quint32 kRecording = 0x0001;
constexpr quint32 kStartable = 0x0020 | 0x0040 | 0x2000;
constexpr int kStartStopOpcode = 0x0E;

// Marks a configuration as running for the tick, for as long as the run lasts.
class RunningFlag
{
public:
    explicit RunningFlag(bool *flag) : m_flag(flag) { *m_flag = true; }
    ~RunningFlag() { *m_flag = false; }

private:
    bool *m_flag;
};

}  // namespace

CConfigureSequence::CConfigureSequence(CMainApp *app, QObject *parent) : QObject(parent), m_app(app) {}

bool CConfigureSequence::ConfirmErase(QObject *asker) const
{
    const QString text = QCoreApplication::translate(
        "MainWindow", "This will configure the logger.\rAll data in the logger's memory will be erased do you want to proceed?");
    return Prompter::Instance().Message(Prompter::WindowOf(asker), Prompter::WarningIcon, text,
                                        Prompter::Ok | Prompter::Cancel, Prompter::Cancel)
           == Prompter::Ok;
}

bool CConfigureSequence::Refused(quint64 recordId)
{
    m_errorText = m_app->LoggerWriteRefusal(recordId);
    return !m_errorText.isEmpty();
}

bool CConfigureSequence::Audit(const QString &line)
{
    m_unfinished.Writing(line, m_app->m_userAdmin);
    const bool audited = m_app->AuditLine(line);
    m_unfinished.End();
    return audited;
}

bool CConfigureSequence::KeepUnfinished(const QString &failedLine)
{
    const auditUserStruct user = m_app->m_userAdmin ? m_app->m_userAdmin->LoggedAuditUser() : auditUserStruct();
    if (user.userName.isEmpty())
        return true;
    QString error;
    if (m_unfinished.Begin(failedLine, user, &error))
        return true;
    m_errorText = tr("The run could not be recorded before writing the logger: %1").arg(error);
    return false;
}

CConfigureSequence::outcome CConfigureSequence::Finish(const QString &failure)
{
    m_errorText = failure;
    m_audited = Audit((failure.isEmpty() ? QStringLiteral("Configure: ") : QStringLiteral("Configure failed: "))
                      + m_serial);
    emit Progress(failure.isEmpty() ? 99 : 100);
    return failure.isEmpty() ? outcome::Done : outcome::Failed;
}

QString CConfigureSequence::RemovedText()
{
    return tr("The logger was removed.");
}

QString CConfigureSequence::StateUnreadText()
{
    return tr("Nothing was sent to the logger: its state could not be read, or it changed meanwhile.");
}

QString CConfigureSequence::NotPluggedText()
{
    return tr("This record is a document, not a plugged logger.");
}

QString CConfigureSequence::Verify(CLoggerDriver *driver, quint64 recordId, const QString &memory,
                                   const QByteArray &pdf, const QList<options::askedText> &asked)
{
    emit Verifying();
    m_app->WaitMs(kVerifyWaitMs);
    driver->Copy_Vexlo2vexloMem();
    if (!driver->LoadFromLogger(memory)) {
        // Nothing came back to compare: the logger left, or its volume failed
        // under the read.
        const QString why = driver->ErrorText();
        return why.isEmpty() || !QFileInfo(memory).isFile() ? RemovedText() : why;
    }
    const bool header = driver->Compare_Vexlo2VexloMem();
    const int index = m_app->IndexOfRecord(recordId);
    const QString volumePdf = index >= 0 ? m_app->m_loggers.at(index).loggerPath : memory;
    const bool samePdf = driver->CompareTemplate(volumePdf, pdf);
    const QString pdfUnread = driver->VolumeUnread();
    const bool clock = driver->CheckLoggerRTC();
    const QString clockUnread = driver->VolumeUnread();
    qDebug() << "Compare_Vexlo2VexloMem:" << header;
    qDebug() << "CompareTemplate:" << samePdf;
    qDebug() << "CheckLoggerRTC:" << clock;
    if (!header || !samePdf || !clock) {
        // A volume that could not give a file back is said with its reason,
        // not as a logger that holds something else.
        const QString unread = !header ? QString() : !samePdf ? pdfUnread : clockUnread;
        if (!unread.isEmpty())
            return unread;
        return !header    ? tr("The header read back differs.")
               : !samePdf ? tr("The PDF on the logger differs.")
                          : tr("The logger clock was not set.");
    }
    // The header read back is the one written; the texts in it must also be
    // the ones asked for, not a shortened or re-encoded form of them.
    for (const options::askedText &text : asked) {
        const QString held = driver->IdentityText(text.field);
        if (held != text.text)
            return tr("The logger holds \"%1\" where \"%2\" was asked for.").arg(held, text.text);
    }
    if (index < 0)
        return RemovedText();
    driver->CopyToLog(&m_app->m_loggers[index]);
    return QString();
}

CConfigureSequence::outcome CConfigureSequence::Run(quint64 recordId, const options &run)
{
    m_sent = false;
    m_serial.clear();
    m_errorText.clear();
    m_audited = true;
    m_holdReady = false;
    int index = m_app->IndexOfRecord(recordId);
    if (index < 0 || !m_app->m_loggers.at(index).m_driver)
        return outcome::NotRun;
    if (m_app->m_configureRunning) {
        m_errorText = tr("A logger configuration is running.");
        return outcome::NotRun;
    }
    // A document's file is no logger volume: nothing may be written beside it,
    // and there is no logger memory to ask about.
    if (const loggerStruct &asked = m_app->m_loggers.at(index); asked.m_driver->CanConfigure() && !asked.connected) {
        m_serial = asked.reportSerialNumber;
        emit Progress(0);
        return Finish(NotPluggedText());
    }
    const bool writes = m_app->m_loggers.at(index).m_driver->CanConfigure();
    if (writes && Refused(recordId))
        return outcome::Refused;
    if (run.confirmErase && !ConfirmErase(run.asker))
        return outcome::Cancelled;
    // The question ran an event loop: the run is for the logger it was asked for.
    index = m_app->IndexOfRecord(recordId);
    if (index < 0 || m_app->m_configureRunning)
        return outcome::NotRun;
    if (writes && Refused(recordId))
        return outcome::Refused;
    const std::shared_ptr<CLoggerDriver> driver = m_app->m_loggers.at(index).m_driver;
    if (!driver)
        return outcome::NotRun;
    const bool connected = m_app->m_loggers.at(index).connected;
    m_serial = m_app->m_loggers.at(index).reportSerialNumber;
    const RunningFlag running(&m_app->m_configureRunning);
    // What an earlier run drew is no template of this one.
    if (run.keptTemplate)
        run.keptTemplate->clear();
    emit Progress(0);

    // Finds the record again after a step that let events run; null when it is gone.
    auto record = [&]() -> loggerStruct * {
        index = m_app->IndexOfRecord(recordId);
        return index >= 0 ? &m_app->m_loggers[index] : nullptr;
    };
    if (!driver->CanConfigure()) {
        // A plugged logger whose family has no write path here is not configured:
        // saying so (red, "Configure failed: ") rather than auditing a run that
        // never reached it.
        if (connected)
            return Finish(tr("This logger cannot be configured by this program."));
        // A document-only family: the configuration goes into its image, nothing
        // is written, so nothing is recorded; saving the document is. A
        // configuration that may not be read leaves the image.
        if (loggerStruct *logger = record(); logger && run.readConfiguration) {
            m_errorText = run.readConfiguration(driver.get(), logger);
            if (!m_errorText.isEmpty())
                return outcome::Refused;
        }
        return outcome::TabOnly;
    }
    // Until the header is on the volume, a failed run leaves the family object
    // with the header the logger still holds (its records, its state), not the
    // one prepared for writing.
    const QByteArray headerBefore = driver->Vexlo;
    bool headerSent = false;
    auto fail = [&](const QString &reason) {
        if (!headerSent)
            driver->Vexlo = headerBefore;
        return Finish(reason);
    };
    const QString removed = RemovedText();
    if (run.readConfiguration) {
        loggerStruct *logger = record();
        if (!logger)
            return fail(removed);
        const QString refused = run.readConfiguration(driver.get(), logger);
        if (!refused.isEmpty())
            return fail(refused);
    }
    // The code of the zone the clock goes out in, whatever the stored code
    // says (a first start stores none until the preferences are opened).
    driver->SetZoneCode(quint8(ConfiguredZone::CodeNow(m_app->m_settings.timeZone) & 0xFF));
    emit Progress(25);

    QString error;
    loggerStruct *logger = record();
    if (!logger)
        return fail(removed);
    // The logger's own report states what the logger is configured with: the
    // measuring range and interval its model takes are set before the template
    // is drawn (and its graph placed on that range), and set again with the
    // template's size once its fields are found.
    driver->PrepareLogger(logger);
    // The template is drawn, searched, written and compared in memory: no file
    // of it is made on the computer.
    QByteArray pdf;
    if (!BuildLoggerTemplate(m_app, logger, &pdf, &error))
        return fail(error);
    if (run.keptTemplate)
        *run.keptTemplate = pdf;
    const CLoggerDriver::configureSteps steps = driver->ConfigureSteps();
    driver->SetTemplateSize(quint32(pdf.size()));
    if (!driver->LocateTemplateFields(pdf))
        return fail(driver->ErrorText());
    if (steps.sizeAfterSearch)
        driver->SetTemplateSize(quint32(pdf.size()));
    if (!(logger = record()))
        return fail(removed);
    driver->PrepareLogger(logger);
    // A configuration never asks the logger to restart into its upgrade mode
    // (a request the firmware update writes, and one a logger may still hold
    // when it did not follow it).
    driver->SetUpgradeModeRequest(false);
    driver->SetRawDataBits(m_app->m_settings.flagRawData, m_app->m_settings.flagExtBrute);
    if (steps.statementCalibration && run.statementOfAccuracy && run.renewCalibration
        && driver->HoldsPlainCalibration()) {
        run.renewCalibration();
        if (!record())
            return fail(removed);
    }

    const QString memory = driver->m_memoryPath;
    const QString notWritten = tr("The logger could not be written.");
    auto written = [&](bool ok) {
        if (!ok)
            fail(driver->ErrorText().isEmpty() ? notWritten : driver->ErrorText());
        return ok;
    };
    // Nothing is created on a volume whose logger has gone.
    if (memory.isEmpty() || !QFileInfo(memory).isFile())
        return fail(tr("The logger's memory file is no longer there."));
    // Another program may have calibrated the logger or put new firmware in
    // since this one read it: what this run left of the logger's own fields
    // goes out as the logger holds it now. Another logger on the volume is
    // not written.
    if (!written(driver->TakeLoggersOwnFieldsNow()))
        return outcome::Failed;
    // From the first write on, the logger holds what this run gave it: the run
    // is recorded before, so that a program ending before the run's own line
    // leaves its failure line for the next start.
    if (!KeepUnfinished(QStringLiteral("Configure failed: ") + m_serial))
        return fail(m_errorText);
    if (!written(driver->SyncRTC(logger)))
        return outcome::Failed;
    m_sent = true;
    if (steps.blockFirst) {
        if (!written(driver->Save2Logger(memory)))
            return outcome::Failed;
        headerSent = true;
        if (!written(driver->SaveTemplate2Logger(pdf, memory)))
            return outcome::Failed;
        emit Progress(50);
    } else {
        emit Progress(50);
        if (!written(driver->SaveTemplate2Logger(pdf, memory)) || !written(driver->Save2Logger(memory)))
            return outcome::Failed;
        headerSent = true;
    }
    if (steps.alwaysRemoveTemplate && run.keptTemplate)
        run.keptTemplate->clear();
    for (const QString &command : steps.closingCommands) {
        if (!(logger = record()))
            return fail(removed);
        if (!written(driver->SendCmd2Logger(logger, command)))
            return outcome::Failed;
    }
    emit Progress(75);

    if (steps.readBack && !(m_app->m_settings.automtion & kVerifyOff)) {
        const QString differs = Verify(driver.get(), recordId, memory, pdf, run.askedTexts);
        if (steps.reloadAfterReadBack > 0)
            m_app->m_vxlCountdown = steps.reloadAfterReadBack;
        if (!differs.isEmpty())
            return Finish(differs);
    } else if ((logger = record())) {
        // Nothing was read back: the record takes the header just written, so
        // the status and alarm words shown are the logger's new ones.
        driver->CopyToLog(logger);
    }
    if (run.removeTemplate && run.keptTemplate)
        run.keptTemplate->clear();
    if (run.turnOff && (logger = record()))
        driver->TurnOffLogger(logger);
    m_holdReady = run.batch && driver->HoldsProgressInBatch();
    return Finish(QString());
}

CConfigureSequence::outcome CConfigureSequence::StartStop(quint64 recordId, bool confirmErase, QObject *asker)
{
    m_errorText.clear();
    m_audited = true;
    m_holdReady = false;
    int index = m_app->IndexOfRecord(recordId);
    if (index < 0)
        return outcome::NotRun;
    if (m_app->m_configureRunning) {
        m_errorText = tr("A logger configuration is running.");
        return outcome::NotRun;
    }
    const auto commandFor = [](quint32 flags) {
        if (flags & kRecording)
            return QString::asprintf(".%02X%02X\r\n", kStartStopOpcode, 0x00);
        if (flags & kStartable)
            return QString::asprintf(".%02X%02X\r\n", kStartStopOpcode, 0x01);
        return QString();
    };
    const CLoggerDriver *family = m_app->m_loggers.at(index).m_driver.get();
    const bool takesCommand = family && family->CanConfigure() && family->TakesStartStopCommand();
    // A document has no logger to erase: it is not asked about.
    const bool plugged = m_app->m_loggers.at(index).connected;
    // The command is chosen from the state the logger is in now, not from the
    // one read earlier: another program, or the logger's own button, may have
    // started or stopped it since. A start erases what the logger recorded, so
    // a state that cannot be read sends nothing.
    // Nothing sent fails as a write that failed: said, in the trail, and the
    // logger read again.
    const auto sentNothing = [this](const loggerStruct &logger) {
        m_serial = logger.reportSerialNumber;
        m_errorText = StateUnreadText();
        emit Notice(m_errorText);
        m_audited = Audit(QStringLiteral("Start/Stop failed: ") + m_serial);
        m_app->m_vxlOnce = 1;
        return outcome::Failed;
    };
    quint32 flags = m_app->m_loggers.at(index).statusFlags;
    if (takesCommand && plugged && !family->StatusNow(&flags))
        return sentNothing(m_app->m_loggers.at(index));
    const QString command = commandFor(flags);
    const bool sends = !command.isEmpty() && takesCommand;
    if (sends && plugged && Refused(recordId)) {
        emit Notice(m_errorText);
        return outcome::Refused;
    }
    if (!(flags & kRecording) && confirmErase && (plugged || !sends) && !ConfirmErase(asker))
        return outcome::Cancelled;
    index = m_app->IndexOfRecord(recordId);
    if (index < 0)
        return outcome::NotRun;
    if (sends && plugged && Refused(recordId)) {
        emit Notice(m_errorText);
        return outcome::Refused;
    }
    loggerStruct *logger = &m_app->m_loggers[index];
    m_serial = logger->reportSerialNumber;
    CLoggerDriver *driver = logger->m_driver.get();
    // The question ran an event loop: the command answered for is sent only
    // while the logger is still in the state it was asked for.
    if (sends && plugged && logger->connected && driver) {
        quint32 now = 0;
        if (!driver->StatusNow(&now) || commandFor(now) != command)
            return sentNothing(*logger);
    }
    outcome result = outcome::Done;
    if (sends && driver) {
        if (!logger->connected) {
            m_errorText = NotPluggedText();
            result = outcome::Failed;
            emit Notice(m_errorText);
        } else if (!KeepUnfinished(QStringLiteral("Start/Stop failed: ") + m_serial)) {
            result = outcome::Failed;
            emit Notice(m_errorText);
        } else if (driver->SaveCmd2Logger(driver->m_memoryPath, command)) {
            m_audited = Audit(QStringLiteral("Start/Stop: ") + m_serial);
        } else {
            m_errorText = driver->ErrorText();
            result = outcome::Failed;
            emit Notice(m_errorText);
            m_audited = Audit(QStringLiteral("Start/Stop failed: ") + m_serial);
        }
    }
    // The status panel shows the new state once the logger is read again.
    m_app->m_vxlOnce = 1;
    return result;
}
