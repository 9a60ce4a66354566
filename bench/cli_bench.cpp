// corvanta-query against an empty QCoreApplication program: both are run alternately, from
// process start to exit, and the medians and their ratio reported.
// Usage: cli_bench [runs] [question...]   (default: 41 runs of "nearest 15042")
#include "pairedruns.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 41;
    std::vector<std::string> query{CORVANTA_QUERY};
    for (int i = 2; i < argc; ++i)
        query.emplace_back(argv[i]);
    if (query.size() == 1)
        query.insert(query.end(), {"nearest", "15042"});
    const std::vector<std::string> empty{EMPTY_COREAPP};
    const auto [cli, yardstick] = corvanta::bench::runPaired(query, empty, runs);
    std::string asked;
    for (std::size_t i = 1; i < query.size(); ++i)
        asked += (i > 1 ? " " : "") + query[i];
    std::printf("corvanta-query %s: %.2f ms median over %d runs\n", asked.c_str(), cli.ms, runs);
    std::printf("empty QCoreApplication program: %.2f ms median\n", yardstick.ms);
    std::printf("ratio: %.2f x\n", cli.ms / yardstick.ms);
    return 0;
}
