// Main window: programming the current logger from the configuration tab (write
// template, header and clock, read everything back and compare), and the
// Program Logger, Configure and Start/Stop controls.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "documents/configuresequence.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "loggers/common/tabfill.h"
#include "loggers/loggerforms.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>

using WindowRules::Right;

namespace {

constexpr int kPastTolerance = 10;      // seconds a start or stop time may lie in the past
constexpr int kMessageSeconds = 4;
constexpr int kPasswordBytes = 16;
const char kAmberChunk[] = " QProgressBar::chunk { background: rgb(200,165,0); }";
const char kRedChunk[] = " QProgressBar::chunk { background: rgb(200,0,0); }";

}  // namespace

void MainWindow::on_m_actionProgramLogger_triggered()
{
    if (!CheckRight(Right::Configure))
        return;
    ConfigureLogger(true);
}

void MainWindow::on_m_pushButtonConfigureLogger_clicked()
{
    if (!CheckRight(Right::Configure))
        return;
    // The question is about the logger the tab shows now; another one may be
    // current when it closes.
    const loggerStruct *asked = CurrentLogger();
    if (!asked)
        return;
    const quint64 recordId = asked->recordId;
    if (!ui->m_checkBoxConfStartTime->isChecked() && ui->m_checkBoxConfStopTime->isChecked()) {
        const QString text = tr("Be aware that you have chosen Start option(s) that may occur after the Auto Stop "
                                "Time is reached, which ends the recording.");
        if (Prompter::Instance().Message(this, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
                                         QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    ConfigureRecord(recordId, true);
    if (ui->m_pushButtonStartStopLogger->text() == tr("Restart"))
        m_mainApp->m_vxlOnce = 5;
}

void MainWindow::on_m_pushButtonStartStopLogger_clicked()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !CheckRight(Right::Configure))
        return;
    // The button starts or stops the logger the tab shows, never one made
    // current before the tab shows it.
    if (const QString refused = NotShownRefusal(*logger); !refused.isEmpty()) {
        ShowFailure(refused);
        return;
    }
    if (const QString busy = m_mainApp->LoggerBusyRefusal(); !busy.isEmpty()) {
        ShowMessage(busy, kMessageSeconds);
        return;
    }
    CConfigureSequence sequence(m_mainApp);
    connect(&sequence, &CConfigureSequence::Notice, this,
            [this](const QString &text) { ShowMessage(text, kMessageSeconds); });
    sequence.StartStop(logger->recordId, !ui->m_checkBoxTemplateNoPrompt->isChecked(), this);
}

void MainWindow::FinishConfigure(quint64 recordId, const QString &serial, const QString &failure, bool audited, bool holdReady)
{
    if (failure.isEmpty()) {
        // The run is over: no "Verifying" line stays behind.
        statusBar()->clearMessage();
        m_progressRecord = recordId;
        m_progressNotAudited = !audited;
        if (holdReady) {
            // The bar waits at 99 % for the hold; a hold the run's own ticks
            // already used up must still end it.
            if (m_progressHold <= 0)
                m_progressHold = 1;
            return;
        }
        ManageStatusProgressBar(true, recordId);
        return;
    }
    // Only a run that reached its read-back failed a verification.
    const bool verified = m_configureVerifying;
    const QString text = verified ? tr("Verification Failed, Logger: ") + serial
                                  : tr("Configuration Failed, Logger: ") + serial;
    ShowFailure(verified ? text + QStringLiteral(": ") + failure : tr("Configuration failed: ") + failure);
    m_progressBar->setFormat(audited ? text : text + NotAuditedNote());
    m_progressBar->setStyleSheet(m_progressBar->property("defaultStyleSheet").toString() + QLatin1String(kRedChunk));
    QCoreApplication::processEvents();
}

void MainWindow::FillConfigurationTab(loggerStruct *logger)
{
    LoggerForm::UpdateControls(logger->m_driver.get(), ui, logger);
    m_tabRecordId = logger->recordId;
}

QString MainWindow::NotShownRefusal(const loggerStruct &record) const
{
    // A dialog or a tick may have filled the tab from another record meanwhile,
    // or made another record current before the tab shows it: the tab's
    // values and buttons are not this record's.
    if (record.recordId == m_tabRecordId)
        return QString();
    return tr("The configuration tab does not show %1: nothing was written.").arg(record.serialNumber);
}

QString MainWindow::TabRefusal(const loggerStruct &record) const
{
    const QString refused = NotShownRefusal(record);
    return refused.isEmpty() ? DurationRefusal(record) : refused;
}

QString MainWindow::ReadTabInto(loggerStruct *record)
{
    const QString refused = TabRefusal(*record);
    if (refused.isEmpty() && record->m_driver)
        LoggerForm::PopulateRecordFromControls(record->m_driver.get(), ui, record);
    return refused;
}

QString MainWindow::ReadConfigurationTab(CLoggerDriver *driver, loggerStruct *record)
{
    if (const QString refused = TabRefusal(*record); !refused.isEmpty())
        return refused;
    if (driver->CanConfigure()) {
        if (ui->m_lineEditConfPassword->text().toUtf8().size() > kPasswordBytes)
            return tr("The password is longer than 16 bytes.");
        // A logger sampling every 0 seconds records nothing (an erased logger
        // shows 0 until the user sets a rate). A rate shown as too long for
        // the editor is the header's own and stays as it is.
        if (!TabFill::DurationBeyondEditor(ui->m_dateTimeEditConfInterval)
            && m_mainApp->Delay2Sec(ui->m_dateTimeEditConfInterval->dateTime()) <= 0)
            return tr("The sampling rate is 0: set it before configuring the logger.");
    }
    LoggerForm::PopulateRecordFromControls(driver, ui, record);
    return QString();
}

void MainWindow::ConfigureLogger(bool removeTempPdf)
{
    const loggerStruct *logger = CurrentLogger();
    if (logger)
        ConfigureRecord(logger->recordId, removeTempPdf);
    else
        m_configureWritten = m_configureSent = false;
}

bool MainWindow::ConfigureOpenFor(const loggerStruct &logger) const
{
    return TabLogger() == &logger && ui->m_pushButtonConfigureLogger->isEnabled();
}

void MainWindow::ConfigureRecord(quint64 recordId, bool removeTempPdf)
{
    m_configureWritten = false;
    m_configureSent = false;
    const int index = m_mainApp->IndexOfRecord(recordId);
    loggerStruct *logger = index >= 0 ? &m_mainApp->m_loggers[index] : nullptr;
    if (!logger || !logger->m_driver)
        return;
    // The times checked below and the values written are the tab's: they must
    // be this record's.
    if (const QString refused = TabRefusal(*logger); !refused.isEmpty()) {
        ShowFailure(refused);
        return;
    }
    if (LoggerWriteRefused(*logger))
        return;
    // The editors hold the logger's wall clock: past is judged by the clock the
    // configuration sets, in the zone the preferences name.
    const QDateTime limit = ConfiguredZone::WallNow(m_mainApp->m_settings.timeZone).addSecs(-kPastTolerance);
    if (ui->m_checkBoxConfStartTime->isChecked() && ui->m_dateTimeEditConfStartTime->dateTime() <= limit) {
        Prompter::Warning(this, tr("The autostart timer is past."));
        ui->m_dateTimeEditConfStartTime->setFocus();
        return;
    }
    if (ui->m_checkBoxConfStopTime->isChecked() && ui->m_dateTimeEditConfStopTime->dateTime() <= limit) {
        Prompter::Warning(this, tr("The autostop timer is past."));
        ui->m_dateTimeEditConfStopTime->setFocus();
        return;
    }

    CConfigureSequence::options run;
    run.keptTemplate = &m_loggerTemplate;
    run.removeTemplate = removeTempPdf;
    run.confirmErase = !ui->m_checkBoxTemplateNoPrompt->isChecked();
    run.turnOff = ui->m_checkBoxConfTurnOff->isChecked();
    run.batch = ui->m_checkBoxProdStressTestEnable->isChecked();
    run.asker = this;
    // The tab goes into the family's header (a document-only family keeps it in
    // the record's image).
    run.readConfiguration = [this](CLoggerDriver *driver, loggerStruct *record) {
        return ReadConfigurationTab(driver, record);
    };
    for (const auto &[field, text] : AskedIdentityTexts())
        run.askedTexts.append({CLoggerDriver::IdentityField(field), text});

    // A statement of accuracy over the logger's own calibration takes the
    // calibration of the settings again: cleared, then set.
    run.statementOfAccuracy = ui->m_checkBoxConfStatementOfAccuracy->isChecked();
    run.renewCalibration = [this, identity = recordId]() {
        auto stillCurrent = [this, identity]() { return CurrentLogger() && CurrentLogger()->recordId == identity; };
        if (!stillCurrent())
            return;
        CalClr();
        if (stillCurrent())
            CalSet();
    };

    CConfigureSequence sequence(m_mainApp);
    connect(&sequence, &CConfigureSequence::Progress, this, [this, &sequence](int percent) {
        if (percent == 0) {
            m_progressRecord = 0;
            m_configureVerifying = false;
            const QString start = tr("Configure Logger: ") + sequence.Serial();
            ShowMessage(start, kMessageSeconds);
            m_progressBar->setFormat(start);
            ShowStatusBar(0, kMessageSeconds);
            return;
        }
        if (percent == 100) {
            // A failed run: nothing the hold does turns it green.
            m_progressRecord = 0;
            m_progressHold = 0;
        }
        ShowStatusBar(percent, 0);
    });
    connect(&sequence, &CConfigureSequence::Verifying, this, [this, &sequence]() {
        m_configureVerifying = true;
        const QString verifying = tr("Verifying Logger: ") + sequence.Serial();
        ShowMessage(verifying, kMessageSeconds);
        m_progressBar->setFormat(verifying);
        m_progressBar->setStyleSheet(m_progressBar->property("defaultStyleSheet").toString()
                                     + QLatin1String(kAmberChunk));
        QCoreApplication::processEvents();
    });
    const CConfigureSequence::outcome outcome = sequence.Run(recordId, run);
    m_configureWritten = outcome == CConfigureSequence::outcome::Done;
    m_configureSent = sequence.Sent();
    if (outcome == CConfigureSequence::outcome::Refused)
        ShowMessage(sequence.ErrorText(), kMessageSeconds);
    if (outcome == CConfigureSequence::outcome::Done || outcome == CConfigureSequence::outcome::Failed)
        FinishConfigure(recordId, sequence.Serial(), sequence.ErrorText(), sequence.Audited(), sequence.HoldReady());
}
