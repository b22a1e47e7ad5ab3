// dialogs_test.cpp -- the sliding dialogs: the shared panel's timeline, the overlay, the contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/sim/sim_platform.h"
#include "tests/trace_support.h"
#include "sim/sim_script.h"
#include "platform/platform.h"
#include "core/animation.h"
#include "render/dialogs.h"
#include "render/language.h"
#include "ui/settings.h"
#include "tests/game_fixture.h"

namespace {



// --- The timeline, through whole frames of the simulator ---

TEST(DialogTimeline, GreetingDialogSlidesInAndRestsAt321) {
    std::ostringstream out, err;
    SimSession sim(out, err);
    // The panel starts at 1033 and moves 20 to the left each frame: 1033 - 38 * 20 = 273, which is
    // 48 beyond its resting place.
    ASSERT_TRUE(sim.runText("seed 3\nstart\nframe 38\n"));
    const GameState& g = sim.state();
    EXPECT_EQ(g.panelX, 273);
    EXPECT_EQ(g.dialogState[LevelSelect], SlidingIn);
    ASSERT_TRUE(sim.runText("frame\n"));
    EXPECT_EQ(g.panelX, 273) << "the frame in which it turns Open does not move it";
    EXPECT_EQ(g.dialogState[LevelSelect], Open);
    // Once Open, the panel comes back 4 a frame: 273 + 11 * 4 = 317, and the twelfth step reaches
    // 321, where it stays.
    ASSERT_TRUE(sim.runText("frame 11\n"));
    EXPECT_EQ(g.panelX, 317);
    ASSERT_TRUE(sim.runText("frame\n"));
    EXPECT_EQ(g.panelX, 321);
    ASSERT_TRUE(sim.runText("frame 18\n"));
    EXPECT_EQ(g.panelX, 321);
    // The overlay gains 2 a frame from the first frame on. These are 38 + 1 + 11 + 1 + 18 = 69
    // frames, hence 138; the next one reaches the limit of 140.
    EXPECT_EQ(g.dimLevel, 138);
    ASSERT_TRUE(sim.runText("frame\n"));
    EXPECT_EQ(g.dimLevel, 140);
    ASSERT_TRUE(sim.runText("frame 5\n"));
    EXPECT_EQ(g.dimLevel, 140);
}

TEST(DialogTimeline, DismissedDialogWindsUpSlidesOutAndClosesOnFrame51) {
    std::ostringstream out, err;
    SimSession sim(out, err);
    // After 80 frames the panel and the overlay are at rest. Dialog 5 is the level selection; its
    // phase and the dismissed flag are set by hand, so no click is needed to send it away.
    ASSERT_TRUE(sim.runText("seed 3\nstart\nframe 80\nset dialogState[5] 3\nset levelSelectDismissed 1\n"));
    const GameState& g = sim.state();
    std::vector<int> xs, phases;
    for (int frame = 1; frame <= 51; ++frame) {
        ASSERT_TRUE(sim.runText("frame\n"));
        // The entry for frame n is at index n - 1, so xs[9] below is the tenth frame.
        xs.push_back(g.panelX);
        phases.push_back(g.dialogState[LevelSelect]);
        if (frame == 1) {
            EXPECT_EQ(g.dimLevel, 138) << "the overlay lifts from the first frame";
        }
    }
    // Ten frames of 4 to the right wind up from 321 to 361. Then 40 frames of 20 to the left end
    // at 361 - 800 = -439 on frame 50, and frame 51 closes the dialog and puts the panel back at
    // its home, 1033.
    EXPECT_EQ(xs[0], 325);
    EXPECT_EQ(xs[9], 361);
    EXPECT_EQ(xs[10], 341);
    EXPECT_EQ(xs[49], -439);
    EXPECT_EQ(xs[50], 1033);
    EXPECT_EQ(phases[9], Leaving);
    EXPECT_EQ(phases[10], SlidingOut);
    EXPECT_EQ(phases[49], SlidingOut);
    EXPECT_EQ(g.dialogState[LevelSelect], Closed);
    EXPECT_EQ(g.levelSelectDismissed, 0) << "cleared when a dialog has gone";
}

// Two dialogs up at once both step the one panel position, in id order: the one sliding out
// closes and parks the panel, and the one opened meanwhile starts from there.
TEST(DialogSlide, HandOverStepsTheSharedPanelInIdOrder) {
    // A zero-filled state without a running game: only the fields set here matter to the step.
    auto state = std::make_unique<GameState>();
    GameState& g = *state;
    g.panelHomeX = 1033;
    g.panelFastStep = 20;
    g.panelSlowStep = 4;
    // The last position of a slide out, so the very next step closes the dialog.
    g.panelX = -439;
    g.dialogState[LevelComplete] = SlidingOut;
    g.dialogState[LevelSelect] = SlidingIn;
    stepDialogSlide(g);
    EXPECT_EQ(g.dialogState[LevelComplete], Closed);
    // Within one call LevelComplete closes and parks the panel at 1033, then LevelSelect takes its
    // first step of 20 from there. In the opposite order the new dialog would have moved from
    // -439.
    EXPECT_EQ(g.panelX, 1013);
    EXPECT_EQ(g.dialogState[LevelSelect], SlidingIn);
}

TEST(DialogSlide, AnOpenDialogLeftBehindWhenThePanelGoesHomeSlidesInAgain) {
    // The quit question is open while the level-complete dialog (raised by a step that finished
    // meanwhile) slides out; without a new slide-in it would stay open at x 1033, off screen,
    // holding every key and click.
    auto state = std::make_unique<GameState>();
    GameState& g = *state;
    g.panelHomeX = 1033;
    g.panelFastStep = 20;
    g.panelSlowStep = 4;
    g.panelX = -439;
    g.dialogState[QuitConfirm] = Open;
    g.dialogState[LevelComplete] = SlidingOut;
    stepDialogSlide(g);
    EXPECT_EQ(g.dialogState[LevelComplete], Closed);
    EXPECT_EQ(g.dialogState[QuitConfirm], SlidingIn);
    // A full entry from 1033 takes 51 steps: 38 of 20 to reach 273, one to turn Open, and 12 of 4
    // to come back to 321.
    for (int frame = 0; frame < 51; ++frame) stepDialogSlide(g);
    EXPECT_EQ(g.dialogState[QuitConfirm], Open);
    EXPECT_EQ(g.panelX, 321);
}

// --- Contents, drawn directly from the state ---

class Layer : public StartedGame {
protected:
    // Starts from a running game and then fixes what the drawing depends on. The level selection
    // that greets the player is closed, so a test sees just the dialog it opens, and the panel
    // stands at its resting place of 321.
    void SetUp() override {
        StartedGame::SetUp();
        g.scoreOffsetX = 155;
        g.scoreY = 351;
        g.dialogState[LevelSelect] = Closed;
        g.panelX = 321;
        g.levelSet = ClassicSet;
        g.levelNumber = 5;
    }
    // The dialog part of a frame: the layer, the flag row and the rest of the level selection.
    std::vector<Draw> drawLayer() {
        // A new frame comes first, so that the trace returned at the end holds the draws of this
        // call alone.
        sim::beginFrame();
        // Read before the flag row is handled. A click on a flag therefore changes the language of
        // the next call, not of this one.
        const int language = activeLanguage(g);
        drawDialogLayer(g, language);
        if (g.dialogState[LevelSelect] != Closed) {
            handleFlagRow(g);
            drawLevelSelectControls(g, language);
        }
        return tracedDraws();
    }
    // Draws a complete new frame on each call and keeps the ids first to last, both included.
    // Fading flags move on and a held button acts again, so two calls are not two views of the
    // same frame.
    std::vector<Draw> drawsOf(int first, int last) {
        std::vector<Draw> picked;
        for (const Draw& d : drawLayer())
            if (d.id >= first && d.id <= last) picked.push_back(d);
        return picked;
    }
};

TEST_F(Layer, ScoreLaddersShiftLongScoresLeftOnlyWhileTheDialogIsUp) {
    struct Case {
        // The score put into the state; what appears is at most 999999.
        int32_t shown;
        std::vector<int> showingX;  // panel offsets of the digits, ladder A
        std::vector<int> leavingX;  // ladder B
        int y;
    };
    // Digits usually stand 25 apart, a little closer in 150. While the dialog is up, five digits
    // start 12 to the left and six start 22 to the left; once it is leaving they start at 0 again.
    const Case cases[] = {
        {7, {0}, {0}, 350},
        {150, {0, 23, 47}, {0, 23, 47}, 351},
        {250, {0, 25, 50}, {0, 25, 50}, 351},
        {12345, {-12, 13, 38, 63, 88}, {0, 25, 50, 75, 100}, 351},
        {654321, {-22, 3, 28, 53, 78, 103}, {0, 25, 50, 75, 100, 125}, 351},
        {3000000, {-22, 3, 28, 53, 78, 103}, {0, 25, 50, 75, 100, 125}, 351},  // shown as 999999
    };
    g.dialogState[LevelComplete] = Open;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        g.shownScore = c.shown;
        const std::string digits = c.shown > 999999 ? "999999" : std::to_string(c.shown);
        // Open stands for the ladder of a dialog that is up, Leaving for the one used on its way
        // out.
        for (int phase : {Open, Leaving}) {
            g.dialogState[LevelComplete] = static_cast<int8_t>(phase);
            const std::vector<int>& offsets = phase == Open ? c.showingX : c.leavingX;
            std::vector<Draw> expected;
            // A digit is sprite 4000 plus its value, at the panel's x plus scoreOffsetX plus its
            // offset. The 5 of 150 is sprite 4005 at 321 + 155 + 23 = 499.
            for (size_t i = 0; i < digits.size(); ++i)
                expected.push_back({4000 + (digits[i] - '0'), 321 + 155 + offsets[i], c.y, 255});
            EXPECT_EQ(drawsOf(4000, 4009), expected) << "phase " << phase;
        }
    }
    // A level of the editor set shows picture 298 in place of the score, so the same dialog must
    // now draw no digits.
    g.levelSet = EditorSet;
    EXPECT_EQ(drawsOf(298, 298), (std::vector<Draw>{{298, 470, 390, 255}}));
    EXPECT_TRUE(drawsOf(4000, 4009).empty());
}

