// Main window: the status panel and the status bar's progress bar.
#include "ui/mainwindow.h"
#include "ui/statusmessage.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/failuresstanding.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/besidework.h"
#include "platform/plaintext.h"
#include "views/ctable.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QProgressBar>
#include <QStatusBar>

namespace {

QPixmap Strip(CMainApp *app, int levels, bool allOff)
{
    const QPixmap pixmap = app->CreateAlarmPixmapVertical(levels, allOff);
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(15, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void MainWindow::UpdateStatus()
{
    QLabel *icon = ui->m_labelStatusIcon;
    icon->setPixmap(QPixmap());
    icon->setFrameShape(QFrame::NoFrame);
    icon->setStyleSheet(QString());
    icon->setText(QString());
    icon->setScaledContents(true);

    DropPromptOfGoneLogger();
    const loggerStruct *logger = CurrentLogger();
    QList<QWidget *> strips = {ui->m_labelStatusT, ui->m_labelStatusH, ui->m_labelStatusAlarmT,
                               ui->m_labelStatusAlarmH};
    if (!logger) {
        ui->m_labelStatusInfo->clear();
        ui->m_labelStatusAlarm->clear();
        for (QWidget *widget : strips)
            widget->setEnabled(false);
        ui->m_labelStatusAlarmT->setPixmap(Strip(m_mainApp, 0, true));
        ui->m_labelStatusAlarmH->setPixmap(Strip(m_mainApp, 0, true));
        ui->m_pushButtonStartStopLogger->hide();
        ui->m_labelStatusCurrentT->clear();
        ui->m_labelStatusCurrentH->clear();
        m_liveReadingRecord = 0;
        return;
    }
    for (QWidget *widget : strips)
        widget->setEnabled(true);

    WindowRules::StatusInputs inputs;
    inputs.hrlMode = m_mainApp->m_settings.modeHRLEnable != 0;
    const CLoggerDriver *driver = logger->m_driver.get();
    inputs.optionByte248 = driver ? driver->TripModeOptions() : 0;
    const WindowRules::StatusView view = WindowRules::DecideStatus(*logger, inputs);

    icon->setStyleSheet(view.iconStyleSheet);
    ui->m_labelStatusAlarm->setText(view.verdictText);
    ui->m_labelStatusAlarm->setStyleSheet(view.verdictStyleSheet);
    ui->m_pushButtonStartStopLogger->setVisible(view.buttonVisible);
    if (view.buttonVisible) {
        ui->m_pushButtonStartStopLogger->setText(view.buttonText);
        ui->m_pushButtonStartStopLogger->setIcon(QIcon(view.buttonIcon));
    }
    ui->m_labelStatusAlarmT->setPixmap(Strip(m_mainApp, view.stripLevels1, false));
    if (view.secondStrip) {
        ui->m_labelStatusAlarmH->setPixmap(Strip(m_mainApp, view.stripLevels2, false));
    } else {
        ui->m_labelStatusH->setEnabled(false);
        ui->m_labelStatusAlarmH->setEnabled(false);
        ui->m_labelStatusAlarmH->setPixmap(Strip(m_mainApp, 0, true));
    }
    ui->m_labelStatusInfo->setText(view.stateText);

    // Live readings of a connected logger; an empty reading keeps the last one
    // of the same logger, never another logger's.
    if (logger->recordId != m_liveReadingRecord) {
        ui->m_labelStatusCurrentT->clear();
        ui->m_labelStatusCurrentH->clear();
        m_liveReadingRecord = logger->recordId;
    }
    if (logger->connected) {
        QString temperature;
        QString humidity;
        if (const CLoggerDriver *driver = logger->m_driver.get()) {
            temperature = driver->LiveTemperatureText();
            humidity = driver->LiveHumidityText();
        }
        if (!temperature.isEmpty())
            ui->m_labelStatusCurrentT->setText(temperature);
        if (!humidity.isEmpty())
            ui->m_labelStatusCurrentH->setText(humidity);
    }
}

void MainWindow::ShowStatusBar(int percent, int seconds)
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    m_progressBar->setStyleSheet(WindowRules::ProgressStyleSheet(base, percent));
    m_progressBar->setValue(percent);
    if (seconds != 0)
        m_progressHold = seconds;
    QCoreApplication::processEvents();
}

// Counts the progress bar's hold down (once a second), or ends it at once when
// the run of the record runRecord reports its completion (force). Only a
// completed run turns the bar into the green disconnect prompt: a hold that
// simply runs out leaves the bar showing what was reached, so a failed or
// unfinished run never reads as "Ready". The prompt names, and empties, the
// record the run was for, whichever logger the user has selected since.
void MainWindow::ManageStatusProgressBar(bool force, quint64 runRecord)
{
    if (force)
        m_progressRecord = runRecord;
    if (m_progressHold == 0 && !force)
        return;
    --m_progressHold;
    if (!force && m_progressHold > 0)
        return;
    m_progressHold = 0;
    const quint64 identity = m_progressRecord;
    m_progressRecord = 0;
    const bool notAudited = m_progressNotAudited;
    m_progressNotAudited = false;
    // A hold that runs out turns green only after a completed run.
    const int found = m_mainApp->IndexOfRecord(identity);
    if (identity == 0 || found < 0 || m_progressBar->value() == 100)
        return;
    // The bar processes events while it repaints: the tick may change the list
    // meanwhile, so the record is looked up again by its identity.
    const QString serial = m_mainApp->m_loggers.at(found).reportSerialNumber;
    ShowStatusBar(100, 5);
    m_readyPromptText = tr("Ready, please disconnect logger: ") + serial + (notAudited ? NotAuditedNote() : QString());
    m_readyPromptRecord = identity;
    m_progressBar->setFormat(m_readyPromptText);
    QCoreApplication::processEvents();
    const int index = m_mainApp->IndexOfRecord(identity);
    if (index >= 0)
        m_mainApp->m_loggers[index].recordCount = 0;
    m_refreshRequest = true;
}

// Once the logger it names has been unplugged, the disconnect prompt has been
// answered: the bar is emptied, also while other loggers stay in the list. A
// bar that shows something else since (a new run) is left as it is.
void MainWindow::DropPromptOfGoneLogger()
{
    if (m_readyPromptRecord == 0 || m_mainApp->IndexOfRecord(m_readyPromptRecord) >= 0)
        return;
    m_readyPromptRecord = 0;
    if (m_progressBar->format() != m_readyPromptText)
        return;
    m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(0);
    m_progressBar->setFormat(QString());
}

QString MainWindow::NotAuditedNote() { return tr(" - not recorded in the audit trail"); }

void MainWindow::ShowMessage(const QString &text, int seconds)
{
    // Failures of work nobody watched stay until someone has seen them.
    if (m_mainApp && m_mainApp->property(kFailuresStanding).toBool())
        return;
    // A new message belongs to the next action: the last failure is over.
    if (m_labelFailure) {
        m_labelFailure->clear();
        m_labelFailure->hide();
    }
    statusBar()->showMessage(text, seconds * 1000);
}

void MainWindow::ShowFailure(const QString &text)
{
    statusBar()->clearMessage();
    StatusMessage::ShowFailure(m_labelFailure, text);
}

void MainWindow::ConnectBesideWork()
{
    m_beside = new BesideWork(this);
    connect(m_beside, &BesideWork::Started, this, [this](const QString &title) {
        if (m_mainApp)
            m_mainApp->m_besideWork = title;
    });
    // Work of about a second or more shows its progress; shorter work leaves the
    // bar as it was.
    connect(m_beside, &BesideWork::Progress, this, [this](int percent) {
        m_besideShown = true;
        ShowWorkProgress(m_beside->Title(), percent);
    });
    m_saves = new BesideWork(this);
    connect(m_saves, &BesideWork::Started, this, [this](const QString &title) {
        if (m_mainApp && m_mainApp->m_besideWork.isEmpty())
            m_mainApp->m_besideWork = title;
    });
    connect(m_saves, &BesideWork::Ended, this, [this]() {
        if (m_mainApp && !m_saves->Busy())
            m_mainApp->m_besideWork = m_beside->Busy() ? m_beside->Title() : QString();
    });
    connect(m_beside, &BesideWork::Ended, this, [this]() {
        if (m_mainApp && !m_beside->Busy())
            m_mainApp->m_besideWork = m_saves->Busy() ? m_saves->Title() : QString();
        if (!m_besideShown || m_beside->Busy())
            return;
        m_besideShown = false;
        ShowWorkDone();
    });
}

void MainWindow::ShowWorkProgress(const QString &title, int percent)
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    m_progressBar->setFormat(title + QStringLiteral(" %p%"));
    m_progressBar->setStyleSheet(WindowRules::ProgressStyleSheet(base, percent));
    m_progressBar->setValue(percent);
}

void MainWindow::ShowWorkDone()
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    m_progressBar->setStyleSheet(WindowRules::ProgressStyleSheet(base, 100));
    m_progressBar->setValue(100);
    m_progressBar->setFormat(QStringLiteral("%p%"));
    m_progressHold = 5;
}

