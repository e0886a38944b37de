// Application object: Chinese and Japanese report code tables.
#include "app/cmainapp.h"

void CMainApp::InitChineseCodes()
{
    m_cjkCodes.clear();
}

void CMainApp::InitJapaneseCodes()
{
    m_cjkCodes.clear();
}
