// generator.cpp -- room shapes, goal placement, the backward search by pulls, and tidying a level.
#include "generator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "measure.h"
#include "solver.h"

namespace level_gen {

namespace {

using Mask = std::array<std::array<uint8_t, playColumns>, playRows>;  // [row][column], 0-based, 1 = floor
using Rng = std::mt19937_64;

// The grid characters the shapes are drawn with before the pieces go in.
constexpr char wallCharacter = gridCharacter(Wall), floorCharacter = gridCharacter(Empty);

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
    std::array<std::array<int, playColumns>, playRows> label{};
    int best = 0, bestSize = 0, next = 0;
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c) {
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
                    if (ny < 0 || nx < 0 || ny >= playRows || nx >= playColumns || !m[ny][nx] || label[ny][nx]) continue;
                    label[ny][nx] = next;
                    stack.push_back({ny, nx});
                }
            }
            if (size > bestSize) {
                bestSize = size;
                best = next;
            }
        }
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c)
            if (m[r][c] && label[r][c] != best) m[r][c] = 0;
}

bool connected(const Mask& m) {
    Mask copy = m;
    keepLargestArea(copy);
    return floorCount(copy) == floorCount(m);
}

// Small wall pieces dropped into open rooms, as (row, column) offsets.
const std::vector<std::vector<std::pair<int, int>>> wallPieces = {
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
        const auto& piece = wallPieces[uniform(rng, 0, static_cast<int>(wallPieces.size()) - 1)];
        int r0 = uniform(rng, 1, f.height - 2), c0 = uniform(rng, 1, f.width - 2);
        Mask trial = m;
        for (auto [dr, dc] : piece)
            if (f.inside(r0 + dr, c0 + dc)) trial[r0 + dr][c0 + dc] = 0;
        if (connected(trial)) m = trial;
    }
}

// 3 x 3 room pieces for the tile style: '#' wall, '.' floor.
const char* const roomTiles[] = {
    ".........",  // placeholder so that indexes below start at 1
    "..."
    "..."
    "...",
    "#.."
    "..."
    "...",
    "##."
    "..."
    "...",
    "###"
    "..."
    "...",
    "#.."
    "#.."
    "...",
    "#.."
    "..."
    "..#",
    ".#."
    "..."
    "...",
    "..."
    ".#."
    "...",
    "##."
    "#.."
    "...",
    "#.#"
    "..."
    "...",
    "###"
    "#.."
    "#..",
    ".#."
    ".#."
    "...",
    "#.."
    "##."
    "...",
    "..."
    ".#."
    ".#.",
    "##."
    "##."
    "...",
    "#.#"
    "..."
    "#.#",
    "..#"
    "#.."
    "...",
};

void applyTile(Mask& m, const Frame& f, int r0, int c0, Rng& rng) {
    const int count = static_cast<int>(sizeof(roomTiles) / sizeof(roomTiles[0]));
    const char* t = roomTiles[uniform(rng, 1, count - 1)];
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
    if (g.mirrored)
        for (int r = 0; r < playRows; ++r)
            for (int c = 0; c < g.width / 2; ++c) m[r][g.width - 1 - c] = m[r][c];
    keepLargestArea(m);
    // Break up every open 4 x 3 block with a wall that keeps the room in one piece.
    for (int guard = 0; guard < 200; ++guard) {
        std::vector<std::pair<int, int>> open;
        for (int r = 0; r < playRows; ++r)
            for (int c = 0; c < playColumns; ++c)
                for (auto [h, w] : {std::pair{3, 4}, std::pair{4, 3}}) {
                    if (r + h > playRows || c + w > playColumns) continue;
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
            if (g.mirrored) trial[y][g.width - 1 - x] = 0;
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
    for (int r = 0; r < playRows; ++r) {
        rows[r].assign(playColumns, floorCharacter);
        for (int c = 0; c < playColumns; ++c) {
            if (m[r][c]) {
                rows[r][c] = ' ';
                continue;
            }
            bool nearFloor = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int y = r + dy, x = c + dx;
                    if (y >= 0 && x >= 0 && y < playRows && x < playColumns && m[y][x]) nearFloor = true;
                }
            if (nearFloor) rows[r][c] = wallCharacter;
        }
    }
    // Pockets of nothing shut in by walls would look like floor: they become wall too.
    std::vector<std::pair<int, int>> stack;
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c)
            if ((r == 0 || c == 0 || r == playRows - 1 || c == playColumns - 1) && rows[r][c] == floorCharacter) {
                rows[r][c] = 'o';
                stack.push_back({r, c});
            }
    while (!stack.empty()) {
        auto [r, c] = stack.back();
        stack.pop_back();
        const int dy[4] = {0, 0, -1, 1}, dx[4] = {1, -1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            int y = r + dy[k], x = c + dx[k];
            if (y < 0 || x < 0 || y >= playRows || x >= playColumns || rows[y][x] != floorCharacter) continue;
            rows[y][x] = 'o';
            stack.push_back({y, x});
        }
    }
    for (auto& row : rows)
        for (char& ch : row) ch = ch == 'o' || ch == ' ' ? floorCharacter : ch == floorCharacter ? wallCharacter : ch;
    return rows;
}