void MainWindow::ConnectTableBuild()
{
    CTable *table = m_mainApp ? m_mainApp->m_table : nullptr;
    if (!table)
        return;
    // The configuration and firmware runs keep the bar for their own progress
    // while they run, the exports and reports while they show theirs: one too
    // short to show it leaves the bar to the page's build.
    const auto barInUse = [this]() {
        return m_besideShown || m_mainApp->m_configureRunning || m_mainApp->m_firmwareRunning;
    };
    connect(table, &CTable::BuildProgress, this, [this, barInUse](const QString &title, int percent) {
        if (barInUse())
            return;
        if (!m_tableBuildShown)
            m_barBeforeTableBuild = {m_progressBar->format(), m_progressBar->styleSheet(), m_progressBar->value()};
        m_tableBuildShown = true;
        ShowWorkProgress(title, percent);
    });
    connect(table, &CTable::BuildEnded, this, [this, barInUse](bool complete) {
        if (!m_tableBuildShown)
            return;
        m_tableBuildShown = false;
        if (barInUse())
            return;
        if (complete) {
            ShowWorkDone();
            return;
        }
        m_progressBar->setFormat(m_barBeforeTableBuild.format);
        m_progressBar->setStyleSheet(m_barBeforeTableBuild.styleSheet);
        m_progressBar->setValue(m_barBeforeTableBuild.value);
    });
}

