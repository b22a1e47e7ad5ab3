// frame_loop_test.cpp -- start-up values and random choices, the close request, the time bonus,
// the cursor, and the restart of the presentation after a custom level load.
#include <gtest/gtest.h>
#include <malloc.h>

#include <set>
#include <sstream>
#include <string>

#include "game/game.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"
#include "tests/sim_fixture.h"

namespace {

// Each seed gets a fresh Sim, so no run can inherit state from the one before. The range checks
// hold for whatever the seed draws, while the exact values must be the same under all forty seeds.
TEST(StartUp, StartValuesAndRandomFirstLevel) {
    std::set<int> levels;
    for (int seed = 1; seed <= 40; ++seed) {
        Sim sim;
        sim.run("seed " + std::to_string(seed) + "\nstart\n");
        const GameState& g = sim.g();
        EXPECT_TRUE(g.levelSet == ClassicSet || g.levelSet == QuarvexSet);
        EXPECT_GE(g.backgroundVariant, 1);
        EXPECT_LE(g.backgroundVariant, 5);
        EXPECT_GE(g.levelNumber, 1);
        EXPECT_LE(g.levelNumber, 100);
        // A level number is at most 100, so the factor 1000 keeps the two sets apart: set 2 with
        // level 7 becomes 2007 and cannot meet a level of set 1.
        levels.insert(g.levelSet * 1000 + g.levelNumber);
        EXPECT_EQ(g.score, 5000);
        EXPECT_EQ(g.dialogState[LevelSelect], SlidingIn);
        EXPECT_EQ(g.panelX, 1033);
        EXPECT_EQ(g.editorBoard.at(4, 5), Player);
        EXPECT_EQ(g.timeBonusQuarvex[100], 100000);
        EXPECT_EQ(g.flagIntensity[1], 220);
        EXPECT_EQ(g.flagIntensity[6], 70);
        EXPECT_EQ(g.scoreOffsetX, 155);
        // The start itself counts as the first presentation; the restart test below builds its
        // total on this 1.
        EXPECT_EQ(g.presentations, 1u);
    }
    // Forty seeds give at most forty different levels, so asking for more than 30 leaves room for
    // nine chance repeats.
    EXPECT_GT(levels.size(), 30u) << "the first level should vary with the seed";
}

// The seed line has to stand before start, because the set, the level and the background are drawn
// during the start.
TEST(StartUp, SameSeedSameRun) {
    Sim a, b;
    a.run("seed 99\nstart\n");
    b.run("seed 99\nstart\n");
    EXPECT_EQ(a.g().levelSet, b.g().levelSet);
    EXPECT_EQ(a.g().levelNumber, b.g().levelNumber);
    EXPECT_EQ(a.g().backgroundVariant, b.g().backgroundVariant);
}

TEST(RandomRange, IsInclusiveAtBothEnds) {
    Sim sim;
    sim.run("seed 5\nstart\n");
    // The fields are in the order of randomRange's parameters, maximum first. The pair {0, 0} is
    // the edge case of a range with a single value.
    const struct { int max, min; } ranges[] = {{2, 1}, {5, 1}, {100, 1}, {255, 0}, {0, 0}};
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = platform::randomRange(r.max, r.min);
            // ASSERT rather than EXPECT: the first value out of range ends the test instead of
            // repeating the failure up to 20000 times.
            ASSERT_GE(v, r.min);
            ASSERT_LE(v, r.max);
            seen.insert(v);
        }
        // With both bounds already checked, the count proves that each value turned up, both ends
        // included: {5, 1} needs 5 different values and {255, 0} needs 256. 20000 draws give about
        // 78 per value in the widest range, so a gap is not bad luck.
        EXPECT_EQ(seen.size(), static_cast<size_t>(r.max - r.min + 1)) << r.min << ".." << r.max;
    }
}

