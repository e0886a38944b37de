// Main window: the 10 ms request pump and the 1 s window timer.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cmainapp.h"
#include "documents/cpassask.h"
#include "platform/besidework.h"
#include "platform/prompter.h"
#include "shared/serverrequests.h"
#include "ui/citaliantimezone.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

// Works off the requests that other places raised, in a fixed order. Modal
// dialogs opened by a step run nested event loops in which the timers keep
// firing; the pump never starts again while one of its steps is still running.
void MainWindow::Timer()
{
    if (!m_mainApp)
        return;
    // A step waiting on a question (a logger's password, a box) holds the
    // other steps, not the automatic saving of the loggers plugged meanwhile:
    // nobody may be there to answer.
    if (m_pumpRunning) {
        SaveAutomationStep();
        return;
    }
    m_pumpRunning = true;

    // The unit: a save of the settings takes a unit another program stored
    // meanwhile, whichever action saved. Records hold their values in the
    // unit shown, so they are decoded again in it.
    if (m_decodedUnit == -1)
        m_decodedUnit = m_mainApp->m_settings.modeCelsius ? 1 : 0;
    if (m_decodedUnit != (m_mainApp->m_settings.modeCelsius ? 1 : 0)) {
        DecodeAllRecords();
        if (CurrentLogger()) {
            RefreshPlot(&m_mainApp->m_selectedLoggers, true);
            RefreshTable(m_mainApp->m_currentLogger, false);
        }
        m_refreshRequest = true;
    }

    // 1. Logger password. A raised request belongs to the loggers read since
    // the previous pass; when none of them is left, the alignment and the
    // automatic saving raised with it go too.
    if (m_askLoggerPassword) {
        m_askLoggerPassword = false;
        if (!m_passwordRequest.RaiseForNewLoggers())
            m_adjustControlsRequest = false;
    }
    if (m_passwordRequest.IsPending())
        AskLoggerPassword();
    const bool passwordPending = m_passwordRequest.IsPending();

    // 2. Refresh; held back while a password is pending.
    if (m_refreshRequest && !passwordPending) {
        m_refreshRequest = false;
        UpdateControls();
        TreeSelectionChanged();
    }

    // 3. Maximum duration, of the logger the tab shows: it waits for the
    // refresh that shows a logger made current.
    if (m_confMaxRequest && (TabLogger() || !CurrentLogger())) {
        m_confMaxRequest = false;
        on_m_pushButtonConfMax_clicked();
    }

    // 4. Delay alignment, and 5. automatic saving: both wait for the password.
    if (m_adjustControlsRequest && !passwordPending) {
        m_adjustControlsRequest = false;
        AdjustControls();
    }
    SaveAutomationStep();

    // 6. Statistics of the graph's visible range.
    if (m_plot)
        RecalculateGraphStatistics();

    // 7. Cursor read-out, once the pointer has left the graph tab.
    if (m_cursorUpdateRequest && !PointerOverGraph()) {
        m_cursorUpdateRequest = false;
        if (CurrentLogger() && m_plot)
            UpdateGraphCursor();
    }

    // 8. Annotation editing, 9. annotation copy.
    if (m_annotationCheckRequest && m_plot) {
        m_annotationCheckRequest = false;
        CheckAnnotationEditing();
        m_annotationCopyRequest = true;
    }
    if (m_annotationCopyRequest) {
        m_annotationCopyRequest = false;
        // Only a family that keeps annotations with its documents stores them.
        if (CurrentLogger() && m_plot)
            CopyAnnotations();
    }

    // 10. Calibration sequence, 11. logout.
    RunCalibrationSequence();
    RunLogout();
    // The command-line file, once a user who may open files is logged in.
    TryOpenArg();

    // A flag raised during this pass (inside a modal prompt) belongs to loggers
    // that must still count as new at the next pass.
    if (!m_askLoggerPassword)
        m_passwordRequest.Remember();
    m_pumpRunning = false;
}

