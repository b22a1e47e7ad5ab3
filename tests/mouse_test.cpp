// mouse_test.cpp -- the mouse phase: hit rectangles at their bounds, delayed toolbar requests,
// repeat counters and level navigation, dialog keys, hand-overs, the random level and quitting.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/pointer.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"
#include "tests/sim_fixture.h"
#include "ui/mouse.h"

namespace {

// A started game with the greeting level selection gone and nothing else up.
const char* const noDialog = "seed 11\nstart\nset dialogState[5] 0\nset panelX 1033\nset levelSet 1\nload\n";

// Puts one dialog at rest, open, with everything else closed.
std::string openAtRest(int dialog) {
    // The script runs line by line, so this panelX replaces the 1033 set in noDialog. A test that
    // appends another panelX after this one overrides it in the same way.
    return std::string(noDialog) + "set dialogState[" + std::to_string(dialog) + "] 2\nset panelX 321\n";
}

// Collects the numbers of the trace lines that begin with "sound "; substr(6) skips exactly that
// prefix. A multiset keeps duplicates, so a comparison with the whole set also fails when one
// sound is played twice.
std::multiset<int> soundsOfLastFrame() {
    std::multiset<int> sounds;
    for (const std::string& line : sim::frameTrace())
        if (line.rfind("sound ", 0) == 0) sounds.insert(std::stoi(line.substr(6)));
    return sounds;
}

// Checks presence only, so other sounds in the same frame do not disturb it. Tests that need
// silence or an exact mix compare soundsOfLastFrame() instead.
bool heard(int sound) { return soundsOfLastFrame().count(sound) > 0; }

// --- Hit rectangles ---

struct Control {
    const char* name;
    // Bounds in the order left, right, top, bottom: {49, 116, 21, 79} spans x 49..116 and y
    // 21..79.
    HitRect rect;
    // Script run before the click. It must leave acted false by itself, because half of the probes
    // expect that nothing happened.
    std::string setup;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they judge by
    // the game state alone.
    bool (*acted)(const GameState&);
};

std::vector<Control> controls() {
    const std::string toolbar = noDialog;
    // Where two controls leave the same dialog, the predicate also reads the answer, which tells
    // them apart: yes on the unsolvable dialog gives 1, no gives 2. "quit no" first plants
    // quitAnswer 5, so that the 0 found afterwards must have been written by the click.
    return {
        {"toolbar settings", {49, 116, 21, 79}, toolbar, [](const GameState& g) { return g.dialogState[Settings] == SlidingIn; }},
        {"toolbar menu", {180, 246, 21, 79}, toolbar, [](const GameState& g) { return g.dialogState[LevelSelect] == SlidingIn; }},
        {"toolbar undo", {310, 375, 21, 79}, toolbar, [](const GameState& g) { return g.undoPressed == 1; }},
        {"toolbar redo", {389, 456, 21, 79}, toolbar, [](const GameState& g) { return g.redoPressed == 1; }},
        {"toolbar random level", {520, 585, 21, 79}, toolbar, [](const GameState& g) { return g.randomLevelPressed == 1; }},
        {"toolbar memory", {650, 715, 21, 79}, toolbar, [](const GameState& g) { return g.memoryState == 1; }},
        {"toolbar sound", {779, 845, 21, 79}, toolbar, [](const GameState& g) { return g.soundButtonPressed == 1; }},
        {"toolbar quit", {909, 975, 21, 79}, toolbar, [](const GameState& g) { return g.dialogState[QuitConfirm] == SlidingIn; }},

        {"unsolvable close", {696, 740, 13, 60}, openAtRest(Unsolvable),
         [](const GameState& g) { return g.dialogState[Unsolvable] == Leaving && g.unsolvableAnswer == 2; }},
        {"unsolvable yes", {344, 504, 438, 508}, openAtRest(Unsolvable),
         [](const GameState& g) { return g.dialogState[Unsolvable] == Leaving && g.unsolvableAnswer == 1; }},
        {"unsolvable no", {542, 702, 438, 508}, openAtRest(Unsolvable),
         [](const GameState& g) { return g.dialogState[Unsolvable] == Leaving && g.unsolvableAnswer == 2; }},
        {"quit close", {696, 740, 13, 60}, openAtRest(QuitConfirm),
         [](const GameState& g) { return g.dialogState[QuitConfirm] == Leaving && g.quitAnswer == 0; }},
        {"quit yes", {344, 504, 438, 508}, openAtRest(QuitConfirm),
         [](const GameState& g) { return g.dialogState[QuitConfirm] == Leaving && g.quitAnswer == 1; }},
        {"quit no", {542, 702, 438, 508}, openAtRest(QuitConfirm) + "set quitAnswer 5\n",
         [](const GameState& g) { return g.dialogState[QuitConfirm] == Leaving && g.quitAnswer == 0; }},
        {"complete close", {696, 740, 13, 60}, openAtRest(LevelComplete),
         [](const GameState& g) { return g.dialogState[LevelComplete] == Leaving; }},
        {"complete continue", {382, 664, 507, 570}, openAtRest(LevelComplete),
         [](const GameState& g) { return g.dialogState[LevelComplete] == Leaving; }},
        {"settings close", {696, 740, 13, 60}, openAtRest(Settings),
         [](const GameState& g) { return g.dialogState[Settings] == Leaving; }},
        {"settings continue", {382, 664, 507, 570}, openAtRest(Settings),
         [](const GameState& g) { return g.dialogState[Settings] == Leaving; }},

        {"speed left", {365, 414, 156, 197}, openAtRest(Settings), [](const GameState& g) { return g.speedLeftPressed == 1; }},
        {"speed right", {637, 685, 156, 197}, openAtRest(Settings), [](const GameState& g) { return g.speedRightPressed == 1; }},
        {"theme left", {365, 414, 286, 328}, openAtRest(Settings), [](const GameState& g) { return g.themeLeftPressed == 1; }},
        {"theme right", {637, 685, 286, 328}, openAtRest(Settings), [](const GameState& g) { return g.themeRightPressed == 1; }},
        {"character left", {365, 414, 416, 458}, openAtRest(Settings), [](const GameState& g) { return g.characterLeftPressed == 1; }},
        {"character right", {637, 685, 416, 458}, openAtRest(Settings), [](const GameState& g) { return g.characterRightPressed == 1; }},

        {"select start", {382, 664, 507, 570}, openAtRest(LevelSelect),
         [](const GameState& g) { return g.dialogState[LevelSelect] == Leaving && g.levelSelectDismissed == 0; }},
        {"select close", {696, 740, 13, 60}, openAtRest(LevelSelect),
         [](const GameState& g) { return g.dialogState[LevelSelect] == Leaving && g.levelSelectDismissed == 1; }},
        {"set left", {380, 429, 289, 330}, openAtRest(LevelSelect), [](const GameState& g) { return g.setLeftPressed == 1; }},
        {"set right", {616, 664, 289, 330}, openAtRest(LevelSelect), [](const GameState& g) { return g.setRightPressed == 1; }},
        {"level left", {380, 429, 402, 444}, openAtRest(LevelSelect), [](const GameState& g) { return g.levelLeftPressed == 1; }},
        {"level right", {616, 664, 402, 444}, openAtRest(LevelSelect), [](const GameState& g) { return g.levelRightPressed == 1; }},
    };
}

// Probes one pixel inside and exactly on each of the four bounds. For the settings button, x 50
// and 115 at y 50 act, while 49 and 116 do not; for the vertical bounds, y 22 and 78 at x 82 act,
// while 21 and 79 do not.
TEST(HitRegions, EveryRectangleExcludesItsFourBounds) {
    for (const Control& c : controls()) {
        const HitRect& r = c.rect;
        // Holding the other axis at its middle makes each probe depend on one bound only.
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        const struct {
            int x, y;
            bool inside;
        } probes[] = {
            {r.left + 1, midY, true}, {r.right - 1, midY, true}, {midX, r.top + 1, true}, {midX, r.bottom - 1, true},
            {r.left, midY, false},    {r.right, midY, false},    {midX, r.top, false},    {midX, r.bottom, false},
        };
        for (const auto& p : probes) {
            // A new game for each probe, since a click that acts changes the dialog or the request
            // flags and would spoil the next probe.
            Sim sim;
            sim.run(c.setup + at(p.x, p.y) + "button down\nframe\n");
            EXPECT_EQ(c.acted(sim.g()), p.inside) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST(HitRegions, DialogButtonsWaitForThePanelToBeInPlace) {
    // The close button of a dialog still sliding (panel at x 400 or further right) is dead; at 399 it works.
    for (int panel : {399, 400}) {
        Sim sim;
        // The point 720, 30 lies within the close button's 696..740 by 13..60, so the panel
        // position alone decides the outcome.
        sim.run(openAtRest(Settings) + "set panelX " + std::to_string(panel) + "\n" + at(720, 30) + "button down\nframe\n");
        EXPECT_EQ(sim.g().dialogState[Settings], panel < 400 ? Leaving : Open) << panel;
    }
}

TEST(HitRegions, CellUnderTheMouseFollowsItsBands) {
    // The bands are 50 or 51 pixels wide in an uneven pattern, and the rows below vary from 50 to
    // 52, so no single cell size reproduces them. Each value is the first pixel of its band.
    const int columnStarts[] = {36, 86, 136, 187, 237, 288, 338, 389, 439, 489, 540, 590, 641, 691, 742, 792, 842, 893, 943};
    const int rowStarts[] = {94, 144, 195, 246, 298, 349, 400, 451, 502, 553};
    GameState g{};
    // Both loops leave out the area's own bounds, as the hit rectangles do.
    for (int x = boardArea.left + 1; x < boardArea.right; ++x) {
        int expected = 0;
        // Counting the starts at or below x gives the column, numbered from 1: x 85 has passed
        // only 36 and is column 1, x 86 has passed two starts and is column 2.
        for (int start : columnStarts) expected += x >= start;
        g.mouseX = static_cast<uint16_t>(x);
        ASSERT_EQ(columnUnderMouse(g), expected) << "x " << x;
    }
    for (int y = boardArea.top + 1; y < boardArea.bottom; ++y) {
        int expected = 0;
        for (int start : rowStarts) expected += y >= start;
        g.mouseY = static_cast<uint16_t>(y);
        ASSERT_EQ(rowUnderMouse(g), expected) << "y " << y;
    }
}

// --- Delayed toolbar requests ---

// Frames (counted from the click frame as 1) in which the delayed action of a button held for
// holdFrames is carried out, seen by its sound.
std::vector<int> actionFrames(int x, int sound, int holdFrames, int framesToWatch) {
    Sim sim;
    sim.run(std::string(noDialog) + at(x, 50) + "button down\n");
    std::vector<int> frames;
    for (int f = 1; f <= framesToWatch; ++f) {
        // The release comes before frame holdFrames + 1, so the button is down in frames 1 to
        // holdFrames inclusive. With 9 it is already up when the tenth frame acts.
        if (f == holdFrames + 1) sim.run("button up\n");
        sim.run("frame\n");
        if (heard(sound)) frames.push_back(f);
    }
    return frames;
}

// A request made in frame 1 acts in frame 10, and a button still down then makes the next one, due
// in frame 20. Holding for 30 frames therefore gives three actions, and one frame more gives a
// fourth.
TEST(DelayedRequests, ActInTheTenthFrameAndRepeatEveryTenWhileHeld) {
    const int randomLevelX = 552, randomLevelSound = 10;
    const int soundSwitchX = 812, switchClick = 11;
    const struct {
        int x, sound, hold;
        std::vector<int> expected;
    } cases[] = {
        {randomLevelX, randomLevelSound, 1, {10}},
        {randomLevelX, randomLevelSound, 9, {10}},
        {randomLevelX, randomLevelSound, 30, {10, 20, 30}},
        // Set again in frame 31, the request stays pending after the release.
        {randomLevelX, randomLevelSound, 31, {10, 20, 30, 40}},
        {soundSwitchX, switchClick, 1, {10}},
        {soundSwitchX, switchClick, 31, {10, 20, 30, 40}},
    };
    // Watching 60 frames goes well past the last expected action in frame 40, so a surplus repeat
    // would show up as an extra entry.
    for (const auto& c : cases)
        EXPECT_EQ(actionFrames(c.x, c.sound, c.hold, 60), c.expected) << "x " << c.x << " held " << c.hold;
}

TEST(DelayedRequests, SurviveADialogOpeningMeanwhile) {
    Sim sim;
    // The click is frame 1, three more frames follow, and Escape opens the dialog in frame 5. The
    // five frames run afterwards end on frame 10, the one in which the request is due.
    sim.run(std::string(noDialog) + at(552, 50) + "button down\nframe\nbutton up\nframe 3\nkey escape down\nframe\nkey escape up\n");
    ASSERT_EQ(sim.g().dialogState[LevelSelect], SlidingIn);
    sim.run("frame 5\n");
    EXPECT_TRUE(heard(10)) << "the pick still comes in the tenth frame";
    EXPECT_EQ(sim.g().randomLevelPressed, 0);
}

// --- Level selection: repeat counters and navigation ---

std::string levelSelectAt(int set, int level) {
    // The load has to follow both settings; it brings the board in line with the chosen set and
    // level.
    return openAtRest(LevelSelect) + "set levelSet " + std::to_string(set) + "\nset levelNumber " +
           std::to_string(level) + "\nload\n";
}

// Points inside the arrow rectangles. The set and level arrows share their x values, so only the y
// value selects which pair is clicked.
const int levelLeftX = 400, levelRightX = 640, levelArrowY = 423;
const int setLeftX = 400, setRightX = 640, setArrowY = 310;

TEST(LevelSelect, HeldArrowChangesEveryFifthFrameAndShortClicksAddUp) {
    Sim sim;
    sim.run(levelSelectAt(1, 50) + at(levelRightX, levelArrowY) + "button down\n");
    std::vector<int> changedIn;
    int level = 50;
    // Twelve frames hold two full counts of five and leave a count of 2 behind. That is why the
    // script for the short clicks puts levelRepeat back to 0 before it starts.
    for (int f = 1; f <= 12; ++f) {
        sim.run("frame\n");
        if (sim.g().levelNumber != level) {
            changedIn.push_back(f);
            level = sim.g().levelNumber;
            EXPECT_TRUE(heard(12));
        }
    }
    EXPECT_EQ(changedIn, (std::vector<int>{5, 10}));
    EXPECT_EQ(level, 52);

    // Two clicks of three frames: the count is kept over the release and the second click
    // changes the level on its second frame, the fifth counted.
    sim.run("button up\nframe\nset levelRepeat 0\nbutton down\nframe 3\nbutton up\nframe 4\n");
    EXPECT_EQ(sim.g().levelNumber, 52);
    // Four frames without the button neither raise nor clear the count, so the next click needs
    // only two more frames to reach five.
    EXPECT_EQ(sim.g().levelRepeat, 3);
    EXPECT_EQ(sim.g().levelRightPressed, 0) << "the pressed face goes with the button";
    sim.run("button down\nframe\n");
    EXPECT_EQ(sim.g().levelNumber, 52);
    sim.run("frame\nbutton up\nframe\n");
    EXPECT_EQ(sim.g().levelNumber, 53);
    // The change starts the count again from 0, so the frame after the release adds nothing.
    EXPECT_EQ(sim.g().levelRepeat, 0);
}

TEST(LevelSelect, LevelArrowsWrapAndBrowseBehindTheDialog) {
    const struct {
        int from, x, expected;
    } cases[] = {{1, levelLeftX, 100}, {100, levelRightX, 1}, {50, levelLeftX, 49}, {50, levelRightX, 51}};
    // levelRepeat starts at 4, which makes the single clicked frame the fifth one counted.
    // memoryState and enteredFromLevelSelect start above 0, so that the zeros checked below prove
    // a reset.
    for (const auto& c : cases) {
        Sim sim;
        sim.run(levelSelectAt(2, c.from) +
                "set levelRepeat 4\nset memoryState 2\nset enteredFromLevelSelect 1\nset stepsSincePenalty 4\n" +
                at(c.x, levelArrowY) + "button down\nframe\n");
        const GameState& g = sim.g();
        EXPECT_EQ(g.levelNumber, c.expected) << c.from;
        EXPECT_EQ(g.levelRepeat, 0);
        EXPECT_EQ(g.memoryState, 0);
        EXPECT_EQ(g.enteredFromLevelSelect, 0);
        EXPECT_EQ(g.stepsSincePenalty, 4) << "browsing keeps the step count";
        EXPECT_EQ(g.boardFade, 2);
        EXPECT_EQ(g.dialogState[LevelSelect], Open) << "browsing does not leave the dialog";
        EXPECT_TRUE(heard(12));
    }
}

// Left and right go the same way round: from set 1, four clicks give 2, 3, 1, 2 with either arrow.
TEST(LevelSelect, BothSetArrowsCycleClassicQuarvexEditor) {
    for (int x : {setLeftX, setRightX}) {
        Sim sim;
        sim.run(levelSelectAt(1, 7) + at(x, setArrowY));
        std::vector<int> sets;
        for (int click = 0; click < 4; ++click) {
            // A set change needs seven counted frames; starting at 6 lets each one-frame click
            // change the set.
            sim.run("set setRepeat 6\nbutton down\nframe\nbutton up\nframe\n");
            sets.push_back(sim.g().levelSet);
            if (sim.g().levelSet == EditorSet) {
                // Boards are addressed column first and counted from 1, here 19 columns by 10
                // rows.
                for (int c = 1; c <= 19; ++c)
                    for (int r = 1; r <= 10; ++r)
                        ASSERT_EQ(sim.g().playBoard.at(c, r), sim.g().editorBoard.at(c, r)) << "the editor design is loaded";
            }
        }
        EXPECT_EQ(sets, (std::vector<int>{2, 3, 1, 2})) << "x " << x;
    }
}

TEST(LevelSelect, SetArrowsNeedSevenFramesAndLevelArrowsAreDeadInTheEditor) {
    Sim sim;
    // Six frames are one short of a change, and the single frame run after the check completes the
    // count.
    sim.run(levelSelectAt(1, 7) + at(setRightX, setArrowY) + "button down\nframe 6\n");
    EXPECT_EQ(sim.g().levelSet, 1);
    sim.run("frame\n");
    EXPECT_EQ(sim.g().levelSet, 2);

    // With the count at 4, a live arrow would change the level in the first of these frames. The
    // count still being 4 after three frames shows that the editor set does not even count them.
    sim.run("button up\nframe\nset levelSet 3\nset levelRepeat 4\n" + at(levelRightX, levelArrowY) + "button down\nframe 3\n");
    EXPECT_EQ(sim.g().levelNumber, 7);
    EXPECT_EQ(sim.g().levelRightPressed, 0);
    EXPECT_EQ(sim.g().levelRepeat, 4);
}

TEST(LevelSelect, StartLoadsTheChosenLevelFromItsBeginning) {
    Sim sim;
    // Cell codes in the stored levels run from 0 to 6, so a 9 in the corner can only be the
    // planted one, and it disappears only if the board is really loaded again.
    sim.run(levelSelectAt(1, 7) + "cell playBoard 1 1 9\nset enteredFromLevelSelect 0\nset stepsSincePenalty 5\n" +
            at(500, 540) + "button down\nframe\n");
    const GameState& g = sim.g();
    EXPECT_EQ(g.dialogState[LevelSelect], Leaving);
    EXPECT_EQ(g.enteredFromLevelSelect, 1);
    EXPECT_EQ(g.stepsSincePenalty, 0) << "a started level resets the step count";
    EXPECT_NE(g.playBoard.at(1, 1), 9) << "the board is loaded again";
    EXPECT_TRUE(heard(14));
}

// --- Dialog keys ---

TEST(DialogKeys, EscapeAndEnterInEachDialog) {
    // Bit flags, so that Both is Esc and Ent together and each key is tested with a mask.
    enum Keys { Esc = 1, Ent = 2, Both = 3 };
    const struct {
        const char* name;
        int dialog;  // 0: no dialog up
        int keys;
        // 321 is the panel at rest; 401 is still too far right for the dialogs that wait for the
        // panel.
        int panel;
        int phaseAfter;  // of the dialog, or of LevelSelect when no dialog was up
        // The complete set for the frame: an empty one demands silence.
        std::multiset<int> sounds;
    } cases[] = {
        {"no dialog, Escape opens the level selection", 0, Esc, 1033, SlidingIn, {8}},
        {"no dialog, Enter does nothing", 0, Ent, 1033, Closed, {}},
        {"unsolvable, Escape gives up silently", Unsolvable, Esc, 321, Leaving, {}},
        {"unsolvable, Enter is not an answer", Unsolvable, Ent, 321, Open, {}},
        {"quit, Escape closes", QuitConfirm, Esc, 321, Leaving, {4}},
        {"quit, Enter is not an answer", QuitConfirm, Ent, 321, Open, {}},
        {"quit, Escape waits for the panel", QuitConfirm, Esc, 401, Open, {}},
        {"complete, Escape", LevelComplete, Esc, 321, Leaving, {4}},
        {"complete, Enter", LevelComplete, Ent, 321, Leaving, {3}},
        {"complete, Escape wins over Enter", LevelComplete, Both, 321, Leaving, {4}},
        {"complete, keys act before the panel is in place", LevelComplete, Ent, 401, Leaving, {3}},
        {"settings, Escape", Settings, Esc, 321, Leaving, {4}},
        {"settings, Enter", Settings, Ent, 321, Leaving, {3}},
        {"settings, Escape wins over Enter", Settings, Both, 321, Leaving, {4}},
        {"settings, keys wait for the panel", Settings, Ent, 401, Open, {}},
        {"select, Enter starts", LevelSelect, Ent, 321, Leaving, {14}},
        {"select, Escape closes", LevelSelect, Esc, 321, Leaving, {4}},
        {"select, Enter wins over Escape", LevelSelect, Both, 321, Leaving, {14}},
    };
    for (const auto& c : cases) {
        Sim sim;
        std::string script = c.dialog == 0 ? std::string(noDialog) : openAtRest(c.dialog);
        // Comes after the setup so that it overrides the panel position set there.
        script += "set panelX " + std::to_string(c.panel) + "\n";
        if (c.keys & Esc) script += "key escape down\n";
        if (c.keys & Ent) script += "key enter down\n";
        sim.run(script + "frame\n");
        const GameState& g = sim.g();
        // With no dialog up the row describes LevelSelect, the dialog that Escape would open.
        EXPECT_EQ(g.dialogState[c.dialog == 0 ? LevelSelect : c.dialog], c.phaseAfter) << c.name;
        EXPECT_EQ(soundsOfLastFrame(), c.sounds) << c.name;
        // Escape counts as the same answer, 2, as the dialog's no and close buttons.
        if (c.dialog == Unsolvable && c.phaseAfter == Leaving) {
            EXPECT_EQ(g.unsolvableAnswer, 2) << c.name;
        }
        // Checked for the rows that stay open as well: neither key may ever confirm the quit.
        if (c.dialog == QuitConfirm) {
            EXPECT_EQ(g.quitAnswer, 0) << c.name;
        }
        // Enter and Escape both mark the level as entered; levelSelectDismissed tells them apart.
        // Sound 4 goes with closing and expects 1, sound 14 goes with starting and expects 0, also
        // when both keys are down.
        if (c.dialog == LevelSelect) {
            EXPECT_EQ(g.enteredFromLevelSelect, 1) << c.name;
            EXPECT_EQ(g.levelSelectDismissed, c.sounds.count(4) ? 1 : 0) << c.name;
        }
    }
}

TEST(DialogKeys, HeldEscapeOpensTheLevelSelectionAndDismissesItOnceOpen) {
    Sim sim;
    sim.run(std::string(noDialog) + "key escape down\nframe\n");
    EXPECT_EQ(soundsOfLastFrame(), (std::multiset<int>{8}));
    int dismissedIn = 0;
    // Frame 1 was the opening, so counting goes on from 2. The limit of 60 stops a dialog that
    // never leaves, and dismissedIn then stays 0 and fails the check below.
    for (int f = 2; f <= 60 && dismissedIn == 0; ++f) {
        sim.run("frame\n");
        if (sim.g().dialogState[LevelSelect] == Leaving) {
            dismissedIn = f;
            EXPECT_EQ(soundsOfLastFrame(), (std::multiset<int>{4}));
        } else {
            // While the panel slides in, the held key must neither open the selection again nor
            // close it early; either would be heard.
            EXPECT_TRUE(soundsOfLastFrame().empty()) << "frame " << f;
        }
    }
    EXPECT_GT(dismissedIn, 0) << "the open dialog is dismissed while Escape is still held";
    EXPECT_EQ(sim.g().levelSelectDismissed, 1);
}

TEST(Toolbar, AHeldButtonOpensItsDialogOnce) {
    Sim sim;
    sim.run(std::string(noDialog) + at(213, 50) + "button down\nframe\n");
    EXPECT_EQ(soundsOfLastFrame(), (std::multiset<int>{8}));
    // The button stays down for all of these frames, so a second opening would repeat sound 8.
    for (int f = 0; f < 20; ++f) {
        sim.run("frame\n");
        EXPECT_FALSE(heard(8));
    }
    EXPECT_NE(sim.g().dialogState[LevelSelect], Closed);
}

TEST(Toolbar, NoButtonWorksWhileADialogIsInAnyPhase) {
    // One x inside each of the eight toolbar buttons, from settings to quit.
    const int xs[] = {82, 213, 342, 422, 552, 682, 812, 942};
    // Relies on the phases being consecutive values; Closed lies outside the range.
    for (int phase = SlidingIn; phase <= SlidingOut; ++phase) {
        for (int x : xs) {
            Sim sim;
            sim.run(std::string(noDialog) + "set dialogState[1] " + std::to_string(phase) + "\nset panelX 1000\n" +
                    at(x, 50) + "button down\nframe\n");
            const GameState& g = sim.g();
            // The dialog put up by the script is not part of this sum, so any value other than 0
            // means that a toolbar button opened another one.
            EXPECT_EQ(g.dialogState[QuitConfirm] + g.dialogState[Settings] + g.dialogState[LevelSelect], 0) << x;
            EXPECT_EQ(g.undoPressed + g.redoPressed + g.randomLevelPressed + g.memoryState + g.soundButtonPressed, 0) << x;
        }
    }
}

// --- Hand-overs between dialogs ---

TEST(HandOver, LevelCompleteLeadsIntoTheLevelSelectionOnceOutOfSight) {
    Sim sim;
    // The panel moves 20 to the left per frame, so from -399 it reaches -419 and then -439.
    // Starting this near the end leaves out the rest of the slide.
    sim.run(std::string(noDialog) + "set dialogState[3] 4\nset panelX -399\nframe\n");
    EXPECT_EQ(sim.g().panelX, -419);
    EXPECT_EQ(sim.g().dialogState[LevelSelect], Closed);
    sim.run("frame\n");
    EXPECT_EQ(sim.g().panelX, -439);
    // The selection is already SlidingIn while the old dialog has one more frame to go before it
    // is Closed.
    EXPECT_EQ(sim.g().dialogState[LevelSelect], SlidingIn);
    EXPECT_TRUE(soundsOfLastFrame().empty());
    sim.run("frame\n");
    EXPECT_EQ(sim.g().dialogState[LevelComplete], Closed);
    // 1013 is the parked position 1033 less the first step of 20; the old panel's -439 is not
    // carried over.
    EXPECT_EQ(sim.g().panelX, 1013) << "the level selection slides in from the right edge";
}

TEST(HandOver, GivingUpOnAnUnsolvableLevelOpensTheLevelSelectionOnceItHasGone) {
    Sim sim;
    sim.run(openAtRest(Unsolvable) + at(600, 470) + "button down\nframe\nbutton up\n");
    EXPECT_EQ(soundsOfLastFrame(), (std::multiset<int>{6}));
    int openedIn = 0;
    for (int f = 2; f <= 80 && openedIn == 0; ++f) {
        sim.run("frame\n");
        if (sim.g().dialogState[LevelSelect] != Closed) {
            openedIn = f;
            // Unlike the hand-over from LevelComplete, this one does not overlap: the question is
            // Closed before the selection opens.
            EXPECT_EQ(sim.g().dialogState[Unsolvable], Closed);
            // The answer is used up by the hand-over, so it cannot open the selection a second
            // time.
            EXPECT_EQ(sim.g().unsolvableAnswer, 0);
            EXPECT_TRUE(soundsOfLastFrame().empty());
        }
    }
    EXPECT_EQ(openedIn, 52) << "the panel is home in the 51st frame of the slide, whose mouse phase opens the selection";
}

// --- The editor's file load ---

TEST(EditorLoad, ACustomLevelLoadEndsTheMousePhaseAtOnce) {
    Sim sim;
    // A sound switch due in this very frame shows whether the rest of the phase ran.
    sim.run(std::string(noDialog) + "set levelSet 3\nload\nset soundButtonPressed 1\nset soundButtonDelay 9\n" +
            "answer open cancel\n" + at(910, 635) + "button down\nframe\n");
    // A reference into the running game: the checks after the next run read the new values through
    // it.
    const GameState& g = sim.g();
    // The file choice was cancelled, and the mouse phase ends all the same.
    EXPECT_EQ(g.restartPending, 1);
    // The count was one frame short of acting. Had the rest of the phase run, the switch would
    // have turned the sound off here.
    EXPECT_EQ(g.soundButtonDelay, 9);
    EXPECT_EQ(g.soundOn, 1);
    sim.run("button up\nframe\n");
    EXPECT_EQ(g.presentations, 2u);
    EXPECT_EQ(g.soundOn, 0) << "the next frame goes on where the load left off";
}

// --- Random level ---

TEST(RandomLevel, NeverASolvedLevelNorTheEditor) {
    Sim sim;
    std::string script = noDialog;
    // Leaves classic level 7 and Quarvex level 42 unsolved. The count of 198 is set separately,
    // because the script writes the flags directly and the two have to agree.
    for (int i = 1; i <= 100; ++i) {
        if (i != 7) script += "set solvedClassic[" + std::to_string(i) + "] 1\n";
        if (i != 42) script += "set solvedQuarvex[" + std::to_string(i) + "] 1\n";
    }
    sim.run(script + "set solvedCount 198\n" + at(552, 50) + "button down\n");
    std::set<int> picked;
    for (int f = 1; f <= 300; ++f) {
        sim.run("frame\n");
        // The held button picks a level every tenth frame, which makes 30 picks in 300 frames. The
        // seed fixed in noDialog makes them the same in each run.
        if (f % 10 != 0) continue;
        const GameState& g = sim.g();
        ASSERT_TRUE(heard(10)) << f;
        // Packs set and level into one number: classic level 7 becomes 1007 and Quarvex level 42
        // becomes 2042.
        const int level = g.levelSet * 1000 + g.levelNumber;
        EXPECT_TRUE(level == 1007 || level == 2042) << level;
        picked.insert(level);
        EXPECT_EQ(g.unsolvedMarkerSlide, 1) << "the unsolved mark slides in again";
    }
    EXPECT_EQ(picked.size(), 2u) << "either unsolved level can come";
}

// In the first case only solvedCount is set and no level is flagged as solved, so it is the count
// that turns the button off.
TEST(RandomLevel, DeadWithEveryLevelSolvedAndInTheEditor) {
    const struct {
        const char* name;
        std::string setup;
    } cases[] = {
        {"all solved", "set solvedCount 200\n"},
        {"editor set", "set levelSet 3\nload\n"},
    };
    for (const auto& c : cases) {
        Sim sim;
        // 25 frames would be enough for actions in frames 10 and 20. A delay still at 0 shows that
        // no request was ever started.
        sim.run(std::string(noDialog) + c.setup + at(552, 50) + "button down\nframe 25\n");
        EXPECT_EQ(sim.g().randomLevelPressed, 0) << c.name;
        EXPECT_EQ(sim.g().randomLevelDelay, 0) << c.name;
    }
}

// --- Quitting ---

TEST(Quit, ConfirmedQuitEndsOnceTheQuestionHasSlidOut) {
    Sim sim;
    sim.run(std::string(noDialog) + at(942, 50) + "button down\nframe\nbutton up\n");
    EXPECT_EQ(soundsOfLastFrame(), (std::multiset<int>{15}));
    sim.run("frame 60\n");
    // Has to hold before the next click, since the yes button works only on a panel that is in
    // place.
    ASSERT_EQ(sim.g().dialogState[QuitConfirm], Open);
    sim.run(at(420, 470) + "button down\nframe\nbutton up\n");
    EXPECT_EQ(sim.g().quitAnswer, 1);
    EXPECT_EQ(soundsOfLastFrame(), (std::multiset<int>{6}));
    int endedIn = 0;
    for (int f = 2; f <= 80 && endedIn == 0; ++f) {
        sim.run("frame\n");
        if (sim.g().ended == 1) {
            endedIn = f;
        } else {
            // Up to the ending frame the question must still be in one of its phases: the program
            // may not go on with it closed.
            EXPECT_NE(sim.g().dialogState[QuitConfirm], Closed) << f;
        }
    }
    // The slide-out takes frames 2..52 after the click (Closed on its 51st frame), and that very
    // frame's mouse phase ends the program.
    EXPECT_EQ(endedIn, 52) << "the first frame in which the question is closed again";
}

TEST(Quit, TheEndingFrameRunsNothingAfterTheMousePhase) {
    Sim sim;
    // A confirmed answer with no question up is the state at the end of its slide-out, so the
    // first mouse phase ends the program.
    sim.run(std::string(noDialog) + "set quitAnswer 1\nframe\n");
    EXPECT_EQ(sim.g().ended, 1);
    for (const std::string& line : sim::frameTrace()) EXPECT_NE(line.rfind("opaque 101", 0), 0u) << "no cursor";
    // noDialog selects set 1, hence the classic table. A frame that ran to its end would have
    // taken something off the 100000.
    const int32_t bonus = sim.g().timeBonusClassic[sim.g().levelNumber];
    EXPECT_EQ(bonus, 100000) << "the time bonus of that frame is not counted";
}

TEST(Quit, AnsweringNoPlaysOn) {
    Sim sim;
    // 60 frames outlast the slide-out, so an ending tied to the closed question would have
    // happened by now.
    sim.run(openAtRest(QuitConfirm) + at(600, 470) + "button down\nframe\nbutton up\nframe 60\n");
    EXPECT_EQ(sim.g().dialogState[QuitConfirm], Closed);
    EXPECT_EQ(sim.g().ended, 0);
}

}  // namespace
