// generator.cpp -- room shapes, goal placement, the backward search by pulls, and tidying a level.
#include "generator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "solver.h"

namespace lg {

namespace {

using Mask = std::array<std::array<uint8_t, kCols>, kRows>;  // [row][column], 0-based, 1 = floor
using Rng = std::mt19937_64;

int uniform(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

// --- Shapes -------------------------------------------------------------------------------

struct Frame {
    int width, height;  // outer size, walls included
    bool inside(int r, int c) const { return r >= 1 && c >= 1 && r <= height - 2 && c <= width - 2; }
};

void fillRect(Mask& m, const Frame& f, int r0, int c0, int h, int w, uint8_t v) {
    for (int r = r0; r < r0 + h; ++r)
        for (int c = c0; c < c0 + w; ++c)
            if (f.inside(r, c)) m[r][c] = v;
}

int floorCount(const Mask& m) {
    int n = 0;
    for (auto& row : m)
        for (uint8_t v : row) n += v;
    return n;
}

// Keeps the largest 4-connected floor area.
void keepLargestArea(Mask& m) {
    std::array<std::array<int, kCols>, kRows> label{};
    int best = 0, bestSize = 0, next = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (!m[r][c] || label[r][c]) continue;
            ++next;
            int size = 0;
            std::vector<std::pair<int, int>> stack{{r, c}};
            label[r][c] = next;
            while (!stack.empty()) {
                auto [y, x] = stack.back();
                stack.pop_back();
                ++size;
                const int dy[4] = {0, 0, -1, 1}, dx[4] = {1, -1, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    int ny = y + dy[k], nx = x + dx[k];
                    if (ny < 0 || nx < 0 || ny >= kRows || nx >= kCols || !m[ny][nx] || label[ny][nx]) continue;
                    label[ny][nx] = next;
                    stack.push_back({ny, nx});
                }
            }
            if (size > bestSize) {
                bestSize = size;
                best = next;
            }
        }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (m[r][c] && label[r][c] != best) m[r][c] = 0;
}

bool connected(const Mask& m) {
    Mask copy = m;
    keepLargestArea(copy);
    return floorCount(copy) == floorCount(m);
}

// Small wall pieces dropped into open rooms, as (row, column) offsets.
const std::vector<std::vector<std::pair<int, int>>> kPieces = {
    {{0, 0}},
    {{0, 0}},
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}, {1, 0}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {1, 0}, {1, 1}},
};

void dropPieces(Mask& m, const Frame& f, Rng& rng, int count) {
    for (int i = 0; i < count; ++i) {
        const auto& piece = kPieces[uniform(rng, 0, static_cast<int>(kPieces.size()) - 1)];
        int r0 = uniform(rng, 1, f.height - 2), c0 = uniform(rng, 1, f.width - 2);
        Mask trial = m;
        for (auto [dr, dc] : piece)
            if (f.inside(r0 + dr, c0 + dc)) trial[r0 + dr][c0 + dc] = 0;
        if (connected(trial)) m = trial;
    }
}

// 3 x 3 room pieces for the tile style: '#' wall, '.' floor.
const char* const kTiles[] = {
    ".........",  // placeholder so that indexes below start at 1
    "..." "..." "...",
    "#.." "..." "...",
    "##." "..." "...",
    "###" "..." "...",
    "#.." "#.." "...",
    "#.." "..." "..#",
    ".#." "..." "...",
    "..." ".#." "...",
    "##." "#.." "...",
    "#.#" "..." "...",
    "###" "#.." "#..",
    ".#." ".#." "...",
    "#.." "##." "...",
    "..." ".#." ".#.",
    "##." "##." "...",
    "#.#" "..." "#.#",
    "..#" "#.." "...",
};

