// Application object: construction and lifetime.
#include "app/cmainapp.h"

#include "admin/cuseradmin.h"
#include "app/cdownloader.h"
#include "app/cfile.h"
#include "app/failuresstanding.h"
#include "app/unfinishedwrite.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "platform/filemodes.h"
#include "platform/prompter.h"
#include "platform/savedfile.h"
#include "platform/settingsstore.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"
#include "shared/settingskeys.h"
#include "shared/simplecrypt.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

namespace {

// The maker's server: "serverAddress" in the store's settings group (set by
// hand, never saved), overridden by VEXLO_SERVER; a bare host goes over https.
QString ConfiguredServerAddress()
{
    QString address = qEnvironmentVariable("VEXLO_SERVER");
    if (address.isEmpty()) {
        auto store = SettingsStore::Open();
        address = store->value(QStringLiteral("Settings/serverAddress"), QString::fromLatin1(ServerRequest::DefaultServerAddress))
                      .toString();
    }
    address = address.trimmed();
    if (!address.contains(QLatin1String("://")))
        address.prepend(QLatin1String("https://"));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// The users file of user administration in use (its audit trail beside it) in
// the folder a store names, or in the default folder; empty when neither
// holds one. Every first start makes a users file, used or not.
QString ExistingUsersFile(const QString &namedFolder)
{
    for (const QString &folder : {namedFolder, FileModes::DefaultUsersFolder()}) {
        const QString file = folder + QStringLiteral("/.ua.bin");
        if (!folder.isEmpty() && QFileInfo::exists(file) && CUserAdmin::HasAuditFilesIn(folder))
            return file;
    }
    return QString();
}

}  // namespace

CMainApp::partMakers &CMainApp::PartMakers()
{
    static partMakers makers;
    return makers;
}

CMainApp::CMainApp(QObject *parent)
    : QObject(parent), m_mainWindow(parent)
{
    qDebug().noquote() << "OS=" + QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();

    m_serverAddress = ConfiguredServerAddress();
    DownloadFromServer(0, QUrl());

    m_templateButtonIndex = -1;
    m_settings.templateButtons = QList<templateButtonStruct>(30);

    m_file = new CFile(this);
    // Every write of the settings, whoever asks for it, passes the audit.
    m_file->SetStoreCheck([this](const settingStruct &stored, settingStruct *record, const QStringList &following,
                                 UnfinishedWrite *note) {
        if (!AuditSettingChanges(stored, record, following, note))
            Prompter::Warning(m_mainWindow, UserAdministrationKeptText());
    });
    m_file->SetStoreNote(
        [this](const settingStruct &stored, const settingStruct &record, const QStringList &following) {
            return ChangeLineRecord(SettingsStore::OwnFile(), SettingLines(stored, record) + following);
        });
    m_file->LoadSetting(&m_settings);
    const QString damagedStore = KeepUserAdministration();
    if (m_settings.HomePath.isEmpty()) {
        m_settings.HomePath = QDir::homePath();
        m_settings.timeZone = QStringLiteral("America/New_York");
    }

    if (PartMakers().table)
        m_table = PartMakers().table(this);
    if (PartMakers().production)
        m_production = PartMakers().production(this);
    // --- calibration report holder ---
    if (PartMakers().calReport)
        m_calReport = PartMakers().calReport(this);

    // The key comes from the settings record, whose default is the key of every
    // file and query written so far.
    m_crypt = new SimpleCrypt(m_settings.cryptKey);

    m_downloader = new CDownloader(this);
    connect(m_downloader, &CDownloader::DataReadyRead, this, &CMainApp::ReceivedData);
    connect(m_downloader, &CDownloader::DownloadFailed, this, &CMainApp::DownloadFailed);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMainApp::Timer);
    m_timer->start(500);
    m_timer1Sec = new QTimer(this);
    connect(m_timer1Sec, &QTimer::timeout, this, &CMainApp::Timer1Sec);
    m_timer1Sec->start(1000);

