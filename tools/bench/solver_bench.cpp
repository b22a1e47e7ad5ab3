// solver_bench.cpp -- what a long search of quarvex-levels costs: positions a second and memory a position.
//
// One roomy level of 15 boxes for 12 goals that the search does not finish within its budget, solved through
// the tool's own command as a player runs it; the figures back the memory note of --help.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/levels/level_tool.h"

namespace bench {
namespace {

constexpr char roomyLevel[] =
    "###################\n"
    "#.. $   $  $   ..##\n"
    "#.  $ $ # $ $   .##\n"
    "#  $ #     #     ##\n"
    "#   $ $ @ $ $    ##\n"
    "#.    #   #  $  .##\n"
    "#..   $   $    ..##\n"
    "###################\n";

long peakKilobytes() {
    struct rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace
}  // namespace bench

using namespace bench;

int main() {
    constexpr long budget = 1'000'000;
    char path[] = "/tmp/quarvex-solver-bench-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return 1;
    std::ofstream(path) << roomyLevel;
    const long before = peakKilobytes();
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    const int status = levels::runLevelTool({"solve", "--max-positions", std::to_string(budget), path}, out, err);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double grown = static_cast<double>(peakKilobytes() - before);
    std::remove(path);
    std::printf("quarvex-levels solve, a roomy level of 15 boxes: %s", out.str().c_str());
    std::printf("  %.2f s, %.0f positions a second\n", seconds, budget / seconds);
    std::printf("  peak memory grew by %.1f MB: %.0f bytes a position\n", grown / 1024.0, grown * 1024.0 / budget);
    return status == levels::exitProblems ? 0 : 1;  // the budget is meant to run out
}