void applyTile(Mask& m, const Frame& f, int r0, int c0, Rng& rng) {
    const int count = static_cast<int>(sizeof(kTiles) / sizeof(kTiles[0]));
    const char* t = kTiles[uniform(rng, 1, count - 1)];
    const int turn = uniform(rng, 0, 7);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            int y = r, x = c;
            if (turn & 1) std::swap(y, x);
            if (turn & 2) y = 2 - y;
            if (turn & 4) x = 2 - x;
            if (f.inside(r0 + r, c0 + c)) m[r0 + r][c0 + c] = t[y * 3 + x] == '.';
        }
}

Mask makeShape(const GenParams& g, Rng& rng) {
    Mask m{};
    const Frame f{g.width, g.height};
    const int iw = g.width - 2, ih = g.height - 2;
    switch (g.style) {
        case Style::Rooms: {
            const int rooms = uniform(rng, 2, 4);
            for (int i = 0; i < rooms; ++i) {
                const int w = uniform(rng, 3, std::max(3, iw * 2 / 3)), h = uniform(rng, 2, std::max(2, ih * 3 / 4));
                for (int tries = 0; tries < 30; ++tries) {
                    int r0 = uniform(rng, 1, std::max(1, ih - h + 1)), c0 = uniform(rng, 1, std::max(1, iw - w + 1));
                    bool touches = i == 0;
                    for (int r = r0; r < r0 + h && !touches; ++r)
                        for (int c = c0; c < c0 + w && !touches; ++c)
                            if (f.inside(r, c) && m[r][c]) touches = true;
                    if (touches) {
                        fillRect(m, f, r0, c0, h, w, 1);
                        break;
                    }
                }
            }
            dropPieces(m, f, rng, floorCount(m) / 14);
            break;
        }
        case Style::Blocks:
            fillRect(m, f, 1, 1, ih, iw, 1);
            dropPieces(m, f, rng, iw * ih / (g.set == 1 ? 5 : 7));
            break;
        case Style::TwoRooms: {
            fillRect(m, f, 1, 1, ih, iw, 1);
            if (iw >= ih * 1.4) {
                const int split = uniform(rng, iw / 3, iw - iw / 3);
                fillRect(m, f, 1, split, ih, 1, 0);
                const int doors = uniform(rng, 1, 2);
                for (int d = 0; d < doors; ++d) m[uniform(rng, 1, ih)][split] = 1;
            } else {
                const int split = uniform(rng, 2, ih - 1);
                fillRect(m, f, split, 1, 1, iw, 0);
                const int doors = uniform(rng, 1, 2);
                for (int d = 0; d < doors; ++d) m[split][uniform(rng, 1, iw)] = 1;
            }
            keepLargestArea(m);
            dropPieces(m, f, rng, iw * ih / 9);
            break;
        }
        case Style::Tunnels: {
            int r = uniform(rng, 1, ih), c = uniform(rng, 1, iw);
            const int target = iw * ih * uniform(rng, 45, 62) / 100;
            int dir = uniform(rng, 0, 3);
            const int dr[4] = {0, 0, -1, 1}, dc[4] = {1, -1, 0, 0};
            for (int steps = 0; floorCount(m) < target && steps < 5000; ++steps) {
                m[r][c] = 1;
                if (chance(rng, 0.12)) fillRect(m, f, r, c, 2, 2, 1);
                if (chance(rng, 0.35)) dir = uniform(rng, 0, 3);
                int nr = r + dr[dir], nc = c + dc[dir];
                if (f.inside(nr, nc)) {
                    r = nr;
                    c = nc;
                } else {
                    dir = uniform(rng, 0, 3);
                }
            }
            break;
        }
        case Style::Tiles:
        case Style::Count:
            for (int r0 = 1; r0 <= ih; r0 += 3)
                for (int c0 = 1; c0 <= iw; c0 += 3) applyTile(m, f, r0, c0, rng);
            keepLargestArea(m);
            break;
    }
    keepLargestArea(m);
    // Break up every open 4 x 3 block with a wall that keeps the room in one piece.
    for (int guard = 0; guard < 200; ++guard) {
        std::vector<std::pair<int, int>> open;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                for (auto [h, w] : {std::pair{3, 4}, std::pair{4, 3}}) {
                    if (r + h > kRows || c + w > kCols) continue;
                    bool all = true;
                    for (int y = r; y < r + h && all; ++y)
                        for (int x = c; x < c + w && all; ++x) all = m[y][x];
                    if (all) open.push_back({r * 100 + c, h * 10 + w});
                }
        if (open.empty()) break;
        auto [at, size] = open[uniform(rng, 0, static_cast<int>(open.size()) - 1)];
        const int r = at / 100, c = at % 100, h = size / 10, w = size % 10;
        for (int tries = 0; tries < 12; ++tries) {
            int y = r + uniform(rng, 0, h - 1), x = c + uniform(rng, 0, w - 1);
            Mask trial = m;
            trial[y][x] = 0;
            if (connected(trial)) {
                m = trial;
                break;
            }
        }
    }
    return m;
}

