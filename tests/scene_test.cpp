// scene_test.cpp -- the play scene: HUD readouts and their animations, board, character, buttons.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/sim/sim_platform.h"
#include "tests/trace_support.h"
#include "render/scene.h"
#include "core/animation.h"
#include "tests/game_fixture.h"

namespace {


class Scene : public StartedGame {
protected:
    // The coordinates expected in the tests hold for these HUD offsets. The playable cells are
    // emptied so that the only tiles drawn are those a test puts there itself. One test calls this
    // again between its cases to return to the same state.
    void SetUp() override {
        StartedGame::SetUp();
        g.buttonRowShift = 7;
        g.scoreOffsetX = 155;
        g.scoreY = 351;
        g.levelSet = ClassicSet;
        g.levelNumber = 5;
        g.backgroundVariant = 2;
        g.dialogState[LevelSelect] = Closed;
        for (int c = 1; c <= 19; ++c)
            for (int r = 1; r <= 10; ++r) g.playBoard.at(c, r) = Empty;
    }

    // The scene part of a frame: its animations, the drawing, the grid's pulse.
    std::vector<Draw> drawOnce() {
        // The order matters for what a test sees. Scene animations advance before the drawing, so
        // a draw shows the value after this frame's change; the grid advances afterwards, so its
        // draw shows the value from the frame before. beginFrame() comes first so that the trace
        // holds this frame alone.
        sim::beginFrame();
        advanceSceneAnimations(g);
        drawScene(g);
        advanceEditorGrid(g);
        return tracedDraws();
    }
    // The draws of sprites first..last, in drawing order.
    std::vector<Draw> drawsOf(int first, int last) {
        // Each call runs a complete frame and so moves every running animation on. Two calls in a
        // row look at two different frames.
        std::vector<Draw> picked;
        for (const Draw& d : drawOnce())
            if (d.id >= first && d.id <= last) picked.push_back(d);
        return picked;
    }
    // Reads the trace of the frame already drawn and runs none itself, so it has to follow a
    // drawOnce() or drawsOf(). The space at the end of the prefix keeps an id from matching a
    // longer one that starts with the same digits. The last matching line wins; an empty string
    // means the sprite's size was not set.
    static std::string lastSize(int id) {
        std::string found;
        const std::string prefix = "size " + std::to_string(id) + " ";
        for (const std::string& line : sim::frameTrace())
            if (line.rfind(prefix, 0) == 0) found = line;
        return found;
    }
};

// A Draw lists sprite, x, y and opacity, so the dimLevel of 36 reappears as the last number of the
// overlay. The editor set has a background of its own, whatever backgroundVariant says.
TEST_F(Scene, BackgroundComesFirstAndTheDimmingOverlayLast) {
    g.dimLevel = 36;
    std::vector<Draw> draws = drawOnce();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front(), (Draw{129, 1, -30, 255}));
    EXPECT_EQ(draws.back(), (Draw{127, 0, 0, 36}));
    g.levelSet = EditorSet;
    EXPECT_EQ(drawOnce().front(), (Draw{134, 1, -30, 255}));
}

