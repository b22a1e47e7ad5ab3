// level_gen_main.cpp -- makes the built-in levels: generates candidates, measures them, picks, orders, writes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_set>

#include "generator.h"
#include "level_file.h"
#include "measure.h"
#include "solver.h"

using namespace level_gen;

namespace {

// The first level of the classic set is fixed: it is the one the game's documentation walks through.
const Rows classicFirstRows = {
    "-------------------", "-------------------", "---#############---", "---#+*..-..--$-#---", "---#$#####$$---#---",
    "---#-##--$-$$--#---", "---#.##-.------#---", "---#############---", "-------------------", "-------------------",
};
constexpr int32_t classicFirstValue = 59033;
constexpr int easyLevels = 5;  // the first levels of a set may be simple one-box-after-the-other ones

// The most boxes a level may have: more are hard to keep track of on a board of this size.
constexpr int mostBoxesPerLevel = 12;

struct Scored {
    Candidate c;
    Measure m;
    std::string key;
};

struct Settings {
    std::string root = ".";
    int attempts = 2000;      // per set
    int keep = 80;            // levels of each set made by the first pass; the others are the hard end
    int hardAttempts = 112;   // per set, for the hard end
    bool keepFromFiles = false;  // take the first `keep` levels of each set from the level files
    size_t hardPull = 600'000;   // positions the hard end's backward search may store
    int hardClimb = 400;         // the hard end's climb steps
    int hardBoxesLo = 0, hardBoxesHi = 0;  // the hard end's boxes, when given (else mostly 8 or 9)
    double hardFloor = 5.0;      // the hard end's floor cells per box the room is walled up to
    int hardGrow = 0;            // boxes the hard end's climb may add
    double hardChangeWeight = 2.0;  // a box change in the hard end's climb, in pushes
    double hardTrapWeight = 0;      // a trap rate of 1 in the hard end's climb, in pushes
    std::string poolOut;               // a folder: every hard candidate is written there as it is made
    std::vector<std::string> poolsIn;  // folders of such candidates that join the hard pool
    int climbOn = 0;  // the hardest candidates of the pool folders that climb on
    int onlySet = 0;                   // with keepFromFiles: make the hard end of this set only
    bool middleOnly = false;  // take levels 1..40 and 81..100 from the level files, choose 41..80 again
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    uint64_t seed = 2026;
};

template <class T>
T pickWeighted(std::mt19937_64& rng, const std::vector<std::pair<T, int>>& table) {
    int total = 0;
    for (auto& [v, w] : table) total += w;
    int x = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (auto& [v, w] : table) {
        if (x < w) return v;
        x -= w;
    }
    return table.back().first;
}

GenParams paramsFor(int set, uint64_t seed, const Settings&) {
    std::mt19937_64 rng(seed);
    GenParams g;
    g.set = set;
    g.seed = rng();
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    if (set == 1) {
        g.style = pickWeighted<Style>(
            rng, {{Style::Rooms, 3}, {Style::Blocks, 3}, {Style::TwoRooms, 3}, {Style::Tunnels, 2}, {Style::Tiles, 3}});
        g.boxes = pickWeighted<int>(rng, {{2, 2}, {3, 4}, {4, 6}, {5, 6}, {6, 4}, {7, 2}, {8, 1}});
        // Tall rooms reach the top and bottom of the play area and stay small enough for the
        // backward search to see all of their positions.
        g.height = pickWeighted<int>(rng, {{7, 1}, {8, 2}, {9, 3}, {10, 4}});
        g.width = in(7, g.height >= 9 ? 14 : 17);
        g.pullNodes = 600'000;
        g.solveNodes = 1'000'000;
    } else {
        g.style = pickWeighted<Style>(
            rng, {{Style::Rooms, 3}, {Style::Blocks, 4}, {Style::TwoRooms, 3}, {Style::Tunnels, 1}, {Style::Tiles, 2}});
        g.boxes = pickWeighted<int>(rng, {{2, 1}, {3, 3}, {4, 5}, {5, 5}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 1}});
        g.height = pickWeighted<int>(rng, {{8, 1}, {9, 2}, {10, 4}});
        g.width = in(11, 19);
        g.pullNodes = 800'000;
        g.solveNodes = 1'000'000;
    }
    g.mirrored = in(0, 99) < 25;
    // A share of the attempts reshapes its room step by step toward deeper levels: they make
    // the hard end of each set.
    if (in(0, 99) < (set == 1 ? 30 : 20)) {
        g.climbSteps = set == 1 ? 80 : 50;
        g.pullNodes = 400'000;
        g.boxes = std::max(g.boxes, set == 1 ? 4 : 5);
    }
    g.clusterGoals = rng() & 1;
    if (g.climbSteps == 0 && in(0, 99) < 15) g.depthShare = in(30, 80) / 100.0;
    return g;
}

// The seed of attempt i of a set; `salt` keeps the passes' attempts apart.
uint64_t attemptSeed(const Settings& s, int set, uint64_t salt, int i) {
    return s.seed * 1'000'003 + static_cast<uint64_t>(set) * 7'777'777 + salt + static_cast<uint64_t>(i);
}

// With --hard-grow the climb may add boxes, up to that many more than it starts with.
void allowGrowth(GenParams& g, const Settings& s) {
    if (s.hardGrow > 0) g.mostBoxes = std::min(mostBoxesPerLevel, g.boxes + s.hardGrow);
}

// The hard end of a set: many boxes in large frames, walled up until the backward search sees
// every position of the room, then a long climb toward starts with many box changes.
GenParams hardParamsFor(int set, uint64_t seed, const Settings& s) {
    std::mt19937_64 rng(seed);
    GenParams g;
    g.set = set;
    g.seed = rng();
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    g.style = pickWeighted<Style>(
        rng, {{Style::Rooms, 3}, {Style::Blocks, 3}, {Style::TwoRooms, 3}, {Style::Tunnels, 2}, {Style::Tiles, 3}});
    g.boxes = pickWeighted<int>(rng, {{7, 1}, {8, 4}, {9, 3}, {10, 1}});
    if (s.hardBoxesLo > 0) g.boxes = in(s.hardBoxesLo, s.hardBoxesHi);
    g.height = pickWeighted<int>(rng, {{9, 1}, {10, 3}});
    g.width = set == 1 ? in(11, 17) : in(13, 19);
    g.mirrored = in(0, 99) < 15;
    g.clusterGoals = rng() & 1;
    g.climbSteps = s.hardClimb;
    g.fewestChanges = true;
    g.changeWeight = s.hardChangeWeight;
    g.trapWeight = s.hardTrapWeight;
    g.floorTarget = static_cast<int>(std::lround(s.hardFloor * g.boxes)) + 4;
    g.fillSteps = 12;
    g.pullNodes = s.hardPull;
    g.solveNodes = 3'000'000;
    allowGrowth(g, s);
    return g;
}

