// How many times longer the program's work may take in this build than in the
// release build: the address sanitizer checks every memory access, the thread
// checker every access and every hand-over between threads.
#pragma once

namespace TestKit {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif

}  // namespace TestKit
