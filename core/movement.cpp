// movement.cpp -- walking and pushing with the arrow keys, the score rules and the after-step checks.
#include "core/movement.h"

#include <cmath>

#include "core/history.h"
#include "core/progress.h"
#include "core/sound.h"
#include "platform/platform.h"

namespace {

// One arrow key and the direction it asks for.
struct StepKey {
    int8_t direction;
    int key;
};

// Tested in this order every idle frame; several held keys are all tried from the same cell,
// so the last one that is accepted gives the direction of the step.
constexpr StepKey stepKeys[] = {
    {DirRight, KeyRight},
    {DirLeft, KeyLeft},
    {DirUp, KeyUp},
    {DirDown, KeyDown},
};

// The walking picture counter of each direction; each is 0 while no step that way runs.
int8_t GameState::* const walkFrameOf[5] = {
    nullptr, &GameState::walkFrameRight, &GameState::walkFrameLeft, &GameState::walkFrameUp,
    &GameState::walkFrameDown,
};

constexpr int firstSolveBonus = 5000;
constexpr int stepsPerPenalty = 6;      // every sixth step costs a point

// A cell of a board; anything beyond the stored 21 x 12 grid reads as Empty floor, like the ring.
int8_t cellAt(const Board& board, int column, int row) {
    if (column < 0 || column >= boardWidth || row < 0 || row >= boardHeight) return Empty;
    return board.at(column, row);
}

bool holdsBox(int8_t code) { return code == Box || code == BoxOnGoal; }

// Whether the character may step from where it stands by (dx, dy). A box ahead is pushed onto
// any cell inside the play area except another box or a wall; never into the outer ring.
bool stepAllowed(const GameState& g, int dx, int dy) {
    const int column = g.playerColumn;
    const int row = g.playerRow;
    if (dx > 0 && column >= playColumns) return false;
    if (dx < 0 && column <= 1) return false;
    if (dy < 0 && row <= 1) return false;
    if (dy > 0 && row >= playRows) return false;

    const int8_t ahead = cellAt(g.playBoard, column + dx, row + dy);
    if (ahead == Wall) return false;
    if (holdsBox(ahead)) {
        const int beyondColumn = column + 2 * dx;
        const int beyondRow = row + 2 * dy;
        const int8_t beyond = cellAt(g.playBoard, beyondColumn, beyondRow);
        if (beyond == Box || beyond == BoxOnGoal || beyond == Wall) return false;
        if (!insidePlayArea(beyondColumn, beyondRow)) return false;
    }
    return true;
}

// Arrow keys, only while the character stands, no smoke effect plays and every dialog is shut.
void readArrowKeys(GameState& g) {
    g.stepFramesLeft = 1;
    for (const StepKey& k : stepKeys) {
        const CellStep step = directionStep[k.direction];
        if (!platform::isKeyDown(k.key) || !stepAllowed(g, step.dx, step.dy)) continue;
        g.facing = k.direction;
        g.moveDirection = k.direction;
        g.editorPlaytesting = 1;
        if (g.levelSet != EditorSet) g.stepsSincePenalty += 1;
        playSoundIfOn(g, StepSound);
    }
}

// Ends a step: the character arrives on the cell ahead and a pushed box lands beyond it.
void finishStep(GameState& g, int dx, int dy) {
    g.moveDirection = 0;
    const int column = g.playerColumn + dx;
    const int row = g.playerRow + dy;
    // The key test keeps both cells inside the play area; the checks only guard the storage.
    int8_t scratch = Empty;
    int8_t& arrival = insidePlayArea(column, row) ? g.playBoard.at(column, row) : scratch;
    if (arrival == Goal) {
        arrival = PlayerOnGoal;
        g.playerCellCode = PlayerOnGoal;
    } else {
        g.playerCellCode = Player;
    }
    g.playerColumn = static_cast<int8_t>(column);
    g.playerRow = static_cast<int8_t>(row);

    if (g.pushedBox != NoPushedBox) {
        int8_t& landing =
            insidePlayArea(column + dx, row + dy) ? g.playBoard.at(column + dx, row + dy) : scratch;
        // Whatever the cell held (a loaded design may leave a stray character or a foreign code
        // there), the box lands on it: a box is never lost. A goal under a stray character stays
        // a goal, now covered by the box.
        landing = landing == Goal || landing == PlayerOnGoal ? BoxOnGoal : Box;
        // The box was lifted off a goal, so the character now stands on that goal.
        if (g.pushedBox == PushedFromGoal) {
            arrival = PlayerOnGoal;
            g.playerCellCode = PlayerOnGoal;
        }
        g.pushedBox = NoPushedBox;
    }

    g.playerPixelX = cellPixelX(g.playerColumn);
    g.playerPixelY = cellPixelY(g.playerRow);
    afterStep(g);
}

// One frame of a running step: the character (and the box it pushes) moves stepPixels, and the
// walking picture advances every stepFrames frames; after the third picture the step ends.
void advanceStep(GameState& g) {
    const int d = g.moveDirection;
    const int dx = directionStep[d].dx;
    const int dy = directionStep[d].dy;

    // Walking leaves no character code behind: the old cell shows floor or its goal again.
    if (insidePlayArea(g.playerColumn, g.playerRow)) {
        int8_t& own = g.playBoard.at(g.playerColumn, g.playerRow);
        if (own == Player) own = Empty;
        else if (own == PlayerOnGoal) own = Goal;
    }

    // The pushed box leaves the board while it travels; it is drawn on its own and lands at the end.
    const int aheadColumn = g.playerColumn + dx;
    const int aheadRow = g.playerRow + dy;
    if (g.pushedBox == NoPushedBox && insidePlayArea(aheadColumn, aheadRow)) {
        int8_t& ahead = g.playBoard.at(aheadColumn, aheadRow);
        if (ahead == Box || ahead == BoxOnGoal) {
            g.pushedBox = ahead == Box ? PushedFromFloor : PushedFromGoal;
            g.pushedBoxPixelX = cellPixelX(aheadColumn);
            g.pushedBoxPixelY = cellPixelY(aheadRow);
            ahead = Empty;
        }
    }

    g.stepFramesLeft -= 1;
    const float shift = g.stepPixels;
    g.playerPixelX += shift * static_cast<float>(dx);
    g.playerPixelY += shift * static_cast<float>(dy);
    if (g.pushedBox != NoPushedBox) {
        g.pushedBoxPixelX += shift * static_cast<float>(dx);
        g.pushedBoxPixelY += shift * static_cast<float>(dy);
    }

    if (g.stepFramesLeft <= 0) {
        int8_t& walkFrame = g.*walkFrameOf[d];
        walkFrame += 1;
        if (walkFrame > 3) {
            walkFrame = 0;
            finishStep(g, dx, dy);
        }
        g.stepFramesLeft = g.stepFrames;
    }
}

// A step counts toward the penalty in every built-in level; only an unsolved one pays it.
void applyStepPenalty(GameState& g) {
    if (g.stepsSincePenalty < stepsPerPenalty) return;
    g.stepsSincePenalty = 0;
    if (isBuiltInSet(g.levelSet) && !currentLevelSolved(g)) {
        g.score -= 1;
        if (g.score < 0) g.score = 0;
    }
}

bool noGoalUncovered(const GameState& g) {
    return !anyPlayCell([&](int column, int row) {
        const int8_t code = g.playBoard.at(column, row);
        return code == Goal || code == PlayerOnGoal;
    });
}

// The bonus of a first solve: a fixed part, the root of the level's value and the root of what
// is left of its time bonus. A level solved before earns nothing more.
void awardFirstSolve(GameState& g) {
    uint8_t* solvedMark = solvedFlag(g, g.levelSet, g.levelNumber);
    if (solvedMark == nullptr || *solvedMark == 1) return;
    uint8_t& solved = *solvedMark;
    const int32_t bonus = *timeBonus(g, g.levelSet, g.levelNumber);

    g.score += firstSolveBonus;
    g.score += static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(g.levelValue))));
    solved = 1;
    g.score += static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(bonus > 0 ? bonus : 0))));
    g.solvedCount += 1;
}