TEST_F(Scene, ScoreDigitsSitInTheirLadderSlots) {
    struct Case {
        int32_t shown;
        std::vector<Draw> digits;
    };
    // The sprite is 4000 plus the digit. Slots usually lie 25 pixels apart, counted from 156, but
    // a three-digit number starting with 1 is set closer: 150 stands at 156, 179 and 203, while
    // 250 uses 156, 181 and 206. A lone digit sits one pixel higher than the rest.
    const Case cases[] = {
        {0, {{4000, 156, 598, 255}}},
        {42, {{4004, 156, 599, 255}, {4002, 181, 599, 255}}},
        {150, {{4001, 156, 599, 255}, {4005, 179, 599, 255}, {4000, 203, 599, 255}}},
        {250, {{4002, 156, 599, 255}, {4005, 181, 599, 255}, {4000, 206, 599, 255}}},
        {12345,
         {{4001, 156, 599, 255}, {4002, 181, 599, 255}, {4003, 206, 599, 255}, {4004, 231, 599, 255},
          {4005, 256, 599, 255}}},
        {908070,
         {{4009, 156, 599, 255}, {4000, 181, 599, 255}, {4008, 206, 599, 255}, {4000, 231, 599, 255},
          {4007, 256, 599, 255}, {4000, 281, 599, 255}}},
        // Seven digits do not fit: the display stops at six nines.
        {1234567,
         {{4009, 156, 599, 255}, {4009, 181, 599, 255}, {4009, 206, 599, 255}, {4009, 231, 599, 255},
          {4009, 256, 599, 255}, {4009, 281, 599, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        g.shownScore = c.shown;
        // With score and shownScore equal, the animation inside drawOnce() has no gap to close and
        // the number under test is drawn unchanged.
        g.score = c.shown;
        g.levelNumber = 5;
        std::vector<Draw> digits;
        for (const Draw& d : drawsOf(4000, 4009))
            if (d.x < 400) digits.push_back(d);  // the level number stands further right
        EXPECT_EQ(digits, c.digits);
    }
}

TEST_F(Scene, ShownScoreRunsAfterTheScore) {
    struct Case {
        int32_t shown, score, next;
    };
    // The step depends on the remaining gap and is chosen anew each frame. The cases sit at the
    // borders: a gap of 999 still moves by 50 (4001 to 4051), 101 does as well (4899 to 4949), and
    // 100 is the first to move by 1.
    const Case cases[] = {
        {0, 5000, 1000},  // gaps of 1000 or more close by 1000
        {4001, 5000, 4051}, {4899, 5000, 4949},  // 101..999 by 50
        {4900, 5000, 4901},                      // 100 or less by 1
        {300, 285, 299},                         // a penalty counts down by 1
        {0, -40, 0},                             // never below 0
    };
    for (const Case& c : cases) {
        g.shownScore = c.shown;
        g.score = c.score;
        drawOnce();
        EXPECT_EQ(g.shownScore, c.next) << c.shown << " toward " << c.score;
    }
    g.levelSet = EditorSet;
    g.shownScore = 10;
    g.score = 5000;
    drawOnce();
    EXPECT_EQ(g.shownScore, 10) << "the editor shows no score and keeps it still";
}

TEST_F(Scene, LevelNumberAndItsSolvedMark) {
    struct Case {
        int number;
        std::vector<Draw> draws;  // digits and the solved mark, in drawing order
    };
    // The solved mark moves right as the number gets longer: 500, 523 and 542 for one, two and
    // three digits. For 100 it is drawn before the digits, otherwise after them, and the
    // comparison checks this order too.
    const Case cases[] = {
        {7, {{4007, 460, 599, 255}, {299, 500, 619, 250}}},
        {42, {{4004, 460, 599, 255}, {4002, 485, 599, 255}, {299, 523, 619, 250}}},
        {100, {{299, 542, 619, 250}, {4001, 464, 599, 255}, {4000, 482, 599, 255}, {4000, 506, 599, 255}}},
    };
    g.shownScore = g.score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        g.levelNumber = static_cast<uint16_t>(c.number);
        g.solvedClassic[c.number] = 1;
        std::vector<Draw> picked;
        for (const Draw& d : drawOnce())
            if (d.id == 299 || (d.id >= 4000 && d.id <= 4009 && d.x >= 400)) picked.push_back(d);
        EXPECT_EQ(picked, c.draws);
    }
}

TEST_F(Scene, DifficultyBarGrowsInEightsToTheFirstMultipleNotBelowTheDifficulty) {
    struct Case {
        float difficulty;
        int width;
    };
    // The fraction does not count: 16.4 stops at 16, while 17.2 goes on to 24. The bar ends at
    // 192, so 200.6 gets no more than 185.0 does.
    for (const Case& c : {Case{0.0f, 0}, Case{17.2f, 24}, Case{16.4f, 16}, Case{185.0f, 192}, Case{200.6f, 192}}) {
        SCOPED_TRACE(c.difficulty);
        g.difficulty = c.difficulty;
        g.difficultyBarWidth = 0;
        // At 8 per frame the widest bar needs 24 frames; the remaining ones show that it has come
        // to rest.
        for (int i = 0; i < 30; ++i) drawOnce();
        EXPECT_EQ(g.difficultyBarWidth, c.width);
        EXPECT_EQ(lastSize(218), "size 218 " + std::to_string(c.width) + " 24");
    }
    g.difficulty = 100.0f;
    g.difficultyBarWidth = 40;
    g.enteredFromLevelSelect = 1;
    drawOnce();
    EXPECT_EQ(g.difficultyBarWidth, 40) << "frozen while the level came from the menu";
    // No size line at all means that the bar is not merely held but left out of the sizing in this
    // state.
    EXPECT_EQ(lastSize(218), "");
}

// The fill lags 20 behind the board: a fade of 22 gives 2 and 210 gives 190. At 20 or less it is
// still drawn, with opacity 0, where a plain subtraction would go negative.
TEST_F(Scene, DifficultyFillFollowsTheBoardFade) {
    for (int fade : {2, 18, 22, 210}) {
        g.boardFade = static_cast<uint8_t>(fade);
        EXPECT_EQ(drawsOf(218, 218), (std::vector<Draw>{{218, 803, 623, fade > 20 ? fade - 20 : 0}}));
    }
}

TEST_F(Scene, UnsolvedMarkSlidesInFromTheRightInFiftyOneFrames) {
    g.levelSet = QuarvexSet;
    g.levelNumber = 42;
    g.unsolvedMarkerSlide = 1;
    EXPECT_EQ(drawsOf(301, 301), (std::vector<Draw>{{301, 1085 + 70, 620, 220}}));
    // Counting starts at 1 because the drawsOf() above already ran the first frame of the slide.
    // The limit of 100 ends the loop if the mark does not come to rest.
    int frames = 1;
    int leftmost = g.unsolvedMarkerX;
    while (g.unsolvedMarkerSlide != 0 && frames < 100) {
        drawOnce();
        ++frames;
        leftmost = std::min<int>(leftmost, g.unsolvedMarkerX);
    }
    EXPECT_EQ(frames, 51);
    // The position is read after each frame, so the turning point itself does not show up, only
    // the place reached by the end of that frame.
    EXPECT_EQ(leftmost, 429) << "turns at 425 and settles back in the same frame";
    EXPECT_EQ(g.unsolvedMarkerX, 451);

    g.solvedQuarvex[42] = 1;
    EXPECT_TRUE(drawsOf(301, 301).empty()) << "a solved level has no cross";
    g.levelSet = ClassicSet;
    // Cleared again so that the set alone, and not the solved flag, explains the missing cross.
    g.solvedQuarvex[42] = 0;
    EXPECT_TRUE(drawsOf(301, 301).empty()) << "the classic set shows no cross";
}

TEST_F(Scene, RoundButtonFacesFollowTheirState) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each changes only the state it is handed.
        void (*set)(GameState&);
        std::vector<int> faces;  // the eight buttons from the left
    };
    const Case cases[] = {
        {"at rest", [](GameState&) {}, {143, 145, 147, 153, 159, 161, 164, 168}},
        {"all asked", [](GameState& s) {
             // The three dialogs are deliberately in different states: open, leaving and sliding
             // in all give the button its asked face.
             s.dialogState[Settings] = Open;
             s.dialogState[LevelSelect] = Leaving;
             s.dialogState[QuitConfirm] = SlidingIn;
             s.undoPressed = s.redoPressed = s.randomLevelPressed = 1;
             s.memoryState = 1;
             s.soundButtonPressed = 1;
         }, {144, 146, 149, 155, 160, 163, 165, 169}},
        {"memory held, sound off", [](GameState& s) {
             s.memoryState = 2;
             s.soundOn = 0;
         }, {143, 145, 147, 153, 159, 162, 166, 168}},
        {"restoring, switching sound on", [](GameState& s) {
             s.memoryState = 3;
             s.soundOn = 0;
             s.soundButtonPressed = 2;
         }, {143, 145, 147, 153, 159, 163, 167, 168}},
    };
    const int xs[] = {54, 184, 314, 394, 524, 654, 784, 914};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the whole state back to rest, since each case sets only the fields it needs and
        // would otherwise inherit those of the case before.
        SetUp();
        c.set(g);
        std::vector<Draw> buttons;
        for (const Draw& d : drawOnce())
            if (d.id >= 143 && d.id <= 169 && d.y == 20) buttons.push_back(d);
        ASSERT_EQ(buttons.size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(buttons[i], (Draw{c.faces[i], xs[i], 20, 255}));
    }
}