    if (m_settings.language == 9)
        InitJapaneseCodes();
    else if (m_settings.language == 0)
        InitChineseCodes();

    m_userAdmin = new CUserAdmin(this);
    m_userAdmin->m_enabled = m_settings.modeUAEnable != 0;
    if (m_settings.UserAdminLogoutTime < 1)
        m_settings.UserAdminLogoutTime = 3;
    m_userAdmin->m_timeOutMinutes = m_settings.UserAdminLogoutTime;
    if (!damagedStore.isEmpty() && m_userAdmin->IsUsersFileUsable()
        && !m_userAdmin->AddMessageInAuditTrail(damagedStore, auditUserStruct())
        && !OweHeldAuditLine(damagedStore, auditUserStruct()))
        qWarning().noquote() << "Not recorded in the audit trail:" << damagedStore << m_userAdmin->ErrorText();
    // A run that wrote a logger and ended with this program before its line
    // (killed, crashed, the power lost) is recorded as failed.
    UnfinishedWrite::AuditLeftovers(m_userAdmin);

    QCoreApplication::instance()->installEventFilter(this);
}

QString CMainApp::KeepUserAdministration()
{
    const SettingsStore::FileState state = SettingsStore::OwnFileState();
    const bool missing = state == SettingsStore::FileState::Missing;
    QString namedFolder;
    // What is left of the users folder's name when the cut falls inside it.
    QString cutFolder;
    bool switchStored = false;
    bool cut = false;
    bool versioned = false;
    if (state == SettingsStore::FileState::Readable) {
        auto store = SettingsStore::Open();
        store->beginGroup(QStringLiteral("Settings"));
        // Every save writes the user administration's key with the version
        // and its once-only switch (a store without the switch has the user
        // administration switched on at the load): a file with those and
        // without the key was cut short, and so was a file of this version
        // that ends where its keys run out.
        versioned = store->contains(QStringLiteral("appVersion"));
        cut = versioned
              && ((store->contains(QStringLiteral("flagForceModeUA4Dalvier"))
                   && !store->contains(QStringLiteral("modeUAEnable")))
                  || (store->value(QStringLiteral("appVersion")).toString() == Version::AppVersion()
                      && SettingsKeys::HoldsLeadingKeysOnly(*store)));
        namedFolder = store->value(QStringLiteral("filePathUA")).toString();
        switchStored = store->contains(QStringLiteral("modeUAEnable"));
        store->endGroup();
    }
    // A value the cut falls in is not taken: the setting is as if missing.
    if (cut) {
        const QString partial = SettingsStore::KeyCutInItsValue();
        const settingStruct defaults;
        const SettingsKeys::Key *cutKey = nullptr;
        for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()})
            for (const SettingsKeys::Key &key : *list)
                if (partial == QLatin1String(key.name))
                    cutKey = &key;
        // A template button's field (named as its change is) goes back to a
        // new record's too; the profiles are read only with their count, which
        // the file holds after every profile's fields.
        if (!partial.isEmpty() && partial != QLatin1String("profiles"))
            SettingsKeys::TakeBack({cutKey, partial, QString()}, defaults, &m_settings);
        if (partial == QLatin1String("filePathUA")) {
            cutFolder = namedFolder;
            namedFolder.clear();
        }
    }
    const bool damaged = state == SettingsStore::FileState::Unreadable || cut;
    const QString usersFile = ExistingUsersFile(namedFolder);
    // A store emptied before its first write, or none at all, or one without
    // the version every save writes first (cut short before it, or set up by
    // hand), is a first start unless a users file says otherwise: deleting or
    // cutting the settings file does not switch the checks of that file off.
    const bool lost = missing || state == SettingsStore::FileState::Empty
                      || (state == SettingsStore::FileState::Readable && !versioned);
    if (!damaged && !(lost && !usersFile.isEmpty()))
        return QString();
    const QString store = QDir::toNativeSeparators(SettingsStore::OwnFile());
    QString note;
    QString line;
    if (missing) {
        note = tr("The settings file %1 was not found; the program uses the default settings.").arg(store);
        line = QStringLiteral("Settings file missing: ") + store;
    } else {
        note = tr("The settings file %1 could not be read; the program uses the default settings.").arg(store);
        line = QStringLiteral("Settings file damaged: ") + store;
    }
    if (!missing) {
        QString error;
        const QString kept = SettingsStore::KeepAside(&error);
        if (kept.isEmpty()) {
            note += QLatin1Char(' ') + tr("It could not be kept aside: %1").arg(error);
        } else {
            note += QLatin1Char(' ') + tr("Its bytes were kept as %1.").arg(QDir::toNativeSeparators(kept));
            line += QStringLiteral(", kept as ") + QDir::toNativeSeparators(kept);
        }
    }
    QString keptFile = usersFile;
    if (!usersFile.isEmpty()) {
        // The users file is the record of who may act: a lost setting never
        // switches its checks off, nor makes a first-start administrator.
        const QString folder = QFileInfo(usersFile).absolutePath();
        m_settings.modeUAEnable = 1;
        if (QFileInfo(folder) != QFileInfo(FileModes::DefaultUsersFolder())) {
            m_settings.filePathUA = folder;
            m_settings.modeRemoteFilePathUA = 1;
        }
    } else if (cut && !switchStored && !namedFolder.isEmpty()
               && QDir::cleanPath(namedFolder) != QDir::cleanPath(FileModes::DefaultUsersFolder())) {
        // The users folder the file names holds no users file now (a share
        // not mounted): it stays the users folder, as a whole file would
        // keep it, and no first-start administrator is made elsewhere.
        m_settings.modeUAEnable = 1;
        m_settings.filePathUA = namedFolder;
        m_settings.modeRemoteFilePathUA = 1;
        keptFile = namedFolder + QStringLiteral("/.ua.bin");
    } else if (!cutFolder.isEmpty()) {
        // The file was cut inside the name of a users folder of its own: that
        // folder is not known, as one out of reach is not. Nobody logs in
        // until the settings name it again; no first-start administrator is
        // made, neither in the default folder nor under the name that is left,
        // and the file stays as it is, so that every start finds it so.
        m_settings.modeUAEnable = 1;
        note += QLatin1Char(' ')
                + tr("It was cut inside the name of the user administration folder, of which \"%1\" is left: user "
                     "administration stays on, and nobody can log in until the settings file names that folder again.")
                      .arg(QDir::toNativeSeparators(cutFolder));
        m_usersFolderUnknown = note;
        m_file->KeepStoreAsItIs(note);
    }
    if (!keptFile.isEmpty()) {
        note += QLatin1Char(' ') + tr("User administration stays on with the users file %1.")
                                       .arg(QDir::toNativeSeparators(keptFile));
        line += QStringLiteral("; user administration kept on with ") + QDir::toNativeSeparators(keptFile);
    }
    m_file->AddLoadNote(note);
    return line;
}