bool MainWindow::RefusedWhileBeside()
{
    if (m_mainApp->m_besideWork.isEmpty())
        return false;
    ShowFailure(m_mainApp->LoggerBusyRefusal());
    return true;
}

bool MainWindow::RefusedWhileSaving(const QList<quint64> &ids)
{
    const bool busy = (m_saves && m_saves->Busy()) || !m_savingBeside.isEmpty();
    bool saving = ids.isEmpty() && m_saves && m_saves->Busy();
    // A record whose automatic save waits its turn behind the one under way,
    // or whose logger left before the tick that writes its files, stays
    // until its own files are written.
    for (quint64 id : ids) {
        const bool owed = m_saveAutomationPending.contains(id) || m_saveAutomationRecords.contains(id);
        const int at = owed && m_mainApp ? m_mainApp->IndexOfRecord(id) : -1;
        const bool left =
            at >= 0 && m_mainApp->m_loggers.at(at).connected == 1 && !CMainApp::StillPlugged(m_mainApp->m_loggers.at(at));
        saving = saving || m_savingBeside.contains(id) || (owed && (busy || left));
    }
    if (!saving)
        return false;
    ShowFailure(tr("Please wait: %1 is not finished yet.").arg(BesideTitle(ui->m_actionSave)));
    return true;
}

QString MainWindow::BesideTitle(const QAction *action)
{
    return action->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
}