// --- The backward search -----------------------------------------------------------------

struct PullNode {
    Cells boxes;
    uint32_t parent;
    uint16_t depth;
    uint8_t player;  // canonical character cell
    uint8_t origin;  // the pulled box's cell before the pull (0 for a root)
    uint8_t moved;   // and after it
    uint16_t changes = 0;  // how often the pulled box changes on the way back to the root
};

uint64_t positionHash(const Cells& boxes, int player) {
    uint64_t h = static_cast<uint64_t>(player) * 0x9E3779B97F4A7C15ull;
    for (uint64_t w : boxes.w) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    }
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

struct PositionHash {
    size_t operator()(const std::pair<Cells, uint8_t>& k) const { return positionHash(k.first, k.second); }
};

// Breadth-first over pulls from the given positions: every node's depth is the fewest pushes
// that lead from it back to one of them. With `fewestChanges`, of the shortest ways back each
// node keeps one that changes the box least often (choosing at each node, so close to the
// fewest, not always it): that is what a player who plans well meets. Without it, the first
// way found.
std::vector<PullNode> pullSearch(const Puzzle& p, const std::vector<PullNode>& roots, size_t limit,
                                 bool fewestChanges) {
    std::vector<PullNode> nodes;
    nodes.reserve(std::min<size_t>(limit + 64, 1 << 20));
    size_t size = 1024;
    while (size < limit * 2) size *= 2;
    std::vector<uint32_t> slots(size, 0);
    auto insert = [&](const PullNode& n) {
        for (size_t i = positionHash(n.boxes, n.player) & (size - 1);; i = (i + 1) & (size - 1)) {
            if (!slots[i]) {
                nodes.push_back(n);
                slots[i] = static_cast<uint32_t>(nodes.size());
                return true;
            }
            PullNode& o = nodes[slots[i] - 1];
            if (o.player == n.player && o.boxes == n.boxes) {
                // Same layer, not yet expanded: a way back with fewer box changes replaces it.
                if (fewestChanges && o.depth == n.depth && n.changes < o.changes) o = n;
                return false;
            }
        }
    };
    for (const PullNode& r : roots) insert(r);
    Flood flood;
    for (size_t i = 0; i < nodes.size() && nodes.size() < limit; ++i) {
        const PullNode node = nodes[i];
        const Reach reach = reachFrom(p, node.boxes, node.player);
        flood.load(p, node.boxes);
        node.boxes.forEach([&](int b) {
            for (int k = 0; k < 4; ++k) {
                const int stand = b - stepOffsets[k], back = stand - stepOffsets[k];
                if (!reach.cells.has(stand) || p.wall[back] || node.boxes.has(back)) continue;
                PullNode next{node.boxes,
                              static_cast<uint32_t>(i),
                              static_cast<uint16_t>(node.depth + 1),
                              0,
                              static_cast<uint8_t>(b),
                              static_cast<uint8_t>(stand),
                              static_cast<uint16_t>(node.changes + (node.depth > 0 && node.moved != b))};
                next.boxes.remove(b);
                next.boxes.add(stand);
                flood.set(b, false);
                flood.set(stand, true);
                next.player = static_cast<uint8_t>(flood.fill(back));
                flood.set(b, true);
                flood.set(stand, false);
                insert(next);
            }
        });
    }
    return nodes;
}

