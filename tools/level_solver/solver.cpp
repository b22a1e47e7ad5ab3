// solver.cpp -- A* over push positions normalised by the character's reachable area.
#include "solver.h"

#include <algorithm>
#include <queue>

namespace level_solver {

namespace {

// Finds a solution with A* in which one step is one push and the walking between pushes is left
// out. Analysis is built once per puzzle and gives a lower bound on the pushes left and a test for
// stuck boxes; solveFrom uses both to order and prune positions. Two positions count as equal when
// their boxes match and the character stands in the same connected area, named by its smallest
// cell. The pushes found are turned back into key presses by keysOf, and play, pushesOf and
// replayed follow such keys on the grid.
constexpr uint16_t unreached = 0xFFFF;
constexpr int maxBoxes = maxSearchBoxes;

// Advances the caller's state and returns a mixed value, so repeated calls with one variable give
// a sequence.
uint64_t splitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One random word per cell and role; a position's hash is the XOR of the words that apply. The
// seed is fixed, so the hashes are the same in each run.
struct Zobrist {
    uint64_t box[boardCells], player[boardCells], last[boardCells + 1];
    Zobrist() {
        uint64_t s = 0x51A7E5EEDull;
        for (int c = 0; c < boardCells; ++c) box[c] = splitMix(s);
        for (int c = 0; c < boardCells; ++c) player[c] = splitMix(s);
        for (int c = 0; c <= boardCells; ++c) last[c] = splitMix(s);
    }
};
const Zobrist zobrist;

// XOR does not depend on order, so a push can update the hash with two XORs instead of a new pass
// over the boxes.
uint64_t boxHash(const Cells& b) {
    uint64_t h = 0;
    b.forEach([&](int c) { h ^= zobrist.box[c]; });
    return h;
}

// Hungarian method for n rows (goals) against m >= n columns (boxes), costs 1-based.
int assignment(int n, int m, const int (&a)[maxBoxes + 1][maxBoxes + 1]) {
    // Column 0 is a helper that holds the row being placed. p[j] is the row matched to column j, 0
    // if free; u and v are the row and column potentials; way[j] is the column from which j was
    // reached. With one row and costs 3 and 5, v[0] falls to -3, column 1 is taken and the result
    // is 3.
    constexpr int beyondAny = 1 << 29;
    int u[maxBoxes + 1] = {}, v[maxBoxes + 1] = {}, p[maxBoxes + 1] = {}, way[maxBoxes + 1] = {};
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        int minv[maxBoxes + 1];
        bool used[maxBoxes + 1];
        for (int j = 0; j <= m; ++j) {
            minv[j] = beyondAny;
            used[j] = false;
        }
        // Grows a tree of columns by the smallest reduced cost until it meets a free one. This
        // ends only because m >= n leaves a free column for each row; lowerBound checks that
        // before calling.
        do {
            used[j0] = true;
            int i0 = p[j0], delta = beyondAny, j1 = 0;
            for (int j = 1; j <= m; ++j) {
                if (used[j]) continue;
                int cur = a[i0][j] - u[i0] - v[j];
                if (cur < minv[j]) {
                    minv[j] = cur;
                    way[j] = j0;
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            // Shifting the potentials by delta keeps the matched pairs at reduced cost 0 and
            // brings column j1 to 0 as well.
            for (int j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        // Walks back along way and moves each match one column on, which frees column 0 and places
        // row i.
        do {
            int j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0);
    }
    return -v[0];
}

}  // namespace

// A breadth-first search per goal, run backwards on an otherwise empty board. Other boxes are
// ignored, so the distances can be too short but not too long, as the lower bound needs.
Analysis::Analysis(const Puzzle& p) : p_(p), dist_(p.goals.size()) {
    // Pull boxes away from each goal: a box on x reaches the goal in dist pushes.
    for (size_t g = 0; g < p.goals.size(); ++g) {
        auto& d = dist_[g];
        d.fill(unreached);
        int queue[boardCells];
        int head = 0, tail = 0;
        d[p.goals[g]] = 0;
        queue[tail++] = p.goals[g];
        while (head < tail) {
            int y = queue[head++];
            for (int k = 0; k < 4; ++k) {
                // To push a box from x to y the character must stand on behind, so both cells have
                // to be floor. wall[x] is tested first: when x lies on the ring, behind may be
                // outside the array.
                int x = y - stepOffsets[k], behind = x - stepOffsets[k];
                if (p.wall[x] || p.wall[behind] || d[x] != unreached) continue;
                d[x] = static_cast<uint16_t>(d[y] + 1);
                queue[tail++] = x;
            }
        }
        // A live cell is one from which a box can be pushed to at least one goal.
        for (int c = 0; c < boardCells; ++c)
            if (d[c] != unreached) live_[c] = 1;
    }
}

// Gives each goal a box of its own at the least total number of pushes. One push moves one box by
// one cell, so the true count cannot be lower. noWay means that no such matching exists, or that
// there are more boxes than the arrays hold.
int Analysis::lowerBound(const Cells& boxes) const {
    int cells[maxBoxes];
    int m = 0;
    bool overflow = false;
    boxes.forEach([&](int c) {
        if (m < maxBoxes)
            cells[m++] = c;
        else
            overflow = true;
    });
    const int n = static_cast<int>(p_.goals.size());
    if (overflow || n > m) return noWay;
    // Without spare boxes each box must end on a goal, so a single box on a dead cell settles it.
    // With spares such a box may simply stay there.
    if (p_.spare() == 0)
        for (int j = 0; j < m; ++j)
            if (!live_[cells[j]]) return noWay;
    int a[maxBoxes + 1][maxBoxes + 1];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            int d = dist_[i][cells[j]];
            a[i + 1][j + 1] = d == unreached ? noWay : d;
        }
    // A sum that contains an impossible pair is cut to noWay, so callers can compare with that one
    // value.
    return std::min(assignment(n, m, a), noWay);
}

// A box is frozen when it can move along neither axis. An axis is blocked by a wall on either
// side, by dead cells on both sides, or by a neighbouring box that is itself frozen. Boxes already
// on the path count as walls, which ends the recursion: in a 2x2 block of boxes each one holds the
// others. walls is passed by value so that one branch does not affect another, and offGoal is
// written only when the result is true.
bool Analysis::frozen(const Cells& boxes, int cell, Cells walls, bool& offGoal) const {
    walls.add(cell);
    bool off = !p_.goal[cell];
    for (int axis : {1, boardWidth}) {
        const int a = cell - axis, b = cell + axis;
        bool blocked = p_.wall[a] || p_.wall[b] || walls.has(a) || walls.has(b) || (!live_[a] && !live_[b]);
        if (!blocked) {
            for (int side : {a, b}) {
                bool sub = false;
                if (boxes.has(side) && frozen(boxes, side, walls, sub)) {
                    blocked = true;
                    // A frozen neighbour off its goal spoils the position even if this box stands
                    // on one.
                    off = off || sub;
                    break;
                }
            }
        }
        if (!blocked) return false;
    }
    offGoal = off;
    return true;
}

bool Analysis::frozenDeadlock(const Cells& boxes, int moved) const {
    if (p_.spare() != 0) return false;  // a frozen box may be the spare one
    bool off = false;
    return frozen(boxes, moved, Cells{}, off) && off;
}

// Checks a whole position, while the search tests only the box just pushed.
bool Analysis::obviouslyDead(const Cells& boxes) const {
    if (lowerBound(boxes) >= noWay) return true;
    bool dead = false;
    boxes.forEach([&](int c) {
        // forEach cannot be left early, so the flag skips the remaining work.
        if (!dead && !p_.goal[c] && frozenDeadlock(boxes, c)) dead = true;
    });
    return dead;
}

// Lists each push possible after any walk from player; box is the cell before the push.
std::vector<Push> legalPushes(const Puzzle& p, const Cells& boxes, int player) {
    std::vector<Push> out;
    const Reach reach = reachFrom(p, boxes, player);
    boxes.forEach([&](int b) {
        for (int k = 0; k < 4; ++k) {
            const int from = b - stepOffsets[k], to = b + stepOffsets[k];
            // The reachable area holds no walls or boxes, so this one test also shows that the
            // cell behind the box is free.
            if (reach.cells.has(from) && !p.wall[to] && !boxes.has(to))
                out.push_back({static_cast<uint8_t>(b), static_cast<uint8_t>(k)});
        }
    });
    return out;
}

// Changes boxes and player in place. On false they keep the state reached before the failing key.
bool play(const Puzzle& p, const std::string& keys, Cells& boxes, int& player) {
    for (char key : keys) {
        const int k = directionOfLetter(key);
        if (k < 0) return false;
        const int a = player + stepOffsets[k], b = a + stepOffsets[k];
        // Must come before b is used: a is then inside the ring, so b is still within the grid.
        if (p.wall[a]) return false;
        if (boxes.has(a)) {
            if (p.wall[b] || boxes.has(b)) return false;
            boxes.remove(a);
            boxes.add(b);
        }
        player = a;
    }
    return true;
}

// A pushed box stands one step further, so the next push continues with it exactly when it starts
// there. A right push from cell 45 followed by one from 46 is no change; one from 60 is.
int countBoxChanges(const std::vector<Push>& pushes) {
    int changes = 0;
    for (size_t i = 1; i < pushes.size(); ++i)
        if (pushes[i].box != pushes[i - 1].box + stepOffsets[pushes[i - 1].dir]) ++changes;
    return changes;
}

std::vector<Push> pushesOf(const Puzzle& p, const std::string& keys) {
    std::vector<Push> pushes;
    Cells boxes = p.boxes;
    int player = p.player;
    for (char key : keys) {
        const int k = directionOfLetter(key);
        if (k < 0) break;
        // Noted before the key is played, because play moves the box off this cell.
        if (boxes.has(player + stepOffsets[k]))
            pushes.push_back({static_cast<uint8_t>(player + stepOffsets[k]), static_cast<uint8_t>(k)});
        if (!play(p, std::string(1, key), boxes, player)) break;
    }
    return pushes;
}

// Puts the shortest walk before each push. boxes is a copy and follows the pushes, since every
// walk depends on where they stand by then. An empty result can also mean that a push could not be
// reached.
std::string keysOf(const Puzzle& p, Cells boxes, int player, const std::vector<Push>& pushes) {
    std::string keys;
    for (const Push& push : pushes) {
        bool ok = false;
        keys += walkPath(p, boxes, player, push.box - stepOffsets[push.dir], ok);
        if (!ok) return {};
        keys.push_back(pushLetter(push.dir));
        boxes.remove(push.box);
        boxes.add(push.box + stepOffsets[push.dir]);
        // After a push the character stands where the box was, so another push in the same
        // direction needs no walk.
        player = push.box;
    }
    return keys;
}

// Builds a Solution from given keys without searching. GaveUp covers both keys that cannot be
// played and keys that leave a goal empty.
Solution replayed(const Puzzle& p, const std::string& keys) {
    Solution s;
    s.moves = keys;
    s.pushes = pushesOf(p, keys);
    s.boxChanges = countBoxChanges(s.pushes);
    Cells boxes = p.boxes;
    int player = p.player;
    s.outcome = play(p, keys, boxes, player) && p.solved(boxes) ? Outcome::Solved : Outcome::GaveUp;
    return s;
}

namespace {

// A stored position and the push that led to it. parent is an index, as the vector may move its
// nodes while it grows; boxHash leaves out the character, so it can be updated on its own.
struct Node {
    Cells boxes;
    uint64_t boxHash;
    uint32_t parent;
    uint16_t pushes;
    uint16_t changes;
    uint8_t player;  // canonical character cell
    uint8_t from;    // the pushed box's cell before the push that made this node
    uint8_t dir;
    uint8_t last;  // where the last pushed box stands; part of the position only in box-change mode
    bool closed;
};

// An open-addressing hash table of node indices. A slot holds index + 1, with 0 for empty, and the
// size stays a power of two so that a mask can replace the modulo. The nodes stay in the caller's
// vector.
class Table {
public:
    // With `byLastBox`, positions that differ in which box was pushed last are different nodes.
    Table(const std::vector<Node>& nodes, bool byLastBox) : nodes_(nodes), byLastBox_(byLastBox) {
        slots_.assign(1 << 16, 0);
    }
    // Index of an equal node, or -1; `slot` receives where to insert.
    int64_t find(uint64_t h, const Node& n, size_t& slot) const {
        // Probing ends because at least half of the slots stay empty.
        size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            uint32_t s = slots_[i];
            if (s == 0) {
                slot = i;
                return -1;
            }
            const Node& o = nodes_[s - 1];
            // The stored hash rejects most slots cheaply; the full comparison is still needed, as
            // different positions can share a hash.
            if (hashes_[s - 1] == h && o.player == n.player && (!byLastBox_ || o.last == n.last) && o.boxes == n.boxes)
                return s - 1;
        }
    }
    // slot must come from a find with no insert in between, since growing moves the entries.
    void insert(size_t slot, uint64_t h, uint32_t index) {
        if (hashes_.size() <= index) hashes_.resize(index + 1);
        hashes_[index] = h;
        slots_[slot] = index + 1;
        // With 65536 slots the table doubles at the 32769th entry.
        if (++used_ * 2 > slots_.size()) grow();
    }

private:
    void grow() {
        std::vector<uint32_t> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, 0);
        size_t mask = slots_.size() - 1;
        for (uint32_t s : old) {
            if (!s) continue;
            // The kept hashes place the entries again without looking at the nodes.
            size_t i = hashes_[s - 1] & mask;
            while (slots_[i]) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    const std::vector<Node>& nodes_;
    bool byLastBox_;
    std::vector<uint32_t> slots_;
    std::vector<uint64_t> hashes_;
    size_t used_ = 0;
};

}  // namespace

// Works from any position of the analysed puzzle. Each position is stored once, expanded at most
// once and improved in place while it is still open.
Solution solveFrom(const Analysis& a, const Cells& startBoxes, int startPlayer, const SolveOptions& options) {
    const Puzzle& p = a.puzzle();
    Solution result;
    const bool changesMode = options.fewerBoxChanges;
    std::vector<Node> nodes;
    nodes.reserve(std::min<size_t>(options.maxNodes + 64, 1 << 16));
    Table table(nodes, changesMode);
    // Min-heap on (pushes + bound, deeper first, box changes); in box-change mode the changes
    // come before the depth so that the first solution reached has the fewest.
    using Entry = std::pair<uint64_t, uint32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    auto key = [changesMode](int f, int changes, int pushes) {
        // Depth is subtracted so that more pushes give a smaller key. With equal totals and no
        // box-change mode, 6 pushes made gives 1048569 and is taken before 4, which gives 1048571.
        const uint64_t depth = static_cast<uint64_t>(0xFFFFF - pushes), c = static_cast<uint64_t>(changes);
        return (static_cast<uint64_t>(f) << 40) | (changesMode ? (c << 20 | depth) : (depth << 20 | c));
    };
    auto hashOf = [&](const Node& n) {
        return n.boxHash ^ zobrist.player[n.player] ^ (changesMode ? zobrist.last[n.last] : 0);
    };

    if (startBoxes.count() > maxBoxes) return result;  // the bound would call it unsolvable
    const int h0 = a.lowerBound(startBoxes);
    if (h0 >= noWay) {
        result.outcome = Outcome::Unsolvable;
        return result;
    }
    Node root{startBoxes, boxHash(startBoxes),
              0,          0,
              0,          static_cast<uint8_t>(reachFrom(p, startBoxes, startPlayer).canonical),
              0,          0,
              0,          false};
    size_t slot = 0;
    // Run on the empty table only to obtain the slot for the insert.
    table.find(hashOf(root), root, slot);
    nodes.push_back(root);
    table.insert(slot, hashOf(root), 0);
    open.push({key(h0, 0, 0), 0});

    int64_t goalNode = -1;
    bool budgetSpent = false;
    Flood flood;
    while (!open.empty()) {
        const uint32_t index = open.top().second;
        open.pop();
        // An improved node is queued again, so its older entry turns up here later and is skipped.
        if (nodes[index].closed) continue;
        nodes[index].closed = true;
        // A copy, because adding children may move the vector's storage.
        const Node node = nodes[index];
        // Tested when taken from the queue, not when created, since a cheaper solution could still
        // be waiting then.
        if (p.solved(node.boxes)) {
            goalNode = index;
            break;
        }
        if (nodes.size() >= options.maxNodes) {
            budgetSpent = true;  // this position is not expanded, even if it was the last one open
            break;
        }
        if (options.progress) options.progress->store(nodes.size(), std::memory_order_relaxed);
        // reach keeps the area before the push, for testing each push, while flood is changed for
        // each child.
        const Reach reach = reachFrom(p, node.boxes, node.player);
        flood.load(p, node.boxes);
        node.boxes.forEach([&](int b) {
            for (int k = 0; k < 4; ++k) {
                const int from = b - stepOffsets[k], to = b + stepOffsets[k];
                if (!reach.cells.has(from) || p.wall[to] || node.boxes.has(to)) continue;
                if (p.spare() == 0 && !a.live(to)) continue;
                Node child = node;
                child.boxes.remove(b);
                child.boxes.add(to);
                if (a.frozenDeadlock(child.boxes, to)) continue;
                child.boxHash ^= zobrist.box[b] ^ zobrist.box[to];
                child.parent = index;
                child.pushes = static_cast<uint16_t>(node.pushes + 1);
                // The root has no last box, so the first push is not counted as a change.
                child.changes = static_cast<uint16_t>(node.changes + (index != 0 && node.last != b ? 1 : 0));
                // The board is changed for this push only. The character ends on b, so the fill
                // starts there, and both cells are put back before the next push is tried.
                flood.set(b, false);
                flood.set(to, true);
                child.player = static_cast<uint8_t>(flood.fill(b));
                flood.set(b, true);
                flood.set(to, false);
                child.from = static_cast<uint8_t>(b);
                child.dir = static_cast<uint8_t>(k);
                child.last = static_cast<uint8_t>(to);
                child.closed = false;
                const uint64_t h64 = hashOf(child);
                size_t at = 0;
                const int64_t found = table.find(h64, child, at);
                if (found >= 0) {
                    // Seen before: the bound is known to be finite; only a better path counts.
                    Node& old = nodes[found];
                    // Fewer pushes win, then fewer box changes: 12 pushes with 2 changes replace
                    // 12 with 3, but 13 with 1 do not.
                    if (old.closed || old.pushes < child.pushes ||
                        (old.pushes == child.pushes && old.changes <= child.changes))
                        continue;
                    const int h = a.lowerBound(child.boxes);
                    // The node has not been expanded, so no other node names it as parent and its
                    // index can be kept.
                    old = child;
                    open.push({key(child.pushes + h, child.changes, child.pushes), static_cast<uint32_t>(found)});
                    continue;
                }
                const int h = a.lowerBound(child.boxes);
                // Not stored, so the same dead position is computed again if another path leads to
                // it.
                if (h >= noWay) continue;
                const uint32_t ni = static_cast<uint32_t>(nodes.size());
                nodes.push_back(child);
                table.insert(at, h64, ni);
                open.push({key(child.pushes + h, child.changes, child.pushes), ni});
            }
        });
    }
    result.nodes = nodes.size();
    if (goalNode < 0) {
        // An empty queue proves there is no solution only if the node budget did not stop the
        // search.
        result.outcome = open.empty() && !budgetSpent ? Outcome::Unsolvable : Outcome::GaveUp;
        return result;
    }
    result.outcome = Outcome::Solved;
    // Follows the parents back to the root at index 0, then reverses. A start that is already
    // solved gives no pushes.
    for (int64_t i = goalNode; i != 0; i = nodes[i].parent) result.pushes.push_back({nodes[i].from, nodes[i].dir});
    std::reverse(result.pushes.begin(), result.pushes.end());
    // Starts from the character's real cell, as the root keeps only the canonical one.
    result.moves = keysOf(p, startBoxes, startPlayer, result.pushes);
    result.boxChanges = countBoxChanges(result.pushes);
    return result;
}

// Builds a new Analysis on each call; for several positions of one puzzle, solveFrom can share
// one.
Solution solve(const Puzzle& p, const SolveOptions& options) {
    const Analysis a(p);
    return solveFrom(a, p.boxes, p.player, options);
}

}  // namespace level_solver