// The password prompt for the record the request was raised for, named in the
// prompt. The record is looked up again after the prompt: it may have left the
// list meanwhile, held with what was read of it while it was plugged.
void MainWindow::AskLoggerPassword()
{
    bool withdrawn = false;
    const quint64 identity = m_passwordRequest.Next(&withdrawn);
    if (withdrawn)
        // The alignment was raised with that record.
        m_adjustControlsRequest = false;
    if (!identity)
        return;
    const int asked = m_mainApp->IndexOfRecord(identity);
    const loggerStruct logger = asked >= 0 ? m_mainApp->m_loggers.at(asked) : m_passwordRequest.Held(identity);
    const QString expected = logger.password;

    CPassAsk prompt(this, expected, false, logger.serialNumber);
    // The tick keeps running while the prompt is open: when the record is
    // locked meanwhile, or leaves the list without being held (a logger that
    // leaves is held while its password is to be asked), the prompt closes by
    // itself.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &prompt, [this, identity, &prompt]() {
        const int at = m_mainApp->IndexOfRecord(identity);
        if (at < 0 ? !m_passwordRequest.IsHeld(identity) : m_mainApp->m_loggers.at(at).locked)
            prompt.reject();
    });
    watch.start(250);
    Prompter::Instance().Exec(&prompt);
    watch.stop();
    const bool matched = prompt.Matched();

    m_passwordRequest.Done(identity);
    int index = m_mainApp->IndexOfRecord(identity);
    if (index < 0 && m_passwordRequest.IsHeld(identity)) {
        // Its memory was read while it was plugged: given its password, it is
        // saved as any logger; refused, it gets nothing, as when it stays.
        loggerStruct left = m_passwordRequest.TakeHeld(identity);
        if (matched) {
            left.givenPassword = expected;
            SaveLeftLogger(left);
        }
        return;
    }
    if (index < 0 || !matched) {
        if (index >= 0) {
            m_mainApp->m_loggers[index].locked = 1;
            m_mainApp->m_loggers[index].passwordRefused = 1;
        }
        m_adjustControlsRequest = false;
        // Only this record's automatic save goes; another logger's stays.
        m_saveAutomationPending.removeAll(identity);
        return;
    }
    m_mainApp->m_loggers[index].givenPassword = expected;
    if (index == m_mainApp->m_currentLogger) {
        m_updatingControls = true;
        ui->m_lineEditConfPassword->setText(expected);
    }
    m_updatingControls = false;
}

// A logger that left before its password was given: its record is in the list
// for the time of its automatic save only, and never shown.
void MainWindow::SaveLeftLogger(const loggerStruct &record)
{
    CMainApp *app = m_mainApp;
    const quint64 id = record.recordId;
    if (!id || app->IndexOfRecord(id) >= 0)
        return;
    app->m_loggers.append(record);
    // Its record is in the list for the time of the save only: the save waits
    // for the disk.
    RunSaveFileAutomation(id, true);
    const int at = app->IndexOfRecord(id);
    if (at < 0)
        return;
    if (at == app->m_loggers.size() - 1 && app->m_currentLogger != at && !app->m_selectedLoggers.contains(at)) {
        app->m_loggers.removeLast();
        return;
    }
    app->RemoveRecord(at);
    UpdateControls();
    RefreshCurrentPlot();
    RefreshTable(app->m_currentLogger, false);
}

void MainWindow::WithdrawPasswordRequests()
{
    m_askLoggerPassword = false;
    m_passwordRequest.Clear();
}

bool MainWindow::IsLoggerReleased(const loggerStruct &logger) const
{
    return !logger.passwordRefused && !m_passwordRequest.IsPendingFor(logger.recordId)
           && !m_passwordRequest.AwaitsRaise(logger);
}

void MainWindow::SaveAutomationStep()
{
    // One record's automatic save after another, each whole.
    if (m_savingRecord || !m_savingBeside.isEmpty())
        return;
    if (m_saveAutomationRequest) {
        m_saveAutomationRequest = false;
        TakeSaveAutomationRequest();
    }
    if (!m_saveAutomationPending.isEmpty())
        RunSaveAutomation();
}

bool MainWindow::SaveBeforeLeaving(quint64 recordId)
{
    if (!m_mainApp || !recordId)
        return true;
    // A logger leaves once the automatic saves under way have written their
    // files: its own among them, or one whose name its files may share. The
    // record stays meanwhile, and its own save follows theirs.
    if (m_savingRecord == recordId || m_savingBeside.contains(recordId))
        return false;
    const bool owed = m_saveAutomationPending.contains(recordId) || m_saveAutomationRecords.contains(recordId);
    if (owed && !m_savingBeside.isEmpty())
        return false;
    m_saveAutomationPending.removeAll(recordId);
    m_saveAutomationRecords.removeAll(recordId);
    const int index = m_mainApp->IndexOfRecord(recordId);
    if (!owed || index < 0)
        return true;
    const loggerStruct &logger = m_mainApp->m_loggers.at(index);
    // A logger whose password was refused leaves with nothing saved: its
    // readings were never released. One whose password is still to be given
    // is held with what was read of it, and asked for in its turn, when
    // automatic saving writes anything.
    const quint16 writes =
        Automation::SaveData | Automation::SaveText | Automation::SaveCsv | Automation::SavePdf | Automation::SavePicture;
    // The record goes once its files are written from it: its data file is
    // written beside the window, and the record stays until it is.
    if (IsLoggerReleased(logger)) {
        RunSaveFileAutomation(recordId);
        return !m_savingBeside.contains(recordId);
    }
    if (!logger.passwordRefused && (m_mainApp->m_settings.automtion & writes))
        m_passwordRequest.Hold(logger);
    return true;
}

