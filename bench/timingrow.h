// One row of a bench's table of timings: the action, then the median, the least and the most
// of its runs in milliseconds.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace corvanta::bench {

inline void printTimingRow(const char *action, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    std::printf("  %-44s %8.2f %8.2f %8.2f\n", action, ms[ms.size() / 2], ms.front(), ms.back());
}

}  // namespace corvanta::bench