bool acceptable(const Candidate& c) {
    if (c.boxes < 2 || c.boxes > mostBoxesPerLevel || c.pushes < 3 || c.blobs > 6 || hasOpenArea(c.rows)) return false;
    if (c.width < 5 || c.height < 5 || c.squares < 2) return false;  // a bare corridor is no room
    Puzzle p;
    return p.read(c.rows);
}

using ParamsFor = GenParams (*)(int set, uint64_t seed, const Settings& s);

std::string poolPath(const std::string& folder, int set) { return folder + "/hard-" + std::to_string(set) + ".txt"; }

// A candidate as a level block of a pool file; the note keeps what the choice needs besides the room.
LevelSource poolText(const Scored& sc) {
    LevelSource t;
    t.number = 0;
    t.value = 0;
    t.solution = sc.c.solution;
    t.cells = cellsOf(sc.c.rows);
    char note[200];
    std::snprintf(note, sizeof note, "pushes %d, box changes %d, boxes %d, measure %.1f, seed %llu, style %d",
                  sc.m.pushes, sc.m.boxChanges, sc.m.boxes, sc.m.score, static_cast<unsigned long long>(sc.c.seed),
                  static_cast<int>(sc.c.style));
    t.notes.push_back(note);
    return t;
}

using Attempt = std::function<std::optional<Candidate>(int i)>;

std::vector<Scored> makePool(int set, const Settings& s, int attempts, const Attempt& attempt) {
    std::vector<Scored> pool;
    std::mutex mu;
    std::atomic<int> next{0}, done{0};
    auto work = [&] {
        for (;;) {
            const int i = next++;
            if (i >= attempts) return;
            std::optional<Candidate> c = attempt(i);
            if (c && acceptable(*c)) {
                Scored sc{*c, measureLevel(c->rows, c->solution), shapeKey(c->rows)};
                std::lock_guard lock(mu);
                pool.push_back(sc);
                // Written at once, so that a long run stopped early still leaves its candidates.
                if (!s.poolOut.empty()) {
                    std::vector<LevelSource> all;
                    for (const Scored& x : pool) all.push_back(poolText(x));
                    writeLevelFile(poolPath(s.poolOut, set) + ".part",
                                   "; Hard-end candidates made by tools/level_gen (quarvex-level-gen --pool-out).\n", all);
                    std::rename((poolPath(s.poolOut, set) + ".part").c_str(), poolPath(s.poolOut, set).c_str());
                }
            }
            if (++done % (attempts >= 2000 ? 500 : 50) == 0)
                std::fprintf(stderr, "  set %d: %d attempts, %zu kept\n", set, done.load(), pool.size());
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < s.threads; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    // Attempts finish in any order; sort so that the choice does not depend on the threads.
    std::sort(pool.begin(), pool.end(), [](const Scored& a, const Scored& b) { return a.c.seed < b.c.seed; });
    return pool;
}

std::vector<Scored> makePool(int set, const Settings& s, int attempts, ParamsFor params, uint64_t salt) {
    return makePool(set, s, attempts, [&](int i) {
        return generateLevel(params(set, attemptSeed(s, set, salt, i), s));
    });
}

// Picks `count` levels spread evenly over the measure, alike rooms only once.
std::vector<Scored> pick(std::vector<Scored> pool, int count, int set, const std::vector<Scored>& elsewhere) {
    std::sort(pool.begin(), pool.end(), [](const Scored& a, const Scored& b) { return a.m.score < b.m.score; });
    std::vector<Scored> chosen;
    if (pool.empty()) return chosen;
    std::unordered_set<std::string> keys;
    std::vector<bool> used(pool.size(), false);
    int touching = 0;
    const double lo = pool.front().m.score;
    const double hi = pool[pool.size() - 1 - pool.size() / 200].m.score;
    for (int i = 0; i < count; ++i) {
        const double target = lo + (hi - lo) * i / std::max(1, count - 1);
        std::vector<std::pair<double, size_t>> order;
        for (size_t j = 0; j < pool.size(); ++j) {
            const Scored& s = pool[j];
            if (used[j] || keys.count(s.key)) continue;
            if (i >= easyLevels && (s.c.serial || s.m.pushes < 8 || s.m.boxChanges < 2)) continue;
            double gap = std::abs(s.m.score - target);
            // Tidy rooms that use the play area: thick walls and small rooms count against a
            // level, and most levels should reach the edge of the area.
            gap += 0.6 * s.c.blobs;
            const bool edge = s.c.height >= 9 || s.c.width >= 18;
            if (!edge && touching < 0.65 * (i + 1)) gap += 3.0;
            if (i >= 10 && s.c.width * s.c.height < (set == 1 ? 63 : 90)) gap += 2.0;
            // Variety: the same style as one of the last two picks counts as further away.
            for (size_t back = 1; back <= 2 && back <= chosen.size(); ++back)
                if (chosen[chosen.size() - back].c.style == s.c.style) gap += 1.0;
            order.push_back({gap, j});
        }
        std::sort(order.begin(), order.end());
        int best = -1;
        for (auto [gap, j] : order) {
            bool alike = false;
            for (const Scored& o : elsewhere)
                if (o.key == pool[j].key || shapeLikeness(o.c.rows, pool[j].c.rows) > 0.8) alike = true;
            for (const Scored& o : chosen)
                if (shapeLikeness(o.c.rows, pool[j].c.rows) > 0.8) {
                    alike = true;
                    break;
                }
            used[j] = true;  // an alike room stays alike later
            if (!alike) {
                best = static_cast<int>(j);
                break;
            }
        }
        if (best < 0) break;
        keys.insert(pool[best].key);
        touching += pool[best].c.height >= 9 || pool[best].c.width >= 18;
        chosen.push_back(pool[best]);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Scored& a, const Scored& b) { return a.m.score < b.m.score; });
    return chosen;
}

// Runs work(i) for i in 0..n-1 on `threads` threads.
void inParallel(size_t n, int threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < n;) work(i);
        });
    for (auto& t : pool) t.join();
}

