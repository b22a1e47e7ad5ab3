// movement_test.cpp -- walking, pushing, the solved and dead-position checks and the score rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/movement.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "tests/trace_support.h"
#include "tests/game_fixture.h"

namespace {

// Small boards drawn as text: '#' wall, 'b' box, 'o' goal, 'B' box on a goal, 'p' the character,
// 'P' the character on a goal, anything else floor. Row 0 of the text lands on firstRow.
void drawBoard(Board& board, const std::vector<std::string>& rows, int firstColumn = 1, int firstRow = 1) {
    // The whole array is cleared, column 0 and row 0 included, so a test that draws several boards
    // in a loop starts each case without leftovers.
    for (int c = 0; c < boardWidth; ++c)
        for (int r = 0; r < boardHeight; ++r) board.at(c, r) = Empty;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int8_t code = cellOfLetter(rows[r][c]);
            // The text's first letter lands on firstColumn, firstRow: "pb...o" drawn at 3, 5 puts
            // the character on column 3, the box on 4 and the goal on 8, all in row 5.
            board.at(firstColumn + static_cast<int>(c), firstRow + static_cast<int>(r)) = code;
        }
    }
}

// The game right after start-up with the greeting dialog gone, driven phase 5 by phase 5.
class Walk : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        // A step does not start while a dialog is up, so the greeting has to be closed before a
        // test presses a key.
        g.dialogState[LevelSelect] = Closed;
        g.levelSet = ClassicSet;
        g.levelNumber = 7;
        // The root of 40000 is 200, which makes the bonus for a first solve easy to check: 5000 +
        // 200, plus the root of the time bonus.
        g.levelValue = 40000;
    }

    // Replaces the board and moves the character to the cell drawn for it. Score, dialogs, solved
    // marks, the step counter and deadlockReported stay as they were, so a test with several cases
    // resets those it depends on.
    void place(const std::vector<std::string>& rows, int firstColumn = 1, int firstRow = 1) {
        drawBoard(g.playBoard, rows, firstColumn, firstRow);
        // The character is found by scanning the board. Should two be drawn, the last one found
        // wins, going column by column; with none drawn, the old cell is kept.
        for (int c = 1; c <= 19; ++c)
            for (int r = 1; r <= 10; ++r)
                if (g.playBoard.at(c, r) == Player || g.playBoard.at(c, r) == PlayerOnGoal) {
                    g.playerColumn = static_cast<int8_t>(c);
                    g.playerRow = static_cast<int8_t>(r);
                }
        // A step moves the pixel position and snaps it to a cell only at its end, so it must start
        // out matching the cell.
        g.playerPixelX = cellPixelX(g.playerColumn);
        g.playerPixelY = cellPixelY(g.playerRow);
    }

    void frame() { walkFrame(); }
    // Presses a key for one frame and lets the step run to its end.
    void step(int key) {
        sim::setKey(key, true);
        frame();
        // The key goes up before the remaining frames run, since a key still held would start
        // another step right after this one.
        sim::setKey(key, false);
        // The limit turns a step that never ends into a failed check instead of a hang. The
        // slowest speed needs 31 frames, 30 of them here. A refused step leaves moveDirection at
        // 0, so the loop does not run.
        for (int i = 0; i < 40 && g.moveDirection != 0; ++i) frame();
    }
};

TEST_F(Walk, StepLastsOnePlusThreeWalkingPicturesAtEverySpeed) {
    struct Speed {
        float pixels;
        int framesPerPicture;
        int framesPerStep;
    };
    // Frames per step are three pictures plus one frame: 3 * 10 + 1 = 31, 3 * 6 + 1 = 19, down to
    // 3 * 2 + 1 = 7.
    const Speed speeds[] = {{1.6f, 10, 31}, {2.6f, 6, 19}, {4.0f, 4, 13}, {5.0f, 3, 10}, {7.0f, 2, 7}};
    for (const Speed& s : speeds) {
        SCOPED_TRACE(s.framesPerPicture);
        place({"..p...o"}, 1, 5);
        g.stepPixels = s.pixels;
        g.stepFrames = static_cast<int8_t>(s.framesPerPicture);
        sim::setKey(KeyRight, true);
        frame();
        sim::setKey(KeyRight, false);
        EXPECT_EQ(g.walkFrameRight, 1) << "the first frame already shows walking picture 1";
        // Together with the first frame this makes framesPerStep - 1 frames, so the checks below
        // see the last moment before the step ends: still moving, and still counted on column 3.
        for (int i = 2; i < s.framesPerStep; ++i) frame();
        EXPECT_EQ(g.moveDirection, DirRight);
        EXPECT_EQ(g.playerColumn, 3);
        // Every frame so far has added s.pixels, for example 12 * 4.0 = 48 at the middle speed.
        // The tolerance allows for rounding in the repeated float additions; after the snap the
        // comparison can be exact.
        EXPECT_NEAR(g.playerPixelX, cellPixelX(3) + s.pixels * static_cast<float>(s.framesPerStep - 1), 1e-3);
        frame();
        EXPECT_EQ(g.moveDirection, 0);
        EXPECT_EQ(g.walkFrameRight, 0);
        EXPECT_EQ(g.playerColumn, 4);
        EXPECT_EQ(g.playerPixelX, cellPixelX(4)) << "snapped onto the cell";
    }
}

