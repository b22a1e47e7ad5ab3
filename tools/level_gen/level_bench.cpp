// level_bench.cpp -- checks the stored levels and times the solver on each of them; with --level,
// solves and measures one level given as text and gives it its value and solution.
//
//   level_bench [--root DIR] [--exact] [--moves]
//   level_bench --level FILE --set 1|2 [--root DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "level_file.h"
#include "measure.h"
#include "solver.h"

using namespace level_gen;

namespace {

const char* setFile(int set) { return set == 1 ? "/levels/classic.txt" : "/levels/quarvex.txt"; }

// The measure of each stored level of a set and its value, from the notes the generator writes
// above each level ("; pushes 59, ..., measure 71.7"), in the order of their measures.
std::vector<std::pair<double, int32_t>> storedMeasures(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::pair<double, int32_t>> out;
    double measure = -1;
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find("measure ");
        if (!line.empty() && line[0] == ';' && at != std::string::npos) measure = std::atof(line.c_str() + at + 8);
        if (line.rfind("value ", 0) == 0 && measure >= 0) {
            out.push_back({measure, static_cast<int32_t>(std::atol(line.c_str() + 6))});
            measure = -1;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The value a level of this measure takes among the set's levels: between those of the stored
// levels measured just below and just above it, within the set's range.
int32_t valueAmong(const std::vector<std::pair<double, int32_t>>& stored, double measure, int set) {
    const int32_t lo = set == 1 ? classicLow : quarvexLow, hi = set == 1 ? classicHigh : quarvexHigh;
    if (stored.empty()) return lo;
    if (measure <= stored.front().first) return std::max(lo, stored.front().second);
    if (measure >= stored.back().first) return std::min(hi, stored.back().second);
    const auto above = std::lower_bound(stored.begin(), stored.end(), std::make_pair(measure, INT32_MIN));
    const auto below = above - 1;
    const double share = above->first > below->first ? (measure - below->first) / (above->first - below->first) : 0;
    const double value = below->second + share * (above->second - below->second);
    return std::clamp(static_cast<int32_t>(value + 0.5), lo, hi);
}

// --level: the first level of FILE (the format of levels/*.txt; value and solution may be left out).
int solveOneLevel(const std::string& root, const std::string& file, int set) {
    std::string error;
    const std::vector<LevelSource> levels = readLevelFile(file, error);
    if (!error.empty() || levels.empty()) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.empty() ? "no level in the file" : error.c_str());
        return 2;
    }
    Puzzle p;
    if (!p.read(gridRowsOf(levels.front().cells))) {
        std::fprintf(stderr, "%s: the level needs exactly one character\n", file.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const Solution s = solve(p);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (s.outcome != Outcome::Solved) {
        std::printf("no solution found (%zu positions, %.0f ms)\n", s.nodes, ms);
        return 1;
    }
    const Measure m = measureLevel(gridRowsOf(levels.front().cells), s.moves);
    std::printf("; pushes %d, box changes %d, boxes %d, traps %.0f%%, measure %.1f (solved in %.1f ms, %zu positions)\n",
                m.pushes, m.boxChanges, m.boxes, 100 * m.trapRate, m.score, ms, s.nodes);
    std::printf("value %d\nsolution %s\n", valueAmong(storedMeasures(root + setFile(set)), m.score, set),
                s.moves.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = ".";
    std::string level;   // --level: one level to solve and measure
    int levelSet = 0;    // the set it is measured against
    bool exact = false;  // fewest box changes among the push-optimal solutions
    bool moves = false;  // print each solution found
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--root") && i + 1 < argc)
            root = argv[++i];
        else if (!std::strcmp(argv[i], "--level") && i + 1 < argc)
            level = argv[++i];
        else if (!std::strcmp(argv[i], "--set") && i + 1 < argc)
            levelSet = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--exact"))
            exact = true;
        else if (!std::strcmp(argv[i], "--moves"))
            moves = true;
        else
            levelSet = -1;
    }
    if (levelSet == -1 || (!level.empty() && levelSet != 1 && levelSet != 2) || (level.empty() && levelSet != 0)) {
        std::fprintf(stderr, "usage: quarvex-level-bench [--root DIR] [--exact] [--moves]\n"
                             "       quarvex-level-bench --level FILE --set 1|2 [--root DIR]\n");
        return 2;
    }
    if (!level.empty()) return solveOneLevel(root, level, levelSet);
    int failures = 0;
    std::vector<double> all;
    std::printf("%-8s %5s %6s %7s %9s %10s %9s\n", "level", "boxes", "pushes", "changes", "nodes", "ms", "value");
    for (int set = 1; set <= 2; ++set) {
        const std::string path = root + setFile(set);
        std::string error;
        const std::vector<LevelSource> levels = readLevelFile(path, error);
        if (!error.empty() || levels.size() != 100) {
            std::fprintf(stderr, "%s: %s (%zu levels)\n", path.c_str(), error.c_str(), levels.size());
            return 1;
        }
        std::vector<double> times;
        for (const LevelSource& t : levels) {
            Puzzle p;
            const bool one = p.read(gridRowsOf(t.cells));
            Cells boxes = p.boxes;
            int player = p.player;
            const bool played = one && play(p, t.solution, boxes, player) && p.solved(boxes);
            const int32_t lo = set == 1 ? classicLow : quarvexLow, hi = set == 1 ? classicHigh : quarvexHigh;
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
