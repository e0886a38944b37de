// Application object: the one check every write to a logger passes, and the
// one every write to a file the user aims passes.
#include "app/cmainapp.h"

#include "admin/cuseradmin.h"
#include "app/writeguard.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"
#include "shared/mainwindowlink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CMainApp::LoggerWriteRefusal(quint64 recordId) const
{
    // The texts are the window's, which says the same for its own controls.
    const CUserAdmin *admin = m_userAdmin;
    if (admin && admin->m_enabled && (admin->m_loggedUser < 0 || !admin->IsCurrentUserAllowForConfigure()))
        return QCoreApplication::translate("MainWindow", "The logged-in user has no right for this action.");
    const int index = IndexOfRecord(recordId);
    if (index < 0)
        return QCoreApplication::translate("CConfigureSequence", "The logger was removed.");
    // Every run that writes a logger puts its line into the trail: it is
    // asked first whether this account can append there.
    if (admin && UserLoggedIn())
        if (const QString refused = admin->TrailRefusal(); !refused.isEmpty())
            return refused;
    const loggerStruct &logger = m_loggers.at(index);
    if (logger.passwordRefused)
        return QCoreApplication::translate("MainWindow", "The logger's password has not been given.");
    if (logger.password.isEmpty())
        return QString();
    // The password given is the one the window holds for its current logger.
    const CMainWindowLink *window = Window();
    if (!window || index != m_currentLogger || window->GivenLoggerPassword() != logger.password)
        return QCoreApplication::translate("MainWindow", "The logger's password has not been given.");
    return QString();
}

QString CMainApp::LoggerBusyRefusal() const
{
    if (m_configureRunning)
        return QCoreApplication::translate("MainWindow", "A logger configuration is running.");
    if (m_firmwareRunning)
        return QCoreApplication::translate("MainWindow", "A firmware update is running.");
    if (!m_besideWork.isEmpty())
        return QCoreApplication::translate("MainWindow", "Please wait: %1 is not finished yet.").arg(m_besideWork);
    return QString();
}

QString CMainApp::WriteRefusal(const QString &path) const
{
    // Names made in an empty home folder lie in the file system's root, or
    // with no folder at all wherever the program was started: no file goes
    // there.
    const QFileInfo file(path);
    if (path.isEmpty() || file.isRelative() || file.absolutePath() == QDir::rootPath())
        return QCoreApplication::translate("MainWindow", "%1 lies in no folder for files: choose the home folder in "
                                                         "the preferences.")
            .arg(QDir::toNativeSeparators(path));
    return WriteGuard::FileRefusal(path, m_userAdmin ? m_userAdmin->m_folder : QString());
}

namespace {

// The day's sub-folder of the home folder that path lies in, whichever day it
// is named after; empty when path lies in none.
QString DayFolderOf(const QString &path, const QString &home)
{
    if (path.isEmpty() || QDir::isRelativePath(home))
        return QString();
    const QString below = QDir(home).relativeFilePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString day = below.section(QLatin1Char('/'), 0, 0);
    if (!below.contains(QLatin1Char('/')) || !QDate::fromString(day, QStringLiteral("yyyyMMdd")).isValid())
        return QString();
    return QDir::cleanPath(home + QLatin1Char('/') + day);
}

}  // namespace

QString CMainApp::NamedWriteRefusal(const QString &path) const
{
    // Every rule of a path the user aims, then no link at the name itself nor
    // at a sub-folder of the home folder named after a logger or the day. A
    // name may have been made on the day before: a save dialog proposed it
    // before midnight and was answered after.
    if (const QString refused = WriteRefusal(path); !refused.isEmpty())
        return refused;
    QStringList given = GivenSubFolders();
    if (m_settings.subFolder & SubFolder::Date)
        if (const QString day = DayFolderOf(path, QDir::cleanPath(m_settings.HomePath));
            !day.isEmpty() && !given.contains(day))
            given << day;
    return WriteGuard::NamedFileRefusal(path, m_userAdmin ? m_userAdmin->m_folder : QString(), given);
}

QStringList CMainApp::GivenSubFolders() const
{
    // Looked up, never made: the sub-folder of the day and of every loaded
    // logger, where the settings ask for one.
    const QString home = QDir::cleanPath(m_settings.HomePath);
    const QDate today = Clock::Now().date();
    QStringList folders;
    const auto add = [&](const loggerStruct *logger) {
        const QString folder = AppHelpers::HomePath(m_settings, logger, today, {});
        if (!folder.isEmpty() && QDir::cleanPath(folder) != home && !folders.contains(folder))
            folders << folder;
    };
    add(nullptr);
    for (const loggerStruct &logger : m_loggers)
        add(&logger);
    return folders;
}

QString CMainApp::FolderRefusal(const QString &folder) const
{
    return WriteGuard::FolderRefusal(folder, m_userAdmin ? m_userAdmin->m_folder : QString());
}
