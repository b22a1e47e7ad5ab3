// settings_test.cpp -- the arrows of the settings dialog (speed, background colour, character)
// and the delayed sound switch.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_state.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"
#include "tests/sim_fixture.h"

namespace {

// The settings dialog at rest, nothing else up.
const char* const settingsOpen =
    "seed 4\nstart\nset dialogState[5] 0\nset dialogState[4] 2\nset panelX 321\nset levelSet 1\nload\n";

// Looks for the exact trace line, so asking for sound 1 is not satisfied by "sound 12".
bool heard(int sound) {
    for (const std::string& line : sim::frameTrace())
        if (line == "sound " + std::to_string(sound)) return true;
    return false;
}

// The two x values serve all three rows, so each arrow is one of them paired with a row's y.
const int leftArrowX = 390, rightArrowX = 660;
const int speedY = 176, themeY = 307, characterY = 437;

// The speed starts at 3, and each fifth held frame is one repetition: frame 5 makes it 4, frame 10
// makes it 5, and frame 15 finds it at the limit.
TEST(SpeedArrows, HeldArrowStepsEveryFifthFrameAndClicksAtTheLimit) {
    Sim sim;
    sim.run(std::string(settingsOpen) + at(rightArrowX, speedY) + "button down\n");
    // Frames are run one at a time because the trace has to be searched after each one to know
    // which frame clicked.
    std::vector<int> speeds, clicks;
    for (int f = 1; f <= 15; ++f) {
        sim.run("frame\n");
        speeds.push_back(sim.g().speed);
        if (heard(12)) clicks.push_back(f);
    }
    EXPECT_EQ(speeds, (std::vector<int>{3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(clicks, (std::vector<int>{5, 10, 15})) << "the arrow clicks also when it cannot go further";
    EXPECT_EQ(sim.g().stepPixels, 7.0f);
    EXPECT_EQ(sim.g().stepFrames, 2);

    // The repeat count outlives a release, so it is set to 0 to begin a full wait. Twenty held
    // frames are then four repetitions, 5 down to 1, and the five after them try to go lower.
    sim.run("button up\nframe\nset speedRepeat 0\n" + at(leftArrowX, speedY) + "button down\nframe 20\n");
    EXPECT_EQ(sim.g().speed, 1);
    EXPECT_EQ(sim.g().stepPixels, 1.6f);
    EXPECT_EQ(sim.g().stepFrames, 10);
    sim.run("frame 5\n");
    EXPECT_EQ(sim.g().speed, 1) << "not below 1";
}

TEST(ThemeArrows, RandomThemeDrawsANewColourAndFrameEachTimeAndFiveKeepsTheLastFrame) {
    Sim sim;
    sim.run(std::string(settingsOpen) + "set colourTheme 5\nset backgroundVariant 2\n" + at(rightArrowX, themeY) +
            "button down\n");
    // Clear colour and frame colour are collected together, so a draw counts as new when any of
    // the four values differs.
    std::set<std::tuple<int, int, int, int>> drawn;
    std::set<int> variants;
    // Each pass is one repetition of five frames. The first goes from theme 5 to 6; the others
    // stay at 6 and still draw.
    for (int repetition = 0; repetition < 8; ++repetition) {
        sim.run("frame 5\n");
        const GameState& g = sim.g();
        ASSERT_EQ(g.colourTheme, 6) << "not above 6";
        ASSERT_GE(g.backgroundVariant, 1);
        ASSERT_LE(g.backgroundVariant, 5);
        drawn.insert({g.clearRed, g.clearGreen, g.clearBlue, g.backgroundVariant});
        variants.insert(g.backgroundVariant);
    }
    // Eight draws must give at least seven different results, which leaves room for one chance
    // repeat.
    EXPECT_GE(drawn.size(), 7u) << "every repetition draws again";
    EXPECT_GE(variants.size(), 2u) << "the frame colour is drawn too";

    const int variant = sim.g().backgroundVariant;
    // With the count preset to 4, the first held frame is the fifth and steps the theme from 6 to
    // 5 at once.
    sim.run("button up\nframe\nset themeRepeat 4\n" + at(leftArrowX, themeY) + "button down\nframe\n");
    // A reference to the running game's state, so the checks after the later frames read the new
    // values through it.
    const GameState& g = sim.g();
    EXPECT_EQ(g.colourTheme, 5);
    EXPECT_EQ(std::make_tuple(g.clearRed, g.clearGreen, g.clearBlue), std::make_tuple(130, 90, 133));
    EXPECT_EQ(g.backgroundVariant, variant);

    // Down to theme 1 and past it: the frame colour never changes, the clear colour follows the theme.
    sim.run("frame 24\n");
    EXPECT_EQ(g.colourTheme, 1);
    EXPECT_EQ(std::make_tuple(g.clearRed, g.clearGreen, g.clearBlue), std::make_tuple(26, 140, 99));
    EXPECT_EQ(g.backgroundVariant, variant);
}

// With only two characters, left and right give the same sequence: from 1 to 2, back to 1, and to
// 2 again.
TEST(CharacterArrows, BothArrowsAlternateTheTwoCharacters) {
    for (int x : {leftArrowX, rightArrowX}) {
        Sim sim;
        sim.run(std::string(settingsOpen) + at(x, characterY));
        std::vector<int> characters;
        for (int click = 0; click < 3; ++click) {
            // The count is preset before every click, since a one-frame press would otherwise add
            // just 1 of the 5 needed. The frame after the release lets the game see the button up.
            sim.run("set characterRepeat 4\nbutton down\nframe\nbutton up\nframe\n");
            characters.push_back(sim.g().character);
        }
        EXPECT_EQ(characters, (std::vector<int>{2, 1, 2})) << "x " << x;
    }
}

TEST(SettingsArrows, PressedWhileHeldCountsKeptAcrossShortClicks) {
    Sim sim;
    sim.run(std::string(settingsOpen) + at(rightArrowX, speedY) + "button down\nframe 3\n");
    EXPECT_EQ(sim.g().speedRightPressed, 1);
    // The pointer leaves the arrow with the button still down. This frame and the release add
    // nothing to the count, which is still 3 afterwards.
    sim.run(at(500, 250) + "frame\n");
    EXPECT_EQ(sim.g().speedRightPressed, 1) << "the pressed face stays until the button is released";
    sim.run("button up\nframe\n");
    EXPECT_EQ(sim.g().speedRightPressed, 0);
    EXPECT_EQ(sim.g().speedRepeat, 3);
    sim.run(at(rightArrowX, speedY) + "button down\nframe 2\nbutton up\nframe\n");
    EXPECT_EQ(sim.g().speed, 4) << "two short clicks of 3 and 2 frames make one change";
}

// The count is preset to 4, so a live arrow would change the speed in the single frame run; a
// speed still at 3 therefore shows that the arrow is dead.
TEST(SettingsArrows, DeadWhileAnotherDialogIsUpOrThePanelIsOnItsWay) {
    const struct {
        const char* name;
        const char* extra;
    } cases[] = {
        {"level selection up", "set dialogState[5] 1\n"},
        {"quit question up", "set dialogState[2] 1\n"},
        {"panel not yet in place", "set panelX 400\n"},
        {"settings leaving", "set dialogState[4] 3\n"},
    };
    for (const auto& c : cases) {
        Sim sim;
        // The extra line comes after the common setup so that it overrides the values set there.
        sim.run(std::string(settingsOpen) + c.extra + "set speedRepeat 4\n" + at(rightArrowX, speedY) + "button down\nframe\n");
        EXPECT_EQ(sim.g().speed, 3) << c.name;
        EXPECT_EQ(sim.g().speedRightPressed, 0) << c.name;
    }
    // The counterpart to the case at 400: one pixel less and the same press works, which pins the
    // limit from both sides.
    Sim sim;
    sim.run(std::string(settingsOpen) + "set panelX 399\nset speedRepeat 4\n" + at(rightArrowX, speedY) + "button down\nframe\n");
    EXPECT_EQ(sim.g().speed, 4) << "live with the panel at 399";
}

// --- The sound switch ---

TEST(SoundSwitch, ClicksAndSwitchesTenFramesLaterBothWays) {
    Sim sim;
    // The button is down for the first frame only; the delay runs on without it being held.
    sim.run("seed 4\nstart\nset dialogState[5] 0\nset panelX 1033\n" + at(812, 50) + "button down\nframe\nbutton up\n");
    EXPECT_EQ(sim.g().soundButtonPressed, 1);
    std::vector<int> clicks;
    // Counting starts at 2 because the press was frame 1. Running on to 20 shows that one press
    // clicks once only.
    for (int f = 2; f <= 20; ++f) {
        sim.run("frame\n");
        if (heard(11)) clicks.push_back(f);
        if (f < 10) {
            ASSERT_EQ(sim.g().soundOn, 1) << f;
        }
    }
    EXPECT_EQ(clicks, (std::vector<int>{10}));
    EXPECT_EQ(sim.g().soundOn, 0);
    EXPECT_EQ(sim.g().soundButtonPressed, 0);

    // With the sound off the game is silent, but the switch's own click is heard.
    sim.run("button down\nframe\nbutton up\n");
    // The pressed value tells the direction: 1 while switching off, 2 while switching on, and 0
    // once the switch is done.
    EXPECT_EQ(sim.g().soundButtonPressed, 2);
    // The press and these eight frames make nine, so the next frame is the tenth, where the click
    // and the switch are due.
    sim.run("frame 8\n");
    EXPECT_FALSE(heard(11));
    sim.run("frame\n");
    EXPECT_TRUE(heard(11));
    EXPECT_EQ(sim.g().soundOn, 1);
}

TEST(SoundSwitch, WithSoundOffArrowsAndAnswersAreSilent) {
    Sim sim;
    // The speed still changes in this one frame, so the missing click is due to the sound being
    // off and not to a dead arrow.
    sim.run(std::string(settingsOpen) + "set soundOn 0\nset speedRepeat 4\n" + at(rightArrowX, speedY) + "button down\nframe\n");
    EXPECT_EQ(sim.g().speed, 4);
    EXPECT_FALSE(heard(12));
    sim.run("button up\nkey enter down\nframe\n");
    EXPECT_EQ(sim.g().dialogState[Settings], Leaving);
    EXPECT_FALSE(heard(3));
}

}  // namespace