TEST_F(Scene, WalkingCharacterAndItsBoxLieOverTheTiles) {
    g.playBoard.at(7, 3) = Wall;
    g.playerColumn = 5;
    g.playerRow = 3;
    g.moveDirection = DirRight;
    g.walkFrameRight = 2;
    g.playerPixelX = 217.6f;
    g.playerPixelY = 199.0f;
    g.pushedBox = 2;
    g.pushedBoxPixelX = 267.6f;
    g.pushedBoxPixelY = 199.0f;
    g.boardFade = 10;
    g.character = 2;
    std::vector<Draw> draws = drawOnce();
    // Gives the place of a sprite's first draw in the frame, or -1 if it is absent. A larger index
    // was drawn later and so lies on top, which is how the checks below compare layers.
    auto at = [&](int id) {
        for (size_t i = 0; i < draws.size(); ++i)
            if (draws[i].id == id) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at(5003), 0);
    // Positions are rounded, not cut off: 217.6 becomes 218, and the box goes from 267.6 to 268.
    // Its opacity is 210 although boardFade is only 10, so a travelling box does not fade with the
    // board.
    EXPECT_EQ(draws[at(5003)], (Draw{5003, 218, 199, 255}));
    EXPECT_EQ(draws[at(1021)], (Draw{1021, 268, 199, 210})) << "a box pushed off a goal keeps its look";
    EXPECT_LT(at(139), at(5003));
    EXPECT_LT(at(143), at(1021));
    EXPECT_LT(at(1021), at(145)) << "between the first and the second round button";

    g.moveDirection = 0;
    g.pushedBox = 0;
    g.character = 1;
    for (int facing : {DirRight, DirUp}) {
        g.facing = static_cast<int8_t>(facing);
        // The standing pictures of this character lie four sprites apart per direction. With no
        // step running, the position comes from the cell, 244 for column 5, and the 217.6 left in
        // playerPixelX is ignored.
        const int id = 1001 + 4 * (facing - 1);
        EXPECT_EQ(drawsOf(id, id), (std::vector<Draw>{{id, 244, 199, facing == DirRight ? 55 : 255}}));
    }
}