Rows rowsOf(const Mask& m) {
    Rows rows;
    for (int r = 0; r < kRows; ++r) {
        rows[r].assign(kCols, '-');
        for (int c = 0; c < kCols; ++c) {
            if (m[r][c]) {
                rows[r][c] = ' ';
                continue;
            }
            bool nearFloor = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int y = r + dy, x = c + dx;
                    if (y >= 0 && x >= 0 && y < kRows && x < kCols && m[y][x]) nearFloor = true;
                }
            if (nearFloor) rows[r][c] = '#';
        }
    }
    // Pockets of nothing shut in by walls would look like floor: they become wall too.
    std::vector<std::pair<int, int>> stack;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if ((r == 0 || c == 0 || r == kRows - 1 || c == kCols - 1) && rows[r][c] == '-') {
                rows[r][c] = 'o';
                stack.push_back({r, c});
            }
    while (!stack.empty()) {
        auto [r, c] = stack.back();
        stack.pop_back();
        const int dy[4] = {0, 0, -1, 1}, dx[4] = {1, -1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            int y = r + dy[k], x = c + dx[k];
            if (y < 0 || x < 0 || y >= kRows || x >= kCols || rows[y][x] != '-') continue;
            rows[y][x] = 'o';
            stack.push_back({y, x});
        }
    }
    for (auto& row : rows)
        for (char& ch : row) ch = ch == 'o' || ch == ' ' ? '-' : ch == '-' ? '#' : ch;
    return rows;
}

// --- The backward search -----------------------------------------------------------------

struct PullNode {
    Cells boxes;
    uint32_t parent;
    uint16_t depth;
    uint8_t player;
};

struct PositionHash {
    size_t operator()(const std::pair<Cells, uint8_t>& k) const {
        uint64_t h = k.second * 0x9E3779B97F4A7C15ull;
        for (uint64_t w : k.first.w) h = (h ^ w) * 0xBF58476D1CE4E5B9ull + (h >> 29);
        return static_cast<size_t>(h);
    }
};

std::vector<PullNode> pullSearch(const Puzzle& p, size_t limit) {
    std::vector<PullNode> nodes;
    std::unordered_set<std::pair<Cells, uint8_t>, PositionHash> seen;
    Cells boxes;
    for (int g : p.goals) boxes.add(g);
    // Every area the character may have finished in.
    Cells covered = boxes;
    for (int c = 0; c < kN; ++c) {
        if (p.wall[c] || covered.has(c)) continue;
        Reach r = reachFrom(p, boxes, c);
        for (int w = 0; w < 4; ++w) covered.w[w] |= r.cells.w[w];
        if (seen.insert({boxes, static_cast<uint8_t>(r.canonical)}).second)
            nodes.push_back({boxes, 0, 0, static_cast<uint8_t>(r.canonical)});
    }
    for (size_t i = 0; i < nodes.size() && nodes.size() < limit; ++i) {
        const PullNode node = nodes[i];
        const Reach reach = reachFrom(p, node.boxes, node.player);
        node.boxes.forEach([&](int b) {
            for (int k = 0; k < 4; ++k) {
                const int stand = b - kDir[k], back = stand - kDir[k];
                if (!reach.cells.has(stand) || p.wall[back] || node.boxes.has(back)) continue;
                Cells next = node.boxes;
                next.remove(b);
                next.add(stand);
                const uint8_t canonical = static_cast<uint8_t>(reachFrom(p, next, back).canonical);
                if (!seen.insert({next, canonical}).second) continue;
                nodes.push_back({next, static_cast<uint32_t>(i), static_cast<uint16_t>(node.depth + 1), canonical});
            }
        });
    }
    return nodes;
}

