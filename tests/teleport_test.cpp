// teleport_test.cpp -- click-to-move in the Quarvex set: which cells take the character, what it
// costs, when a click is refused, the ghost, the smoke timeline and the blocked arrow keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/sim/sim_platform.h"
#include "tests/game_fixture.h"
#include "tests/trace_support.h"
#include "sim/sim_script.h"
#include "tests/sim_fixture.h"

namespace {

// Rows from row 1: '#' wall, 'b' box, 'o' goal, 'B' box on a goal, 'p' the character, 'P' the
// character on a goal, anything else floor.
const std::vector<std::string> room = {
    "                   ",
    "  ######           ",
    "  #p  o#           ",
    "  # b B#           ",
    "  ######           ",
};

// Writes board codes and the character's own position together, because the game state holds them
// separately. Letter index 0 is column 1 and vector index 0 is row 1. Rows without a 'p' or 'P'
// leave the position fields as they were.
void lay(GameState& g, const std::vector<std::string>& rows) {
    // The whole 19 by 10 playfield is emptied first, so short or missing rows, as in the three-row
    // case below, keep no cells of the previously loaded level.
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 10; ++r) g.playBoard.at(c, r) = Empty;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int column = static_cast<int>(c) + 1, row = static_cast<int>(r) + 1;
            const int8_t code = cellOfLetter(rows[r][c]);
            g.playBoard.at(column, row) = code;
            // Pixels follow the same formula that the tests expect of a landed character: for cell
            // (4, 3), x is 4 * 50 - 6 = 194 and y is 3 * 50 + 49 = 199.
            if (code == Player || code == PlayerOnGoal) {
                g.playerColumn = static_cast<int8_t>(column);
                g.playerRow = static_cast<int8_t>(row);
                g.playerPixelX = static_cast<float>(column) * 50.0f - 6.0f;
                g.playerPixelY = static_cast<float>(row) * 50.0f + 49.0f;
            }
        }
    }
}

// The middle of a drawn tile lies inside the mouse bands of its cell.
std::string overCell(int column, int row) {
    // Cell (5, 3) gives "mouse 269 224". The trailing newline lets callers append the next script
    // command directly.
    return "mouse " + std::to_string(column * 50 + 19) + " " + std::to_string(row * 50 + 74) + "\n";
}

// A Quarvex level with nothing up, the room above laid over it.
void startInRoom(Sim& sim, const std::vector<std::string>& rows = room) {
    // The room is laid only after the script has run, since load would otherwise put the level's
    // own cells over it.
    sim.run("seed 5\nstart\nset dialogState[5] 0\nset panelX 1033\nset levelSet 2\nset levelNumber 1\nload\n");
    lay(sim.g(), rows);
}

// The draws of the last frame with an id in first..last.
std::vector<Draw> drawsOf(int first, int last) {
    // The trace covers one frame only, so a test that follows an effect over several frames has to
    // call this after each of them. Call order is kept.
    std::vector<Draw> draws;
    for (const Draw& d : tracedDraws())
        if (d.id >= first && d.id <= last) draws.push_back(d);
    return draws;
}

// The ghost: a standing picture drawn anywhere but where the character itself is drawn.
std::vector<Draw> ghostsOf(const GameState& g, int picture) {
    // A ghost is told from the character by position alone, as both use the same picture. One
    // drawn exactly over the character is therefore not counted here; a test for that has to
    // compare the number of draws.
    std::vector<Draw> ghosts;
    for (const Draw& d : drawsOf(picture, picture))
        if (d.x != static_cast<int>(g.playerPixelX) || d.y != static_cast<int>(g.playerPixelY)) ghosts.push_back(d);
    return ghosts;
}

// Looks at the last frame only, so ask before running another one.
bool heard(int sound) { return sounds(sound) > 0; }

