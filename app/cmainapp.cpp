// Application object: construction and lifetime.
#include "app/cmainapp.h"

CMainApp::CMainApp(QObject *parent)
    : QObject(parent), m_mainWindow(parent)
{
}

CMainApp::~CMainApp() = default;

void CMainApp::Timer()
{
}
