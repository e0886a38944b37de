// Application object: server link (not built yet).
#include "app/cmainapp.h"

void CMainApp::DownloadFromServer(int, const QString &) {}
void CMainApp::UpgradeCheck() {}
void CMainApp::UpgradeCheckVersion(const QString &) {}
void CMainApp::UpdateCalCertDescription(const QString &, const QString &) {}
void CMainApp::UpdateCalCertDate(int, QDate *, QDate *) {}
void CMainApp::ReceivedData(QByteArray *) {}
void CMainApp::ReceivedFromServer(bool) {}
void CMainApp::ReadFromServer(const QString &) {}