Rows withPieces(const Rows& shape, const Puzzle& p, const Cells& boxes, int player) {
    Rows rows = shape;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            const int cell = cellAt(c, r);
            char& ch = rows[r - 1][c - 1];
            if (ch == '#') continue;
            const bool goal = p.goal[cell], box = boxes.has(cell), man = cell == player;
            ch = box ? (goal ? '*' : '$') : man ? (goal ? '+' : '@') : goal ? '.' : '-';
        }
    return rows;
}

}  // namespace

const char* styleName(Style s) {
    switch (s) {
        case Style::Rooms: return "rooms";
        case Style::Blocks: return "blocks";
        case Style::TwoRooms: return "two rooms";
        case Style::Tunnels: return "tunnels";
        case Style::Tiles: return "tiles";
        case Style::Count: break;
    }
    return "?";
}

bool hasOpenArea(const Rows& rows) {
    Puzzle p;
    if (!p.read(rows)) return false;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            for (auto [h, w] : {std::pair{3, 4}, std::pair{4, 3}}) {
                if (r + h - 1 > kRows || c + w - 1 > kCols) continue;
                bool open = true;
                for (int y = r; y < r + h && open; ++y)
                    for (int x = c; x < c + w && open; ++x) open = !p.wall[cellAt(x, y)];
                if (open) return true;
            }
    return false;
}

Rows tidyRows(const Rows& rows, const std::string& solution) {
    Puzzle p;
    p.read(rows);
    Cells used = p.boxes;
    for (int g : p.goals) used.add(g);
    Cells boxes = p.boxes;
    int player = p.player;
    used.add(player);
    for (char key : solution) {
        play(p, std::string(1, key), boxes, player);
        used.add(player);
        boxes.forEach([&](int c) { used.add(c); });
    }
    // Keep the part joined to the character: a box that starts on its goal and never moves may
    // be left in a pocket of its own, and goes with its goal.
    Cells joined;
    std::vector<int> stack{player};
    joined.add(p.player);
    stack[0] = p.player;
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        for (int d : kDir)
            if (used.has(c + d) && !joined.has(c + d)) {
                joined.add(c + d);
                stack.push_back(c + d);
            }
    }
    Mask m{};
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) m[r - 1][c - 1] = joined.has(cellAt(c, r));
    for (int g : std::vector<int>(p.goals))
        if (!joined.has(g)) {
            p.goal[g] = 0;
            p.boxes.remove(g);
            p.goals.erase(std::find(p.goals.begin(), p.goals.end(), g));
        }
    // Centre the room in the play area.
    int top = kRows, bottom = -1, left = kCols, right = -1;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (m[r][c]) {
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                left = std::min(left, c);
                right = std::max(right, c);
            }
    const int height = bottom - top + 3, width = right - left + 3;  // walls included
    const int dy = (kRows - height) / 2 + 1 - top, dx = (kCols - width) / 2 + 1 - left;
    Mask centred{};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (m[r][c]) centred[r + dy][c + dx] = 1;
    Rows shape = rowsOf(centred);
    Puzzle moved = p;
    auto shift = [&](int cell) { return cellAt(columnOf(cell) + dx, rowOf(cell) + dy); };
    moved.goal.fill(0);
    for (int g : p.goals) moved.goal[shift(g)] = 1;
    Cells shiftedBoxes;
    p.boxes.forEach([&](int c) { shiftedBoxes.add(shift(c)); });
    return withPieces(shape, moved, shiftedBoxes, shift(p.player));
}