TEST_F(Layer, LevelNumberLadderAndItsTick) {
    struct Case {
        int number;
        std::vector<Draw> draws;
    };
    // The expected x values are the panel's 321 plus an offset. The number starts further left as
    // it grows, at 183, 164 and 157, and the tick, sprite 299, moves right to stay behind it.
    const Case cases[] = {
        {7, {{3007, 321 + 183, 370, 255}, {299, 321 + 239, 408, 200}}},
        {42, {{3004, 321 + 164, 370, 255}, {3002, 321 + 196, 370, 255}, {299, 321 + 249, 408, 200}}},
        {100,
         {{3001, 321 + 157, 370, 255}, {3000, 321 + 178, 370, 255}, {3000, 321 + 210, 370, 255},
          {299, 321 + 260, 408, 200}}},
    };
    g.dialogState[LevelSelect] = Open;
    g.levelSet = QuarvexSet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        g.levelNumber = static_cast<uint16_t>(c.number);
        // Solved marks are kept by level number for each set. Without this one the tick would not
        // be drawn.
        g.solvedQuarvex[c.number] = 1;
        std::vector<Draw> picked;
        for (const Draw& d : drawLayer())
            if (d.id == 299 || (d.id >= 3000 && d.id <= 3009)) picked.push_back(d);
        EXPECT_EQ(picked, c.draws);
    }
    g.levelSet = EditorSet;
    EXPECT_EQ(drawsOf(298, 299), (std::vector<Draw>{{298, 470, 390, 255}})) << "no number, no tick";
}

