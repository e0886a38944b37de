// The peak resident memory of the test process so far, in KiB (as Linux counts
// it): a test that must not read a large file whole watches it grow.
#pragma once

#include <sys/resource.h>

namespace TestKit {

// The most memory a window test's whole run may take at its peak (the address
// sanitizer's shadow memory counts for more), and the most one refused file may
// add to it.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kWindowPeakKiB = 2048 * 1024;
#else
constexpr long kWindowPeakKiB = 200 * 1024;
#endif
constexpr long kRefusalGrowthKiB = 32 * 1024;

inline long PeakKiB()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace TestKit