// The hard end's choice, from a pool sorted hardest first, with the whole end in view: the player
// should meet long levels, levels full of box changes and levels crowded with boxes, each in most
// of the places, so that the median level is all three; and traps more often toward the end.
//
// One choice fills the places one at a time with the hardest level left. Until a majority of the
// places hold a level of 100 pushes or more, such a level counts one more; the same for 40 box
// changes, and half as much for 8 boxes; and once the places left are only just enough to reach
// both majorities, only levels that help reach them are taken. A room like one already chosen, or
// like a level of either set, is passed over.
//
// The levels are then ordered by the measure, so the places of the first half go to the levels
// below some measure and those of the second half to the levels above it. Each choice is made for
// such a split, with the candidates on either side of it taking only their side's places and with
// a level's trap rate counting on top of its hardness, by a weight for each side. Of the choices
// for every split and pair of weights, the one that reaches the majorities, whose mean trap rate
// rises from the levels before the hard end (`trapsBefore`) to its first half and on to its
// second, and that is the hardest in sum wins; if none rises, the one closest to rising.
std::vector<Scored> chooseHardEnd(const std::vector<Scored>& pool, int count, const std::vector<Scored>& elsewhere,
                                  const std::function<double(const Scored&)>& hardness, double trapsBefore,
                                  int threads) {
    const size_t n = pool.size();
    // Which rooms are alike, found once: the choices below ask again and again.
    std::vector<uint8_t> outside(n, 0);  // like a level of either set
    std::vector<std::vector<size_t>> alike(n);
    inParallel(n, threads, [&](size_t i) {
        for (const Scored& o : elsewhere)
            if (o.key == pool[i].key || shapeLikeness(o.c.rows, pool[i].c.rows) > 0.8) {
                outside[i] = 1;
                break;
            }
        for (size_t j = 0; j < n; ++j)
            if (j != i && shapeLikeness(pool[i].c.rows, pool[j].c.rows) > 0.8) alike[i].push_back(j);
    });
    std::vector<double> hard(n);
    for (size_t j = 0; j < n; ++j) hard[j] = hardness(pool[j]);
    const int majority = count / 2 + 1, lowPlaces = count / 2, highPlaces = count - lowPlaces;

    auto chooseWith = [&](double split, double lowWeight, double highWeight) {
        std::vector<uint8_t> out = outside;
        int long_ = 0, busy = 0, crowded = 0, low = 0, high = 0;
        std::vector<size_t> chosen;
        while (static_cast<int>(chosen.size()) < count) {
            // The places left must be able to make up for the long and busy levels still
            // wanting, one a place: a level that helps too little is passed over while another
            // helps enough.
            const int wanting = std::max(0, majority - long_) + std::max(0, majority - busy);
            const int placesAfter = count - static_cast<int>(chosen.size()) - 1;
            int best = -1;
            double bestValue = 0;
            bool bestHelpsEnough = false;
            for (size_t j = 0; j < n; ++j) {
                const Measure& m = pool[j].m;
                const bool above = m.score >= split;
                if (out[j] || (above ? high >= highPlaces : low >= lowPlaces)) continue;
                const bool isLong = long_ < majority && m.pushes >= 100, isBusy = busy < majority && m.boxChanges >= 40;
                const bool helpsEnough = wanting - isLong - isBusy <= placesAfter;
                const double value = hard[j] + (isLong ? 1.0 : 0.0) + (isBusy ? 1.0 : 0.0) +
                                     (crowded < majority && m.boxes >= 8 ? 0.5 : 0.0) +
                                     (above ? highWeight : lowWeight) * m.trapRate;
                // The first of equals: the pool's order decides.
                if (best < 0 || (helpsEnough && !bestHelpsEnough) ||
                    (helpsEnough == bestHelpsEnough && value > bestValue)) {
                    best = static_cast<int>(j);
                    bestValue = value;
                    bestHelpsEnough = helpsEnough;
                }
            }
            if (best < 0) return std::vector<size_t>{};
            const size_t b = static_cast<size_t>(best);
            chosen.push_back(b);
            long_ += pool[b].m.pushes >= 100;
            busy += pool[b].m.boxChanges >= 40;
            crowded += pool[b].m.boxes >= 8;
            (pool[b].m.score >= split ? high : low) += 1;
            out[b] = 1;
            for (size_t j : alike[b]) out[j] = 1;
        }
        return chosen;
    };

    // How good a choice is: majorities reached, then traps rising, then the hardness in sum (or,
    // not rising, how close it comes).
    struct Worth {
        bool majorities = false, rising = false;
        double amount = 0;
        double lowTraps = 0, highTraps = 0;  // the mean trap rates of the two halves
        bool operator>(const Worth& o) const {
            if (majorities != o.majorities) return majorities;
            if (rising != o.rising) return rising;
            return amount > o.amount;
        }
    };
    auto worthOf = [&](std::vector<size_t> chosen) {
        std::sort(chosen.begin(), chosen.end(), [&](size_t a, size_t b) { return pool[a].m.score < pool[b].m.score; });
        double lowTraps = 0, highTraps = 0, sum = 0;
        int long_ = 0, busy = 0, crowded = 0;
        for (size_t k = 0; k < chosen.size(); ++k) {
            const Measure& m = pool[chosen[k]].m;
            (static_cast<int>(k) < lowPlaces ? lowTraps : highTraps) += m.trapRate;
            sum += hard[chosen[k]];
            long_ += m.pushes >= 100;
            busy += m.boxChanges >= 40;
            crowded += m.boxes >= 8;
        }
        lowTraps /= std::max(1, lowPlaces);
        highTraps /= highPlaces;
        Worth w;
        w.majorities = long_ >= majority && busy >= majority && 2 * crowded >= count;
        const double gap = std::min(lowTraps - trapsBefore, highTraps - lowTraps);
        w.rising = gap >= 0;
        w.amount = w.rising ? sum : gap;
        w.lowTraps = lowTraps;
        w.highTraps = highTraps;
        return w;
    };

    std::vector<double> splits;
    for (const Scored& x : pool) splits.push_back(x.m.score);
    std::sort(splits.begin(), splits.end());
    splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
    const double weights[] = {0, 1, 2, 4, 8, 16};
    std::vector<size_t> best;
    Worth bestWorth;
    for (double split : splits)
        for (double lowWeight : weights)
            for (double highWeight : weights) {
                const std::vector<size_t> chosen = chooseWith(split, lowWeight, highWeight);
                if (chosen.empty()) continue;
                const Worth w = worthOf(chosen);
                if (best.empty() || w > bestWorth) {
                    best = chosen;
                    bestWorth = w;
                }
            }
    std::fprintf(stderr,
                 "  the choice: majorities %s; mean trap rate %.1f%% before the hard end, %.1f%% and %.1f%% in "
                 "its halves\n",
                 bestWorth.majorities ? "reached" : "not reached", 100 * trapsBefore, 100 * bestWorth.lowTraps,
                 100 * bestWorth.highTraps);
    std::vector<Scored> chosen;
    for (size_t j : best) chosen.push_back(pool[j]);
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Scored& a, const Scored& b) { return a.m.score < b.m.score; });
    return chosen;
}

