#include "shared/scalarmath.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

}  // namespace

void ScalarMath::ReleaseWideRegisters()
{
    // The instruction exists only where the processor and the system enable AVX.
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (avx)
        ZeroUpper();
}
#else
void ScalarMath::ReleaseWideRegisters() {}
#endif
