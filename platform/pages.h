// Memory pages of this machine.
#pragma once

#include <QtGlobal>

namespace Pages {

// Maps the whole pages of the range [begin, begin + bytes) in one request, ready
// to be written: the first write to each page of a large new buffer, one fault
// a page, can cost more than the work that fills it. Does nothing where the
// system offers no such request; the memory is the same either way.
void Populate(void *begin, qsizetype bytes);

}  // namespace Pages