// The classic set's third level carries one box more than it has goals.
std::optional<Scored> withSpareBox(const Scored& base, uint64_t seed) {
    std::mt19937_64 rng(seed);
    Puzzle p;
    p.read(base.c.rows);
    std::vector<int> cells;
    for (int c = 0; c < boardCells; ++c)
        if (!p.wall[c] && !p.goal[c] && !p.boxes.has(c) && c != p.player) cells.push_back(c);
    std::shuffle(cells.begin(), cells.end(), rng);
    std::optional<Scored> best;
    for (int c : cells) {
        Scored s = base;
        s.c.rows[rowOf(c) - 1][columnOf(c) - 1] = gridCharacter(Box);
        Puzzle q;
        q.read(s.c.rows);
        const Solution sol = solve(q);
        // The spare box must never stand where the game would call the level lost.
        if (sol.outcome != Outcome::Solved || gameWouldWarn(s.c.rows, sol.moves)) continue;
        s.c.solution = sol.moves;
        s.c.boxes = q.boxCount;
        s.m = measureLevel(s.c.rows, s.c.solution);
        // Best when the spare box stands in the way and has to be moved.
        if (!best || s.m.pushes > best->m.pushes) best = s;
    }
    return best;
}

std::vector<LevelSource> toTexts(int set, const std::vector<Scored>& levels, int firstNumber, double dLow, double dHigh) {
    std::vector<LevelSource> out;
    const double lo = levels.front().m.score, hi = levels.back().m.score;
    std::fprintf(stderr, "set %d: measure %.1f..%.1f (easiest level: %d pushes, %d box changes; hardest: %d, %d)\n",
                 set, lo, hi, levels.front().m.pushes, levels.front().m.boxChanges, levels.back().m.pushes,
                 levels.back().m.boxChanges);
    const int n = static_cast<int>(levels.size());
    double previous = 0;
    for (int i = 0; i < n; ++i) {
        const Scored& s = levels[i];
        // Mostly the rank, partly the measure itself: an even spread that still shows big steps.
        const double rank = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        const double linear = hi > lo ? (s.m.score - lo) / (hi - lo) : rank;
        double d = dLow + (dHigh - dLow) * (0.7 * rank + 0.3 * std::clamp(linear, 0.0, 1.0));
        d = std::max(d, previous);
        previous = d;
        LevelSource t;
        t.number = firstNumber + i;
        t.value = valueFor(set, d);
        t.solution = s.c.solution;
        t.cells = cellsOf(s.c.rows);
        char note[200];
        std::snprintf(note, sizeof note, "pushes %d, box changes %d, boxes %d, traps %.0f%%, measure %.1f, %s",
                      s.m.pushes, s.m.boxChanges, s.m.boxes, 100 * s.m.trapRate, s.m.score, styleName(s.c.style));
        t.notes.push_back(note);
        out.push_back(t);
    }
    return out;
}

// A stored level as a scored one: enough for the choice to tell rooms apart.
Scored scoredOf(const LevelSource& t) {
    Scored s;
    s.c.rows = gridRowsOf(t.cells);
    s.c.solution = t.solution;
    roomStats(s.c.rows, s.c.width, s.c.height, s.c.blobs, s.c.squares);
    s.key = shapeKey(s.c.rows);
    return s;
}

const char* const setHeadings[2] = {
    "; The classic set: level 1 first, then rising in difficulty.\n"
    "; Made by tools/level_gen (quarvex-level-gen); the notes come from its measure.\n",
    "; The Quarvex set: larger rooms, rising in difficulty.\n"
    "; Made by tools/level_gen (quarvex-level-gen); the notes come from its measure.\n",
};
const char* const setFiles[2] = {"/levels/classic.txt", "/levels/quarvex.txt"};
constexpr double lastDifficulty[2] = {200.0, 193.0};  // the difficulty of each set's last level

// The first pass: all 100 levels of a set from the broad pool. `chosen` gets the generated ones
// (the classic set's fixed first level is only in the texts).
bool firstPass(int set, const Settings& s, const std::vector<Scored>& classic, std::vector<LevelSource>& texts,
               std::vector<Scored>& chosen) {
    std::vector<Scored> pool = makePool(set, s, s.attempts, paramsFor, 0);
    std::fprintf(stderr, "set %d: %zu candidates\n", set, pool.size());
    const int wanted = 100;  // the classic set drops one for the spare-box level
    chosen = pick(pool, wanted, set, classic);
    if (static_cast<int>(chosen.size()) < wanted) {
        std::fprintf(stderr, "set %d: only %zu distinct levels; try more attempts\n", set, chosen.size());
        return false;
    }
    texts.clear();
    if (set == 2) {
        texts = toTexts(2, chosen, 1, 0.5, lastDifficulty[1]);
        return true;
    }
    // The spare-box level takes the place of the easiest level that has room for one.
    bool placed = false;
    for (size_t base = 1; base < 12 && !placed; ++base) {
        if (auto spare = withSpareBox(chosen[base], s.seed)) {
            chosen.erase(chosen.begin() + static_cast<long>(base));
            chosen.insert(chosen.begin() + 1, *spare);
            placed = true;
        }
    }
    if (!placed) {
        std::fprintf(stderr, "no spare-box level found\n");
        return false;
    }
    chosen.erase(chosen.begin() + 2);  // easy levels are plenty; keep the hard end
    Puzzle first;
    first.read(classicFirstRows);
    const Solution sol = solve(first);
    const Measure m = measureLevel(classicFirstRows, sol.moves);
    LevelSource t;
    t.number = 1;
    t.value = classicFirstValue;
    t.solution = sol.moves;
    t.cells = cellsOf(classicFirstRows);
    char note[160];
    std::snprintf(note, sizeof note, "pushes %d, box changes %d, boxes %d, traps %.0f%%, measure %.1f", m.pushes,
                  m.boxChanges, m.boxes, 100 * m.trapRate, m.score);
    t.notes.push_back(note);
    texts.push_back(t);
    for (const LevelSource& x : toTexts(1, chosen, 2, 1.0, lastDifficulty[0])) texts.push_back(x);
    texts[2].notes.push_back("one box more than goals: one box stays where it likes");
    return true;
}

