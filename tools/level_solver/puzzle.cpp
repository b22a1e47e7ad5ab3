// puzzle.cpp -- reading a level's grid into the padded form, reachability and walking paths.
#include "puzzle.h"

#include "levelformat/grid.h"

namespace level_solver {

// Turns text rows into a walled grid and answers where the character can walk on it. read has to
// succeed first: it makes the ring and each cell outside the character's room a wall, which is why
// reachFrom and walkPath can step to neighbours without a range check. Both take the boxes as an
// argument, so a search can ask about positions other than the start.
bool Puzzle::read(const Rows& rows) {
    *this = Puzzle{};
    std::array<uint8_t, boardCells> solid{};
    // Only the play area is overwritten below, so the ring stays solid and the flood cannot leave
    // the array.
    for (int c = 0; c < boardCells; ++c) solid[c] = 1;
    int players = 0;
    for (int row = 1; row <= playRows; ++row) {
        for (int column = 1; column <= playColumns; ++column) {
            // A row of another length is wall; a character that is no grid character, floor.
            const int code = rows[row - 1].size() == playColumns ? cellCodeOfCharacter(rows[row - 1][column - 1]) : Wall;
            const int c = cellAt(column, row);
            solid[c] = code == Wall;
            if (holdsGoal(code)) goal[c] = 1;
            if (holdsBox(code)) boxes.add(c);
            if (holdsPlayer(code)) {
                player = c;
                ++players;
            }
        }
    }
    // The flood needs one start cell. wall is still all zero here, so the puzzle is not usable
    // after false.
    if (players != 1) return false;
    // Everything the character cannot reach with the boxes lifted away counts as wall.
    std::array<uint8_t, boardCells> seen{};
    std::vector<int> stack{player};
    seen[player] = 1;
    while (!stack.empty()) {
        int c = stack.back();
        stack.pop_back();
        for (int d : stepOffsets) {
            int n = c + d;
            if (!solid[n] && !seen[n]) {
                seen[n] = 1;
                stack.push_back(n);
            }
        }
    }
    for (int c = 0; c < boardCells; ++c) {
        wall[c] = !seen[c];
        if (seen[c] && goal[c]) goals.push_back(c);
        if (!seen[c]) {
            // Goals and boxes outside the room are dropped, so the counts and spare() cover only
            // the room.
            goal[c] = 0;
            boxes.remove(c);
        }
    }
    boxCount = boxes.count();
    goalCount = static_cast<int>(goals.size());
    return true;
}

Reach reachFrom(const Puzzle& p, const Cells& boxes, int from) {
    Reach r;
    r.canonical = from;
    // A cell is marked before it is pushed, so it enters at most once and boardCells entries are
    // enough.
    int stack[boardCells];
    int top = 0;
    stack[top++] = from;
    r.cells.add(from);
    while (top) {
        int c = stack[--top];
        if (c < r.canonical) r.canonical = c;
        for (int d : stepOffsets) {
            int n = c + d;
            if (!p.wall[n] && !boxes.has(n) && !r.cells.has(n)) {
                r.cells.add(n);
                stack[top++] = n;
            }
        }
    }
    return r;
}

std::string walkPath(const Puzzle& p, const Cells& boxes, int from, int to, bool& ok) {
    ok = from == to;
    if (ok) return {};
    std::array<int16_t, boardCells> came;
    came.fill(-1);
    int queue[boardCells];
    int head = 0, tail = 0;
    queue[tail++] = from;
    // The start is its own predecessor, which marks it as visited; -1 means not visited.
    came[from] = static_cast<int16_t>(from);
    while (head < tail) {
        int c = queue[head++];
        if (c == to) break;
        for (int d : stepOffsets) {
            int n = c + d;
            if (!p.wall[n] && !boxes.has(n) && came[n] < 0) {
                came[n] = static_cast<int16_t>(c);
                queue[tail++] = n;
            }
        }
    }
    // The target is walled off or under a box; ok is still false.
    if (came[to] < 0) return {};
    std::string keys;
    // The trail runs backwards from the target, so the letters are reversed at the end. A step
    // from cell 44 to 45 gives d = 1, the letter for right.
    for (int c = to; c != from; c = came[c]) {
        int d = c - came[c];
        for (int k = 0; k < 4; ++k)
            if (stepOffsets[k] == d) keys.push_back(stepLetters[k]);
    }
    ok = true;
    return std::string(keys.rbegin(), keys.rend());
}

}  // namespace level_solver