// The solved positions: boxes on the goals, the character in any area it may have finished in.
std::vector<PullNode> solvedRoots(const Puzzle& p) {
    std::vector<PullNode> roots;
    Cells boxes;
    for (int g : p.goals) boxes.add(g);
    Cells covered = boxes;
    for (int c = 0; c < boardCells; ++c) {
        if (p.wall[c] || covered.has(c)) continue;
        const Reach r = reachFrom(p, boxes, c);
        for (int w = 0; w < 4; ++w) covered.w[w] |= r.cells.w[w];
        roots.push_back({boxes, 0, 0, static_cast<uint8_t>(r.canonical), 0, 0});
    }
    return roots;
}

// How often the pulled box changes on the way from a node back to its root.
int pathChanges(const std::vector<PullNode>& nodes, size_t i) { return nodes[i].changes; }

// The way from a node back to its root as pushes, in the order they are played: each pull
// undone. From a search that saw every position it is a solution with the fewest pushes.
std::vector<Push> pushesBack(const std::vector<PullNode>& nodes, size_t i) {
    std::vector<Push> pushes;
    for (size_t k = i; nodes[k].depth > 0; k = nodes[k].parent) {
        const PullNode& n = nodes[k];
        uint8_t dir = 0;
        while (n.moved + stepOffsets[dir] != n.origin) ++dir;
        pushes.push_back({n.moved, dir});
    }
    return pushes;
}

// Up to `count` nodes of one depth, those with most box changes first: of the whole layer, or
// of 400 taken at random.
std::vector<size_t> bestOfLayer(const std::vector<PullNode>& nodes, int depth, size_t count, Rng& rng, bool whole) {
    std::vector<size_t> layer;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].depth == depth) layer.push_back(i);
    if (!whole) {
        std::shuffle(layer.begin(), layer.end(), rng);
        if (layer.size() > 400) layer.resize(400);
    }
    std::vector<std::pair<int, size_t>> ranked;
    for (size_t i : layer) ranked.push_back({-pathChanges(nodes, i), i});
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<size_t> out;
    for (size_t k = 0; k < ranked.size() && k < count; ++k) out.push_back(ranked[k].second);
    return out;
}

Rows withPieces(const Rows& shape, const Puzzle& p, const Cells& boxes, int player) {
    Rows rows = shape;
    for (int r = 1; r <= playRows; ++r)
        for (int c = 1; c <= playColumns; ++c) {
            const int cell = cellAt(c, r);
            char& ch = rows[r - 1][c - 1];
            if (ch == wallCharacter) continue;
            const bool goal = p.goal[cell], box = boxes.has(cell), man = cell == player;
            ch = gridCharacter(box ? (goal ? BoxOnGoal : Box) : man ? (goal ? PlayerOnGoal : Player) : goal ? Goal : Empty);
        }
    return rows;
}

// Boxes the solution never moves.
int idleBoxes(const Puzzle& p, const std::vector<Push>& pushes) {
    std::array<int, boardCells> id;
    id.fill(-1);
    int n = 0;
    p.boxes.forEach([&](int c) { id[c] = n++; });
    std::vector<bool> moved(n, false);
    for (const Push& push : pushes) {
        const int who = id[push.box];
        moved[who] = true;
        id[push.box] = -1;
        id[push.box + stepOffsets[push.dir]] = who;
    }
    return static_cast<int>(std::count(moved.begin(), moved.end(), false));
}

Rows wallUpIdleBoxes(Rows rows, const Puzzle& p, const std::vector<Push>& pushes) {
    Cells idle = p.boxes;
    std::array<int, boardCells> origin;
    origin.fill(-1);
    p.boxes.forEach([&](int c) { origin[c] = c; });
    for (const Push& push : pushes) {
        const int from = origin[push.box];
        idle.remove(from);
        origin[push.box] = -1;
        origin[push.box + stepOffsets[push.dir]] = from;
    }
    idle.forEach([&](int c) { rows[rowOf(c) - 1][columnOf(c) - 1] = wallCharacter; });
    return rows;
}

}  // namespace

