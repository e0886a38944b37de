// LOCAL ONLY, never committed: lets the branch link until the settings store lands.
#include "app/cfile.h"
__attribute__((weak)) void CFile::LoadSetting(settingStruct *) {}
__attribute__((weak)) void CFile::SaveSetting(settingStruct *) {}
