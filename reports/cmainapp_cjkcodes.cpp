// Application object: Chinese and Japanese report code tables (stand-in: the
// report engine fills them; until then the tables stay empty).
#include "app/cmainapp.h"

void CMainApp::InitChineseCodes()
{
    m_cjkCodes.clear();
}

void CMainApp::InitJapaneseCodes()
{
    m_cjkCodes.clear();
}