// In each case the character starts on cell (4, 3), whichever rows are used, and a fresh Sim keeps
// score, smoke and history from carrying over. A refused click must leave score, position and
// target cell alone.
TEST(ClickToMove, FreeCellsTakeTheCharacterForTenPoints) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int column, row;
        bool moves;
        int8_t targetAfter, oldCellAfter;
    } cases[] = {
        {"floor inside the walls", room, 5, 3, true, Player, Empty},
        {"floor outside the walls", room, 1, 1, true, Player, Empty},
        {"a goal", room, 7, 3, true, PlayerOnGoal, Empty},
        {"leaving a goal restores it", {"", "  ######", "  #P  o#"}, 5, 3, true, Player, Goal},
        {"a wall", room, 3, 3, false, Wall, Player},
        {"a box", room, 5, 4, false, Box, Player},
        {"a box on a goal", room, 7, 4, false, BoxOnGoal, Player},
        {"the character's own cell", room, 4, 3, false, Player, Player},
    };
    for (const auto& c : cases) {
        Sim sim;
        startInRoom(sim, c.rows);
        const GameState& g = sim.g();
        // Copied before the click, because g refers to the live state and g.score changes with it.
        const int score = g.score;
        // The button is down for exactly one frame and is released before the later frames, so
        // those see no second click.
        sim.run(overCell(c.column, c.row) + "button down\nframe\nbutton up\n");
        EXPECT_EQ(g.playBoard.at(c.column, c.row), c.targetAfter) << c.name;
        EXPECT_EQ(g.playBoard.at(4, 3), c.moves ? c.oldCellAfter : g.playBoard.at(4, 3)) << c.name;
        EXPECT_EQ(g.score, c.moves ? score - 10 : score) << c.name;
        EXPECT_EQ(heard(16), c.moves) << c.name;
        EXPECT_EQ(g.teleportEffectActive, c.moves ? 1 : 0) << c.name;
        const int column = c.moves ? c.column : 4, row = c.moves ? c.row : 3;
        EXPECT_EQ(g.playerColumn, column) << c.name;
        EXPECT_EQ(g.playerRow, row) << c.name;
        // The pixels must arrive in the same frame as the cell: a click on (5, 3) puts them at 244
        // and 199 at once, with no glide as in a walked step.
        EXPECT_EQ(g.playerPixelX, static_cast<float>(column) * 50.0f - 6.0f) << c.name;
        EXPECT_EQ(g.playerPixelY, static_cast<float>(row) * 50.0f + 49.0f) << c.name;
        EXPECT_EQ(g.historyTop, 0) << "no snapshot: " << c.name;
        sim.run("frame 3\n");
        EXPECT_EQ(g.dialogState[LevelComplete], Closed) << "a move by click is never checked: " << c.name;
    }
}

// Walking leaves Empty under the character, so the board alone would call its cell free. The click
// must be refused from the character's position instead.
TEST(ClickToMove, TheCellTheCharacterWalkedOntoIsNoDestination) {
    Sim sim;
    startInRoom(sim);
    sim.g().playBoard.at(4, 3) = Empty;  // what walking leaves under the character
    const int score = sim.g().score;
    // With x at 20 the mouse is left of the board area, so this frame gives the number of 1001
    // draws without a ghost, to compare with the frame over the character.
    sim.run("mouse 20 300\nframe\n");
    const size_t characterAlone = drawsOf(1001, 1001).size();
    sim.run(overCell(4, 3) + "button down\nframe\n");
    EXPECT_EQ(sim.g().score, score);
    EXPECT_EQ(drawsOf(1001, 1001).size(), characterAlone) << "no ghost over the character itself";
}

