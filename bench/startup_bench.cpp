// Runs the two start-up probes alternately and reports the medians of wall time (process
// start to window painted and idle) and of peak resident memory, and their ratios.
// Usage: startup_bench [runs]  (QT_QPA_PLATFORM is set to offscreen unless given)
//
// Both probes run on the one processor the bench starts on. On a shared machine the
// processors' speeds differ from minute to minute, and a probe left to the scheduler may spend
// a whole series on the slower one; on one processor, the two are compared like for like.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    double ms;
    long maxRssKb;
};

Sample runOnce(const std::string &path)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", path.c_str(), status);
        std::exit(1);
    }
    return {ms, usage.ru_maxrss};
}

template<typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    if (const int cpu = sched_getcpu(); cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    const std::string program = std::string(PROBE_DIR) + "/startup_probe_program";
    const std::string bare = std::string(PROBE_DIR) + "/startup_probe_bare";
    runOnce(program);  // warm the file cache for both
    runOnce(bare);
    std::vector<double> tp, tb;
    std::vector<long> mp, mb;
    for (int i = 0; i < runs; ++i) {
        const Sample a = runOnce(program);
        const Sample b = runOnce(bare);
        tp.push_back(a.ms);
        mp.push_back(a.maxRssKb);
        tb.push_back(b.ms);
        mb.push_back(b.maxRssKb);
    }
    const double t1 = median(tp), t0 = median(tb);
    const long m1 = median(mp), m0 = median(mb);
    std::printf("start-up over %d alternating runs (medians)\n", runs);
    std::printf("  %-22s %9.1f ms %9ld KiB\n", "program", t1, m1);
    std::printf("  %-22s %9.1f ms %9ld KiB\n", "bare Qt window", t0, m0);
    std::printf("  %-22s %9.2f x    %9.2f x\n", "ratio", t1 / t0, double(m1) / double(m0));
    return 0;
}
