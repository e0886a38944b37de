// How many times longer the program's work may take in this build than in the
// release build: the address sanitizer checks every memory access.
#pragma once

namespace TestKit {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif

}  // namespace TestKit
