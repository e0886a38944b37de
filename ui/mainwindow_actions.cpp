// Main window: shell actions (preferences, about, quit, device list, help,
// firmware, update check, template and profile loading, live readout, logout)
// and the status-bar and data-table services other parts call.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/stagedconfiguration.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "platform/prompter.h"
#include "settings/csettings.h"
#include "shared/apphelpers.h"
#include "shared/serverrequests.h"
#include "shared/version.h"
#include "ui/cwebpage.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QDir>


// The maker's site (home page and documentation) is the configured server.
QUrl MainWindow::MakerUrl(const QString &path) const
{
    const QString site = m_mainApp ? m_mainApp->ServerAddress()
                                   : QString::fromLatin1(ServerRequest::DefaultServerAddress);
    return QUrl(site + path);
}

WindowRules::UserRights MainWindow::CurrentRights() const
{
    WindowRules::UserRights rights;
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin || !admin->m_enabled)
        return rights;
    rights.enforced = true;
    rights.loggedIn = admin->m_loggedUser != -1;
    rights.admin = admin->IsCurrentUserAdmin();
    rights.configure = admin->IsCurrentUserAllowForConfigure();
    rights.download = admin->IsCurrentUserAllowForDownload();
    rights.view = admin->IsCurrentUserAllowForView();
    return rights;
}

bool MainWindow::CheckRight(WindowRules::Right right)
{
    if (WindowRules::Allows(CurrentRights(), right))
        return true;
    Prompter::Warning(this, WindowRules::RefusedText());
    return false;
}

void MainWindow::on_m_actionPreferences_triggered()
{
    // The work under way reads the settings its records were read with.
    if (RefusedWhileBeside())
        return;
    settingStruct &settings = m_mainApp->m_settings;
    // The dialog shows the settings as the store holds them now: what another
    // window on the same settings stored since is taken first, so that no
    // page shows, and leaves unchanged, a value the store no longer holds.
    if (m_mainApp->m_file)
        m_mainApp->m_file->FollowStored(&settings, QString());
    const settingStruct before = settings;
    const CUserAdmin *admin = m_mainApp->m_userAdmin;
    const QString openedBy = admin ? admin->LoggedUserName() : QString();
    const bool celsius = settings.modeCelsius;
    {
        CSettings dialog(this, &settings, CurrentLogger());
        Prompter::Instance().Exec(&dialog);
    }
    if (admin && admin->m_enabled && admin->m_logoutRequest) {
        // The logout closed the dialog: the edits go with the session, only
        // an import already stored and audited stays.
        settings = before;
        if (m_mainApp->m_file)
            m_mainApp->m_file->LoadSetting(&settings);
    } else {
        CheckPreferencesRight(before, openedBy);
        // The save writes a line for each changed setting (an import in the
        // dialog has stored, and recorded, its own). The preferences are the
        // one save of the settings a person asks for: a store that cannot be
        // written (a read-only home, a full disk) is said.
        if (m_mainApp->m_file && !m_mainApp->m_file->SaveSettingChecked(&settings))
            Prompter::Warning(this, tr("The settings could not be saved.") + QLatin1Char('\n')
                                        + m_mainApp->m_file->LastError());
    }
    m_profilesChanged = true;
    if (settings.modeCelsius != celsius)
        DecodeAllRecords();
    // The dialog's nested event loop may have changed the list.
    if (CurrentLogger()) {
        RefreshPlot(&m_mainApp->m_selectedLoggers, true);
        RefreshTable(m_mainApp->m_currentLogger, false);
    }
    UpdateControls();
}

void MainWindow::CheckPreferencesRight(const settingStruct &before, const QString &openedBy)
{
    const CUserAdmin *admin = m_mainApp->m_userAdmin;
    if (!admin || !admin->m_enabled)
        return;
    settingStruct &settings = m_mainApp->m_settings;
    if (admin->m_loggedUser < 0 || admin->LoggedUserName() != openedBy) {
        settings = before;
        Prompter::Warning(this, tr("The preferences were not changed: the user who opened them is no longer "
                                   "logged in."));
        return;
    }
    if (admin->IsCurrentUserAdmin())
        return;
    if (settings.filePathUA != before.filePathUA || settings.modeRemoteFilePathUA != before.modeRemoteFilePathUA
        || settings.modeUAEnable != before.modeUAEnable) {
        settings.filePathUA = before.filePathUA;
        settings.modeRemoteFilePathUA = before.modeRemoteFilePathUA;
        settings.modeUAEnable = before.modeUAEnable;
        Prompter::Warning(this, WindowRules::RefusedText());
    }
}

