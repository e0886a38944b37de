// Application object: shared helpers (not built yet).
#include "app/cmainapp.h"

QString CMainApp::GetHomePath() { return m_settings.HomePath; }
QByteArray CMainApp::EncodePassword(const QString &) { return QByteArray(); }
QString CMainApp::DecodePassword(const QByteArray &) { return QString(); }
QPixmap CMainApp::CreateAlarmPixmap(int) { return QPixmap(); }
QPixmap CMainApp::CreateAlarmPixmapVertical(int, bool) { return QPixmap(); }
int CMainApp::Delay2Sec(const QDateTime &) { return 0; }
bool CMainApp::DelayRound(QDateTime *, int) { return false; }
void CMainApp::WaitMs(int) {}
quint8 CMainApp::GetTypeFromLoggerFile(const QString &) { return 0; }