// At the program's end: a logger that left while another's files were being
// written still owes its own, which the next tick would have written. They
// are written now, one record after another. A logger still plugged as it
// was read is read again at the next start; one whose place another logger
// of its family took is gone, as the tick finds it.
void MainWindow::SaveLeftLoggers()
{
    QList<quint64> owed = m_saveAutomationPending;
    for (quint64 id : std::as_const(m_saveAutomationRecords))
        if (!owed.contains(id))
            owed << id;
    for (quint64 id : std::as_const(owed)) {
        const int index = m_mainApp->IndexOfRecord(id);
        if (index < 0)
            continue;
        const loggerStruct &logger = m_mainApp->m_loggers.at(index);
        if (logger.connected != 1 || CMainApp::StillPlugged(logger) || !IsLoggerReleased(logger))
            continue;
        m_saveAutomationPending.removeAll(id);
        m_saveAutomationRecords.removeAll(id);
        RunSaveFileAutomation(id, true);
        m_saves->Finish();
    }
}

void MainWindow::RunSaveFileAutomation(quint64 recordId, bool wait)
{
    const int index = m_mainApp->IndexOfRecord(recordId);
    if (index < 0)
        return;
    const quint64 outer = m_savingRecord;
    m_savingRecord = recordId;
    SaveFileAutomation(index, wait);
    m_savingRecord = outer;
}

void MainWindow::TakeSaveAutomationRequest()
{
    QList<quint64> records = m_saveAutomationRecords;
    m_saveAutomationRecords.clear();
    // A request raised without naming its records is for the current logger.
    if (records.isEmpty())
        if (const loggerStruct *logger = CurrentLogger())
            records << logger->recordId;
    for (quint64 id : std::as_const(records))
        if (id && !m_saveAutomationPending.contains(id))
            m_saveAutomationPending << id;
}

// Automatic saving, record by record: a record waits while its password is
// asked for, and one whose password was refused, or that has left the list, is
// dropped without touching the others.
void MainWindow::RunSaveAutomation()
{
    const QList<quint64> pending = m_saveAutomationPending;
    for (quint64 id : pending) {
        // A record's files follow those of the one being written.
        if (!m_savingBeside.isEmpty())
            break;
        const int index = m_mainApp->IndexOfRecord(id);
        if (index >= 0
            && (m_passwordRequest.IsPendingFor(id) || m_passwordRequest.AwaitsRaise(m_mainApp->m_loggers.at(index))))
            continue;
        if (!m_saveAutomationPending.contains(id))
            continue;  // saved meanwhile, as its logger left
        m_saveAutomationPending.removeAll(id);
        if (index >= 0 && IsLoggerReleased(m_mainApp->m_loggers.at(index)))
            RunSaveFileAutomation(id);
    }
}

void MainWindow::RunCalibrationSequence()
{
    const loggerStruct *current = CurrentLogger();
    const quint64 currentRecord = current ? current->recordId : 0;
    // The sequence belongs to the logger it was started for: another logger
    // made current meanwhile gets neither a calibration nor a configuration.
    const bool changed = currentRecord != m_calSequenceRecord;
    const auto stopChanged = [this]() {
        m_calSequenceState = 0;
        ShowMessage(tr("Calibration not written: the logger changed while its calibration was fetched."), 10);
    };
    switch (m_calSequenceState) {
    case 10:
        if (changed) {
            stopChanged();
            break;
        }
        m_calSourceText.clear();
        CalGet();
        m_calSequenceState = 20;
        break;
    case 20:
        if (m_mainApp->m_serverRequests & ServerRequest::CalIniPending)
            break;
        m_calSequenceState = 0;
        if (changed) {
            stopChanged();
            break;
        }
        if (!m_calSourceText.isEmpty()) {
            // The write ends in a configuration: the user's right and the
            // logger's password are asked for as by the Configure button.
            if (current && LoggerWriteRefused(*current))
                break;
            // A calibration refused is not written, and the logger is not
            // configured as if it had been.
            ui->m_pushButtonCalSet->setChecked(true);
            if (CalSet())
                ConfigureLogger(true);
        }
        break;
    default:
        break;
    }
}

bool MainWindow::LogoutDue() const
{
    const CUserAdmin *admin = m_mainApp->m_userAdmin;
    // User administration stays on for the whole run it was on at the start of,
    // whatever a settings import has stored for the next start.
    if (!admin || !admin->m_enabled || !admin->m_logoutRequest)
        return false;
    // A configuration or a firmware update lets the timers in while it waits
    // for the logger, and work beside the window runs with them: each ends,
    // and is audited, under the user who started it.
    return !m_mainApp->m_configureRunning && !m_mainApp->m_firmwareRunning && m_mainApp->m_besideWork.isEmpty();
}