// What must stand around a dead box, as (column change, row change, code) triples.
struct Neighbour {
    int dx;
    int dy;
    int8_t code;
};
struct DeadPattern {
    Neighbour need[3];
    int count;
};

// A box that matches one of these can never be moved onto a goal again. Only the corner to the
// right and below (the last one) is taken without its diagonal wall.
constexpr DeadPattern deadPatterns[] = {
    {{{+1, 0, Box}, {0, -1, Wall}, {+1, -1, Wall}}, 3},   // two boxes side by side under a wall
    {{{+1, 0, Box}, {0, +1, Wall}, {+1, +1, Wall}}, 3},   // two boxes side by side on a wall
    {{{+1, 0, Wall}, {+1, +1, Wall}, {0, +1, Wall}}, 3},  // corner to the right and below
    {{{-1, 0, Wall}, {-1, +1, Wall}, {0, +1, Wall}}, 3},  // corner to the left and below
    {{{+1, 0, Wall}, {+1, -1, Wall}, {0, -1, Wall}}, 3},  // corner to the right and above
    {{{-1, 0, Wall}, {-1, -1, Wall}, {0, -1, Wall}}, 3},  // corner to the left and above
    {{{+1, 0, Box}, {+1, +1, Box}, {0, +1, Box}}, 3},     // a square of four boxes
    {{{+1, 0, Wall}, {0, +1, Box}, {+1, +1, Wall}}, 3},   // two boxes stacked, walls to their right
    {{{-1, 0, Wall}, {0, +1, Box}, {-1, +1, Wall}}, 3},   // two boxes stacked, walls to their left
    {{{+1, 0, Wall}, {0, +1, Wall}, {}}, 2},              // corner to the right and below, any diagonal
};