// Ten frames leave the level select still on its way in. The frame that handles the close request
// is still counted, hence 11.
TEST(FrameLoop, CloseRequestEndsWithinTheSameFrameEvenWhileADialogSlides) {
    Sim sim;
    sim.run("start\nframe 10\nclose\nframe\n");
    EXPECT_EQ(sim.g().ended, 1);
    EXPECT_EQ(sim.g().frames, 11u);
    EXPECT_TRUE(sim::frameTrace().empty()) << "nothing is drawn in the frame of the close request";
    // Remembered in the middle of the slide, so that any movement in the five frames after the end
    // would show.
    const int16_t panel = sim.g().panelX;
    sim.run("frame 5\nget ended frames\n");
    EXPECT_EQ(sim.g().frames, 11u);  // frames after the end do nothing
    EXPECT_EQ(sim.g().panelX, panel);
}

TEST(FrameLoop, CursorIsDrawnLastAtTheMousePosition) {
    Sim sim;
    sim.run("start\nmouse 300 200\nframe 2\n");
    const auto& trace = sim::frameTrace();
    // front() and back() on an empty trace would be undefined, so the test must stop here.
    ASSERT_FALSE(trace.empty());
    // rfind with position 0 can match only at the very start, which makes it a prefix test; the
    // rest of the trace line is left open.
    EXPECT_EQ(trace.front().rfind("clear ", 0), 0u);
    EXPECT_EQ(trace.back().rfind("opaque 101 300 200", 0), 0u) << trace.back();
}

TEST(FrameLoop, TimeBonusDrainsOnlyWhileAnUnsolvedBuiltinLevelIsPlayed) {
    Sim sim;
    // The start picks a random level, so set and number are fixed and loaded before a particular
    // table entry is watched.
    sim.run("seed 3\nstart\nset levelSet 1\nset levelNumber 7\nload\n");
    GameState& g = sim.g();
    // Dialog up (the level select slides in): no change.
    sim.run("frame 5\n");
    EXPECT_EQ(g.timeBonusClassic[7], 100000);
    // No dialog: one per frame.
    sim.run("set dialogState[5] 0\nframe 10\n");
    EXPECT_EQ(g.timeBonusClassic[7], 99990);
    // Any phase of any dialog stops it.
    for (int phase = 1; phase <= 4; ++phase) {
        // The phase is set for exactly one frame and cleared again within the same script, so each
        // phase is tested alone and no frame runs with the dialog closed.
        sim.run("set dialogState[4] " + std::to_string(phase) + "\nframe\nset dialogState[4] 0\n");
        EXPECT_EQ(g.timeBonusClassic[7], 99990) << "phase " << phase;
    }
    // Solved levels keep their bonus; the editor set has none; never below 0.
    sim.run("set solvedClassic[7] 1\nframe 3\n");
    EXPECT_EQ(g.timeBonusClassic[7], 99990);
    // Starting from 1, the first of the three frames reaches 0 and the other two must leave it
    // there.
    sim.run("set solvedClassic[7] 0\nset timeBonusClassic[7] 1\nframe 3\n");
    EXPECT_EQ(g.timeBonusClassic[7], 0);
    sim.run("set levelSet 3\nset timeBonusClassic[7] 50\nframe 3\n");
    EXPECT_EQ(g.timeBonusClassic[7], 50);
    // The Quarvex set drains its own table.
    sim.run("set levelSet 2\nset levelNumber 7\nframe 4\n");
    EXPECT_EQ(g.timeBonusQuarvex[7], 99996);
    // The Classic entry for the same level number must not move while the other table drains.
    EXPECT_EQ(g.timeBonusClassic[7], 50);
}

TEST(FrameLoop, RestartingThePresentationFiftyTimesKeepsTheStateAndGrowsNothing) {
    Sim sim;
    sim.run("seed 4\nstart\nframe 3\n");
    GameState& g = sim.g();
    const int sprites = sim::loadedSpriteCount();
    // Different from the start value 5000, so a restart that set the start values again would be
    // noticed.
    g.score = 4321;
    requestRestart(g);
    sim.run("frame\n");
    // Measured after one restart, so that memory the first one takes once and keeps is not counted
    // as growth.
    const size_t heapAfterFirst = mallinfo2().uordblks;
    for (int i = 0; i < 49; ++i) {
        requestRestart(g);
        sim.run("frame\n");
    }
    // One presentation from the start, one restart before the measurement and 49 in the loop make
    // 51. Each restart takes one frame, so the frame count is 3 + 1 + 49 = 53.
    EXPECT_EQ(g.presentations, 51u);
    EXPECT_EQ(g.score, 4321);
    EXPECT_EQ(g.frames, 53u);
    EXPECT_EQ(sim::loadedSpriteCount(), sprites);
    const size_t heapAfterFifty = mallinfo2().uordblks;
    // The allowance of 256 KB over 49 restarts is about 5 KB for each, so a leaked resource of any
    // size beyond that fails.
    EXPECT_LT(heapAfterFifty, heapAfterFirst + 256 * 1024) << "restarts must not pile up resources";
}

