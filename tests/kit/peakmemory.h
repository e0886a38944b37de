// The peak resident memory of the test process so far, in KiB (as Linux counts
// it): a test that must not read a large file whole watches it grow.
#pragma once

#include <sys/resource.h>

namespace TestKit {

inline long PeakKiB()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace TestKit