bool solvableOneByOne(const Puzzle& p, size_t limit) {
    size_t work = 0;
    std::unordered_set<std::pair<Cells, uint8_t>, PositionHash> seen;
    // Depth-first over "bring box b to free goal x in one go, then leave it there".
    auto search = [&](auto&& self, const Cells& boxes, const Cells& done, int player) -> bool {
        if (p.solved(boxes)) return true;
        if (work > limit) return false;
        const uint8_t canonical = static_cast<uint8_t>(reachFrom(p, boxes, player).canonical);
        if (!seen.insert({boxes, canonical}).second) return false;
        bool found = false;
        boxes.forEach([&](int b) {
            if (found || done.has(b)) return;
            Cells others = boxes;
            others.remove(b);
            // Single-box search: (box cell, character area) with the other boxes fixed.
            std::unordered_set<int> visited;
            std::vector<std::pair<int, int>> queue{{b, canonical}};
            visited.insert(b * kN + canonical);
            for (size_t i = 0; i < queue.size() && !found; ++i) {
                auto [box, man] = queue[i];
                ++work;
                Cells now = others;
                now.add(box);
                if (box != b && p.goal[box]) {
                    Cells placed = done;
                    placed.add(box);
                    if (self(self, now, placed, man)) {
                        found = true;
                        break;
                    }
                }
                const Reach reach = reachFrom(p, now, man);
                for (int k = 0; k < 4; ++k) {
                    const int from = box - kDir[k], to = box + kDir[k];
                    if (!reach.cells.has(from) || p.wall[to] || others.has(to)) continue;
                    Cells after = others;
                    after.add(to);
                    const int c = reachFrom(p, after, box).canonical;
                    if (visited.insert(to * kN + c).second) queue.push_back({to, c});
                }
            }
        });
        return found;
    };
    return search(search, p.boxes, Cells{}, p.player);
}

namespace {

Mask floorMask(const Rows& rows) {
    Puzzle p;
    Mask m{};
    if (!p.read(rows)) return m;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) m[r - 1][c - 1] = !p.wall[cellAt(c, r)];
    return m;
}

// The floor as a list of (row, column) relative to its top-left corner, in one of 8 poses.
std::vector<std::pair<int, int>> pose(const Mask& m, int turn) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (!m[r][c]) continue;
            int y = r, x = c;
            if (turn & 1) std::swap(y, x);
            if (turn & 2) y = -y;
            if (turn & 4) x = -x;
            cells.push_back({y, x});
        }
    int top = 1 << 20, left = 1 << 20;
    for (auto [y, x] : cells) {
        top = std::min(top, y);
        left = std::min(left, x);
    }
    for (auto& [y, x] : cells) {
        y -= top;
        x -= left;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

std::string shapeKey(const Rows& rows) {
    const Mask m = floorMask(rows);
    std::string best;
    for (int turn = 0; turn < 8; ++turn) {
        std::string k;
        for (auto [y, x] : pose(m, turn)) k += std::to_string(y) + "," + std::to_string(x) + ";";
        if (best.empty() || k < best) best = k;
    }
    return best;
}

double shapeLikeness(const Rows& a, const Rows& b) {
    const auto pa = pose(floorMask(a), 0);
    if (pa.empty()) return 0;
    std::unordered_set<int> setA;
    for (auto [y, x] : pa) setA.insert(y * 64 + x);
    double best = 0;
    const Mask mb = floorMask(b);
    for (int turn = 0; turn < 8; ++turn) {
        const auto pb = pose(mb, turn);
        const double size = static_cast<double>(std::max(pa.size(), pb.size()));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int common = 0;
                for (auto [y, x] : pb)
                    if (setA.count((y + dy) * 64 + (x + dx))) ++common;
                best = std::max(best, common / size);
            }
    }
    return best;
}