TEST(Simulator, ReportsErrorsWithTheLineAndExitsTheScript) {
    using namespace std::string_literals;
    // The script is a std::string because two cases contain a NUL byte: with the s suffix the
    // literal keeps its full length, where a const char* would end at the NUL. The number after
    // "error:" is the script line, counted from 1.
    const struct { std::string script; const char* error; } cases[] = {
        {"frame\n", "error: 1: 'frame' before the first start"},
        {"start\nget noSuchField\n", "error: 2: unknown field"},
        {"start\nget dialogState[6]\n", "error: 2: index out of range"},
        {"start\nset speed x\n", "error: 2: malformed"},
        {"start\nfly\n", "error: 2: unknown command"},
        {"start\ncell playBoard 21 1 0\n", "error: 2: cell out of range"},
        {"start\nkey space down\n", "error: 2: unknown key"},
        {"start\nclipboard set a\\tb\n", "error: 2: a backslash in the text"},
        {"start\nclipboard\n", "error: 2: clipboard takes set TEXT or get"},
        {"clipboard get\n", "error: 1: 'clipboard' before the first start"},
        {"start\nset boardColumns 20\n", "error: 2: 'boardColumns' is a constant of the game (19)"},
        // The built-in sets hold levels 1..100; the loader is never asked for another.
        {"start\nset levelSet 1\nset levelNumber 0\nload\n", "error: 4: levelNumber 0 is out of range 1..100"},
        {"start\nset levelSet 2\nset levelNumber 101\nload\n", "error: 4: levelNumber 101 is out of range 1..100"},
        // A script is text: a NUL byte is named, with where it is.
        {"start\nfr\0ame\n"s, "error: 2: NUL byte in the line, at column 3"},
        {"start\n\0\n"s, "error: 2: NUL byte in the line, at column 1"},
        // The pointer stays on the screen: 0..1036 across, 0..676 down.
        {"start\nmouse 1037 0\n", "error: 2: pointer outside the 1037 x 677 screen"},
        {"start\nmouse 0 677\n", "error: 2: pointer outside the 1037 x 677 screen"},
        {"start\nmouse -1 0\n", "error: 2: pointer outside the 1037 x 677 screen"},
    };
    for (const auto& c : cases) {
        Sim sim;
        EXPECT_FALSE(sim.session.runText(c.script)) << c.script;
        // Only the beginning is compared, so a message may go on with details such as the
        // offending name.
        EXPECT_EQ(sim.err.str().rfind(c.error, 0), 0u) << sim.err.str();
    }
    // The editor set does not use the number, so any number loads it.
    Sim editor;
    // The same NUL byte that is an error in a command line is accepted here behind a #.
    editor.run("start\nset levelSet 3\nset levelNumber 0\nload\n# a comment may hold anything: \0\n"s);
    editor.run("mouse 1036 676\nmouse 0 0\n");  // the screen's corners
}

