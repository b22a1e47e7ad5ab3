// editor_test.cpp -- the level editor: the cell under the mouse, the pulsing cell frame, painting
// by dragging, the single character, the clear countdown and the palette.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "render/pointer_marks.h"
#include "sim/sim_script.h"
#include "tests/sim_fixture.h"
#include "ui/editor.h"

namespace {

// Centres of the palette buttons (rows 609..661) and the two text buttons.
constexpr int paletteY = 635;
constexpr int paletteX[11] = {0, 92, 171, 250, 331, 411, 491, 591, 671, 795, 913};

// A started game in the editor set with no dialog up; each step is one editor block of the
// mouse phase, after this frame's mouse snapshot.
struct Editor : Sim {
    GameState& g = session.state();  // these tests name the state g
    Editor() { run("seed 2\nstart\nset levelSet 3\nload\nset dialogState[5] 0\n"); }

    void step(int x, int y, bool button) {
        sim::setPointer(x, y);
        sim::setButton(button);
        sim::beginFrame();
        platform::snapshotMouse();
        g.mouseX = static_cast<uint16_t>(platform::pointerX());
        g.mouseY = static_cast<uint16_t>(platform::pointerY());
        drawEditorHover(g);
        runEditor(g, false, false);
    }
    void click(int x, int y) {
        step(x, y, true);
        sim::setButton(false);
    }
    void choose(int tool) { click(paletteX[tool], paletteY); }
    // Pointer over the middle of cell (column, row).
    void paint(int column, int row) { step(column * 50 + 10, row * 50 + 70, true); }

    // The cell frames drawn in the last step, as "X Y OPACITY W H".
    std::vector<std::string> frames() const {
        std::vector<std::string> drawn;
        for (const auto& line : sim::frameTrace())
            if (line.rfind("draw 226 ", 0) == 0) drawn.push_back(line.substr(9));
        return drawn;
    }
    int count(const Board& board, int code) const {
        int n = 0;
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 19; ++column) n += board.at(column, row) == code;
        return n;
    }
    int characters() const { return count(g.playBoard, Player) + count(g.playBoard, PlayerOnGoal); }
};

// The bands of cells under the mouse: where each column and row starts, and the board's edges.
TEST(EditorBoard, CellUnderTheMouseFollowsItsBands) {
    const int columnStarts[20] = {0,   36,  86,  136, 187, 237, 288, 338, 389, 439,
                                  489, 540, 590, 641, 691, 742, 792, 842, 893, 943};
    const int rowStarts[11] = {0, 94, 144, 195, 246, 298, 349, 400, 451, 502, 553};
    Editor e;
    for (int c = 1; c <= 19; ++c) {
        const int ends[2] = {columnStarts[c], c < 19 ? columnStarts[c + 1] - 1 : 993};
        for (int x : ends) {
            e.step(x, 300, false);
            ASSERT_EQ(e.frames().size(), 1u) << "x " << x;
            EXPECT_EQ(e.frames()[0].substr(0, e.frames()[0].find(' ')), std::to_string(c * 50 + 4)) << "x " << x;
        }
    }
    for (int r = 1; r <= 10; ++r) {
        const int ends[2] = {rowStarts[r], r < 10 ? rowStarts[r + 1] - 1 : 600};
        for (int y : ends) {
            e.step(500, y, false);
            ASSERT_EQ(e.frames().size(), 1u) << "y " << y;
            std::istringstream fields(e.frames()[0]);
            int x, drawnY;
            fields >> x >> drawnY;
            EXPECT_EQ(drawnY, r * 50 + 56) << "y " << y;
        }
    }
    // On the edges of the board area nothing is drawn or painted.
    e.choose(3);
    for (auto [x, y] : {std::pair{35, 300}, {994, 300}, {500, 93}, {500, 601}}) {
        e.step(x, y, true);
        EXPECT_TRUE(e.frames().empty()) << x << "," << y;
    }
    EXPECT_EQ(e.count(e.g.editorBoard, Wall), 0);
}