const char* styleName(Style s) {
    switch (s) {
        case Style::Rooms:
            return "rooms";
        case Style::Blocks:
            return "blocks";
        case Style::TwoRooms:
            return "two rooms";
        case Style::Tunnels:
            return "tunnels";
        case Style::Tiles:
            return "tiles";
        case Style::Count:
            break;
    }
    return "?";
}

void roomStats(const Rows& rows, int& width, int& height, int& blobs, int& squares) {
    int top = playRows, bottom = -1, left = playColumns, right = -1;
    blobs = 0;
    squares = 0;
    Puzzle p;
    if (p.read(rows))
        for (int r = 1; r < playRows; ++r)
            for (int c = 1; c < playColumns; ++c)
                squares += !p.wall[cellAt(c, r)] && !p.wall[cellAt(c + 1, r)] && !p.wall[cellAt(c, r + 1)] &&
                           !p.wall[cellAt(c + 1, r + 1)];
    auto wallAt = [&](int r, int c) { return r < 0 || c < 0 || r >= playRows || c >= playColumns || rows[r][c] == wallCharacter; };
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c) {
            if (rows[r][c] == floorCharacter) continue;
            top = std::min(top, r);
            bottom = std::max(bottom, r);
            left = std::min(left, c);
            right = std::max(right, c);
            if (rows[r][c] != wallCharacter) continue;
            bool solid = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    solid = solid &&
                            (r + dy >= 0 && c + dx >= 0 && r + dy < playRows && c + dx < playColumns && wallAt(r + dy, c + dx));
            blobs += solid;
        }
    width = right - left + 1;
    height = bottom - top + 1;
}

bool gameWouldWarn(const Rows& rows, const std::string& solution) {
    Puzzle p;
    if (!p.read(rows)) return true;
    // The game's own patterns: only plain boxes and walls take part, the ring around the area is floor.
    auto wall = [&](int column, int row) {
        return column >= 1 && row >= 1 && column <= playColumns && row <= playRows && rows[row - 1][column - 1] == wallCharacter;
    };
    Cells boxes = p.boxes;
    int player = p.player;
    auto warns = [&] {
        bool any = false;
        boxes.forEach([&](int cell) {
            if (p.goal[cell] || any) return;
            const int x = columnOf(cell), y = rowOf(cell);
            auto box = [&](int dx, int dy) {
                return boxes.has(cellAt(x + dx, y + dy)) && !p.goal[cellAt(x + dx, y + dy)];
            };
            auto w = [&](int dx, int dy) { return wall(x + dx, y + dy); };
            any = (box(1, 0) && w(0, -1) && w(1, -1)) || (box(1, 0) && w(0, 1) && w(1, 1)) ||
                  (w(1, 0) && w(1, 1) && w(0, 1)) || (w(-1, 0) && w(-1, 1) && w(0, 1)) ||
                  (w(1, 0) && w(1, -1) && w(0, -1)) || (w(-1, 0) && w(-1, -1) && w(0, -1)) ||
                  (box(1, 0) && box(1, 1) && box(0, 1)) || (w(1, 0) && box(0, 1) && w(1, 1)) ||
                  (w(-1, 0) && box(0, 1) && w(-1, 1)) || (w(1, 0) && w(0, 1));
        });
        return any;
    };
    for (char key : solution) {
        if (!play(p, std::string(1, key), boxes, player)) return true;
        if (warns()) return true;
    }
    return false;
}

