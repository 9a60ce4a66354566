// Runs the two start-up probes alternately and reports the medians of wall time (process
// start to window painted and idle) and of peak resident memory, and their ratios.
// Usage: startup_bench [runs]  (QT_QPA_PLATFORM is set to offscreen unless given)
#include "pairedruns.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    const std::string dir = PROBE_DIR;
    const auto [program, bare] =
        corvanta::bench::runPaired({dir + "/startup_probe_program"}, {dir + "/startup_probe_bare"}, runs);
    std::printf("start-up over %d alternating runs (medians)\n", runs);
    std::printf("  %-22s %9.1f ms %9ld KiB\n", "program", program.ms, program.maxRssKb);
    std::printf("  %-22s %9.1f ms %9ld KiB\n", "bare Qt window", bare.ms, bare.maxRssKb);
    std::printf("  %-22s %9.2f x    %9.2f x\n", "ratio", program.ms / bare.ms,
                double(program.maxRssKb) / double(bare.maxRssKb));
    return 0;
}