std::optional<Candidate> generateLevel(const GenParams& g) {
    Rng rng(g.seed);
    const Mask shape = makeShape(g, rng);
    const int floor = floorCount(shape);
    if (floor < g.boxes * 3 + 6) return std::nullopt;
    Rows rows = rowsOf(shape);

    // Goals: cells with room around them, scattered or gathered in one part of the room.
    std::vector<int> cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (shape[r][c]) cells.push_back(cellAt(c + 1, r + 1));
    std::shuffle(cells.begin(), cells.end(), rng);
    Puzzle p;
    {
        Rows probe = rows;
        probe[rowOf(cells[0]) - 1][columnOf(cells[0]) - 1] = '@';
        p.read(probe);
    }
    std::vector<int> goals;
    if (g.clusterGoals) {
        // Breadth-first from a random cell, taking cells with some skipping.
        std::vector<int> order{cells[0]};
        std::unordered_set<int> in{cells[0]};
        for (size_t i = 0; i < order.size(); ++i)
            for (int d : kDir) {
                int n = order[i] + d;
                if (!p.wall[n] && in.insert(n).second) order.push_back(n);
            }
        for (int c : order)
            if (static_cast<int>(goals.size()) < g.boxes && chance(rng, 0.7)) goals.push_back(c);
    } else {
        for (int c : cells)
            if (static_cast<int>(goals.size()) < g.boxes) goals.push_back(c);
    }
    if (static_cast<int>(goals.size()) < g.boxes) return std::nullopt;
    p.goal.fill(0);
    p.goals = goals;
    for (int c : goals) p.goal[c] = 1;
    p.goalCount = p.boxCount = g.boxes;

    const std::vector<PullNode> nodes = pullSearch(p, g.pullNodes);
    const int deepest = nodes.back().depth;
    const int wanted = std::max(1, static_cast<int>(std::lround(deepest * g.depthShare)));
    std::vector<size_t> layer;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].depth == wanted) layer.push_back(i);
    if (layer.empty()) return std::nullopt;
    std::shuffle(layer.begin(), layer.end(), rng);

    std::optional<Candidate> best;
    const Analysis analysis(p);
    for (size_t pick = 0; pick < std::min<size_t>(layer.size(), 3); ++pick) {
        const PullNode& start = nodes[layer[pick]];
        // A random cell of the character's area.
        const Reach area = reachFrom(p, start.boxes, start.player);
        std::vector<int> places;
        area.cells.forEach([&](int c) { places.push_back(c); });
        const int player = places[uniform(rng, 0, static_cast<int>(places.size()) - 1)];
        const Rows level = withPieces(rows, p, start.boxes, player);
        Puzzle first;
        first.read(level);
        SolveOptions options;
        options.maxNodes = 400'000;
        const Solution s = solve(first, options);
        if (s.outcome != Outcome::Solved) continue;
        const Rows tidy = tidyRows(level, s.moves);
        Puzzle final;
        if (!final.read(tidy)) continue;
        const Solution t = solve(final, options);
        if (t.outcome != Outcome::Solved) continue;
        Candidate c;
        c.rows = tidy;
        c.solution = t.moves;
        c.pushes = static_cast<int>(t.pushes.size());
        c.boxChanges = t.boxChanges;
        c.boxes = final.boxCount;
        c.solverNodes = t.nodes;
        c.style = g.style;
        c.seed = g.seed;
        if (!best || std::pair(c.boxChanges, c.pushes) > std::pair(best->boxChanges, best->pushes)) best = c;
    }
    if (best) best->serial = solvableOneByOne([&] {
        Puzzle q;
        q.read(best->rows);
        return q;
    }());
    return best;
}

}  // namespace lg