TEST_F(Scene, TilesByTheirCodes) {
    g.playBoard.at(1, 1) = Wall;
    g.playBoard.at(2, 1) = Box;
    g.playBoard.at(19, 10) = Goal;
    g.playBoard.at(3, 4) = BoxOnGoal;
    g.playBoard.at(4, 4) = PlayerOnGoal;
    g.boardFade = 100;
    // The wall is drawn 45 stronger than the fade of 100, the other tiles exactly with it. The
    // character's goal at (4, 4) yields none of these four sprites.
    EXPECT_EQ(drawsOf(139, 142), (std::vector<Draw>{{139, 44, 99, 145},
                                                    {140, 94, 99, 100},
                                                    {142, 144, 249, 100},
                                                    {141, 959, 563, 100}}));
}

TEST_F(Scene, TimeBonusGaugeFillsFromTheBottom) {
    struct Case {
        int32_t bonus;
        int top;
    };
    // The full gauge is 485 pixels high, from 106 to 591, and stands for 100000. A bonus of 40000
    // fills 194 of them, so its top lies at 591 - 194 = 397. At 0 the sprite is still drawn, with
    // height 0.
    for (const Case& c : {Case{100000, 106}, Case{40000, 397}, Case{0, 591}}) {
        g.timeBonusClassic[5] = c.bonus;
        EXPECT_EQ(drawsOf(305, 305), (std::vector<Draw>{{305, 1006, c.top, 255}}));
        EXPECT_EQ(lastSize(305), "size 305 10 " + std::to_string(591 - c.top));
    }
    g.levelSet = EditorSet;
    EXPECT_TRUE(drawsOf(305, 305).empty());
    EXPECT_EQ(drawsOf(306, 306), (std::vector<Draw>{{306, 1006, 106, 100}})) << "the empty track stays";
}