bool hasOpenArea(const Rows& rows) {
    Puzzle p;
    if (!p.read(rows)) return false;
    for (int r = 1; r <= playRows; ++r)
        for (int c = 1; c <= playColumns; ++c)
            for (auto [h, w] : {std::pair{3, 4}, std::pair{4, 3}}) {
                if (r + h - 1 > playRows || c + w - 1 > playColumns) continue;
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
    std::vector<int> stack{p.player};
    joined.add(p.player);
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        for (int d : stepOffsets)
            if (used.has(c + d) && !joined.has(c + d)) {
                joined.add(c + d);
                stack.push_back(c + d);
            }
    }
    Mask m{};
    for (int r = 1; r <= playRows; ++r)
        for (int c = 1; c <= playColumns; ++c) m[r - 1][c - 1] = joined.has(cellAt(c, r));
    for (int g : std::vector<int>(p.goals))
        if (!joined.has(g)) {
            p.goal[g] = 0;
            p.boxes.remove(g);
            p.goals.erase(std::find(p.goals.begin(), p.goals.end(), g));
        }
    // Centre the room in the play area.
    int top = playRows, bottom = -1, left = playColumns, right = -1;
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c)
            if (m[r][c]) {
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                left = std::min(left, c);
                right = std::max(right, c);
            }
    const int height = bottom - top + 3, width = right - left + 3;  // walls included
    const int dy = (playRows - height) / 2 + 1 - top, dx = (playColumns - width) / 2 + 1 - left;
    Mask centred{};
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c)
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
            visited.insert(b * boardCells + canonical);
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
                    const int from = box - stepOffsets[k], to = box + stepOffsets[k];
                    if (!reach.cells.has(from) || p.wall[to] || others.has(to)) continue;
                    Cells after = others;
                    after.add(to);
                    const int c = reachFrom(p, after, box).canonical;
                    if (visited.insert(to * boardCells + c).second) queue.push_back({to, c});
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
    for (int r = 1; r <= playRows; ++r)
        for (int c = 1; c <= playColumns; ++c) m[r - 1][c - 1] = !p.wall[cellAt(c, r)];
    return m;
}

// The floor as a list of (row, column) relative to its top-left corner, in one of 8 poses.
std::vector<std::pair<int, int>> pose(const Mask& m, int turn) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c) {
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
    // The first room's floor on a grid with a margin for the shifts (a pose spans at most 19 cells).
    constexpr int shiftMargin = 2, shiftedSide = playColumns + 2 * shiftMargin + 1;
    std::array<uint8_t, shiftedSide * shiftedSide> inA{};
    for (auto [y, x] : pa) inA[(y + shiftMargin) * shiftedSide + x + shiftMargin] = 1;
    double best = 0;
    const Mask mb = floorMask(b);
    for (int turn = 0; turn < 8; ++turn) {
        const auto pb = pose(mb, turn);
        const double size = static_cast<double>(std::max(pa.size(), pb.size()));
        for (int dy = -shiftMargin; dy <= shiftMargin; ++dy)
            for (int dx = -shiftMargin; dx <= shiftMargin; ++dx) {
                int common = 0;
                for (auto [y, x] : pb) {
                    const int yy = y + dy + shiftMargin, xx = x + dx + shiftMargin;
                    if (yy >= 0 && xx >= 0 && yy < shiftedSide && xx < shiftedSide) common += inA[yy * shiftedSide + xx];
                }
                best = std::max(best, common / size);
            }
    }
    return best;
}

namespace {

// A room with its goals, before any box is placed.
struct Room {
    Mask shape{};
    std::vector<int> goals;
    Rows rows;
    Puzzle puzzle;  // walls and goals; no boxes, the character anywhere
};

bool buildRoom(Room& room) {
    std::vector<int> cells;
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c)
            if (room.shape[r][c]) cells.push_back(cellAt(c + 1, r + 1));
    if (cells.empty()) return false;
    room.rows = rowsOf(room.shape);
    Rows probe = room.rows;
    probe[rowOf(cells[0]) - 1][columnOf(cells[0]) - 1] = gridCharacter(Player);
    Puzzle& p = room.puzzle;
    p.read(probe);
    p.goal.fill(0);
    p.goals = room.goals;
    for (int c : room.goals) {
        if (p.wall[c]) return false;
        p.goal[c] = 1;
    }
    p.boxes = Cells{};
    p.goalCount = p.boxCount = static_cast<int>(room.goals.size());
    return true;
}

