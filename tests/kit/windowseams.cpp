#include "kit/testmain.h"

#include "service/appparts.h"

void TestKit::InstallWindowSeams()
{
    AppParts::Install();
}
