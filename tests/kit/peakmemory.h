// The peak memory of the test process so far, in KiB: a test that must not
// read a large file whole watches it grow.
//
// In the release build it is the peak resident memory as Linux counts it.
// Under the address sanitizer that count is mostly the sanitizer's own: its
// shadow memory and the quarantine that keeps freed blocks for a while grow
// the resident peak by tens of MiB on any busy step. There the peak counts
// the program's own heap instead: every block the program allocates, at its
// requested size, less every block it frees, through the sanitizer's
// allocation hooks, from the start of the test program. The bounds below then
// measure the program in both builds. So under the thread checker, whose
// shadow memory and access history grow the resident peak the same way.
#pragma once

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VEXLO_PEAK_COUNTS_THE_HEAP 1
#endif

#if defined(VEXLO_PEAK_COUNTS_THE_HEAP)
#include <atomic>
#include <cstddef>

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, std::size_t),
                                              void (*freeHook)(const volatile void *));
std::size_t __sanitizer_get_allocated_size(const volatile void *block);
int __sanitizer_get_ownership(const volatile void *block);
}
#endif

namespace TestKit {

#if defined(VEXLO_PEAK_COUNTS_THE_HEAP)
namespace ProgramHeap {

inline std::atomic<long long> live{0};
inline std::atomic<long long> peak{0};

inline void Allocated(const volatile void *, std::size_t size)
{
    const long long now = live.fetch_add(static_cast<long long>(size), std::memory_order_relaxed)
                          + static_cast<long long>(size);
    long long seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

// Called before the block is released, while the allocator still knows its size.
inline void Freed(const volatile void *block)
{
    if (block && __sanitizer_get_ownership(block))
        live.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
}

// Installed while the test program starts, before its test functions run.
inline const bool counting = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;

}  // namespace ProgramHeap
#endif

// The most memory a window test's whole run may take at its peak, and the
// most one refused file may add to it.
constexpr long kWindowPeakKiB = 200 * 1024;
constexpr long kRefusalGrowthKiB = 32 * 1024;

inline long PeakKiB()
{
#if defined(VEXLO_PEAK_COUNTS_THE_HEAP)
    if (ProgramHeap::counting)
        return static_cast<long>(ProgramHeap::peak.load(std::memory_order_relaxed) / 1024);
#endif
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace TestKit
