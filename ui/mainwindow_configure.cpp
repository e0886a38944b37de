// Main window: programming the current logger from the configuration tab (write
// template, header and clock, read everything back and compare), and the
// Program Logger, Configure and Start/Stop controls.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerforms.h"
#include "platform/clock.h"
#include "platform/prompter.h"
#include "ui/configuretemplate.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>

using WindowRules::Right;

namespace {

constexpr int kPastTolerance = 10;      // seconds a start or stop time may lie in the past
constexpr int kMessageSeconds = 4;
constexpr int kVerifyWaitMs = 200;      // the logger settles after the writes
constexpr int kPasswordBytes = 16;
constexpr quint16 kVerifyOff = 0x4000;  // settings: no read-back after a configuration
const char kAmberChunk[] = " QProgressBar::chunk { background: rgb(200,165,0); }";
const char kRedChunk[] = " QProgressBar::chunk { background: rgb(200,0,0); }";

QString EraseQuestion()
{
    return QCoreApplication::translate(
        "MainWindow", "This will configure the logger.\rAll data in the logger's memory will be erased do you want to proceed?");
}

// Runs a native-dialog-free message box through the prompter.
QMessageBox::StandardButton Ask(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const QMessageBox::StandardButton answer = Prompter::Instance().Message(parent, icon, text, buttons, defaultButton);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    return answer;
}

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

QString MainWindow::LoggerTemplatePath()
{
    if (!m_templateDir || !m_templateDir->isValid())
        m_templateDir = std::make_unique<QTemporaryDir>();
    return m_templateDir->isValid() ? m_templateDir->filePath(QStringLiteral("temp.pdf")) : QString();
}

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
    if (!ui->m_checkBoxConfStartTime->isChecked() && ui->m_checkBoxConfStopTime->isChecked()) {
        const QString text = tr("Be aware that you have chosen Start option(s) that may occur after the Auto Stop "
                                "Time is reached, which ends the recording.");
        if (Ask(this, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    ConfigureLogger(true);
    if (ui->m_pushButtonStartStopLogger->text() == tr("Restart"))
        m_mainApp->m_vxlOnce = 5;
}

void MainWindow::on_m_pushButtonStartStopLogger_clicked()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !CheckRight(Right::Configure))
        return;
    if (m_mainApp->m_configureRunning) {
        ShowMessage(tr("A logger configuration is running."), kMessageSeconds);
        return;
    }
    if (!logger->password.isEmpty() && ui->m_lineEditConfPassword->text() != logger->password) {
        ShowMessage(tr("The logger's password has not been given."), kMessageSeconds);
        return;
    }
    const quint64 identity = logger->recordId;
    const quint32 flags = logger->statusFlags;
    if (!(flags & 0x0001) && !ui->m_checkBoxTemplateNoPrompt->isChecked()) {
        if (Ask(this, QMessageBox::Warning, EraseQuestion(), QMessageBox::Ok | QMessageBox::Cancel,
                QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    const int index = m_mainApp->IndexOfRecord(identity);
    if (index < 0)
        return;
    logger = &m_mainApp->m_loggers[index];
    QString command;
    if (flags & 0x0001)
        command = QString::asprintf(".%02X%02X\r\n", 0x0E, 0x00);
    else if (flags & (0x0020 | 0x0040 | 0x2000))
        command = QString::asprintf(".%02X%02X\r\n", 0x0E, 0x01);
    if (!command.isEmpty() && logger->m_driver && logger->m_driver->CanConfigure()
        && logger->m_driver->TakesStartStopCommand()) {
        const QString serial = logger->reportSerialNumber;
        if (logger->m_driver->SaveCmd2Logger(logger->m_driver->m_memoryPath, command)) {
            AddStrInAuditTrailWhenLoggedIn(QStringLiteral("Start/Stop: ") + serial);
        } else {
            ShowMessage(logger->m_driver->ErrorText(), kMessageSeconds);
            AddStrInAuditTrailWhenLoggedIn(QStringLiteral("Start/Stop failed: ") + serial);
        }
    }
    m_mainApp->m_vxlOnce = 1;
}

void MainWindow::FinishConfigure(const QString &serial, const QString &failure, bool holdReady)
{
    if (failure.isEmpty()) {
        const bool audited = AddStrInAuditTrailWhenLoggedIn(QStringLiteral("Configure: ") + serial);
        ShowStatusBar(99, 0);
        m_progressCompleted = true;
        m_progressNotAudited = !audited;
        if (holdReady) {
            // The bar waits at 99 % for the hold; a hold the run's own ticks
            // already used up must still end it.
            if (m_progressHold <= 0)
                m_progressHold = 1;
            return;
        }
        ManageStatusProgressBar(true);
        return;
    }
    m_progressCompleted = false;
    m_progressHold = 0;
    const bool audited = AddStrInAuditTrailWhenLoggedIn(QStringLiteral("Configure failed: ") + serial);
    ShowStatusBar(100, 0);
    const QString text = tr("Verification Failed, Logger: ") + serial;
    statusBar()->showMessage(text + QStringLiteral(" (") + failure + QLatin1Char(')'), kMessageSeconds * 1000);
    m_progressBar->setFormat(audited ? text : text + NotAuditedNote());
    m_progressBar->setStyleSheet(m_progressBar->property("defaultStyleSheet").toString() + QLatin1String(kRedChunk));
    QCoreApplication::processEvents();
}

void MainWindow::ConfigureLogger(bool removeTempPdf)
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->m_driver)
        return;
    if (m_mainApp->m_configureRunning) {
        ShowMessage(tr("A logger configuration is running."), kMessageSeconds);
        return;
    }
    if (!logger->password.isEmpty() && ui->m_lineEditConfPassword->text() != logger->password) {
        ShowMessage(tr("The logger's password has not been given."), kMessageSeconds);
        return;
    }
    const QDateTime limit = Clock::Now().addSecs(-kPastTolerance);
    if (ui->m_checkBoxConfStartTime->isChecked() && ui->m_dateTimeEditConfStartTime->dateTime() <= limit) {
        Ask(this, QMessageBox::Warning, tr("The autostart timer is past."), QMessageBox::Ok, QMessageBox::NoButton);
        ui->m_dateTimeEditConfStartTime->setFocus();
        return;
    }
    if (ui->m_checkBoxConfStopTime->isChecked() && ui->m_dateTimeEditConfStopTime->dateTime() <= limit) {
        Ask(this, QMessageBox::Warning, tr("The autostop timer is past."), QMessageBox::Ok, QMessageBox::NoButton);
        ui->m_dateTimeEditConfStopTime->setFocus();
        return;
    }
    const quint64 identity = logger->recordId;
    if (!ui->m_checkBoxTemplateNoPrompt->isChecked()
        && Ask(this, QMessageBox::Warning, EraseQuestion(), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    // The question ran an event loop: the run is for the logger it was asked for.
    int index = m_mainApp->IndexOfRecord(identity);
    if (index < 0 || m_mainApp->m_configureRunning)
        return;
    logger = &m_mainApp->m_loggers[index];
    const std::shared_ptr<CLoggerDriver> driver = logger->m_driver;
    const QString serial = logger->reportSerialNumber;
    const RunningFlag running(&m_mainApp->m_configureRunning);
    m_progressCompleted = false;

    const QString start = tr("Configure Logger: ") + serial;
    ShowMessage(start, kMessageSeconds);
    m_progressBar->setFormat(start);
    ShowStatusBar(0, kMessageSeconds);

    if (!driver->CanConfigure()) {
        // A plugged logger whose family has no write path here is not configured:
        // saying so (red, "Configure failed: ") rather than auditing a run that
        // never reached it.
        if (logger->connected) {
            FinishConfigure(serial, tr("This logger cannot be configured by this program."));
            return;
        }
        // A document-only family: the tab goes into its image, nothing is written.
        PopulateLogger();
        AddStrInAuditTrailWhenLoggedIn(QStringLiteral("Configure: ") + serial);
        return;
    }
    // Until the header is on the volume, a failed run leaves the family object
    // with the header the logger still holds (its records, its state), not the
    // one prepared for writing.
    const QByteArray headerBefore = driver->Vexlo;
    bool headerSent = false;
    auto fail = [&](const QString &reason) {
        if (!headerSent)
            driver->Vexlo = headerBefore;
        FinishConfigure(serial, reason);
    };
    if (ui->m_lineEditConfPassword->text().toUtf8().size() > kPasswordBytes) {
        fail(tr("The password is longer than 16 bytes."));
        return;
    }
    LoggerForm::PopulateLogFromControls(driver.get(), ui, logger->connected);
    driver->SetZoneCode(quint8(m_mainApp->m_settings.GMT & 0xFF));
    const QString pdfPath = LoggerTemplatePath();
    ShowStatusBar(25, 0);

    QString error;
    if (pdfPath.isEmpty()) {
        fail(tr("No temporary folder for the logger template."));
        return;
    }
    index = m_mainApp->IndexOfRecord(identity);
    if (index < 0) {
        fail(tr("The logger was removed."));
        return;
    }
    if (!BuildLoggerTemplate(m_mainApp, &m_mainApp->m_loggers[index], pdfPath, &error)) {
        fail(error);
        return;
    }
    const CLoggerDriver::configureSteps steps = driver->ConfigureSteps();
    driver->SetPdfFileNameAndSize(pdfPath);
    if (!driver->LocatePdfField(pdfPath)) {
        fail(driver->ErrorText());
        return;
    }
    if (steps.sizeAfterSearch)
        driver->SetPdfFileNameAndSize(pdfPath);
    index = m_mainApp->IndexOfRecord(identity);
    if (index < 0) {
        fail(tr("The logger was removed."));
        return;
    }
    driver->PrepareLogger(&m_mainApp->m_loggers[index]);
    driver->SetRawDataBits(m_mainApp->m_settings.flagRawData, m_mainApp->m_settings.flagExtBrute);

    const QString memory = driver->m_memoryPath;
    auto step = [&](bool ok) {
        if (!ok)
            fail(driver->ErrorText().isEmpty() ? tr("The logger could not be written.") : driver->ErrorText());
        return ok;
    };
    // Nothing is created on a volume whose logger has gone.
    if (memory.isEmpty() || !QFileInfo(memory).isFile()) {
        fail(tr("The logger's memory file is no longer there."));
        return;
    }
    if (!step(driver->SyncRTC(&m_mainApp->m_loggers[index])))
        return;
    if (steps.blockFirst) {
        if (!step(driver->Save2Logger(memory)))
            return;
        headerSent = true;
        if (!step(driver->SavePdf2Logger(pdfPath, memory)))
            return;
        ShowStatusBar(50, 0);
    } else {
        ShowStatusBar(50, 0);
        if (!step(driver->SavePdf2Logger(pdfPath, memory)) || !step(driver->Save2Logger(memory)))
            return;
        headerSent = true;
    }
    if (steps.alwaysRemoveTemplate)
        QFile::remove(pdfPath);
    for (const QString &command : steps.closingCommands) {
        index = m_mainApp->IndexOfRecord(identity);
        if (index < 0) {
            fail(tr("The logger was removed."));
            return;
        }
        if (!step(driver->SendCmd2Logger(&m_mainApp->m_loggers[index], command)))
            return;
    }
    ShowStatusBar(75, 0);

    if (steps.readBack && !(m_mainApp->m_settings.automtion & kVerifyOff)) {
        const QString verifying = tr("Verifying Logger: ") + serial;
        ShowMessage(verifying, kMessageSeconds);
        m_progressBar->setFormat(verifying);
        m_progressBar->setStyleSheet(m_progressBar->property("defaultStyleSheet").toString()
                                     + QLatin1String(kAmberChunk));
        QCoreApplication::processEvents();
        m_mainApp->WaitMs(kVerifyWaitMs);
        driver->Copy_Vexlo2vexloMem();
        const bool loaded = driver->LoadFromLogger(memory);
        const bool header = loaded && driver->Compare_Vexlo2VexloMem();
        index = m_mainApp->IndexOfRecord(identity);
        const QString volumePdf = index >= 0 ? m_mainApp->m_loggers[index].loggerPath : memory;
        const bool pdf = driver->ComparePdfFiles(volumePdf, pdfPath);
        const bool clock = driver->CheckLoggerRTC();
        qDebug() << "Compare_Vexlo2VexloMem:" << header;
        qDebug() << "ComparePdfFiles:" << pdf;
        qDebug() << "CheckLoggerRTC:" << clock;
        if (!header || !pdf || !clock) {
            FinishConfigure(serial, !header ? tr("The header read back differs.")
                                   : !pdf  ? tr("The PDF on the logger differs.")
                                           : tr("The logger clock was not set."));
            return;
        }
        if (index < 0) {
            FinishConfigure(serial, tr("The logger was removed."));
            return;
        }
        driver->CopyToLog(&m_mainApp->m_loggers[index]);
    }
    if (removeTempPdf)
        QFile::remove(pdfPath);
    if (ui->m_checkBoxConfTurnOff->isChecked() && (index = m_mainApp->IndexOfRecord(identity)) >= 0)
        driver->TurnOffLogger(&m_mainApp->m_loggers[index]);
    FinishConfigure(serial, QString(),
                    driver->HoldsProgressInBatch() && ui->m_checkBoxProdStressTestEnable->isChecked());
}
