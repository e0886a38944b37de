#ifndef BENCH_STALLMETER_H
#define BENCH_STALLMETER_H

// Notes the longest gap between two turns of a fast timer: how long the
// event loop was held by whatever ran in between. The tests' watch serves.
#include "../tests/kit/stallwatch.h"

using StallMeter = StallWatch;

#endif