// The measure a level's note gives it, or -1 when its note gives none.
double notedScore(const LevelSource& t) {
    for (const std::string& note : t.notes) {
        const size_t at = note.find("measure ");
        if (at != std::string::npos) return std::atof(note.c_str() + at + 8);
    }
    return -1;
}

// A level read from a file, measured as a new candidate is and put through every filter again (a
// file is only a list of levels); nothing where a filter turns it down.
std::optional<Scored> measuredAgain(const LevelSource& t, Scored sc) {
    const Rows rows = gridRowsOf(t.cells);
    sc.m = measureLevel(rows, t.solution);
    sc.c.pushes = sc.m.pushes;
    sc.c.boxChanges = sc.m.boxChanges;
    sc.c.boxes = sc.m.boxes;
    Puzzle p;
    p.read(rows);
    sc.c.serial = solvableOneByOne(p);
    if (!acceptable(sc.c) || gameWouldWarn(rows, t.solution)) return std::nullopt;
    return sc;
}

// The hard candidates of a set kept in pool folders (written by earlier runs), measured again;
// those whose note puts them above `notedAtMost` are left out before they are measured.
std::vector<Scored> readPools(int set, const Settings& s, double notedAtMost = 1e9) {
    std::vector<LevelSource> texts;
    for (const std::string& folder : s.poolsIn) {
        std::string error;
        std::vector<LevelSource> more = readLevelFile(poolPath(folder, set), error);
        if (!error.empty()) std::fprintf(stderr, "%s: %s\n", poolPath(folder, set).c_str(), error.c_str());
        std::erase_if(more, [&](const LevelSource& t) { return notedScore(t) > notedAtMost; });
        texts.insert(texts.end(), more.begin(), more.end());
    }
    std::vector<std::optional<Scored>> read(texts.size());
    inParallel(texts.size(), s.threads, [&](size_t i) {
        const LevelSource& t = texts[i];
        Scored sc = scoredOf(t);
        unsigned long long seed = 0;
        int style = 0;
        for (const std::string& note : t.notes) {
            const size_t at = note.find("seed ");
            if (at != std::string::npos) std::sscanf(note.c_str() + at, "seed %llu, style %d", &seed, &style);
        }
        sc.c.seed = seed;
        sc.c.style = static_cast<Style>(std::clamp(style, 0, static_cast<int>(Style::Count) - 1));
        read[i] = measuredAgain(t, sc);
    });
    std::vector<Scored> pool;
    for (auto& x : read)
        if (x) pool.push_back(*x);
    return pool;
}

// The hard end: levels keep+1..100 from their own pool, every one harder than the last kept
// level, none like a level of either set; the bar goes on rising from the last kept level.
bool hardEnd(int set, const Settings& s, const std::vector<Scored>& others, std::vector<LevelSource>& texts) {
    const int count = 100 - s.keep;
    std::vector<Scored> pool = makePool(set, s, s.hardAttempts, hardParamsFor, 500'000'000);
    std::vector<Scored> kept = readPools(set, s);
    if (s.climbOn > 0) {
        // The hardest candidates so far climb on, each in the whole play area.
        std::sort(kept.begin(), kept.end(), [](const Scored& a, const Scored& b) {
            return a.m.score != b.m.score ? a.m.score > b.m.score : a.key < b.key;
        });
        const int n = std::min(s.climbOn, static_cast<int>(kept.size()));
        std::vector<Scored> more = makePool(set, s, n, [&](int i) {
            GenParams g = hardParamsFor(set, attemptSeed(s, set, 900'000'000, i), s);
            g.width = playColumns;
            g.height = playRows;
            g.boxes = kept[static_cast<size_t>(i)].m.boxes;
            allowGrowth(g, s);
            return climbFrom(kept[static_cast<size_t>(i)].c.rows, g);
        });
        pool.insert(pool.end(), more.begin(), more.end());
    }
    std::fprintf(stderr, "set %d: %zu new hard candidates, %zu from pool folders\n", set, pool.size(), kept.size());
    pool.insert(pool.end(), kept.begin(), kept.end());
    // The same room twice (one run's candidate in two folders): once.
    std::sort(pool.begin(), pool.end(), [](const Scored& a, const Scored& b) {
        return a.key != b.key ? a.key < b.key : a.m.score > b.m.score;
    });
    pool.erase(std::unique(pool.begin(), pool.end(),
                           [](const Scored& a, const Scored& b) { return a.key == b.key; }),
               pool.end());
    // The levels just before the hard end, as many as its first half (at least the last one, whose
    // measure the hard end's levels must pass): their trap rate is where the hard end's rises from.
    const size_t before = std::clamp<size_t>(static_cast<size_t>(count / 2), 1, texts.size());
    std::vector<Measure> measured(before);
    inParallel(before, s.threads, [&](size_t i) {
        const LevelSource& t = texts[texts.size() - before + i];
        measured[i] = measureLevel(gridRowsOf(t.cells), t.solution);
    });
    double trapsBefore = 0;
    for (const Measure& m : measured) trapsBefore += m.trapRate / static_cast<double>(before);
    const LevelSource& last = texts.back();
    Scored anchor = scoredOf(last);
    anchor.m = measured.back();
    std::vector<Scored> elsewhere = others;
    for (const LevelSource& t : texts) elsewhere.push_back(scoredOf(t));
    std::erase_if(pool, [&](const Scored& c) { return c.c.serial || c.m.score <= anchor.m.score; });
    // Hardest means long and full of box changes both, the way an experienced player meets a
    // level, and full of traps: the share of 100 pushes, of 40 box changes and of a trap rate of
    // 50%, each counted up to the whole, so that a level far past one of them does not crowd out
    // one that reaches all three.
    auto hardness = [](const Scored& x) {
        return std::min(1.0, x.m.pushes / 100.0) + std::min(1.0, x.m.boxChanges / 40.0) +
               std::min(1.0, x.m.trapRate / 0.5);
    };
    std::sort(pool.begin(), pool.end(), [&](const Scored& a, const Scored& b) {
        return hardness(a) != hardness(b) ? hardness(a) > hardness(b) : a.key < b.key;
    });
    std::fprintf(stderr, "set %d: %zu hard candidates above measure %.1f\n", set, pool.size(), anchor.m.score);
    std::vector<Scored> chosen = chooseHardEnd(pool, count, elsewhere, hardness, trapsBefore, s.threads);
    if (static_cast<int>(chosen.size()) < count) {
        std::fprintf(stderr, "set %d: only %zu distinct hard levels; try more hard attempts\n", set, chosen.size());
        return false;
    }
    chosen.insert(chosen.begin(), anchor);
    std::vector<LevelSource> hard = toTexts(set, chosen, s.keep, difficultyOf(set, last.value), lastDifficulty[set - 1]);
    texts.insert(texts.end(), hard.begin() + 1, hard.end());
    return true;
}