std::optional<Room> makeRoom(const GenParams& g, Rng& rng) {
    Room room;
    room.shape = makeShape(g, rng);
    if (floorCount(room.shape) < g.boxes * 3 + 6) return std::nullopt;
    std::vector<int> cells;
    for (int r = 0; r < playRows; ++r)
        for (int c = 0; c < playColumns; ++c)
            if (room.shape[r][c]) cells.push_back(cellAt(c + 1, r + 1));
    std::shuffle(cells.begin(), cells.end(), rng);
    // Goals scattered, or gathered in one part of the room (breadth-first with some skipping).
    if (g.clusterGoals) {
        std::vector<int> order{cells[0]};
        std::unordered_set<int> in{cells[0]};
        for (size_t i = 0; i < order.size(); ++i)
            for (int d : stepOffsets) {
                const int n = order[i] + d;
                const int r = rowOf(n) - 1, c = columnOf(n) - 1;
                if (r >= 0 && c >= 0 && r < playRows && c < playColumns && room.shape[r][c] && in.insert(n).second)
                    order.push_back(n);
            }
        for (int c : order)
            if (static_cast<int>(room.goals.size()) < g.boxes && chance(rng, 0.7)) room.goals.push_back(c);
    } else {
        for (int c : cells)
            if (static_cast<int>(room.goals.size()) < g.boxes) room.goals.push_back(c);
    }
    if (static_cast<int>(room.goals.size()) < g.boxes || !buildRoom(room)) return std::nullopt;
    return room;
}

struct Backward {
    std::vector<PullNode> starts;  // the best start positions found, best first
    // For the first starts, when every position was seen: their ways back, the fewest pushes.
    std::vector<std::vector<Push>> ways;
    int depth = 0;
    int changes = 0;
    double traps = 0;       // the trap rate of the best start's level, when the climb weighs traps
    bool complete = false;  // every position of the room was seen
};

// The trap rate of the level a start makes, measured as on a finished level: floor its way back
// never uses walled up first, so that a dead end only the climb's room has counts for nothing.
double trapsOfStart(const Room& room, const PullNode& start, const std::vector<Push>& way) {
    const Rows level = withPieces(room.rows, room.puzzle, start.boxes, start.player);
    Puzzle first;
    if (!first.read(level)) return 0;
    const std::string keys = keysOf(first, first.boxes, first.player, way);
    Puzzle tidy;
    if (keys.empty() || !tidy.read(tidyRows(level, keys))) return 0;
    const Solution s = replayed(tidy, keys);
    if (s.outcome != Outcome::Solved) return 0;
    return trapRateAlong(Analysis(tidy), tidy.boxes, tidy.player, s.pushes);
}

Backward searchBack(const Room& room, const GenParams& g, Rng& rng, bool extend) {
    Backward out;
    const Puzzle& p = room.puzzle;
    const std::vector<PullNode> nodes = pullSearch(p, solvedRoots(p), g.pullNodes, g.fewestChanges);
    out.complete = nodes.size() < g.pullNodes;
    const int deepest = nodes.back().depth;
    const int wanted = std::max(1, static_cast<int>(std::lround(deepest * g.depthShare)));
    const std::vector<size_t> picks = bestOfLayer(nodes, wanted, 3, rng, g.fewestChanges);
    for (size_t i : picks) {
        out.starts.push_back(nodes[i]);
        if (out.complete) out.ways.push_back(pushesBack(nodes, i));
    }
    out.depth = wanted;
    out.changes = picks.empty() ? 0 : pathChanges(nodes, picks.front());
    if (g.trapWeight > 0 && !out.ways.empty()) out.traps = trapsOfStart(room, out.starts.front(), out.ways.front());
    // The search stopped before it ran out of positions: go on backwards from the best one.
    if (extend && !out.complete && g.depthShare >= 1.0 && !picks.empty()) {
        PullNode root = nodes[picks.front()];
        root.depth = 0;
        const std::vector<PullNode> more = pullSearch(p, {root}, g.pullNodes, g.fewestChanges);
        for (size_t i : bestOfLayer(more, more.back().depth, 2, rng, g.fewestChanges)) out.starts.push_back(more[i]);
    }
    return out;
}

