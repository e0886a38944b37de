// Application object: the machine's network identity (not built yet).
#include "app/cmainapp.h"

bool CMainApp::GetSystemNetworkInterface() { return false; }