// --- The middle: levels 41..80 chosen again, so that the set climbs steadily into the hard end ---

constexpr int middleFirst = 41, middleLast = 80;
constexpr int levelsPerTen = 10;

// The figures a level's note gives (the generator's measure when it wrote the file); false when the
// note has none.
bool notedMeasure(const LevelSource& t, Measure& m) {
    for (const std::string& note : t.notes) {
        int pushes = 0, changes = 0, boxes = 0, traps = 0;
        double score = 0;
        if (std::sscanf(note.c_str(), "pushes %d, box changes %d, boxes %d, traps %d%%, measure %lf", &pushes,
                        &changes, &boxes, &traps, &score) == 5) {
            m.pushes = pushes;
            m.boxChanges = changes;
            m.boxes = boxes;
            m.trapRate = traps / 100.0;
            m.score = score;
            return true;
        }
    }
    return false;
}

// The style a level's note names (the last word of a level file's note), rooms when none.
Style notedStyle(const LevelSource& t) {
    for (const std::string& note : t.notes)
        for (int k = 0; k < static_cast<int>(Style::Count); ++k) {
            const std::string name = styleName(static_cast<Style>(k));
            if (note.size() >= name.size() + 2 && note.compare(note.size() - name.size(), name.size(), name) == 0 &&
                note[note.size() - name.size() - 2] == ',')
                return static_cast<Style>(k);
        }
    return Style::Rooms;
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The figures of ten levels in a row: medians of pushes, box changes and boxes, the mean trap rate.
struct TenFigures {
    double pushes = 0, changes = 0, boxes = 0, traps = 0;
};

TenFigures figuresOf(const std::vector<const Measure*>& ten) {
    std::vector<double> p, b, x;
    TenFigures f;
    for (const Measure* m : ten) {
        p.push_back(m->pushes);
        b.push_back(m->boxChanges);
        x.push_back(m->boxes);
        f.traps += m->trapRate / static_cast<double>(ten.size());
    }
    f.pushes = medianOf(p);
    f.changes = medianOf(b);
    f.boxes = medianOf(x);
    return f;
}

// How far a ten's median is from the rule that it rises from the ten before, by at most `most`
// times: 0 inside, else the distance as a share of the ten before.
double stepFault(double before, double now, double most) {
    return (std::max(0.0, before - now) + std::max(0.0, now - most * before)) / std::max(1.0, before);
}

// Levels 41..80 chosen from `pool` (every one measured between levels 40 and 81, none alike to
// another or to a level of `elsewhere`) so that, ten by ten from 31..40 (`below`) to 81..90
// (`above`), the medians of pushes and of box changes never fall and grow by at most 1.5 and 1.7
// times a step: a curve, not a cliff before the hard end. Within those rules the medians follow
// the even (geometric) climb from 31..40 to 81..90, the median box count and the mean trap rate
// do not fall from a ten to the next, and most rooms reach the edge of the play area. The search is a simulated annealing over
// swaps of one level for another, seeded, so that the result depends only on the pool.
std::vector<Scored> chooseMiddle(const std::vector<Scored>& pool, const TenFigures& below, const TenFigures& above,
                                 uint64_t seed, int threads) {
    constexpr int places = middleLast - middleFirst + 1, tens = places / levelsPerTen;
    const size_t n = pool.size();
    if (n < static_cast<size_t>(places)) return {};
    std::vector<std::vector<uint8_t>> alike(n, std::vector<uint8_t>(n, 0));
    inParallel(n, threads, [&](size_t i) {
        for (size_t j = 0; j < n; ++j)
            alike[i][j] =
                j != i && (pool[i].key == pool[j].key || shapeLikeness(pool[i].c.rows, pool[j].c.rows) > 0.8);
    });
    // The order of the set is the measure's: a chosen level's place among the chosen follows it.
    std::vector<size_t> byScore(n);
    for (size_t j = 0; j < n; ++j) byScore[j] = j;
    std::stable_sort(byScore.begin(), byScore.end(),
                     [&](size_t a, size_t b) { return pool[a].m.score < pool[b].m.score; });
    std::vector<size_t> rank(n);
    for (size_t k = 0; k < n; ++k) rank[byScore[k]] = k;
    // The even climb: each ten's target a constant factor above the one before.
    auto target = [&](double from, double to, int ten) { return from * std::pow(to / from, (ten + 1.0) / (tens + 1)); };
    auto edge = [&](size_t j) { return pool[j].c.height >= 9 || pool[j].c.width >= 18; };

    struct Cost {
        double faults = 0, shape = 0;
        double total() const { return 100 * faults + shape; }
    };
    auto costOf = [&](std::vector<size_t> chosen) {
        std::sort(chosen.begin(), chosen.end(), [&](size_t a, size_t b) { return rank[a] < rank[b]; });
        std::vector<TenFigures> f{below};
        for (int t = 0; t < tens; ++t) {
            std::vector<const Measure*> ten;
            for (int k = 0; k < levelsPerTen; ++k) ten.push_back(&pool[chosen[static_cast<size_t>(t * levelsPerTen + k)]].m);
            f.push_back(figuresOf(ten));
        }
        f.push_back(above);
        Cost c;
        int touching = 0;
        for (size_t j : chosen) touching += edge(j);
        for (int t = 1; t <= tens + 1; ++t) {
            c.faults += stepFault(f[t - 1].pushes, f[t].pushes, 1.5) + stepFault(f[t - 1].changes, f[t].changes, 1.7);
            c.shape +=
                2.0 * std::max(0.0, f[t - 1].boxes - f[t].boxes) + 5.0 * std::max(0.0, f[t - 1].traps - f[t].traps);
            if (t > tens) continue;
            c.shape += std::pow(std::log(f[t].pushes / target(below.pushes, above.pushes, t - 1)), 2) +
                       std::pow(std::log(f[t].changes / target(below.changes, above.changes, t - 1)), 2) +
                       0.05 * std::pow(f[t].boxes - (below.boxes + (above.boxes - below.boxes) * t / (tens + 1)), 2);
        }
        c.shape += 0.1 * std::max(0, static_cast<int>(0.65 * places) + 1 - touching);
        return c;
    };

    std::mt19937_64 rng(seed);
    // A first choice: evenly over the pool's order, passing over rooms like one already chosen.
    std::vector<size_t> chosen;
    std::vector<uint8_t> in(n, 0);
    auto fits = [&](size_t j, const std::vector<size_t>& others, size_t except) {
        for (size_t o : others)
            if (o != except && alike[j][o]) return false;
        return true;
    };
    for (size_t k = 0; k < n && chosen.size() < static_cast<size_t>(places); ++k) {
        const size_t j = byScore[k * n / static_cast<size_t>(places) % n];
        if (!in[j] && fits(j, chosen, n)) {
            chosen.push_back(j);
            in[j] = 1;
        }
    }
    for (size_t k = 0; k < n && chosen.size() < static_cast<size_t>(places); ++k)
        if (!in[byScore[k]] && fits(byScore[k], chosen, n)) {
            chosen.push_back(byScore[k]);
            in[byScore[k]] = 1;
        }
    if (chosen.size() < static_cast<size_t>(places)) return {};
    Cost cost = costOf(chosen);
    std::vector<size_t> best = chosen;
    Cost bestCost = cost;
    constexpr int rounds = 400'000;
    for (int r = 0; r < rounds; ++r) {
        const double temperature = 0.5 * std::pow(1e-4, static_cast<double>(r) / rounds);
        const size_t out = std::uniform_int_distribution<size_t>(0, chosen.size() - 1)(rng);
        const size_t j = std::uniform_int_distribution<size_t>(0, n - 1)(rng);
        if (in[j] || !fits(j, chosen, chosen[out])) continue;
        std::vector<size_t> tried = chosen;
        tried[out] = j;
        const Cost c = costOf(tried);
        const double worse = c.total() - cost.total();
        if (worse <= 0 || std::uniform_real_distribution<double>(0, 1)(rng) < std::exp(-worse / temperature)) {
            in[chosen[out]] = 0;
            in[j] = 1;
            chosen = tried;
            cost = c;
            if (cost.total() < bestCost.total()) {
                best = chosen;
                bestCost = cost;
            }
        }
    }
    std::fprintf(stderr, "  the choice: %s (faults %.3f, shape %.3f)\n",
                 bestCost.faults == 0 ? "every step within the rules" : "some step outside the rules", bestCost.faults,
                 bestCost.shape);
    std::vector<Scored> result;
    for (size_t j : best) result.push_back(pool[j]);
    std::stable_sort(result.begin(), result.end(),
                     [](const Scored& a, const Scored& b) { return a.m.score < b.m.score; });
    return result;
}

// Levels 41..80 of a set again: from the pool folders' candidates and the set's own levels 41..80,
// those measured between levels 40 and 81 that the forward solver solves within its default budget
// (as `quarvex-levels solve` must), none like a level of either set; levels 1..40 and 81..100 and
// their values stay, and the new levels' values go evenly from level 40's to level 81's.
bool middle(int set, const Settings& s, const std::vector<Scored>& others, std::vector<LevelSource>& texts) {
    const size_t first = middleFirst - 1, last = middleLast - 1;  // indices of levels 41 and 80
    std::vector<Measure> noted(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        if (!notedMeasure(texts[i], noted[i])) {
            std::fprintf(stderr, "set %d: level %zu has no measure in its note\n", set, i + 1);
            return false;
        }
    auto tenAt = [&](size_t from) {
        std::vector<const Measure*> ten;
        for (size_t i = from; i < from + levelsPerTen; ++i) ten.push_back(&noted[i]);
        return figuresOf(ten);
    };
    const TenFigures below = tenAt(first - levelsPerTen), above = tenAt(last + 1);
    const double low = noted[first - 1].score, high = noted[last + 1].score;

    std::vector<Scored> pool = readPools(set, s, high + 1);
    std::vector<std::optional<Scored>> own(last - first + 1);
    inParallel(own.size(), s.threads, [&](size_t k) {
        const LevelSource& t = texts[first + k];
        Scored sc = scoredOf(t);
        sc.c.style = notedStyle(t);
        own[k] = measuredAgain(t, sc);
    });
    for (auto& x : own)
        if (x) pool.push_back(*x);
    std::sort(pool.begin(), pool.end(), [](const Scored& a, const Scored& b) {
        return a.key != b.key ? a.key < b.key : a.m.score > b.m.score;
    });
    pool.erase(std::unique(pool.begin(), pool.end(), [](const Scored& a, const Scored& b) { return a.key == b.key; }),
               pool.end());
    std::vector<Scored> elsewhere = others;
    for (size_t i = 0; i < texts.size(); ++i)
        if (i < first || i > last) elsewhere.push_back(scoredOf(texts[i]));
    std::erase_if(pool, [&](const Scored& c) { return c.c.serial || c.m.score <= low || c.m.score >= high; });
    std::vector<uint8_t> keep(pool.size(), 0);
    inParallel(pool.size(), s.threads, [&](size_t i) {
        for (const Scored& o : elsewhere)
            if (o.key == pool[i].key || shapeLikeness(o.c.rows, pool[i].c.rows) > 0.8) return;
        Puzzle p;
        p.read(pool[i].c.rows);
        const Solution forward = solve(p);
        const auto stored = std::count_if(pool[i].c.solution.begin(), pool[i].c.solution.end(),
                                          [](char c) { return c >= 'A' && c <= 'Z'; });
        keep[i] = forward.outcome == Outcome::Solved && static_cast<long>(forward.pushes.size()) == stored;
    });
    std::vector<Scored> kept;
    for (size_t i = 0; i < pool.size(); ++i)
        if (keep[i]) kept.push_back(pool[i]);
    std::fprintf(stderr, "set %d: %zu candidates for levels %d..%d between measures %.1f and %.1f\n", set, kept.size(),
                 middleFirst, middleLast, low, high);
    std::vector<Scored> chosen = chooseMiddle(kept, below, above, s.seed, s.threads);
    if (chosen.size() != last - first + 1) {
        std::fprintf(stderr, "set %d: too few distinct candidates for levels %d..%d\n", set, middleFirst, middleLast);
        return false;
    }
    // The values: the same spread as everywhere, between the two levels that stay around them.
    Scored from = scoredOf(texts[first - 1]), to = scoredOf(texts[last + 1]);
    from.m = noted[first - 1];
    to.m = noted[last + 1];
    chosen.insert(chosen.begin(), from);
    chosen.push_back(to);
    const std::vector<LevelSource> made = toTexts(set, chosen, middleFirst - 1,
                                                difficultyOf(set, texts[first - 1].value),
                                                difficultyOf(set, texts[last + 1].value));
    std::copy(made.begin() + 1, made.end() - 1, texts.begin() + static_cast<long>(first));
    // What came of it, ten by ten.
    for (size_t i = first; i <= last; ++i) notedMeasure(texts[i], noted[i]);
    for (size_t from10 = first - levelsPerTen; from10 <= last + 1; from10 += levelsPerTen) {
        const TenFigures f = tenAt(from10);
        std::fprintf(stderr, "  levels %zu..%zu: pushes %.1f, box changes %.1f, boxes %.1f, traps %.1f%%\n",
                     from10 + 1, from10 + levelsPerTen, f.pushes, f.changes, f.boxes, 100 * f.traps);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--root"))
            s.root = next();
        else if (!std::strcmp(argv[i], "--attempts"))
            s.attempts = std::atoi(next());
        else if (!std::strcmp(argv[i], "--hard-attempts"))
            s.hardAttempts = std::atoi(next());
        else if (!std::strcmp(argv[i], "--keep"))
            s.keep = std::clamp(std::atoi(next()), 10, 100);
        else if (!std::strcmp(argv[i], "--hard-end-only"))
            s.keepFromFiles = true;
        else if (!std::strcmp(argv[i], "--threads"))
            s.threads = std::max(1, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--seed"))
            s.seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--hard-positions"))
            s.hardPull = std::max<size_t>(10'000, std::strtoull(next(), nullptr, 10));
        else if (!std::strcmp(argv[i], "--hard-steps"))
            s.hardClimb = std::max(0, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--pool-out"))
            s.poolOut = next();
        else if (!std::strcmp(argv[i], "--pool-in"))
            s.poolsIn.push_back(next());
        else if (!std::strcmp(argv[i], "--climb-on"))
            s.climbOn = std::max(0, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--hard-boxes")) {
            // LO-HI, or one count
            const char* v = next();
            int lo = 0, hi = 0;
            const int n = std::sscanf(v, "%d-%d", &lo, &hi);
            s.hardBoxesLo = std::clamp(lo, 2, mostBoxesPerLevel);
            s.hardBoxesHi = std::clamp(n == 2 ? hi : lo, s.hardBoxesLo, mostBoxesPerLevel);
        } else if (!std::strcmp(argv[i], "--hard-grow"))
            s.hardGrow = std::clamp(std::atoi(next()), 0, mostBoxesPerLevel);
        else if (!std::strcmp(argv[i], "--hard-change-weight"))
            s.hardChangeWeight = std::clamp(std::atof(next()), 0.0, 10.0);
        else if (!std::strcmp(argv[i], "--hard-trap-weight"))
            s.hardTrapWeight = std::clamp(std::atof(next()), 0.0, 1000.0);
        else if (!std::strcmp(argv[i], "--hard-floor"))
            s.hardFloor = std::clamp(std::atof(next()), 3.0, 12.0);
        else if (!std::strcmp(argv[i], "--only-set"))
            s.onlySet = std::clamp(std::atoi(next()), 1, 2);
        else if (!std::strcmp(argv[i], "--middle-only"))
            s.middleOnly = true;
        else {
            std::fprintf(stderr,
                         "usage: quarvex-level-gen [--root DIR] [--attempts N] [--hard-attempts N] [--keep N] "
                         "[--hard-end-only] [--threads N] [--seed N] [--hard-positions N] [--hard-steps N] "
                         "[--pool-out DIR] [--pool-in DIR]... [--only-set 1|2] [--climb-on N] [--hard-boxes LO-HI] "
                         "[--hard-floor F] [--hard-grow N] [--hard-change-weight W] [--hard-trap-weight T] "
                         "[--middle-only]\n");
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelSource> texts[2];
    if (s.middleOnly) {
        for (int set = 1; set <= 2; ++set) {
            std::string error;
            texts[set - 1] = readLevelFile(s.root + setFiles[set - 1], error);
            if (!error.empty() || texts[set - 1].size() != 100) {
                std::fprintf(stderr, "%s%s: %s\n", s.root.c_str(), setFiles[set - 1], error.c_str());
                return 1;
            }
        }
        // The classic middle must not look like a Quarvex level that stays; the Quarvex one like
        // no classic level.
        std::vector<Scored> others;
        for (size_t i = 0; i < texts[1].size(); ++i)
            if (s.onlySet == 1 || static_cast<int>(i) < middleFirst - 1 || static_cast<int>(i) > middleLast - 1)
                others.push_back(scoredOf(texts[1][i]));
        if (s.onlySet != 2 && !middle(1, s, others, texts[0])) return 1;
        others.clear();
        for (const LevelSource& t : texts[0]) others.push_back(scoredOf(t));
        if (s.onlySet != 1 && !middle(2, s, others, texts[1])) return 1;
        for (int set = 1; set <= 2; ++set) writeLevelFile(s.root + setFiles[set - 1], setHeadings[set - 1], texts[set - 1]);
        std::fprintf(stderr, "done in %.0f s\n",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    }
    std::vector<Scored> classic;  // no Quarvex level may look like one of these
    for (int set = 1; set <= 2; ++set) {
        std::vector<LevelSource>& t = texts[set - 1];
        if (s.keepFromFiles) {
            std::string error;
            t = readLevelFile(s.root + setFiles[set - 1], error);
            if (!error.empty() || t.size() != 100) {
                std::fprintf(stderr, "%s%s: %s\n", s.root.c_str(), setFiles[set - 1], error.c_str());
                return 1;
            }
        } else {
            std::vector<Scored> chosen;
            if (!firstPass(set, s, classic, t, chosen)) return 1;
            if (set == 1) classic = chosen;
        }
        if (s.onlySet == 0 || s.onlySet == set) t.resize(static_cast<size_t>(s.keep));
    }
    std::fprintf(stderr, "first pass done in %.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (s.keep < 100) {
        // The classic hard end must not look like a kept Quarvex level; the Quarvex one like no
        // classic level.
        std::vector<Scored> others;
        for (const LevelSource& t : texts[1]) others.push_back(scoredOf(t));
        if (s.onlySet != 2 && !hardEnd(1, s, others, texts[0])) return 1;
        others.clear();
        for (const LevelSource& t : texts[0]) others.push_back(scoredOf(t));
        if (s.onlySet != 1 && !hardEnd(2, s, others, texts[1])) return 1;
    }
    for (int set = 1; set <= 2; ++set) writeLevelFile(s.root + setFiles[set - 1], setHeadings[set - 1], texts[set - 1]);
    std::fprintf(stderr, "done in %.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