// The clipboard's text goes in and out with the same escapes, blanks kept; it outlives a start.
TEST(Simulator, ClipboardTextRoundTripsWithItsEscapes) {
    Sim sim;
    // After C++ has read the literal, the script holds two characters for each escape. One blank
    // separates set from the text, and the other two belong to it; the # signs inside the text do
    // not begin a comment.
    sim.run("start\nclipboard set   ## \\\\ #\\n\\n x\nstart\nclipboard get\n");
    EXPECT_EQ(sim::clipboard(), "  ## \\ #\n\n x");
    EXPECT_EQ(sim.out.str(), "clipboard   ## \\\\ #\\n\\n x\n");
    // Output accumulates over runs, so it is emptied for the next comparison to see only the
    // second get.
    sim.out.str("");
    sim.run("clipboard set\nclipboard get\n");
    EXPECT_EQ(sim.out.str(), "clipboard \n");
    // Every new key name is known.
    sim.run("key z down\nkey y down\nkey m down\nkey r down\nkey c down\nkey v down\nkey backspace down\n"
            "key ctrl down\nkey shift down\nkey alt down\nkey f11 down\n");
}

TEST(Simulator, GetPrintsFieldsInTheirForms) {
    Sim sim;
    // A float cannot hold 2.6 exactly, yet it has to print as 2.6. Several names in one get give
    // one line each, in the order asked.
    sim.run("start\nset stepPixels 2.6\nset score -15\nget stepPixels score dialogState[5] ended presentations\n");
    EXPECT_EQ(sim.out.str(), "stepPixels=2.6\nscore=-15\ndialogState[5]=1\nended=0\npresentations=1\n");
}

// The screen and board sizes are constants of the game; the simulator knows them by their old
// field names, and setting one to its own value is still a valid line.
TEST(Simulator, KnowsTheSizesByTheirFieldNames) {
    Sim sim;
    // Setting the width passes only because 1037 is its own value; another value is refused, as
    // boardColumns 20 is in the error cases.
    sim.run("start\nset windowWidth 1037\nget windowWidth windowHeight boardColumns boardRows\n");
    EXPECT_EQ(sim.out.str(), "windowWidth=1037\nwindowHeight=677\nboardColumns=19\nboardRows=10\n");
}

}  // namespace

namespace {

TEST(Simulator, RunsTheExampleOfItsCommandReference) {
    Sim sim;
    const std::string shot = ::testing::TempDir() + "/after-step.png";
    sim.run("seed 7\nstart\nframe 70\nget dialogState[5] panelX dimLevel\nkey escape down\nframe\n"
            "key escape up\nframe 60\nget dialogState[5]\nkey right down\nframe 13\nkey right up\nframe\n"
            "trace\nscreenshot " + shot + "\n");
    EXPECT_EQ(sim.out.str().rfind("dialogState[5]=", 0), 0u);
    FILE* f = fopen(shot.c_str(), "rb");
    ASSERT_NE(f, nullptr) << "the screenshot was not written";
    // 24 bytes reach just far enough: 8 of signature, 8 for the chunk's length and type, then 4
    // each for width and height.
    unsigned char header[24];
    ASSERT_EQ(fread(header, 1, sizeof header, f), sizeof header);
    fclose(f);
    // PNG signature, then the IHDR with 1037 x 677.
    EXPECT_EQ(header[1], 'P');
    // PNG stores numbers with the high byte first: 1037 arrives as 0, 0, 4, 13, and 4 * 256 + 13 =
    // 1037. The bytes must be unsigned, or the 165 in the height (2 * 256 + 165 = 677) would turn
    // negative and spoil the sum.
    EXPECT_EQ((header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]), 1037);
    EXPECT_EQ((header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]), 677);
}

TEST(Simulator, DialogsWithoutAQueuedAnswerAreCancelled) {
    Sim sim;
    sim.run("start\n");
    EXPECT_EQ(platform::openFileDialog("t", "", "", 1), "");
    EXPECT_EQ(platform::messageBox("q", "?", platform::messageYesNo), platform::answerNo);
    // The path of an open answer runs to the end of the line, blanks included, so it needs no
    // quotes.
    sim.run("answer open some dir/level one.txt\nanswer message yes\n");
    EXPECT_EQ(platform::openFileDialog("t", "", "", 1), "some dir/level one.txt");
    EXPECT_EQ(platform::messageBox("q", "?", platform::messageYesNo), platform::answerYes);
    // Only the two calls that found no queued answer leave a line; the answered ones add nothing.
    EXPECT_EQ(sim.out.str(), "unanswered open\nunanswered message\n");
}

}  // namespace
