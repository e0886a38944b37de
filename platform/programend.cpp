/*
 * Calls the installed handler and returns, or without one flushes the C output streams and exits
 * the process with the given status.
 */
#include "platform/programend.h"

#include <cstdio>
#include <cstdlib>

namespace ProgramEnd {

namespace {
Handler &CurrentHandler()
{
    static Handler handler;
    return handler;
}
}  // namespace

void End(int status)
{
    if (const Handler &handler = CurrentHandler()) {
        handler(status);
        return;
    }
    std::fflush(nullptr);
    std::exit(status);
}

void SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

}  // namespace ProgramEnd