TEST_F(Scene, EditorShowsItsPaletteAndAPulsingGridInsteadOfTheReadouts) {
    g.levelSet = EditorSet;
    g.editorTool[1] = 0;
    g.editorTool[4] = 1;
    g.languageFlags[Czech] = 0;
    g.languageFlags[French] = 1;
    g.gridOpacity = 0.0f;
    g.gridFading = 0;
    std::vector<Draw> draws = drawOnce();
    std::vector<Draw> palette;
    for (const Draw& d : draws) {
        EXPECT_FALSE(d.id >= 4000 && d.id <= 4009) << "no score or level number";
        EXPECT_FALSE(d.id == 217 || d.id == 218 || d.id == 391 || (d.id >= 102 && d.id <= 126));
        if ((d.id >= 307 && d.id <= 334)) palette.push_back(d);
    }
    // Tool 4 is the one switched on, so the fourth entry shows 314, one above the odd number its
    // neighbours would lead one to expect.
    const std::vector<Draw> expected = {
        {307, 68, 610, 255}, {309, 148, 610, 255}, {311, 228, 610, 255}, {314, 308, 610, 255},
        {315, 388, 610, 255}, {317, 468, 610, 255}, {319, 568, 610, 255}, {321, 648, 610, 255},
        {327, 748, 596, 255}, {332, 865, 596, 255},
    };
    EXPECT_EQ(palette, expected);

    // The drawOnce() that fetched the palette was the first frame of the rise, hence the start at
    // 1. gridFading turns to 1 when the grid reaches its brightest point, and 200 merely limits
    // the wait.
    int up = 1;
    while (g.gridFading == 0 && up < 200) {
        drawOnce();
        ++up;
    }
    EXPECT_EQ(up, 94);
    EXPECT_EQ(drawsOf(335, 335).size(), 11u);
    EXPECT_EQ(drawsOf(336, 336).front(), (Draw{336, 43, 98, 75}));
    g.editorPlaytesting = 1;
    // Far longer than the 94 frames of the rise, so a grid that went on pulsing would have left 0
    // again; during a playtest it fades out and stays there.
    for (int i = 0; i < 300; ++i) drawOnce();
    EXPECT_EQ(g.gridFading, 1);
    EXPECT_EQ(g.gridOpacity, 0.0f) << "hidden while the level is being played";
}

TEST_F(Scene, HudWordsOfTheChosenLanguage) {
    EXPECT_TRUE(drawsOf(102, 126).empty()) << "the Czech words are part of the frame";
    // Each language has its own flag and setting one does not clear another, so the test switches
    // Czech off itself before it turns English on.
    g.languageFlags[Czech] = 0;
    g.languageFlags[English] = 1;
    g.backgroundVariant = 4;
    EXPECT_EQ(drawsOf(102, 126), (std::vector<Draw>{{105, 1, 603, 255}}));
}

}  // namespace
