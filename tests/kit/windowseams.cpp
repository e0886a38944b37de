#include "kit/testmain.h"

#include "platform/besidework.h"
#include "service/appparts.h"

void TestKit::InstallWindowSeams()
{
    AppParts::Install();
    // A window test looks at what an export wrote right after its action; the
    // tests of the work beside the window let it run with the event loop.
    BesideWork::WaitForEachRun(true);
}