// One small change of a room: a wall cell more or less, or a goal moved; with `wallOnly` a
// floor cell becomes wall.
std::optional<Room> mutate(const Room& room, const GenParams& g, Rng& rng, bool wallOnly = false) {
    Room next = room;
    const Frame f{g.width, g.height};
    for (int tries = 0; tries < 20; ++tries) {
        next = room;
        const int r = uniform(rng, 1, g.height - 2), c = uniform(rng, 1, g.width - 2);
        const int cell = cellAt(c + 1, r + 1);
        if (wallOnly && !next.shape[r][c]) continue;
        if (!wallOnly && static_cast<int>(next.goals.size()) < g.mostBoxes && chance(rng, 0.08)) {
            // One goal more, and with it a box: more to plan, if the level gets deeper.
            if (!next.shape[r][c] || std::count(next.goals.begin(), next.goals.end(), cell)) continue;
            next.goals.push_back(cell);
        } else if (!wallOnly && chance(rng, 0.35)) {
            if (!next.shape[r][c] || std::count(next.goals.begin(), next.goals.end(), cell)) continue;
            const int which = uniform(rng, 0, static_cast<int>(next.goals.size()) - 1);
            next.goals[which] = cell;
        } else {
            if (!f.inside(r, c) || std::count(next.goals.begin(), next.goals.end(), cell)) continue;
            next.shape[r][c] = !next.shape[r][c];
            if (!connected(next.shape) || floorCount(next.shape) < g.boxes * 3 + 6) continue;
            bool open = false;
            for (int y = std::max(0, r - 3); y <= r && !open; ++y)
                for (int x = std::max(0, c - 3); x <= c && !open; ++x)
                    for (auto [h, w] : {std::pair{3, 4}, std::pair{4, 3}}) {
                        if (y + h > playRows || x + w > playColumns || y + h <= r || x + w <= c) continue;
                        bool all = true;
                        for (int yy = y; yy < y + h && all; ++yy)
                            for (int xx = x; xx < x + w && all; ++xx) all = next.shape[yy][xx];
                        open = open || all;
                    }
            if (open) continue;
        }
        if (buildRoom(next)) return next;
    }
    return std::nullopt;
}

// Walls the room up, a floor cell at a time (at most `fillSteps` times), until the backward
// search sees every position of it: the climb needs the whole room seen.
void wallUpUntilSeen(Room& room, Backward& back, const GenParams& g, Rng& rng) {
    for (int fill = 0; fill < g.fillSteps && !back.complete; ++fill)
        if (std::optional<Room> next = mutate(room, g, rng, true)) {
            room = *next;
            back = searchBack(room, g, rng, false);
        }
}