// What each dialog shows on top of its panel, for a few states, as (id, panel offset x, y).
TEST_F(Layer, EachDialogShowsItsButtonsForItsPhase) {
    struct Case {
        const char* what;
        int dialog;
        int phase;
        // Puts the state into the case's condition. The lambdas in the table capture nothing,
        // which is what lets them convert to a plain function pointer.
        void (*set)(GameState&);
        std::vector<Draw> draws;  // after the panel and the close button
    };
    const Case cases[] = {
        {"unsolvable asking", Unsolvable, SlidingIn, [](GameState&) {},
         {{171, 25, 410, 255}, {173, 222, 410, 255}}},
        {"unsolvable left with yes", Unsolvable, SlidingOut, [](GameState& s) { s.unsolvableAnswer = 1; },
         {{172, 25, 410, 255}, {173, 222, 410, 255}}},
        {"unsolvable left with no", Unsolvable, Leaving, [](GameState& s) { s.unsolvableAnswer = 2; },
         {{171, 25, 410, 255}, {174, 222, 410, 255}}},
        {"quit asking", QuitConfirm, Open, [](GameState&) {},
         {{171, 25, 410, 255}, {173, 222, 410, 255}, {300, 70, 577, 199}}},
        {"quit left with yes, in English", QuitConfirm, Leaving,
         [](GameState& s) {
             s.quitAnswer = 1;
             // The lowest selected language wins, so the Czech flag has to be cleared or it would
             // hide the English one.
             s.languageFlags[Czech] = 0;
             s.languageFlags[English] = 1;
         },
         {{300, 70, 577, 199}, {176, 25, 410, 255}, {177, 222, 410, 255}}},
        {"settings with arrows held", Settings, Open,
         [](GameState& s) {
             s.speed = 5;
             s.colourTheme = 2;
             // A pressed arrow has the id after its normal one: 151 for 150 on the left, 157 for
             // 156 on the right. The y tells the rows apart: 156 for speed, 285 for theme, 414 for
             // character.
             s.speedLeftPressed = s.themeRightPressed = s.characterRightPressed = 1;
         },
         {{207, 52, 477, 255}, {1013, 180, 406, 255}, {150, 50, 414, 255}, {157, 322, 414, 255},
          {151, 50, 156, 255}, {150, 50, 285, 255}, {156, 322, 156, 255}, {157, 322, 285, 255},
          {3005, 183, 123, 255}, {3002, 183, 250, 255}}},
        {"settings leaving, random colour, the girl, Portuguese", Settings, SlidingOut,
         [](GameState& s) {
             s.speed = 1;
             // Theme 6 has no digit: picture 225 takes its place, whereas theme 2 in the case
             // above is drawn as 3002.
             s.colourTheme = 6;
             s.character = 2;
             // Still set while the dialog slides out, yet the expected arrow is the normal 150:
             // pressed arrows show only while the dialog is open.
             s.speedLeftPressed = 1;
             s.languageFlags[Czech] = 0;
             s.languageFlags[Portuguese] = 1;
         },
         {{5013, 180, 406, 255}, {210, 52, 477, 255}, {150, 50, 156, 255}, {150, 50, 285, 255},
          {156, 322, 156, 255}, {156, 322, 285, 255}, {150, 50, 414, 255}, {156, 322, 414, 255},
          {3001, 183, 123, 255}, {225, 73, 259, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run again for each case, so that answers, pressed buttons and languages set by the case
        // before do not carry over.
        SetUp();
        c.set(g);
        g.dialogState[c.dialog] = static_cast<int8_t>(c.phase);
        std::vector<Draw> draws = drawLayer();
        // The panel and the close button are taken by index, and the comparison at the end skips
        // both, so fewer than two draws must stop the test here.
        ASSERT_GE(draws.size(), 2u);
        // The panel picture depends on language and dialog: the pack's base plus the dialog's
        // number, so English panels start from 2010.
        EXPECT_EQ(draws[0].id, activePack(g).panelBase + c.dialog);
        EXPECT_EQ(draws[0], (Draw{draws[0].id, 321, 9, 255}));
        EXPECT_EQ(draws[1], (Draw{170, 321 + 380, 15, 255}));
        std::vector<Draw> expected;
        for (Draw d : c.draws) {
            d.x += 321;
            expected.push_back(d);
        }
        // Compares the order as well as the contents, because a later draw covers an earlier one.
        EXPECT_EQ(std::vector<Draw>(draws.begin() + 2, draws.end()), expected);
    }
}

TEST_F(Layer, LevelSelectShowsItsLetterFlagsArrowsStartSetNameAndLevel) {
    g.languageFlags[Czech] = 0;
    g.languageFlags[Russian] = 1;
    g.flagIntensity[Czech] = 70;
    // The intensity comes back as the last number of the flag's draw: 220 for Russian, sprite
    // 7005, and 70 for the others.
    g.flagIntensity[Russian] = 220;
    g.levelSet = QuarvexSet;
    g.levelLeftPressed = 1;
    g.setRightPressed = 1;
    g.mouseX = 5;  // away from the flag row
    g.mouseY = 5;
    g.dialogState[LevelSelect] = Open;
    const std::vector<Draw> draws = drawLayer();
    // The two pressed arrows show as 152 in the level row and 158 in the set row; their partners
    // 154 and 148 keep the normal picture. Flags stand 62 apart from x 356.
    const std::vector<Draw> expected = {
        {2045, 321, 9, 255},         {170, 701, 15, 255},         {302, 321 + 249, 39, 255},
        {7001, 356, 593, 70},        {7002, 418, 593, 70},        {7003, 480, 593, 70},
        {7004, 542, 593, 70},        {7005, 604, 593, 220},       {7006, 666, 593, 70},
        {152, 321 + 65, 403, 255},   {154, 321 + 301, 403, 255},  {148, 321 + 65, 288, 255},
        {158, 321 + 301, 288, 255},  {203, 321 + 52, 477, 255},   {289, 321 + 95, 280, 255},
        {3005, 321 + 183, 370, 255},
    };
    EXPECT_EQ(draws, expected);

    // Leaving: the start button shows pressed only when the dialog was left by starting.
    struct Case {
        int8_t dismissed;
        int start;
    };
    // Closing without starting, with the flag at 1, keeps the normal button 203; starting leaves
    // the flag at 0 and shows 204.
    for (const Case& c : {Case{0, 204}, Case{1, 203}}) {
        g.dialogState[LevelSelect] = SlidingOut;
        g.levelSelectDismissed = c.dismissed;
        EXPECT_EQ(drawsOf(203, 204), (std::vector<Draw>{{c.start, 321 + 52, 477, 255}}));
    }
}

// The flag row, with the mouse of the last snapshot.
class Flags : public Layer {
protected:
    void SetUp() override {
        Layer::SetUp();
        // drawLayer handles the flag row only while the level selection is not Closed.
        g.dialogState[LevelSelect] = Open;
        press(false);
    }
    // The position is written straight into the state, while the button below goes through the
    // simulated platform and is seen only after a snapshot.
    void pointAt(int x, int y) {
        g.mouseX = static_cast<uint16_t>(x);
        g.mouseY = static_cast<uint16_t>(y);
    }
    void press(bool down) {
        sim::setButton(down);
        platform::snapshotMouse();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) drawLayer();
    }
};

TEST_F(Flags, HoveredFlagBrightensWhileTheOthersFadeAndTheChosenOneComesBack) {
    pointAt(490, 610);  // over flag 3
    // A hovered flag gains 8 a frame: 70 + 19 * 8 = 222. A flag that is losing its light drops by
    // 2.
    frames(19);
    EXPECT_EQ(g.flagIntensity[3], 222);
    EXPECT_EQ(g.flagIntensity[Czech], 220 - 2 * 19) << "the chosen flag gives way while the mouse is in the row";
    // 75 frames in all take the Czech flag from 220 to 220 - 150 = 70, its lowest value.
    frames(56);
    EXPECT_EQ(g.flagIntensity[Czech], 70);
    EXPECT_EQ(g.flagIntensity[3], 222);
    EXPECT_EQ(g.flagIntensity[2], 70);

    // With the mouse outside the row the chosen flag brightens again, at 8 a frame, and the one
    // hovered before fades.
    pointAt(490, 629);  // just below the row
    frames(19);
    EXPECT_EQ(g.flagIntensity[Czech], 222);
    EXPECT_EQ(g.flagIntensity[3], 222 - 2 * 19);
    // 19 + 57 = 76 frames of 2 bring flag 3 from 222 down to 70.
    frames(57);
    EXPECT_EQ(g.flagIntensity[3], 70);
    EXPECT_EQ(g.languageFlags[Czech], 1) << "hovering chooses nothing";
}

TEST_F(Flags, ClickingAFlagSwitchesTheLanguageFromTheNextFrameOn) {
    pointAt(490, 610);
    press(true);
    const std::vector<Draw> clickFrame = drawLayer();
    EXPECT_EQ(sounds(15), 1);
    EXPECT_EQ(g.languageFlags[Czech], 0);
    EXPECT_EQ(g.languageFlags[Spanish], 1);
    EXPECT_NE(std::find(clickFrame.begin(), clickFrame.end(), Draw{195, 321 + 52, 477, 255}), clickFrame.end())
        << "the frame of the click still draws Czech";
    press(false);
    // A fresh frame after the click: the start button is now the Spanish 199 and no longer the
    // Czech 195.
    EXPECT_EQ(drawsOf(195, 206), (std::vector<Draw>{{199, 321 + 52, 477, 255}}));

    g.soundOn = 0;
    // Flag 2 is drawn at x 418 and its hit box begins 6 further left, so this is 20 pixels into
    // the box.
    pointAt(418 - 6 + 20, 600);  // flag 2, English
    press(true);
    drawLayer();
    EXPECT_EQ(sounds(15), 0) << "silent while sound is off";
    EXPECT_EQ(g.languageFlags[English], 1);
    EXPECT_EQ(g.languageFlags[Spanish], 0);
}

TEST_F(Flags, HitBoxesStayPutWhileThePanelSlidesAndExcludeTheirEdges) {
    // Another language is selected first, so that a hit on the Czech flag makes a visible change.
    g.languageFlags[Czech] = 0;
    g.languageFlags[French] = 1;
    g.dialogState[LevelSelect] = SlidingIn;
    // One step into the slide from 1033, far from the resting place, while the boxes are tested at
    // their usual coordinates.
    g.panelX = 1013;
    press(true);
    struct Case {
        int x, y;
        bool czech;
    };
    // The misses come first because nothing resets the language between cases. At x 350, y 597 and
    // y 629 the point lies on the edge of the box and must not count.
    for (const Case& c : {Case{349, 610, false}, Case{350, 597, false}, Case{350, 629, false},
                          Case{356, 610, true}}) {
        SCOPED_TRACE(c.x);
        pointAt(c.x, c.y);
        drawLayer();
        EXPECT_EQ(g.languageFlags[Czech] == 1, c.czech);
    }
}

}  // namespace