TEST_F(Walk, KeyStillHeldStartsTheNextStepInTheFrameAfterTheEnd) {
    place({"p.....o"}, 1, 5);
    sim::setKey(KeyRight, true);
    // Thirteen frames are one whole step at 4 frames per picture. Even with the key down, the
    // frame that ends a step does not start the next one.
    for (int i = 0; i < 13; ++i) frame();
    EXPECT_EQ(g.moveDirection, 0);
    frame();
    EXPECT_EQ(g.moveDirection, DirRight);
    // The sound count covers the latest frame only: the first step's sound, 13 frames earlier, is
    // no longer in it.
    EXPECT_EQ(sounds(1), 1);
}

TEST_F(Walk, BoxPushedOffAGoalTravelsAsBoxOnGoalAndLandsByItsNewCell) {
    struct Case {
        const char* row;
        int8_t landed;
    };
    for (const Case& c : {Case{"pB.", Box}, Case{"pBo", BoxOnGoal}}) {
        SCOPED_TRACE(c.row);
        place({c.row}, 3, 4);
        sim::setKey(KeyRight, true);
        frame();
        sim::setKey(KeyRight, false);
        // The value follows the cell the box leaves, a goal in both cases, and not the cell it is
        // heading for; that one decides the landing code only when the step ends.
        EXPECT_EQ(g.pushedBox, 2);
        EXPECT_EQ(g.playBoard.at(4, 4), Empty) << "the box is off the board while it travels";
        EXPECT_EQ(g.playBoard.at(3, 4), Empty) << "walking clears the character's code";
        for (int i = 0; i < 12; ++i) frame();
        EXPECT_EQ(g.moveDirection, 0);
        EXPECT_EQ(g.pushedBox, 0);
        // The goal the box has left is now under the character, so the board holds the combined
        // code there.
        EXPECT_EQ(g.playBoard.at(4, 4), PlayerOnGoal);
        EXPECT_EQ(g.playerCellCode, PlayerOnGoal);
        EXPECT_EQ(g.playBoard.at(5, 4), c.landed);
    }
}

// Whatever a loaded design left on the cell a box is pushed onto (a stray character, a code
// outside 0..6), the box lands there: as a box on a goal where that cell is a goal, else as a box.
TEST_F(Walk, APushedBoxLandsOnWhateverCellIsAhead) {
    struct Case {
        int8_t ahead;
        int8_t landed;
    };
    const Case cases[] = {{Empty, Box},  {Goal, BoxOnGoal}, {Player, Box}, {PlayerOnGoal, BoxOnGoal},
                          {7, Box},      {-1, Box},         {127, Box}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ahead));
        place({"pb...o"}, 3, 5);  // a goal further on keeps the level unsolved
        // Written after place, because its scan would take a stray character on column 5 for the
        // real one and start the step from there.
        g.playBoard.at(5, 5) = c.ahead;
        step(KeyRight);
        EXPECT_EQ(g.playerColumn, 4);
        EXPECT_EQ(g.playBoard.at(5, 5), c.landed);
    }
}

TEST_F(Walk, LeavingAGoalUncoversIt) {
    place({"oPb."}, 3, 4);
    step(KeyRight);
    EXPECT_EQ(g.playBoard.at(4, 4), Goal);
    // On plain floor the board keeps Empty under the character, whose place is known from
    // playerColumn and playerRow. Only on a goal does the board carry a character code.
    EXPECT_EQ(g.playBoard.at(5, 4), Empty);
    EXPECT_EQ(g.playerCellCode, Player);
    EXPECT_EQ(g.playBoard.at(6, 4), Box);
    EXPECT_EQ(g.dialogState[LevelComplete], Closed) << "the goal left behind is uncovered";
}