// Records hold their values in the display unit: after a change of unit each is
// decoded again from its driver's image, live loggers and documents alike.
void MainWindow::DecodeAllRecords()
{
    for (loggerStruct &logger : m_mainApp->m_loggers) {
        if (logger.passwordRefused)
            continue;
        if (logger.m_driver)
            DecodeAgain(&logger);
    }
    m_decodedUnit = m_mainApp->m_settings.modeCelsius ? 1 : 0;
}

// Every command that takes a range from the graph's view (the graph's menu,
// the preferences) asks here: false, with a message, when the graph shows
// none of the logger's records.
bool MainWindow::GetCurrentViewCoordinate(const loggerStruct &logger, int view[4])
{
    if (!m_plot)
        return false;
    const CPlot::viewCoordinate coordinate = m_plot->GetCurrentViewCoordinate(&logger);
    if (logger.recordCount <= 0 || logger.samplingInterval == 0 || coordinate.firstRecord > coordinate.lastRecord) {
        Prompter::Warning(this, tr("The graph shows no record of this recording."));
        return false;
    }
    view[0] = coordinate.firstRecord;
    view[1] = coordinate.lowValue;
    view[2] = coordinate.lastRecord;
    view[3] = coordinate.highValue;
    return true;
}

void MainWindow::on_m_actionQuit_triggered()
{
    close();
}

void MainWindow::on_m_actionDeviceList_toggled(bool)
{
    int &state = m_mainApp->m_settings.apparenceConfFrame;
    state = state < 2 ? state + 1 : 0;
    UpdateDeviceList();
}

void MainWindow::on_m_actionUserGuide_triggered()
{
    CWebPage::OpenInBrowser(MakerUrl(QStringLiteral("/doc/VexloManagerUserGuideEn.pdf")));
}

void MainWindow::on_m_actionHelpProductionTab_triggered()
{
    CWebPage::OpenInBrowser(MakerUrl(QStringLiteral("/doc/VexloManagerProductionEn.pdf")));
}

void MainWindow::on_m_actionHelp_v4AduRiZ_RTD_triggered()
{
    CWebPage::OpenInBrowser(MakerUrl(QStringLiteral("/doc/v4AduRiZ_V5_RTD.pdf")));
}

void MainWindow::on_m_actionCheckForUpdates_triggered()
{
    m_mainApp->m_manualUpdateCheck = true;
    m_mainApp->UpgradeCheck();
}

bool MainWindow::CheckTemplateRights(const loggerStruct &logger)
{
    if (!CheckRight(WindowRules::Right::Configure))
        return false;
    // A logger whose password was refused, or not yet asked, stays locked.
    if (!logger.password.isEmpty() && logger.givenPassword != logger.password) {
        ShowMessage(tr("The logger's password has not been given."), 4);
        return false;
    }
    return true;
}

void MainWindow::on_m_actionLoadTemplate_triggered()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !CheckRight(WindowRules::Right::Configure))
        return;
    const quint64 identity = logger->recordId;
    const QString path = Prompter::Instance().OpenFileName(this, tr("%1 File Open").arg(Version::AppName()),
                                                           m_mainApp->GetHomePath(),
                                                           QStringLiteral("*") + QStringLiteral(".vxl"));
    if (path.isEmpty())
        return;
    const quint8 code = GetDeviceTypeFromLoggerFile(path);
    // The file dialog's event loop may have changed the list: the template goes
    // to the logger it was chosen for, never to one plugged in meanwhile.
    const int index = m_mainApp->IndexOfRecord(identity);
    if (index < 0)
        return;
    logger = &m_mainApp->m_loggers[index];
    if (code != logger->loggerType) {
        WarnTemplateMismatch(logger->loggerType, code);
        return;
    }
    if (IsQ5Document(*logger))
        return;
    CLoggerDriver *driver = logger->m_driver.get();
    // Asked again: the file dialog's event loop may have changed the rights.
    if (!driver || !CheckTemplateRights(*logger))
        return;
    driver->ClearError();
    driver->LoadTemplate(path);
    // An unreadable or damaged template changes nothing.
    if (!driver->ErrorText().isEmpty()) {
        Prompter::Warning(this, driver->ErrorText());
        return;
    }
    TakeTemplate(driver, logger);
    WithdrawPasswordRequests();
    m_refreshRequest = true;
    m_confMaxRequest = true;
}