CMainApp::CMainApp(const CMainApp &from, detachedCopy)
    : QObject(nullptr),
      m_loggers(from.m_loggers),
      m_settings(from.m_settings),
      m_currentLogger(from.m_currentLogger),
      m_currentChild(from.m_currentChild),
      m_selectedLoggers(from.m_selectedLoggers),
      m_cjkCodes(from.m_cjkCodes),
      m_cjkLanguage(from.m_cjkLanguage),
      m_serverAddress(from.m_serverAddress),
      m_runWritten(from.m_runWritten),
      m_detached(true)
{
    m_file = new CFile(this);
    // The work reads and writes drivers of its own, one for each the window's
    // records share.
    QHash<const CLoggerDriver *, std::shared_ptr<CLoggerDriver>> copies;
    for (loggerStruct &logger : m_loggers) {
        if (!logger.m_driver)
            continue;
        std::shared_ptr<CLoggerDriver> &copy = copies[logger.m_driver.get()];
        if (!copy)
            copy = logger.m_driver->Copy(this);
        CLoggerDriver::Attach(&logger, copy);
    }
}

CMainApp::~CMainApp()
{
    if (m_detached)
        return;
    // The legend's place is stored, and its line written, while the user is
    // still logged in.
    const QRectF &working = m_settings.plotLegendPositionCurrent;
    const QRectF &stored = m_settings.plotLegendPosition;
    if (!qFuzzyCompare(working.x(), stored.x()) || !qFuzzyCompare(working.y(), stored.y())
        || !qFuzzyCompare(working.width(), stored.width()) || !qFuzzyCompare(working.height(), stored.height())) {
        m_settings.plotLegendPosition = working;
        if (m_file && !m_file->SaveSettingChecked(&m_settings))
            qWarning().noquote() << "The settings could not be saved:" << m_file->LastError();
    }
    // No window is left to say it: a lost save or line goes to the debug log.
    // The lines the trail and the list of files not written refused during
    // unattended work get a last try, the trail's before the logout line.
    WriteOwedAuditLines();
    for (const owedAuditLine &owed : std::as_const(m_owedAuditLines))
        qWarning().noquote() << "Not recorded in the audit trail:" << owed.line;
    m_notSaved.Write();
    if (m_notSaved.Owed())
        qWarning().noquote() << "Files automatic saving could not write are not listed in" << NotSavedList::Path();
    if (m_userAdmin && m_userAdmin->m_loggedUser != -1 && !m_userAdmin->AddMessageInAuditTrail(QStringLiteral("Logout")))
        qWarning().noquote() << "Logout not recorded in the audit trail:" << m_userAdmin->ErrorText();
    QCoreApplication::instance()->removeEventFilter(this);
    // The user administration scrambles with m_crypt: it goes first.
    delete m_userAdmin;
    m_userAdmin = nullptr;
    delete m_crypt;
    m_crypt = nullptr;
}