// The frame's opacity climbs by 4 above 150, falls by 3 below 30, and only moves while drawn.
TEST(EditorBoard, CellFramePulses) {
    Editor e;
    std::vector<int> drawn;
    for (int k = 0; k < 120; ++k) {
        e.step(500, 300, false);
        ASSERT_EQ(e.frames().size(), 1u);
        std::istringstream fields(e.frames()[0]);
        int x, y, opacity;
        fields >> x >> y >> opacity;
        drawn.push_back(opacity);
        if (k == 60) {
            e.step(500, 650, false);  // off the board: no frame, and the pulse stands still
            EXPECT_TRUE(e.frames().empty());
        }
    }
    EXPECT_EQ((std::vector<int>(drawn.begin(), drawn.begin() + 3)), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(drawn[38], 152);  // the first above 150
    EXPECT_EQ(drawn[39], 149);
    EXPECT_EQ(drawn[60], 152 - 3 * 22);
    EXPECT_EQ(drawn[61], 152 - 3 * 23);  // the step off the board changed nothing
    EXPECT_EQ(drawn[79], 29);  // the first below 30
    EXPECT_EQ(drawn[80], 33);
}

TEST(EditorBoard, DraggingPaintsOneCellPerFrame) {
    Editor e;
    e.choose(3);  // wall
    for (int column = 6; column <= 10; ++column) {
        e.paint(column, 3);
        EXPECT_EQ(e.count(e.g.editorBoard, Wall), column - 5);
        EXPECT_EQ(e.g.editorBoard.at(column, 3), Wall);
        EXPECT_EQ(e.g.playBoard.at(column, 3), Wall);
    }
    e.step(12 * 50 + 10, 3 * 50 + 70, false);  // moving without the button paints nothing
    EXPECT_EQ(e.count(e.g.editorBoard, Wall), 5);
}

// Each paint tool into a cell holding something else; the character's cell is never painted.
TEST(EditorBoard, PaintToolsWriteBothBoards) {
    struct Case {
        int tool;
        int8_t before;  // in playBoard, a position reached while testing
        int8_t painted;
    };
    const Case cases[] = {{3, Box, Wall},       {4, Goal, Box},   {5, Empty, Goal},
                          {6, Wall, BoxOnGoal}, {7, Box, Empty},  {7, BoxOnGoal, Empty}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        Editor e;
        e.g.playBoard.at(9, 6) = c.before;
        e.g.editorPlaytesting = 1;
        e.choose(c.tool);
        e.paint(9, 6);
        EXPECT_EQ(e.g.playBoard.at(9, 6), c.painted);
        EXPECT_EQ(e.g.editorBoard.at(9, 6), c.painted);
        EXPECT_EQ(e.g.editorPlaytesting, 0);
        e.paint(4, 5);  // the character
        EXPECT_EQ(e.g.playBoard.at(4, 5), Player);
        EXPECT_EQ(e.g.editorBoard.at(4, 5), Player);
    }
}

// However the boards came to be, placing the character leaves exactly one on the test board and
// one in the design.
TEST(EditorBoard, PlacingTheCharacterLeavesExactlyOne) {
    struct Case {
        const char* what;
        void (*prepare)(GameState&);
    };
    const Case cases[] = {
        {"fresh design", [](GameState&) {}},
        {"standing on a goal", [](GameState& g) { g.playBoard.at(4, 5) = PlayerOnGoal; }},
        {"walked off its start", [](GameState& g) {
             g.playBoard.at(4, 5) = Empty;  // walking leaves floor under the character
             g.playerColumn = 5;
         }},
        {"a design with two characters", [](GameState& g) {
             g.editorBoard.at(12, 9) = PlayerOnGoal;
             g.playBoard.at(12, 9) = PlayerOnGoal;
         }},
    };
    for (const Case& c : cases) {
        for (int tool : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + ", tool " + std::to_string(tool));
            Editor e;
            c.prepare(e.g);
            const Board design = e.g.editorBoard;
            e.choose(tool);
            e.paint(10, 7);
            const int8_t code = tool == 1 ? Player : PlayerOnGoal;
            EXPECT_EQ(e.characters(), 1);
            EXPECT_EQ(e.g.playBoard.at(10, 7), code);
            EXPECT_EQ(e.g.playerColumn, 10);
            EXPECT_EQ(e.g.playerRow, 7);
            EXPECT_EQ(e.g.playerPixelX, 494.0f);
            EXPECT_EQ(e.g.playerPixelY, 399.0f);
            // The design holds the character once too: a cell it held before keeps only its goal.
            for (int row = 1; row <= 10; ++row)
                for (int column = 1; column <= 19; ++column) {
                    const int8_t before = design.at(column, row);
                    const int8_t left = before == Player ? int8_t{Empty} : before == PlayerOnGoal ? int8_t{Goal} : before;
                    EXPECT_EQ(e.g.editorBoard.at(column, row), column == 10 && row == 7 ? code : left)
                        << column << "," << row;
                }
            EXPECT_EQ(e.count(e.g.editorBoard, Player) + e.count(e.g.editorBoard, PlayerOnGoal), 1);

            e.paint(10, 7);  // again on the same cell
            EXPECT_EQ(e.characters(), 1);
            e.paint(2, 2);  // and dragged on
            EXPECT_EQ(e.characters(), 1);
            EXPECT_EQ(e.g.playBoard.at(10, 7), Empty);
            EXPECT_EQ(e.g.editorBoard.at(10, 7), tool == 1 ? int8_t{Empty} : int8_t{Goal});
            EXPECT_EQ(e.g.editorBoard.at(2, 2), code);
            EXPECT_EQ(e.count(e.g.editorBoard, Player) + e.count(e.g.editorBoard, PlayerOnGoal), 1);
        }
    }
}

