// The one way the program ends itself outside the normal close of the main
// window (a refused login, an unusable users file, a restore). Tests route it
// to a handler of their own, so that no test process exits.
#pragma once

#include <functional>

namespace ProgramEnd {

// Ends the process at once with the status; the handler's choice in tests,
// which then returns to the caller.
void End(int status);

// An empty handler restores the real ending.
using Handler = std::function<void(int status)>;
void SetHandler(Handler handler);

}  // namespace ProgramEnd
