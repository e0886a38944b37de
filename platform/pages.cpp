/*
 * Asks the kernel to map a buffer's whole pages for writing, ignoring failure because later writes
 * map them anyway.
 */
#include "platform/pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace Pages {

void Populate(void *begin, qsizetype bytes)
{
#ifdef MADV_POPULATE_WRITE
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0 || bytes <= 0)
        return;
    const quintptr mask = quintptr(page) - 1;
    // Partly covered pages are left out: with 4096-byte pages, 5000 to 13000 becomes 8192 to
    // 12288.
    const quintptr start = (quintptr(begin) + mask) & ~mask;
    const quintptr end = (quintptr(begin) + quintptr(bytes)) & ~mask;
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), size_t(end - start), MADV_POPULATE_WRITE);
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

}  // namespace Pages