TEST(EditorPalette, ClearTakesEffectInTheTenthFrame) {
    Editor e;
    e.choose(3);
    e.paint(7, 7);
    e.choose(1);
    e.paint(12, 3);
    e.g.facing = DirLeft;
    e.choose(8);
    EXPECT_EQ(e.g.editorTool[8], 1);
    EXPECT_EQ(e.g.editorTool[1], 1);
    EXPECT_EQ(e.g.newLevelPending, 1);
    for (int frame = 1; frame <= 9; ++frame) {
        e.step(900, 50, false);
        ASSERT_EQ(e.g.editorBoard.at(7, 7), Wall) << "frame " << frame;
        ASSERT_EQ(e.g.editorTool[8], 1);
    }
    e.step(900, 50, false);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column) {
            const int8_t expected = column == 4 && row == 5 ? Player : Empty;
            EXPECT_EQ(e.g.editorBoard.at(column, row), expected);
            EXPECT_EQ(e.g.playBoard.at(column, row), expected);
        }
    EXPECT_EQ(e.g.editorTool[8], 0);
    EXPECT_EQ(e.g.editorTool[1], 1);
    EXPECT_EQ(e.g.newLevelPending, 0);
    EXPECT_EQ(e.g.newLevelDelay, 0);
    EXPECT_EQ(e.g.playerColumn, 4);
    EXPECT_EQ(e.g.playerRow, 5);
    EXPECT_EQ(e.g.playerPixelX, 194.0f);
    EXPECT_EQ(e.g.playerPixelY, 299.0f);
    EXPECT_EQ(e.g.facing, DirRight);
}