CMainWindowLink *CMainApp::Window() const
{
    return dynamic_cast<CMainWindowLink *>(m_mainWindow);
}

bool CMainApp::AuditLine(const QString &line)
{
    if (!UserLoggedIn())
        return true;
    return TrailLine(line);
}

bool CMainApp::TrailLine(const QString &line)
{
    if (!m_userAdmin)
        return true;
    if (CMainWindowLink *window = Window())
        return window->AddStrInAuditTrail(line);
    return WriteAuditLineInTurn(line) || OweHeldAuditLine(line, m_userAdmin->LoggedAuditUser());
}

bool CMainApp::WriteAuditLineInTurn(const QString &line)
{
    WriteOwedAuditLines();
    return (m_owedAuditLines.isEmpty() || !m_userAdmin->TrailHeld()) && m_userAdmin->AddMessageInAuditTrail(line);
}

QStringList CMainApp::SettingLines(const settingStruct &before, const settingStruct &after)
{
    QStringList lines;
    for (const SettingsKeys::Change &change : SettingsKeys::Changes(before, after))
        lines << change.line;
    return lines;
}

bool CMainApp::AuditSettingChanges(const settingStruct &before, settingStruct *after, const QStringList &following,
                                   UnfinishedWrite *note)
{
    // With the user administration on and nobody logged in, the program
    // writes the settings itself (the defaults at start-up): its lines carry
    // no user.
    const bool programsOwn = !UserLoggedIn() && m_userAdmin && m_userAdmin->m_enabled;
    bool kept = true;
    bool takenBack = false;
    for (const SettingsKeys::Change &change : SettingsKeys::Changes(before, *after)) {
        if (note)
            note->Writing(change.line, m_userAdmin);
        if (programsOwn ? TrailLine(change.line) : AuditLine(change.line))
            continue;
        // What the program itself keeps of the user administration (on, and
        // its users folder) is stored even so: taken back, the next start
        // would run without the checks.
        if (programsOwn && after->modeUAEnable != 0 && SettingsKeys::GuardsUserAdministration(change.name))
            continue;
        // A change the trail cannot record is not made.
        SettingsKeys::TakeBack(change, before, after);
        takenBack = true;
        if (SettingsKeys::GuardsUserAdministration(change.name))
            kept = false;
    }
    // The caller's own lines follow; one that is lost takes nothing back.
    for (const QString &line : following) {
        if (note)
            note->Writing(line, m_userAdmin);
        if (!(programsOwn ? TrailLine(line) : AuditLine(line)))
            qWarning().noquote() << "Not recorded in the audit trail:" << line;
    }
    CMainWindowLink *window = Window();
    if (takenBack && window)
        window->m_adjustControlsRequest = true;
    // The session follows the time the record holds now, also when it is
    // another program's change the save took over.
    if (m_userAdmin && m_userAdmin->m_enabled && after->UserAdminLogoutTime != m_userAdmin->m_timeOutMinutes
        && after->UserAdminLogoutTime >= 1) {
        m_userAdmin->m_timeOutMinutes = after->UserAdminLogoutTime;
        m_userAdmin->UpdateTimeOut();
    }
    return kept;
}

