// Application object: shared helpers (home path, password coding, LED strips,
// durations, responsive wait, file family code).
#include "app/cmainapp.h"

#include "app/cfile.h"
#include "platform/clock.h"
#include "platform/filemodes.h"
#include "shared/apphelpers.h"

#include <QEventLoop>
#include <QTimer>

QString CMainApp::GetHomePath()
{
    const bool hasCurrent = m_currentLogger >= 0 && m_currentLogger < m_loggers.size();
    return HomePathOf(hasCurrent ? &m_loggers[m_currentLogger] : nullptr);
}

QString CMainApp::HomePathOf(const loggerStruct *logger) const
{
    // The sub-folder is made only where the write guard lets files go, and
    // kept only once its name is on the disk.
    return AppHelpers::HomePath(m_settings, logger, Clock::Now().date(), [this](const QString &folder) {
        return FolderRefusal(folder).isEmpty() && FileModes::MakeFolder(folder);
    });
}

QByteArray CMainApp::EncodePassword(const QString &password)
{
    return AppHelpers::EncodePassword(password);
}

QString CMainApp::DecodePassword(const QByteArray &bytes)
{
    return AppHelpers::DecodePassword(bytes);
}

QPixmap CMainApp::CreateAlarmPixmap(int alarmLevels)
{
    return AppHelpers::AlarmPixmap(alarmLevels);
}

QPixmap CMainApp::CreateAlarmPixmapVertical(int alarmLevels, bool allOff)
{
    return AppHelpers::AlarmPixmapVertical(alarmLevels, allOff);
}

qint64 CMainApp::Delay2Sec(const QDateTime &duration)
{
    return AppHelpers::Delay2Sec(duration);
}

bool CMainApp::DelayRound(QDateTime *duration, qint64 stepSeconds)
{
    return AppHelpers::DelayRound(duration, stepSeconds);
}

void CMainApp::WaitMs(int milliseconds)
{
    // Timers keep firing meanwhile: the detection tick may run inside the wait.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, milliseconds < 2000 ? Qt::PreciseTimer : Qt::CoarseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

quint8 CMainApp::GetTypeFromLoggerFile(const QString &path)
{
    return AppHelpers::TypeFromLoggerFile(path);
}