void reportDeadPositions(GameState& g) {
    if (!isBuiltInSet(g.levelSet) || g.deadlockReported != 0) return;
    for (int row = 1; row <= playRows; ++row) {
        for (int column = 1; column <= playColumns; ++column) {
            if (g.playBoard.at(column, row) != Box || !isDeadBox(g.playBoard, column, row)) continue;
            g.dialogState[Unsolvable] = SlidingIn;
            g.deadlockReported = 1;
            playSoundIfOn(g, DeadlockSound);  // restarts when another row matches too: heard once
            break;                // one match is enough for its row
        }
    }
}

}  // namespace

bool isDeadBox(const Board& board, int column, int row) {
    if (cellAt(board, column, row) != Box) return false;
    for (const DeadPattern& pattern : deadPatterns) {
        bool match = true;
        for (int i = 0; i < pattern.count && match; ++i) {
            const Neighbour& n = pattern.need[i];
            match = cellAt(board, column + n.dx, row + n.dy) == n.code;
        }
        if (match) return true;
    }
    return false;
}

void afterStep(GameState& g) {
    if (noGoalUncovered(g)) {
        playSoundIfOn(g, LevelSolvedSound);
        awardFirstSolve(g);
        g.dialogState[LevelComplete] = SlidingIn;
    }
    reportDeadPositions(g);
    recordSnapshot(g);
}

void moveCharacter(GameState& g) {
    if (g.moveDirection == 0 && g.teleportEffectActive == 0 && noDialogUp(g)) readArrowKeys(g);
    if (g.moveDirection >= DirRight && g.moveDirection <= DirDown) advanceStep(g);

    if (g.boardFade < 210) g.boardFade += 4;
    applyStepPenalty(g);
    if (g.score > largestScore) g.score = largestScore;
}

void stopStep(GameState& g) {
    g.moveDirection = 0;
    g.walkFrameRight = 0;
    g.walkFrameLeft = 0;
    g.walkFrameUp = 0;
    g.walkFrameDown = 0;
    g.pushedBox = NoPushedBox;
    g.stepFramesLeft = 1;
}
