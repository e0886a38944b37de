// The two forms of a benchmark. The full form, the default, measures: the
// input sizes and rounds its opening comment names. The short form, given
// "--short" anywhere among the arguments, is what the test command runs: a small
// input and few rounds, the same work and checks, its figures printed and its
// goal stated but not held, so that a benchmark that can no longer run fails
// the suite as a test would.
#pragma once

#include <cstdio>
#include <cstring>

namespace BenchForm {

inline bool &ShortForm()
{
    static bool shortForm = false;
    return shortForm;
}

// Takes "--short" out of the arguments, before the application object sees
// them; true when it was there.
inline bool Take(int *argc, char **argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strcmp(argv[i], "--short") != 0)
            continue;
        for (int j = i; j + 1 < *argc; ++j)
            argv[j] = argv[j + 1];
        argv[--*argc] = nullptr;
        ShortForm() = true;
        std::printf("short form: a small input, few rounds, no goal held\n");
        return true;
    }
    return false;
}

// The full form's count, or the short form's.
inline int Pick(int full, int small)
{
    return ShortForm() ? small : full;
}

// Our path's time against the bare floor's and the goal for their ratio.
inline void Ratio(const char *what, double ours, double floor, double goal)
{
    std::printf("%s: ratio %.2f (goal <= %g x the bare floor)\n", what, floor > 0 ? ours / floor : 0.0, goal);
}

}  // namespace BenchForm