// The climb from a room and its backward search, then the finishing steps.
std::optional<Candidate> climbAndFinish(Room room, Backward back, const GenParams& g, Rng& rng) {
    // Hill climbing: keep changes of the room that make its deepest start deeper (or, when traps
    // are weighed, richer in them by more than it gets shallower).
    auto worth = [&g](const Backward& b) {
        return b.complete ? b.depth + g.changeWeight * b.changes + g.trapWeight * b.traps : -1.0;
    };
    // Traps are won at no cost in depth: the start never gets shallower, or poorer in box
    // changes, than where the climb began.
    const int firstDepth = back.depth, firstChanges = back.changes;
    auto deepEnough = [&](const Backward& b) {
        return g.trapWeight == 0 || (b.depth >= firstDepth && b.changes >= firstChanges);
    };
    for (int step = 0; step < g.climbSteps && worth(back) >= 0; ++step) {
        std::optional<Room> next = mutate(room, g, rng);
        if (!next) continue;
        Backward b = searchBack(*next, g, rng, false);
        if (worth(b) >= worth(back) && deepEnough(b)) {
            room = *next;
            back = b;
        }
    }
    const Puzzle& p = room.puzzle;
    const Rows& rows = room.rows;
    const std::vector<PullNode>& starts = back.starts;

    std::optional<Candidate> best;
    auto rough = [](const Candidate& c) { return 1.5 * c.boxChanges + 5.0 * std::log2(std::max(1, c.pushes)); };
    for (size_t k = 0; k < starts.size(); ++k) {
        const PullNode& start = starts[k];
        // A random cell of the character's area.
        const Reach area = reachFrom(p, start.boxes, start.player);
        std::vector<int> places;
        area.cells.forEach([&](int c) { places.push_back(c); });
        const int player = places[uniform(rng, 0, static_cast<int>(places.size()) - 1)];
        const Rows level = withPieces(rows, p, start.boxes, player);
        Puzzle first;
        first.read(level);
        // A search that saw every position already holds a solution with the fewest pushes;
        // only the walks between the pushes are missing. Otherwise the forward solver finds one
        // (a deep start of many boxes may be more than it can solve).
        Solution s;
        if (k < back.ways.size()) {
            s = replayed(first, keysOf(first, first.boxes, first.player, back.ways[k]));
        } else {
            SolveOptions options;
            options.maxNodes = g.solveNodes;
            s = solve(first, options);
        }
        if (s.outcome != Outcome::Solved) continue;
        Rows tidy = tidyRows(level, s.moves);
        Puzzle final;
        if (!final.read(tidy)) continue;
        // Tidying takes nothing the solution uses: it still solves the level, with as few pushes.
        Solution t = replayed(final, s.moves);
        if (t.outcome != Outcome::Solved) continue;
        if (idleBoxes(final, t.pushes) > 0) {
            // A box that stays on its goal all the way is only a wall: make it one.
            tidy = tidyRows(wallUpIdleBoxes(tidy, final, t.pushes), t.moves);
            if (!final.read(tidy)) continue;
            t = replayed(final, s.moves);
            if (t.outcome != Outcome::Solved || final.boxCount < 2) continue;
        }
        t.nodes = s.nodes;
        Candidate c;
        c.rows = tidy;
        c.solution = t.moves;
        c.pushes = static_cast<int>(t.pushes.size());
        c.boxChanges = t.boxChanges;
        c.boxes = final.boxCount;
        c.solverNodes = t.nodes;
        c.style = g.style;
        c.seed = g.seed;
        roomStats(c.rows, c.width, c.height, c.blobs, c.squares);
        if (gameWouldWarn(c.rows, c.solution)) continue;
        if (!best || rough(c) > rough(*best)) best = c;
    }
    if (best)
        best->serial = solvableOneByOne([&] {
            Puzzle q;
            q.read(best->rows);
            return q;
        }());
    return best;
}

}  // namespace

std::optional<Candidate> generateLevel(const GenParams& g) {
    Rng rng(g.seed);
    std::optional<Room> made = makeRoom(g, rng);
    if (!made) return std::nullopt;
    Room room = *made;
    for (int guard = 0; g.floorTarget > 0 && floorCount(room.shape) > g.floorTarget && guard < 200; ++guard)
        if (std::optional<Room> next = mutate(room, g, rng, true)) room = *next;
    Backward back = searchBack(room, g, rng, g.climbSteps == 0);
    wallUpUntilSeen(room, back, g, rng);
    return climbAndFinish(room, back, g, rng);
}

std::optional<Candidate> climbFrom(const Rows& level, const GenParams& g) {
    Rng rng(g.seed);
    Puzzle p;
    if (!p.read(level)) return std::nullopt;
    // The room is the floor the character can reach, boxes or not; its goals stay.
    Room room;
    std::vector<int> stack{p.player};
    room.shape[rowOf(p.player) - 1][columnOf(p.player) - 1] = 1;
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        for (int d : stepOffsets) {
            const int n = c + d;
            if (p.wall[n] || room.shape[rowOf(n) - 1][columnOf(n) - 1]) continue;
            room.shape[rowOf(n) - 1][columnOf(n) - 1] = 1;
            stack.push_back(n);
        }
    }
    room.goals = p.goals;
    if (!buildRoom(room)) return std::nullopt;
    // A smaller search budget than the one the level was made with may not see all of the room.
    Backward back = searchBack(room, g, rng, false);
    wallUpUntilSeen(room, back, g, rng);
    return climbAndFinish(room, back, g, rng);
}

}  // namespace level_gen