void MainWindow::RunLogout()
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    // The questions closed for the logout unwind first, so that nothing opened
    // in one session is answered in the next. So does an action that waits for
    // its keys (a password set on the tab): it ends, and is audited, under the
    // user who started it, a moment later.
    if (!LogoutDue() || Prompter::IsAsking() || PasswordHash::IsWaiting()) {
        // Said once for each logout that waits for work beside the window.
        const bool waiting = admin && admin->m_enabled && admin->m_logoutRequest && !m_mainApp->m_besideWork.isEmpty();
        if (waiting && !m_logoutWaitShown)
            ShowFailure(m_mainApp->LoggerBusyRefusal());
        m_logoutWaitShown = waiting;
        return;
    }
    m_logoutWaitShown = false;
    // A context menu left open is no question and holds nothing off, but its
    // entries act for the user who opened it: it closes with the session.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        if (popup == QApplication::activePopupWidget())
            break;  // a popup that would not close
    }
    // The line is written when the logout happens, under the name of the user
    // it ends; the logout is done before a box about a lost line may open.
    ClearUserAdminTab();
    const QString line = admin->m_autoLogout ? QStringLiteral("Auto Logout") : QStringLiteral("Logout");
    // The program logs out by itself when nobody may be there to answer a
    // box: a line the trail refuses then is kept and said in the status bar,
    // as those of the other unattended work are, and written once the trail
    // takes lines again.
    const bool audited =
        admin->m_loggedUser < 0
        || (admin->m_autoLogout ? (m_mainApp->UnattendedAuditLine(line), true)
                                : WriteAuditLine(line) || m_mainApp->OweHeldAuditLine(line, admin->LoggedAuditUser()));
    CloseAllLoggers();
    // What the user armed goes with them: the next user arms again with
    // their own rights.
    DisarmProduction();
    // So do the replies it waits for from the server, and what was to follow them.
    m_mainApp->DropServerRequests();
    m_calSequenceState = 0;
    m_calDatesAuto = false;
    admin->ClearLogin();
    if (!audited)
        WarnAuditLineLost(line);
    UserAdminLogin();
}

bool MainWindow::PointerOverGraph() const
{
    const QWidget *page = ui->m_graph;
    return page->isVisible() && page->rect().contains(page->mapFromGlobal(QCursor::pos()));
}

loggerStruct *MainWindow::CurrentLogger() const
{
    if (!m_mainApp || m_mainApp->m_currentLogger < 0 || m_mainApp->m_currentLogger >= m_mainApp->m_loggers.size())
        return nullptr;
    return &m_mainApp->m_loggers[m_mainApp->m_currentLogger];
}

loggerStruct *MainWindow::TabLogger() const
{
    loggerStruct *logger = CurrentLogger();
    return logger && logger->recordId == m_tabRecordId ? logger : nullptr;
}

// Once-a-second window chores.
void MainWindow::Timer1s()
{
    if (!m_mainApp || m_timer1sRunning)
        return;
    m_timer1sRunning = true;

    if (m_startupResizes != 0 && isVisible()) {
        --m_startupResizes;
        PlaceInScreen();
    }
    ManageStatusProgressBar(false);

    if (m_calDatesCountdown != 0 && --m_calDatesCountdown == 0) {
        const loggerStruct *logger = CurrentLogger();
        if (logger && logger->connected && logger->recordId == m_calDatesRecord) {
            if (m_mainApp->CalDatesUpdatePending(logger->serialNumber)) {
                // Asked before the server has answered the update, the record
                // would bring the dates it held before: the request waits for
                // the answer (a failed update ends the wait).
                m_calDatesCountdown = 1;
            } else {
                m_calDatesAuto = true;
                GetCalibrationDates();
            }
        }
    }
    DropLeftCalDatesRequest();

    RemindTimeZone();
    if (CurrentLogger())
        HandOverFirmware();
    FollowUsersFile();

    m_timer1sRunning = false;
}

// Italian-language users are reminded once to check the time zone.
void MainWindow::RemindTimeZone()
{
    settingStruct &settings = m_mainApp->m_settings;
    if (!isVisible() || settings.flagItalianTimeZone || settings.language != 6 || (settings.GMT & 0xF0) == 0x10)
        return;
    // Set before anything is shown, so that it comes only once; it reaches the
    // store with the next save.
    settings.flagItalianTimeZone = true;
    CItalianTimeZone reminder(this);
    if (Prompter::Instance().Exec(&reminder) == QDialog::Accepted)
        on_m_actionPreferences_triggered();
}