// Every point here lies over a floor cell outside the walls, so a refusal can only come from the
// edge or the state under test. The accepted area begins at x 36 and y 94 and ends at x 993. Point
// (69, 174) is the middle of cell (1, 2).
TEST(ClickToMove, RefusedOutsideTheBoardAreaInOtherSetsWhileADialogIsUpOrAStepRuns) {
    const struct {
        const char* name;
        std::string setup;
        int x, y;
        bool moves;
    } cases[] = {
        {"just inside the left edge", "", 36, 174, true},
        {"on the left edge", "", 35, 174, false},
        {"just inside the right edge", "", 993, 174, true},
        {"on the right edge", "", 994, 174, false},
        {"just inside the top edge", "", 100, 94, true},
        {"on the top edge", "", 100, 93, false},
        {"classic set", "set levelSet 1\n", 69, 174, false},
        {"a dialog sliding in", "set dialogState[4] 1\n", 69, 174, false},
        {"a dialog open", "set dialogState[4] 2\n", 69, 174, false},
        {"a dialog leaving", "set dialogState[4] 3\n", 69, 174, false},
        {"a dialog sliding out", "set dialogState[4] 4\nset panelX 0\n", 69, 174, false},
        {"a step under way", "key right down\nframe\nkey right up\n", 69, 174, false},
        {"smoke still playing", "set teleportEffectActive 1\nset teleportFrame 12\n", 69, 174, false},
    };
    for (const auto& c : cases) {
        Sim sim;
        startInRoom(sim);
        sim.run(c.setup);
        // Makes sure that the key really started a step; otherwise this case would not be testing
        // a click during one.
        if (std::string(c.name) == "a step under way") {
            ASSERT_NE(sim.g().moveDirection, 0);
        }
        const int score = sim.g().score;
        sim.run("mouse " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nbutton down\nframe\n");
        EXPECT_EQ(sim.g().score, c.moves ? score - 10 : score) << c.name;
        EXPECT_EQ(heard(16), c.moves) << c.name;
    }
}

TEST(ClickToMove, GhostOfTheStandingCharacterPulsesOverFreeCellsOnly) {
    Sim sim;
    startInRoom(sim);
    sim.run(overCell(6, 3));
    for (int character : {1, 2}) {
        sim.run("set character " + std::to_string(character) + "\n");
        const int picture = character == 1 ? 1001 : 5001;
        for (int f = 0; f < 3; ++f) {
            // Read before the frame, because the ghost is drawn with the current value and the
            // pulse then moves on. Reading it afterwards would compare the opacity with the next
            // ghost's value.
            const int pulse = sim.g().hoverPulse;
            sim.run("frame\n");
            const auto ghosts = ghostsOf(sim.g(), picture);
            ASSERT_EQ(ghosts.size(), 1u) << character;
            EXPECT_EQ(ghosts[0].x, 6 * 50 - 6);
            EXPECT_EQ(ghosts[0].y, 3 * 50 + 49);
            EXPECT_EQ(ghosts[0].opacity, pulse);
            EXPECT_NE(sim.g().hoverPulse, pulse) << "the pulse moves on with each ghost";
        }
    }
    // In the room these are a wall, a box and the left edge of the board area. Character 2 is
    // still set from the loop, hence picture 5001.
    for (const std::string& elsewhere : {overCell(3, 3), overCell(5, 4), std::string("mouse 35 174\n")}) {
        sim.run(elsewhere + "frame\n");
        EXPECT_TRUE(ghostsOf(sim.g(), 5001).empty()) << elsewhere;
    }
    // The mouse goes back to the free cell that showed a ghost above, so the dialog is the only
    // reason left for its absence.
    sim.run(overCell(6, 3) + "set dialogState[5] 1\nframe\n");
    EXPECT_TRUE(ghostsOf(sim.g(), 5001).empty()) << "no ghost while a dialog is up";
}

// The timeline is 72 frames: the click's own frame and the 71 of the loop. Pictures 6001 to 6036
// last two frames each, so k = 69 shows 6035 and k = 70 and 71 both show 6036, the very last at
// opacity 105.
TEST(Smoke, PlaysTwoFramesAPictureFadesAndThenLetsTheKeysAndTheGhostBack) {
    Sim sim;
    startInRoom(sim);
    // The mouse moves to another free cell and the arrow goes down only after the click's frame.
    // Both then stay put, so ghost and step would show at once if the smoke did not hold them
    // back.
    sim.run(overCell(5, 3) + "button down\nframe\nbutton up\n" + overCell(6, 3) + "key right down\n");
    std::vector<Draw> timeline = drawsOf(6001, 6036);
    bool ghostWhilePlaying = false, keysWhilePlaying = false;
    for (int k = 1; k <= 71; ++k) {
        sim.run("frame\n");
        const auto smoke = drawsOf(6001, 6036);
        timeline.insert(timeline.end(), smoke.begin(), smoke.end());
        ghostWhilePlaying |= !ghostsOf(sim.g(), 1001).empty();
        keysWhilePlaying |= sim.g().moveDirection != 0;
    }
    ASSERT_EQ(timeline.size(), 72u);
    for (int k = 0; k < 72; ++k) {
        const int picture = k < 70 ? 6001 + k / 2 : 6036;
        EXPECT_EQ(timeline[k].id, picture) << "frame " << k;
        EXPECT_EQ(timeline[k].x, 5 * 50 - 16);
        EXPECT_EQ(timeline[k].y, 3 * 50 - 110);
        EXPECT_EQ(timeline[k].opacity, k < 71 ? 255 : 105) << "frame " << k;
    }
    EXPECT_FALSE(ghostWhilePlaying);
    EXPECT_FALSE(keysWhilePlaying) << "the arrow keys wait for the smoke";
    // The flag is already clear after the frame that drew the last smoke, so the held arrow first
    // acts in the frame after it.
    EXPECT_EQ(sim.g().teleportEffectActive, 0);

    sim.run("frame\n");
    EXPECT_TRUE(drawsOf(6001, 6036).empty());
    EXPECT_NE(sim.g().moveDirection, 0) << "the held arrow walks as soon as the smoke is gone";
    // Twenty frames let the step finish. It ends on (6, 3), where the mouse was, so the mouse
    // moves to free cell (9, 1) to get a ghost.
    sim.run("key right up\nframe 20\n");
    sim.run(overCell(9, 1) + "frame\n");
    EXPECT_EQ(ghostsOf(sim.g(), 1001).size(), 1u) << "the ghost is back";
}

// The arrow keys wait while teleportEffectActive is set, so a change of set has to clear it
// together with teleportFrame, or the character could stay stuck.
TEST(Smoke, ASetChangeWhileItPlaysNeverLeavesTheKeysBlocked) {
    const struct {
        const char* name;
        std::string change;
    } ways[] = {
        {"set arrow in the level selection",
         "key escape down\nframe\nkey escape up\nset dialogState[5] 2\nset panelX 321\nset setRepeat 6\n"
         "mouse 640 310\nbutton down\nframe\nbutton up\nframe\nset dialogState[5] 0\nset panelX 1033\n"},
        {"random level", "mouse 552 50\nbutton down\nframe\nbutton up\nframe 9\n"},
    };
    for (const auto& w : ways) {
        Sim sim;
        startInRoom(sim);
        sim.run(overCell(5, 3) + "button down\nframe\nbutton up\nframe 3\n");
        ASSERT_EQ(sim.g().teleportEffectActive, 1);
        // Four smoke frames have played by now and the changes run 3 and 10 more. That is at most
        // 14 of 72, so the smoke cannot have ended by itself and only the change can have cleared
        // it.
        sim.run(w.change);
        const GameState& g = sim.g();
        EXPECT_EQ(g.teleportEffectActive, 0) << w.name;
        EXPECT_EQ(g.teleportFrame, 0) << w.name;

        // Whatever set is now on, the arrow keys walk again.
        const int column = g.playerColumn, row = g.playerRow;
        // The level now loaded may have anything beside the character, so the way to the right is
        // cleared to keep a wall or box from stopping the step.
        sim.g().playBoard.at(column + 1, row) = Empty;
        sim.g().playBoard.at(column + 2, row) = Empty;
        sim.run("key right down\nframe\nkey right up\nframe 30\n");
        EXPECT_EQ(g.playerColumn, column + 1) << w.name << " (set " << int(g.levelSet) << ")";
    }
}

}  // namespace
