// Application object: detection tick and reload (not built yet).
#include "app/cmainapp.h"

bool CMainApp::CheckForConnectedLogger(int) { return false; }
void CMainApp::CheckConnectedLogger() {}
void CMainApp::ManagerReloadCMD() {}
void CMainApp::ManagerReloadVXL() {}
void CMainApp::ReloadVXL() {}
void CMainApp::Timer1Sec() {}
bool CMainApp::eventFilter(QObject *watched, QEvent *event) { return QObject::eventFilter(watched, event); }