void MainWindow::TakeTemplate(CLoggerDriver *driver, loggerStruct *logger)
{
    // The driver's copy describes a plugged-in logger at its memory file: a
    // document keeps being one, with its own path, or the detection tick would
    // drop it as unplugged.
    const quint8 connected = logger->connected;
    const QString path = logger->loggerPath;
    driver->CopyToLog(logger);
    // The template's password is the one the user chose for this logger.
    logger->givenPassword = logger->password;
    logger->connected = connected;
    logger->loggerPath = path;
    logger->loggerType = driver->FamilyCode();
    logger->loadedFromFile = 0;
}

void MainWindow::WarnTemplateMismatch(int loggerCode, int fileCode)
{
    Prompter::Warning(this, tr("The selected template doesn't match the curent device: ")
                                + QString::asprintf("%02X - %02X", loggerCode, fileCode));
}

void MainWindow::on_m_comboBoxConfProfile_currentIndexChanged(int index)
{
    loggerStruct *logger = TabLogger();
    if (index <= 0 || m_updatingControls || !logger || !m_mainApp)
        return;
    // The profile chosen is the one of that name as the store holds it now:
    // another window on the same settings may have changed or removed it, and
    // a save here since may have taken its list without this combo showing it.
    settingStruct &settings = m_mainApp->m_settings;
    if (m_mainApp->m_file)
        m_mainApp->m_file->FollowStored(&settings, QStringLiteral("profiles"));
    const QList<profileStruct> &profiles = settings.profiles;
    QComboBox *combo = ui->m_comboBoxConfProfile;
    // A combo not filled yet stands for the record's list.
    const QString name = index < combo->count() ? combo->itemText(index) : profiles.value(index - 1).name;
    int chosen = index - 1 < profiles.size() && profiles.at(index - 1).name == name ? index - 1 : -1;
    for (int i = 0; i < profiles.size() && chosen < 0; ++i) {
        if (profiles.at(i).name == name)
            chosen = i;
    }
    // The combo is filled again at the next refresh when it shows another list.
    bool same = combo->count() == profiles.size() + 1;
    for (int i = 0; same && i < profiles.size(); ++i)
        same = combo->itemText(i + 1) == profiles.at(i).name;
    if (!same)
        m_profilesChanged = true;
    if (chosen < 0) {
        UpdateControls();
        Prompter::Warning(this, tr("The profile %1 is no longer in the settings: it was removed in another window. "
                                   "Nothing was changed.")
                                    .arg(name));
        return;
    }
    const profileStruct profile = profiles.at(chosen);
    const quint8 code = GetDeviceTypeFromLoggerFile(profile.templateFile);
    if (!profile.templateFile.isEmpty() && code != logger->loggerType) {
        WarnTemplateMismatch(logger->loggerType, code);
        return;
    }
    // Profiles configure only loggers whose header holds a profile identifier.
    CLoggerDriver *driver = logger->m_driver.get();
    const loggerFamilyRow *row = FindLoggerFamily(logger->loggerType);
    if (!row || !row->window.profileId || !driver || !CheckTemplateRights(*logger))
        return;
    driver->ClearError();
    driver->LoadTemplate(profile.templateFile);
    // A profile without template file sets its identifier only; an unreadable
    // or damaged template changes nothing.
    if (!profile.templateFile.isEmpty() && !driver->ErrorText().isEmpty()) {
        Prompter::Warning(this, driver->ErrorText());
        return;
    }
    driver->SetProfileId(profile.id);
    TakeTemplate(driver, logger);
    UpdateControls();
    WithdrawPasswordRequests();
}