QString CMainApp::UserAdministrationKeptText()
{
    return tr("User administration was not changed: the audit trail could not be written.");
}

QString CMainApp::FileWriteLine(const QString &path, bool written)
{
    // Records, kept in one language whatever the interface shows.
    return (written ? QStringLiteral("Save file: ") : QStringLiteral("Save file failed: ")) + path;
}

QString CMainApp::FileOutcomeLine(const QString &path, bool written)
{
    return FileWriteLine(path, written || SavedFile::TakeLeftInPlace(path));
}

bool CMainApp::AuditFileWrite(const QString &path, bool written)
{
    return AuditLine(FileOutcomeLine(path, written));
}

bool CMainApp::UnattendedAuditLine(const QString &line, const std::shared_ptr<UnfinishedWrite> &record)
{
    if (!UserLoggedIn()) {
        if (record)
            record->End();
        return true;
    }
    CMainWindowLink *window = Window();
    WriteOwedAuditLines();
    if (m_owedAuditLines.isEmpty()) {
        // Noted first: a program ended between the line and the record's
        // removal does not write the line a second time.
        if (record)
            record->Writing(line, m_userAdmin);
        if (window ? window->WriteAuditLine(line) : m_userAdmin->AddMessageInAuditTrail(line)) {
            if (record)
                record->End();
            return true;
        }
    }
    KeepOwedAuditLine(line, m_userAdmin->LoggedAuditUser(), record);
    return false;
}

std::shared_ptr<UnfinishedWrite> CMainApp::FileLineRecord(const QString &path)
{
    if (!UserLoggedIn())
        return nullptr;
    auto record = std::make_shared<UnfinishedWrite>();
    QString error;
    if (!record->Begin(FileWriteLine(path, false), {FileWriteLine(path, true)}, path, m_userAdmin->LoggedAuditUser(),
                       &error)) {
        qWarning().noquote() << "The trail line of a file is kept in memory only:" << error;
        return nullptr;
    }
    return record;
}

std::shared_ptr<UnfinishedWrite> CMainApp::ChangeLineRecord(const QString &path, const QStringList &lines)
{
    if (!UserLoggedIn())
        return nullptr;
    return ChangeLineRecord(path, lines, m_userAdmin->LoggedAuditUser());
}

std::shared_ptr<UnfinishedWrite> CMainApp::ChangeLineRecord(const QString &path, const QStringList &lines,
                                                            const auditUserStruct &user)
{
    if (user.userName.isEmpty() || lines.isEmpty())
        return nullptr;
    auto record = std::make_shared<UnfinishedWrite>();
    QString error;
    if (!record->Begin(QString(), lines, path, user, &error)) {
        qWarning().noquote() << "The trail line of a change is kept in memory only:" << error;
        return nullptr;
    }
    return record;
}

