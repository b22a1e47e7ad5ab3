// level_bench.cpp -- checks the stored levels and times the solver on each of them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "level_file.h"
#include "measure.h"
#include "solver.h"

using namespace lg;

int main(int argc, char** argv) {
    std::string root = ".";
    bool exact = false;  // fewest box changes among the push-optimal solutions
    bool moves = false;  // print each solution found
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--root") && i + 1 < argc)
            root = argv[++i];
        else if (!std::strcmp(argv[i], "--exact"))
            exact = true;
        else if (!std::strcmp(argv[i], "--moves"))
            moves = true;
        else {
            std::fprintf(stderr, "usage: level_bench [--root DIR] [--exact] [--moves]\n");
            return 2;
        }
    }
    int failures = 0;
    std::vector<double> all;
    std::printf("%-8s %5s %6s %7s %9s %10s %9s\n", "level", "boxes", "pushes", "changes", "nodes", "ms", "value");
    for (int set = 1; set <= 2; ++set) {
        const std::string path = root + (set == 1 ? "/levels/classic.txt" : "/levels/quarvex.txt");
        std::string error;
        const std::vector<LevelText> levels = readLevelFile(path, error);
        if (!error.empty() || levels.size() != 100) {
            std::fprintf(stderr, "%s: %s (%zu levels)\n", path.c_str(), error.c_str(), levels.size());
            return 1;
        }
        std::vector<double> times;
        for (const LevelText& t : levels) {
            Puzzle p;
            const bool one = p.read(t.rows);
            Cells boxes = p.boxes;
            int player = p.player;
            const bool played = one && play(p, t.solution, boxes, player) && p.solved(boxes);
            const int32_t lo = set == 1 ? kClassicLow : kQuarvexLow, hi = set == 1 ? kClassicHigh : kQuarvexHigh;
            const int spare = set == 1 && t.number == 3 ? 1 : 0;
            if (!played || p.spare() != spare || t.value < lo || t.value > hi) {
                std::printf("%c%-7d FAILED: player %d, stored solution %s, boxes %d, goals %d, value %d\n",
                            set == 1 ? 'C' : 'Q', t.number, one, played ? "solves" : "does not solve", p.boxCount,
                            p.goalCount, t.value);
                ++failures;
                continue;
            }
            SolveOptions options;
            options.fewerBoxChanges = exact;
            const auto start = std::chrono::steady_clock::now();
            const Solution s = solve(p, options);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            times.push_back(ms);
            std::printf("%c%-7d %5d %6zu %7d %9zu %10.1f %9d%s\n", set == 1 ? 'C' : 'Q', t.number, p.boxCount,
                        s.pushes.size(), s.boxChanges, s.nodes, ms, t.value,
                        s.outcome == Outcome::Solved ? "" : " (not solved by the search)");
            if (moves) std::printf("         %s\n", s.moves.c_str());
        }
        all.insert(all.end(), times.begin(), times.end());
        std::sort(times.begin(), times.end());
        double total = 0;
        for (double x : times) total += x;
        if (!times.empty())
            std::printf("%s: total %.0f ms, median %.1f ms, slowest %.0f ms\n", set == 1 ? "classic" : "quarvex", total,
                        times[times.size() / 2], times.back());
    }
    std::printf("%d failures\n", failures);
    return failures ? 1 : 0;
}