void MainWindow::on_m_pushButtonRefreshVXL_clicked()
{
    if (RefusedWhileBeside())
        return;
    ReadCmd();
    // The production run writes what its driver holds now; read again, the
    // logger's memory would take its place.
    const loggerStruct *logger = CurrentLogger();
    if (logger && StagedConfiguration::Held(m_mainApp, logger->recordId)) {
        ShowFailure(tr("A logger configuration is running."));
        return;
    }
    m_mainApp->ReloadVXL();
}

void MainWindow::ReadCmd()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger)
        return;
    CLoggerDriver *driver = logger->m_driver.get();
    const loggerFamilyRow *family = FindLoggerFamily(logger->loggerType);
    if (!driver || !family || !family->commandFile)
        return;
    driver->ReadLoggerCMD(driver->m_memoryPath);
    UpdateStatus();
}

quint8 MainWindow::GetDeviceTypeFromLoggerFile(const QString &path)
{
    return AppHelpers::TypeFromLoggerFile(path);
}

void MainWindow::RefreshTable(int index, bool force)
{
    QTableWidget *table = ui->m_tableWidgetTable;
    if (index == -1) {
        // Rows still being made for the page are given up.
        if (m_mainApp && m_mainApp->m_table)
            m_mainApp->m_table->DropBuild(nullptr);
        table->clearContents();
        table->clear();
        table->setColumnCount(0);
        table->setRowCount(0);
        return;
    }
    if (!force && ui->m_tabWidget->currentWidget() != ui->m_table) {
        // Unplugged loggers, another unit or other sections: what the hidden
        // page holds, or is still making, no longer fits.
        DropHiddenTable();
        return;
    }
    ForceRefreshTable();
}

void MainWindow::DropHiddenTable()
{
    m_tableRefreshLogger = -1;
    m_tableRefreshCount = -1;
    if (m_mainApp && m_mainApp->m_table)
        m_mainApp->m_table->DropBuild(ui->m_tableWidgetTable);
}

void MainWindow::on_m_actionCloseAllFiles_triggered()
{
    if (!CheckRight(WindowRules::Right::OpenClose))
        return;
    QList<quint64> ids;
    for (const loggerStruct &logger : std::as_const(m_mainApp->m_loggers))
        ids << logger.recordId;
    if (RefusedWhileSaving(ids))
        return;
    CloseAllLoggers();
}

void MainWindow::CloseAllLoggers()
{
    m_mainApp->m_loggers.clear();
    m_mainApp->m_currentLogger = -1;
    m_mainApp->m_selectedLoggers.clear();
    UpdateControls();
    RefreshCurrentPlot();
    RefreshTable(-1, false);
}

void MainWindow::on_m_actionUserAdminLogout_triggered()
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    if (!admin)
        return;
    // The logout, and its line, wait for the timer: a configuration that runs
    // ends first.
    admin->m_logoutRequest = true;
}

void MainWindow::ShowAutoTab(int autoSetTab)
{
    QWidget *pages[] = {ui->m_configure, ui->m_graph, ui->m_table};
    if (autoSetTab >= 0 && autoSetTab <= 2)
        ui->m_tabWidget->setCurrentWidget(pages[autoSetTab]);
}

bool MainWindow::AddStrInAuditTrail(const QString &text)
{
    if (WriteAuditLine(text) || m_mainApp->OweHeldAuditLine(text, m_mainApp->m_userAdmin->LoggedAuditUser()))
        return true;
    WarnAuditLineLost(text);
    return false;
}

bool MainWindow::WriteAuditLine(const QString &text)
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    if (!admin)
        return true;
    // The lines kept earlier go first: while another program still holds the
    // trail, this one is not tried past them.
    const bool written = m_mainApp->WriteAuditLineInTurn(text);
    if (written)
        ShowAuditEntry(admin->LastAuditEntry());
    else
        UpdateUserAdminAudit(Clock::Now().date());
    return written;
}

void MainWindow::WarnAuditLineLost(const QString &text)
{
    const CUserAdmin *admin = m_mainApp->m_userAdmin;
    const QString file = QDir::toNativeSeparators(admin->AuditFilePath(Clock::Now().date()));
    ShowMessage(tr("Not recorded in the audit trail: %1").arg(text.section(QLatin1Char('\n'), 0, 0)), 10);
    Prompter::Warning(this, tr("The audit trail file %1 could not be written: this action is not recorded.\n%2")
                                .arg(file, admin->ErrorText()));
}