bool CMainApp::OweHeldAuditLine(const QString &line, const auditUserStruct &user)
{
    if (!m_userAdmin || !m_userAdmin->TrailHeld())
        return false;
    KeepOwedAuditLine(line, user);
    return true;
}

namespace {

// A kept line as the trail receives it: the header carries the time of
// writing, the line the time it happened. Records, in one language.
QString OwedText(const QString &line, const QDateTime &time)
{
    return line + QStringLiteral(" (%1)").arg(time.toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
}

}  // namespace

void CMainApp::KeepOwedAuditLine(const QString &line, const auditUserStruct &user,
                                 std::shared_ptr<UnfinishedWrite> record)
{
    const QDateTime time = Clock::Now();
    // Stored on this computer as the trail will hold it: a program killed
    // before the trail takes it again leaves it to its next start.
    if (!record) {
        record = std::make_shared<UnfinishedWrite>();
        QString error;
        if (!record->Begin(OwedText(line, time), user, &error)) {
            qWarning().noquote() << "A line owed to the audit trail is kept in memory only:" << error;
            record.reset();
        }
    } else {
        record->Writing(OwedText(line, time), m_userAdmin);
    }
    m_owedAuditLines.append({line, user, time, record});
    const QString reason = m_userAdmin ? m_userAdmin->ErrorText() : QString();
    qWarning().noquote() << "Not recorded in the audit trail yet:" << line << reason;
    // Why, with the trail's file, once while it stays the same: whoever comes
    // back finds what to mend, not only what waits.
    if (!reason.isEmpty() && !m_standingFailures.contains(reason))
        SayUnattended(reason, true);
    SayUnattended(tr("Not recorded in the audit trail yet: %1").arg(line), true);
}

void CMainApp::SayUnattended(const QString &text, bool failure, int seconds)
{
    CMainWindowLink *window = Window();
    if (failure) {
        // The latest ones, should nobody come for a long time.
        m_standingFailures << text;
        while (m_standingFailures.size() > 20)
            m_standingFailures.removeFirst();
        // The window's own messages of the same work leave it in view too.
        setProperty(kFailuresStanding, true);
        if (window)
            window->ShowFailure(m_standingFailures.join(QLatin1Char('\n')));
    } else if (m_standingFailures.isEmpty() && window) {
        window->ShowMessage(text, seconds);
    }
}

void CMainApp::WriteOwedAuditLines()
{
    while (m_userAdmin && !m_owedAuditLines.isEmpty()) {
        const owedAuditLine &owed = m_owedAuditLines.constFirst();
        const QString text = OwedText(owed.line, owed.time);
        if (owed.record)
            owed.record->Writing(text, m_userAdmin);
        if (!m_userAdmin->AddMessageInAuditTrail(text, owed.user))
            return;
        if (owed.record)
            owed.record->End();
        m_owedAuditLines.removeFirst();
    }
}

bool CMainApp::AuditFileRemove(const QString &path, bool removed)
{
    return AuditLine((removed ? QStringLiteral("Remove file: ") : QStringLiteral("Remove file failed: ")) + path);
}

bool CMainApp::AuditLineFor(const auditUserStruct &user, const QString &line)
{
    if (user.userName.isEmpty() || !m_userAdmin)
        return true;
    if (UserLoggedIn() && m_userAdmin->LoggedUserName() == user.userName)
        return AuditLine(line);
    // Somebody else, or nobody, is logged in now: no window shows the line or
    // its loss to the user it belongs to.
    if (m_userAdmin->AddMessageInAuditTrail(line, user) || OweHeldAuditLine(line, user))
        return true;
    qWarning().noquote() << "Not recorded in the audit trail:" << line << m_userAdmin->ErrorText();
    return false;
}