TEST_F(Walk, TwoKeysInOneFrameAreBothAcceptedAndTheLaterOneWins) {
    place({"...", ".p.", "..."}, 4, 4);
    sim::setKey(KeyRight, true);
    sim::setKey(KeyUp, true);
    frame();
    sim::setKey(KeyRight, false);
    sim::setKey(KeyUp, false);
    EXPECT_EQ(g.facing, DirUp);
    EXPECT_EQ(g.moveDirection, DirUp);
    // Both keys pass the start of a step, so both are counted and both sound, yet only one cell is
    // walked: from column 5, row 5 up to row 4.
    EXPECT_EQ(g.stepsSincePenalty, 2);
    EXPECT_EQ(sounds(1), 2);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(g.playerColumn, 5);
    EXPECT_EQ(g.playerRow, 4);
}

TEST_F(Walk, RefusedStepsChangeNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int firstColumn, firstRow;
        int key;
    };
    const Case cases[] = {
        {"walk right from column 19", {"p"}, 19, 5, KeyRight},
        {"push right from column 19", {"pb"}, 18, 5, KeyRight},
        {"push down from row 10", {"p", "b"}, 5, 9, KeyDown},
        {"push left from column 1", {"bp"}, 1, 5, KeyLeft},
        {"walk into a wall", {"#p"}, 4, 5, KeyLeft},
        {"push into a wall", {"p", "B", "#"}, 4, 3, KeyDown},
        {"push into a box", {"pbB"}, 4, 5, KeyRight},
        {"push into a box on a goal", {"Bbp"}, 4, 5, KeyLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.rows, c.firstColumn, c.firstRow);
        // The facing must differ from the key's direction, or a refused step that wrongly turned
        // the character would go unnoticed. Down serves the left and right keys; the down key gets
        // right instead.
        g.facing = DirDown;
        g.stepsSincePenalty = 0;
        if (c.key == KeyDown) g.facing = DirRight;
        const int8_t facingBefore = g.facing;
        sim::setKey(c.key, true);
        frame();
        sim::setKey(c.key, false);
        EXPECT_EQ(g.moveDirection, 0);
        EXPECT_EQ(g.facing, facingBefore);
        EXPECT_EQ(g.stepsSincePenalty, 0);
        EXPECT_EQ(sounds(1), 0);
    }
}

TEST_F(Walk, NoStepStartsWhileADialogIsUpOrTheSmokePlays) {
    place({"p.."}, 3, 3);
    sim::setKey(KeyRight, true);
    // A dialog on its way out still blocks. The key stays down through all three frames, so the
    // step in the last one shows that nothing but the dialog and the smoke held it back.
    g.dialogState[Settings] = Leaving;
    frame();
    EXPECT_EQ(g.moveDirection, 0);
    g.dialogState[Settings] = Closed;
    g.teleportEffectActive = 1;
    frame();
    EXPECT_EQ(g.moveDirection, 0);
    g.teleportEffectActive = 0;
    frame();
    EXPECT_EQ(g.moveDirection, DirRight);
}

TEST_F(Walk, RunningStepEndsEvenWhenADialogOpens) {
    place({"p.."}, 3, 3);
    sim::setKey(KeyRight, true);
    frame();
    sim::setKey(KeyRight, false);
    // The dialog opens after the first frame, when the step is already under way: dialogs block
    // the start of a step, not its completion.
    g.dialogState[QuitConfirm] = SlidingIn;
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(g.moveDirection, 0);
    EXPECT_EQ(g.playerColumn, 4);
}

TEST_F(Walk, FirstSolveEarnsItsBonusOnceOnly) {
    g.levelValue = 59033;                  // root 242.97, counted as 243
    g.timeBonusClassic[7] = 99999;         // root 316.2, counted as 316
    g.score = 5000;
    place({"#pbo#"}, 3, 3);
    step(KeyRight);
    // The flat 5000 and the two rounded roots come on top of the old score: 5000 + 5000 + 243 +
    // 316 = 10559.
    EXPECT_EQ(g.score, 5000 + 5000 + 243 + 316);
    EXPECT_EQ(g.solvedClassic[7], 1);
    EXPECT_EQ(g.solvedCount, 1);
    EXPECT_EQ(g.dialogState[LevelComplete], SlidingIn);

    // Solving the same level again shows the dialog and the jingle, and pays nothing.
    g.dialogState[LevelComplete] = Closed;
    place({"#pbo#"}, 3, 3);
    // The step is spelled out here because the sound count covers one frame at a time; the jingle
    // has to be added up frame by frame to prove it plays exactly once.
    sim::setKey(KeyRight, true);
    frame();
    sim::setKey(KeyRight, false);
    int jingles = 0;
    for (int i = 0; i < 12; ++i) {
        frame();
        jingles += sounds(7);
    }
    EXPECT_EQ(jingles, 1);
    EXPECT_EQ(g.score, 10559);
    EXPECT_EQ(g.solvedCount, 1);
    EXPECT_EQ(g.dialogState[LevelComplete], SlidingIn);
}