// The paint tools are one-hot; the rectangles exclude their bounds.
TEST(EditorPalette, ButtonsSelectOneTool) {
    struct Case {
        int x, y;
        int selected;  // 0: the selection stays as it was (tool 7)
    };
    const Case cases[] = {{65, 635, 1},  {120, 635, 1}, {64, 635, 0},  {121, 635, 0}, {171, 635, 2},
                          {250, 635, 3}, {331, 635, 4}, {411, 635, 5}, {491, 635, 6}, {563, 635, 7},
                          {92, 609, 0},  {92, 661, 0},  {92, 610, 1},  {92, 660, 1},  {540, 635, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Editor e;
        e.choose(7);
        e.click(c.x, c.y);
        const int selected = c.selected == 0 ? 7 : c.selected;
        for (int tool = 1; tool <= 10; ++tool) EXPECT_EQ(e.g.editorTool[tool], tool == selected ? 1 : 0) << tool;
    }
}

// Any press in the editor shows the grid again, but only while dialogs 2..5 are closed.
TEST(EditorPalette, PressesEndThePlaytestUnlessADialogIsUp) {
    struct Case {
        int dialog;  // set to SlidingIn; 0 none
        bool button;
        bool cleared;
    };
    const Case cases[] = {{0, true, true},   {0, false, false}, {Unsolvable, true, true}, {QuitConfirm, true, false},
                          {Settings, true, false}, {LevelSelect, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dialog " + std::to_string(c.dialog));
        Editor e;
        if (c.dialog != 0) e.g.dialogState[c.dialog] = SlidingIn;
        e.g.editorPlaytesting = 1;
        e.step(500, 40, c.button);  // on the toolbar, away from board and palette
        EXPECT_EQ(e.g.editorPlaytesting, c.cleared ? 0 : 1);
        e.step(paletteX[3], paletteY, c.button);
        EXPECT_EQ(e.g.editorTool[3], c.cleared ? 1 : 0);
    }
}

TEST(EditorPalette, SaveAndLoadButtonsRunTheirDialogs) {
    Editor e;
    sim::queueAnswer(sim::AnswerKind::Save, "");
    e.choose(9);
    EXPECT_EQ(sim::frameTrace(), std::vector<std::string>{"dialog save Uložit vlastní level"});
    for (int tool = 1; tool <= 10; ++tool) EXPECT_EQ(e.g.editorTool[tool], 0) << tool;
    EXPECT_FALSE(platform::isMouseButtonDown(1));  // the dialog took the click
    e.paint(8, 8);  // with no tool chosen a press on the board paints nothing
    EXPECT_EQ(e.g.editorBoard.at(8, 8), Empty);
    EXPECT_EQ(e.g.playBoard.at(8, 8), Empty);

    sim::queueAnswer(sim::AnswerKind::Open, "");
    e.choose(10);
    EXPECT_EQ(sim::frameTrace(), std::vector<std::string>{"dialog open Nahrát vlastní level"});
    EXPECT_EQ(e.g.editorTool[10], 0);
    EXPECT_EQ(e.g.restartPending, 1);
    EXPECT_EQ(e.g.dialogState[LevelSelect], SlidingIn);
}

// The same through whole frames: the mouse phase runs the editor after the walking phase.
struct Frames : Sim {
    GameState& g = session.state();  // these tests name the state g
    Frames() { run("seed 2\nstart\nset levelSet 3\nload\nset dialogState[5] 0\n"); }
    static std::string over(int column, int row) {
        return "mouse " + std::to_string(column * 50 + 10) + " " + std::to_string(row * 50 + 70) + "\n";
    }
};

TEST(EditorFrames, DragAcrossTheBoardPaintsALine) {
    Frames f;
    f.run("mouse 250 635\nbutton down\nframe\n");  // the wall tool
    for (int column = 3; column <= 8; ++column) f.run(Frames::over(column, 9) + "frame\n");
    f.run("button up\nframe\n");
    for (int column = 1; column <= 19; ++column)
        EXPECT_EQ(f.g.editorBoard.at(column, 9), column >= 3 && column <= 8 ? Wall : Empty) << column;
}

// A placement or a paint during a running step: the character ends where the player put it, the
// pushed box is not lost, and no wall is painted under the walking character.
TEST(EditorFrames, PaintingDuringAStep) {
    {
        SCOPED_TRACE("the character placed elsewhere while it pushes a box");
        Frames f;
        f.run("cell editorBoard 5 5 2\nload\nkey right down\nframe 3\nkey right up\n");
        ASSERT_NE(f.g.moveDirection, 0);
        f.run(Frames::over(10, 7) + "button down\nframe\nbutton up\nframe 40\n");
        EXPECT_EQ(f.g.playerColumn, 10);
        EXPECT_EQ(f.g.playerRow, 7);
        EXPECT_EQ(f.g.moveDirection, 0);
        EXPECT_EQ(f.g.playerPixelX, 494.0f);
        EXPECT_EQ(f.g.playBoard.at(5, 5), Box);
        EXPECT_EQ(f.g.playBoard.at(6, 5), Empty);
        EXPECT_EQ(f.g.playBoard.at(10, 7), Player);
        EXPECT_EQ(f.g.playBoard.at(4, 5), Empty);
    }
    {
        SCOPED_TRACE("a wall painted where the character is walking to");
        Frames f;
        f.run("mouse 250 635\nbutton down\nframe\nbutton up\nkey right down\nframe 3\nkey right up\n");
        ASSERT_NE(f.g.moveDirection, 0);
        f.run(Frames::over(5, 5) + "button down\nframe\nbutton up\nframe 40\n");
        EXPECT_EQ(f.g.playerColumn, 5);
        EXPECT_NE(f.g.playBoard.at(5, 5), Wall);
        EXPECT_NE(f.g.editorBoard.at(5, 5), Wall);
    }
}

// The clear and a custom level load replace the board; a step still running must not walk on
// from the old position (it would leave the play area or drop its box onto the new board).
TEST(EditorFrames, ClearAndLoadStopARunningStep) {
    const std::string file = ::testing::TempDir() + "/corner.txt";
    {
        std::string lines;
        for (int k = 1; k <= 190; ++k) lines += k == 20 ? "5\r\n" : "0\r\n";  // character at (1, 2)
        FILE* out = fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        fputs(lines.c_str(), out);
        fclose(out);
    }
    const struct { const char* name; std::string clicks; int column, row; } cases[] = {
        {"clear", "mouse 671 635\nbutton down\nframe\nbutton up\nkey left down\nframe 9\nkey left up\n", 4, 5},
        {"load", "answer open " + file + "\nkey left down\nframe\nkey left up\nmouse 913 635\nbutton down\nframe\nbutton up\n", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frames f;
        f.run("set speed 1\nset stepPixels 1.6\nset stepFrames 10\n" + c.clicks + "frame 40\n");
        EXPECT_EQ(f.g.moveDirection, 0);
        EXPECT_EQ(f.g.playerColumn, c.column);
        EXPECT_EQ(f.g.playerRow, c.row);
        EXPECT_EQ(f.g.playerPixelX, cellPixelX(c.column));
    }
}

TEST(EditorFrames, LoadButtonRestartsThePresentation) {
    Frames f;
    const uint32_t presentations = f.g.presentations;
    f.run("answer open cancel\nmouse 913 635\nbutton down\nframe\nbutton up\n");
    EXPECT_EQ(f.g.restartPending, 1);
    EXPECT_EQ(f.g.presentations, presentations);
    f.run("frame\n");
    EXPECT_EQ(f.g.presentations, presentations + 1);
    EXPECT_EQ(f.g.restartPending, 0);
    EXPECT_NE(f.g.dialogState[LevelSelect], Closed);
}

}  // namespace