TEST_F(Walk, SolvedTestCountsTheCharacterOnAGoalAsUncovered) {
    struct Case {
        const char* what;
        int8_t set;
        std::vector<std::string> rows;
        bool solved;
        int bonus;
    };
    const Case cases[] = {
        {"last box home", ClassicSet, {"pbo"}, true, 5200},
        {"no goal at all", QuarvexSet, {"p.."}, true, 5200},
        {"last box pushed off, character on its goal", ClassicSet, {"pB."}, false, 0},
        {"editor level earns nothing", EditorSet, {"pbo"}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.levelSet = c.set;
        g.levelNumber = 9;
        g.levelValue = c.set == EditorSet ? 0 : 40000;
        g.timeBonusClassic[9] = 0;
        g.timeBonusQuarvex[9] = 0;
        // The solved marks are cleared for each case, since a level already solved would pay
        // nothing.
        g.solvedClassic[9] = 0;
        g.solvedQuarvex[9] = 0;
        g.dialogState[LevelComplete] = Closed;
        g.score = 100;
        place(c.rows, 2, 2);
        step(KeyRight);
        EXPECT_EQ(g.dialogState[LevelComplete], c.solved ? SlidingIn : Closed);
        EXPECT_EQ(g.score, 100 + c.bonus);
    }
}

TEST_F(Walk, EverySixthStepCostsAPointOnlyOnAnUnsolvedBuiltInLevel) {
    struct Case {
        const char* what;
        int8_t set;
        uint8_t solved;
        int score;
        int expected;
        int counter;
    };
    // The counter starts at 5, so the step taken is the sixth. On a built-in level it returns to 0
    // even when the level is solved and costs nothing; in the editor it stays at 5. A score of -20
    // becomes 0, not -21.
    const Case cases[] = {
        {"unsolved classic", ClassicSet, 0, 100, 99, 0},
        {"penalty never goes below 0", QuarvexSet, 0, -20, 0, 0},
        {"solved level", ClassicSet, 1, 100, 100, 0},
        {"editor steps are not counted", EditorSet, 0, 100, 100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.levelSet = c.set;
        g.solvedClassic[7] = c.solved;
        g.solvedQuarvex[7] = c.solved;
        g.score = c.score;
        g.stepsSincePenalty = 5;
        // The goal on column 4 stays uncovered, so no solve bonus mixes with the penalty.
        place({"p.o"}, 2, 2);
        step(KeyRight);
        EXPECT_EQ(g.score, c.expected);
        EXPECT_EQ(g.stepsSincePenalty, c.counter);
    }
}

TEST_F(Walk, ScoreNeverStaysAboveSixNines) {
    // No key is pressed: the limit is applied by the frame itself, not by the code that awards
    // points.
    g.score = 1234567;
    frame();
    EXPECT_EQ(g.score, 999999);
}

TEST_F(Walk, BoardFadeRisesByFourUpTo210) {
    g.boardFade = 2;
    // From 2, 52 frames of 4 reach exactly 210, and the frame after that must not go beyond it.
    for (int i = 0; i < 52; ++i) frame();
    EXPECT_EQ(g.boardFade, 210);
    frame();
    EXPECT_EQ(g.boardFade, 210);
}

// --- Dead positions ---

struct DeadCase {
    const char* what;
    std::vector<std::string> rows;  // the box under test is the 'b' at text column 1, row 1
    bool dead;
};

// The numbered names are the patterns, and "without" or "with" variants change one detail. Walls
// to the right and below are enough whatever the diagonal cell is (3 and 10), while the other
// three corners need their diagonal wall too (4, 5 and 6). A box on a goal is not dead, nor does
// it serve as the neighbour that makes another box dead.
const DeadCase deadCases[] = {
    {"1 side by side under a wall", {"###", ".bb", "..."}, true},
    {"2 side by side on a wall", {"...", ".bb", ".##"}, true},
    {"3 corner right and below", {"...", ".b#", ".##"}, true},
    {"4 corner left and below", {"...", "#b.", "##."}, true},
    {"5 corner right and above", {".##", ".b#", "..."}, true},
    {"6 corner left and above", {"##.", "#b.", "..."}, true},
    {"7 square of four", {"...", ".bb", ".bb"}, true},
    {"8 stacked, walls right", {"...", ".b#", ".b#"}, true},
    {"9 stacked, walls left", {"...", "#b.", "#b."}, true},
    {"10 right and below, floor diagonal", {"...", ".b#", ".#."}, true},
    {"4 without its diagonal wall", {"...", "#b.", ".#."}, false},
    {"a wall to the right only", {"...", ".b#", "..."}, false},
    {"5 without its diagonal wall", {".#.", ".b#", "..."}, false},
    {"6 without its diagonal wall", {".#.", "#b.", "..."}, false},
    {"1 with the neighbour on a goal", {"###", ".bB", "..."}, false},
    {"2 with only one wall under", {"...", ".bb", ".#."}, false},
    {"7 with one box on a goal", {"...", ".bb", ".Bb"}, false},
    {"8 with the lower box on a goal", {"...", ".b#", ".B#"}, false},
    {"9 with a floor diagonal", {"...", "#b.", ".b."}, false},
    {"box on a goal in a corner", {"...", ".B#", ".##"}, false},
    {"walls left and right only", {"...", "#b#", "..."}, false},
};

TEST(DeadPosition, TenPatternsAndTheirNearMisses) {
    for (const DeadCase& c : deadCases) {
        SCOPED_TRACE(c.what);
        Board board{};
        // Drawn from column 5, row 4, text column 1 and row 1 become 6, 5, well away from the edge
        // of the area, so the ring plays no part.
        drawBoard(board, c.rows, 5, 4);
        EXPECT_EQ(isDeadBox(board, 6, 5), c.dead);
    }
}

TEST(DeadPosition, RingAroundTheAreaReadsAsFloor) {
    Board board{};
    // With a wall to the right, a ring read as wall would complete the corner right and above,
    // pattern 5, and the box would count as dead.
    drawBoard(board, {"b#"}, 1, 1);  // the edge of the area above is no wall
    EXPECT_FALSE(isDeadBox(board, 1, 1));
    // Now the second wall is a real one below, which gives pattern 10 inside the area.
    drawBoard(board, {"b#", "#."}, 1, 1);
    EXPECT_TRUE(isDeadBox(board, 1, 1));
    drawBoard(board, {"b"}, 19, 10);
    EXPECT_FALSE(isDeadBox(board, 19, 10));
}

TEST_F(Walk, DeadBoxIsReportedOncePerRowThatHoldsOneAndOncePerLevel) {
    // Rows 2 and 5 each hold two dead boxes; each such row restarts sound 2 once.
    place({"#####o",
           "#bb.b#",
           "#....#",
           "#....#",
           "#b..b#",
           "######"},
          1, 1);
    // No character is drawn, so place has kept the old cell; it is set by hand to a free one. The
    // pixels may lag behind because afterStep is called directly and nothing walks.
    g.playerColumn = 3;
    g.playerRow = 3;
    // A new frame empties the sound counts, so the next check sees only what afterStep plays.
    sim::beginFrame();
    afterStep(g);
    EXPECT_EQ(sounds(2), 2);
    EXPECT_EQ(g.dialogState[Unsolvable], SlidingIn);
    EXPECT_EQ(g.deadlockReported, 1);

    // The player chose to go on: this level does not ask again.
    g.dialogState[Unsolvable] = Closed;
    sim::beginFrame();
    // The same dead boxes are still on the board; deadlockReported, left at 1 by the first call,
    // is what keeps both sound and dialog away.
    afterStep(g);
    EXPECT_EQ(sounds(2), 0);
    EXPECT_EQ(g.dialogState[Unsolvable], Closed);
}

TEST_F(Walk, PushIntoACornerRaisesTheDeadPositionDialogOnlyInBuiltInSets) {
    for (int8_t set : {ClassicSet, QuarvexSet, EditorSet}) {
        SCOPED_TRACE(set);
        g.levelSet = set;
        // Without this the report for the first set would silence those after it.
        g.deadlockReported = 0;
        g.dialogState[Unsolvable] = Closed;
        // The box goes from column 2 to column 3 of row 2, with walls above, to the right and on
        // the diagonal between them: pattern 5. The goal at the lower left keeps the level
        // unsolved.
        place({"####", "pb.#", "...#", "o..."}, 1, 1);
        step(KeyRight);
        EXPECT_EQ(g.dialogState[Unsolvable], set == EditorSet ? Closed : SlidingIn);
    }
}

}  // namespace
