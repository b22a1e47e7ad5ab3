// shortcuts_test.cpp -- the keyboard shortcuts: the toolbar's keys against their buttons, R
// against the level selection's start, copy and paste of the editor's design, the fullscreen keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/state_fields.h"
#include "platform/sim/sim_platform.h"
#include "tests/sim_fixture.h"
#include "tests/temp_files.h"
#include "tools/levels/level_tool.h"

namespace {

namespace fs = std::filesystem;

// A built-in level with its play area replaced by a corridor (character, floor, box, floor, two
// goals), the greeting dialog gone; two steps right push the box once, so that undo, redo and the
// memory all have something to do.
std::string corridorGame() {
    std::string s = "seed 5\nstart\nset dialogState[5] 0\nset panelX 1033\nset levelSet 1\nset levelNumber 3\nload\n";
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 19; ++c) s += "cell playBoard " + std::to_string(c) + " " + std::to_string(r) + " 0\n";
    const std::string row = "#@-$----..#";
    auto code = [](char ch) { return ch == '#' ? 1 : ch == '$' ? 2 : ch == '.' ? 3 : ch == '@' ? 5 : 0; };
    for (size_t i = 0; i < row.size(); ++i)
        s += "cell playBoard " + std::to_string(3 + i) + " 5 " + std::to_string(code(row[i])) + "\n";
    for (int r = 4; r <= 6; r += 2)
        for (int c = 3; c <= 13; ++c) s += "cell playBoard " + std::to_string(c) + " " + std::to_string(r) + " 1\n";
    s += "set playerColumn 4\nset playerRow 5\nset playerPixelX 194\nset playerPixelY 299\n";
    s += "key right down\nframe\nkey right up\nframe 20\nkey right down\nframe\nkey right up\nframe 20\n";
    return s;
}

// Holds the keys (sim key names) for some frames, or the left button when keys is empty.
std::string hold(const std::vector<std::string>& keys, int frames) {
    std::string s;
    for (const std::string& k : keys) s += "key " + k + " down\n";
    if (keys.empty()) s += "button down\n";
    s += "frame " + std::to_string(frames) + "\n";
    for (const std::string& k : keys) s += "key " + k + " up\n";
    if (keys.empty()) s += "button up\n";
    return s;
}

// Every frame's calls, one entry per frame.
std::vector<std::vector<std::string>> traceOf(Sim& sim, int frames) {
    std::vector<std::vector<std::string>> frameCalls;
    for (int i = 0; i < frames; ++i) {
        sim.run("frame\n");
        frameCalls.push_back(sim::frameTrace());
    }
    return frameCalls;
}

// The fields in which two games differ, by name; empty when they are the same.
std::string differingFields(const GameState& a, const GameState& b) {
    std::string names;
    for (const FieldInfo& f : stateFields())
        if (std::memcmp(fieldBytes(a, f), fieldBytes(b, f), fieldSize(f)) != 0) names += std::string(f.name) + " ";
    return names;
}

// --- The toolbar's keys ---

struct KeyCase {
    std::vector<std::string> keys;
    int x, y;             // the button it stands for
    std::string before;   // what the game does first
};

TEST(ToolbarKeys, EachKeyPlaysAsAClickOnItsButtonTapAndHeld) {
    const std::string undoFirst = "mouse 342 50\nbutton down\nframe\nbutton up\nframe 12\n";
    const KeyCase cases[] = {
        {{"z"}, 342, 50, ""},
        {{"backspace"}, 342, 50, ""},
        {{"ctrl", "z"}, 342, 50, ""},
        {{"y"}, 422, 50, undoFirst},
        {{"ctrl", "y"}, 422, 50, undoFirst},
        {{"ctrl", "shift", "z"}, 422, 50, undoFirst},
        {{"m"}, 682, 50, ""},
        // The memory works in the editor set too (where a press of the button also shows the grid).
        {{"m"}, 682, 50, "set levelSet 3\nload\nset editorPlaytesting 0\n"},
    };
    for (const KeyCase& c : cases) {
        for (int frames : {1, 25}) {  // a tap acts once; held, it repeats every ten frames
            std::string name;
            for (const std::string& k : c.keys) name += k + " ";
            SCOPED_TRACE(name + "held " + std::to_string(frames));
            const std::string setup = corridorGame() + c.before + "mouse " + std::to_string(c.x) + " " +
                                      std::to_string(c.y) + "\n";
            Sim before, clicked, keyed;
            before.run(setup);
            clicked.run(setup + hold({}, frames));
            keyed.run(setup + hold(c.keys, frames));
            // The pointer rests over the button in both, so the tooltip and the cursor show alike.
            EXPECT_EQ(traceOf(keyed, 40), traceOf(clicked, 40));
            EXPECT_EQ(differingFields(keyed.g(), clicked.g()), "");
            EXPECT_LT(keyed.g().score, before.g().score) << "the action was carried out";
        }
    }
}

TEST(ToolbarKeys, DeadWhereTheirButtonIsDead) {
    struct Case {
        const char* what;
        std::string setup;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"undo with a dialog up", "set dialogState[4] 2\nset panelX 321\n", {"z"}},
        {"memory while the level selection slides in", "set dialogState[5] 1\n", {"m"}},
        {"undo in the editor set", "set levelSet 3\nload\n", {"backspace"}},
        {"redo in the editor set", "set levelSet 3\nload\n", {"y"}},
        {"restart with a dialog up", "set dialogState[2] 2\nset panelX 321\n", {"r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim idle, keyed;
        idle.run(corridorGame() + c.setup + "mouse 500 300\n");
        keyed.run(corridorGame() + c.setup + "mouse 500 300\n");
        idle.run("frame 30\n");
        keyed.run(hold(c.keys, 1) + "frame 29\n");
        EXPECT_EQ(differingFields(keyed.g(), idle.g()), "");
    }
}

TEST(ToolbarKeys, CtrlShiftZRedoesAndDoesNotUndo) {
    Sim sim;
    sim.run(corridorGame() + "key ctrl down\nkey shift down\nkey z down\nframe\n");
    EXPECT_EQ(sim.g().redoPressed, 1);
    EXPECT_EQ(sim.g().undoPressed, 0);
}

// The undo and redo requests asked for while a script runs, and in 20 frames after: each request
// plays sound 9 when it is due.
int historyRequestsDuring(Sim& sim, const std::string& script) {
    int requests = 0;
    std::istringstream lines(script + "frame 20\n");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("frame", 0) != 0) {
            sim.run(line + "\n");
            continue;
        }
        for (const std::vector<std::string>& calls : traceOf(sim, line == "frame" ? 1 : std::stoi(line.substr(6))))
            requests += static_cast<int>(std::count(calls.begin(), calls.end(), "sound 9"));
    }
    return requests;
}

// Three steps taken and the last undone: there is something to undo and something to redo.
std::string undoneGame() {
    return corridorGame() + "key right down\nframe\nkey right up\nframe 20\nmouse 342 50\nbutton down\nframe\nbutton up\nframe 12\nmouse 500 300\n";
}

// Every order in which Ctrl, Shift and Z go down and come up again, each key some frames after the
// one before, and all in one frame: one request, a redo when Ctrl and Shift were down as Z went
// down. A modifier let go before Z, or taken after it, never asks for the other request too.
TEST(ToolbarKeys, CtrlShiftZInEveryOrderAsksOnceForWhatItsPressMeant) {
    std::vector<std::string> downs = {"ctrl", "shift", "z"};
    do {
        std::vector<std::string> ups = {"ctrl", "shift", "z"};
        do {
            for (int gap : {0, 1, 3}) {
                SCOPED_TRACE(downs[0] + " " + downs[1] + " " + downs[2] + " down, " + ups[0] + " " + ups[1] + " " +
                             ups[2] + " up, " + std::to_string(gap) + " frames apart");
                const std::string wait = gap > 0 ? "frame " + std::to_string(gap) + "\n" : "";
                std::string script;
                bool redo = false;
                int zHeld = gap == 0 ? 1 : 0;  // frames; held on, Z repeats its request every ten
                for (size_t i = 0; i < downs.size(); ++i) {
                    script += "key " + downs[i] + " down\n" + wait;
                    if (downs[i] == "z") redo = gap == 0 || i == 2, zHeld += gap * static_cast<int>(3 - i);
                }
                if (gap == 0) script += "frame\n";
                for (size_t i = 0; i < ups.size(); ++i) {
                    script += "key " + ups[i] + " up\n" + wait;
                    if (ups[i] == "z") zHeld += gap * static_cast<int>(i);
                }
                Sim sim;
                sim.run(undoneGame());
                const int cursor = sim.g().historyCursor;
                EXPECT_EQ(historyRequestsDuring(sim, script), (zHeld + 9) / 10) << "Z held " << zHeld << " frames";
                EXPECT_EQ(sim.g().historyCursor, redo ? cursor + 1 : cursor - 1) << (redo ? "redone" : "undone");
            }
        } while (std::next_permutation(ups.begin(), ups.end()));
    } while (std::next_permutation(downs.begin(), downs.end()));
}

// Rolled from one key onto the other: each press asks once; a key held from before asks nothing
// more once another has been pressed, also after that one is let go.
TEST(ToolbarKeys, EachPressOfZOrYAsksOnceAndTheLatestPressedWins) {
    const struct {
        const char* script;
        int requests;
    } cases[] = {
        {"key z down\nframe 2\nkey y down\nframe 2\nkey y up\nframe 30\nkey z up\n", 2},
        {"key ctrl down\nkey z down\nframe 2\nkey y down\nframe 2\nkey y up\nframe 30\nkey z up\nkey ctrl up\n", 2},
        {"key y down\nframe 2\nkey z down\nframe 2\nkey y up\nframe 30\nkey z up\n", 5},  // Z held on repeats
        {"key y down\nkey z down\nframe 3\nkey y up\nkey z up\n", 1},
        {"key ctrl down\nkey y down\nframe 2\nkey y up\nframe 2\nkey z down\nframe 2\nkey z up\nkey ctrl up\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Sim sim;
        sim.run(undoneGame());
        EXPECT_EQ(historyRequestsDuring(sim, c.script), c.requests);
    }
}

// --- The level selection's keys and the questions' keys, against their buttons ---

// The first frame whose calls differ, with the calls of both; empty when all are the same.
std::string firstDifference(const std::vector<std::vector<std::string>>& a, const std::vector<std::vector<std::string>>& b) {
    for (size_t f = 0; f < std::min(a.size(), b.size()); ++f) {
        if (a[f] == b[f]) continue;
        std::string text = "frame " + std::to_string(f + 1) + ":";
        for (size_t i = 0; i < std::max(a[f].size(), b[f].size()); ++i) {
            const std::string x = i < a[f].size() ? a[f][i] : "-", y = i < b[f].size() ? b[f][i] : "-";
            if (x != y) text += " [" + x + " | " + y + "]";
        }
        return text;
    }
    return a.size() == b.size() ? "" : "frame counts differ";
}

struct ButtonKeyCase {
    const char* what;
    std::string setup;  // the game up to the frame the key or the button goes down
    std::string key;
    int x, y;           // the button it stands for
};

// A key held for some frames plays as the button held over its control for as many: the same
// frames, sounds and state, with the pointer over the control in both.
void expectKeyPlaysAsButton(const ButtonKeyCase& c, int frames) {
    SCOPED_TRACE(std::string(c.what) + ", held " + std::to_string(frames));
    const std::string setup = c.setup + at(c.x, c.y);
    // One game after the other: the sizes of the pictures are the platform's, shared by both.
    Sim clicked, keyed;
    clicked.run(setup + hold({}, frames));
    const auto clickedCalls = traceOf(clicked, 70);
    keyed.run(setup + hold({c.key}, frames));
    EXPECT_EQ(firstDifference(traceOf(keyed, 70), clickedCalls), "");
    EXPECT_EQ(differingFields(keyed.g(), clicked.g()), "");
}

const std::string levelSelectUp = "seed 3\nstart\nframe 80\n";

TEST(LevelSelectKeys, PageUpPageDownAndTabWorkTheArrowsBesideThem) {
    const ButtonKeyCase cases[] = {
        {"Tab, the set", levelSelectUp, "tab", 640, 309},
        {"Page Up, the next level", levelSelectUp, "pageup", 640, 423},
        {"Page Down, the level before", levelSelectUp, "pagedown", 404, 423},
        {"Page Up in the editor set", levelSelectUp + "set levelSet 3\nload\n", "pageup", 640, 423},
        {"Tab while the level selection slides in", "seed 3\nstart\nframe 20\n", "tab", 640, 309},
        {"Page Down under the settings", levelSelectUp + "set dialogState[4] 2\n", "pagedown", 404, 423},
    };
    for (const ButtonKeyCase& c : cases)
        for (int frames : {1, 4, 12, 40}) expectKeyPlaysAsButton(c, frames);
    Sim sim;
    sim.run(levelSelectUp + "set levelSet 1\nset levelNumber 1\nload\n" + hold({"pagedown"}, 5));
    EXPECT_EQ(sim.g().levelNumber, 100) << "Page Down goes round from level 1";
    sim.run(hold({"enter"}, 1) + "frame\n");
    EXPECT_EQ(sim.g().dialogState[5], Leaving) << "Enter starts it";
}

// The quit question and the question of a level that can no longer be completed.
const std::string quitAsked = "seed 3\nstart\nframe 80\n" + hold({"escape"}, 1) + "frame 60\nmouse 942 50\n" +
                              hold({}, 1) + "frame 60\n";
const std::string unsolvableAsked = "seed 3\nstart\nframe 80\n" + hold({"escape"}, 1) +
                                    "frame 60\nset dialogState[1] 1\nset soundOn 1\nframe 60\n";

TEST(QuestionKeys, YAndNAnswerAsTheYesAndNoButtons) {
    const ButtonKeyCase cases[] = {
        {"quit, Y", quitAsked, "y", 424, 473},
        {"quit, N", quitAsked, "n", 622, 473},
        {"unsolvable, Y", unsolvableAsked, "y", 424, 473},
        {"unsolvable, N", unsolvableAsked, "n", 622, 473},
        {"quit sliding in, Y", "seed 3\nstart\nframe 80\n" + hold({"escape"}, 1) + "frame 60\nmouse 942 50\n" +
                                   hold({}, 1) + "frame 20\n", "y", 424, 473},
    };
    for (const ButtonKeyCase& c : cases)
        for (int frames : {1, 30}) expectKeyPlaysAsButton(c, frames);  // longer, the button would move on the board
    Sim sim;
    sim.run(quitAsked + hold({"y"}, 1) + "frame 80\n");
    EXPECT_EQ(sim.g().ended, 1) << "yes ends the game";
}

TEST(QuestionKeys, YThatAnsweredDoesNotRedoWhenHeldOn) {
    Sim sim;
    sim.run(undoneGame() + "set dialogState[1] 1\nframe 60\n");
    ASSERT_EQ(sim.g().dialogState[1], Open);
    const int cursor = sim.g().historyCursor;
    EXPECT_EQ(historyRequestsDuring(sim, "key y down\nframe 100\nkey y up\n"), 0);
    EXPECT_EQ(sim.g().dialogState[1], Closed);
    EXPECT_EQ(sim.g().historyCursor, cursor);
    EXPECT_EQ(historyRequestsDuring(sim, hold({"y"}, 1)), 1) << "pressed again, it redoes";
}

// --- R: the level from its beginning ---

std::string getFields(Sim& sim) {
    sim.out.str("");
    sim.run("get playerColumn playerRow score memoryState historyTop historyCursor enteredFromLevelSelect "
            "stepsSincePenalty deadlockReported moveDirection\nboard playBoard\nboard memoryBoard\n");
    return sim.out.str();
}

TEST(RestartKey, DoesWhatStartingTheSameLevelFromTheLevelSelectionDoes) {
    // Two steps taken and a position parked in the memory.
    const std::string played = corridorGame() + "key m down\nframe\nkey m up\nframe 12\nset stepsSincePenalty 2\n";
    Sim keyed, chosen;
    keyed.run(played + "key r down\nframe\n");
    EXPECT_EQ(keyed.g().memoryState, 0);
    bool started = false;
    for (const std::string& line : sim::frameTrace()) started = started || line == "sound 14";
    EXPECT_TRUE(started) << "the start button's sound";
    keyed.run("frame 30\nkey r up\nframe\n");  // held, it starts the level once

    chosen.run(played + "key escape down\nframe\nkey escape up\nframe 80\n");
    ASSERT_EQ(chosen.g().dialogState[5], 2);
    chosen.run("key enter down\nframe\nkey enter up\nframe 80\n");
    ASSERT_EQ(chosen.g().dialogState[5], 0);
    EXPECT_EQ(getFields(keyed), getFields(chosen));
    EXPECT_NE(keyed.g().playBoard.at(6, 5), Box) << "the built-in level, not the corridor played on";
}

// --- Copy and paste in the editor ---

const char* const editorGame = "seed 9\nstart\nset dialogState[5] 0\nset panelX 1033\nset levelSet 3\nload\nmouse 913 635\nframe 2\n";
// A press of Ctrl+V or Ctrl+C in one frame; released in the next.
const std::string ctrlV = "key ctrl down\nkey v down\nframe\nkey v up\nkey ctrl up\n";
const std::string ctrlC = "key ctrl down\nkey c down\nframe\nkey c up\nkey ctrl up\nframe\n";

// A text as a clipboard line of the simulator.
std::string clipboardLine(const std::string& text) {
    std::string escaped;
    for (char ch : text) escaped += ch == '\n' ? std::string("\\n") : ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    return "clipboard set " + escaped + "\n";
}

std::string clipboardOf(Sim& sim) {
    sim.out.str("");
    sim.run("clipboard get\n");
    std::string line = sim.out.str();
    line = line.substr(std::string("clipboard ").size());
    line.pop_back();
    std::string text;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') text += line[++i] == 'n' ? '\n' : '\\';
        else text += line[i];
    }
    return text;
}

std::string quarvexCodes(const std::string& notation) {
    // The level as the editor saves it: made by pasting it, then saved with the save button.
    TempDir dir;
    Sim sim;
    sim.run(std::string(editorGame) + clipboardLine(notation) + ctrlV + "frame\n");
    const std::string path = (dir.path / "saved").string();
    sim.run("set dialogState[5] 0\nmouse 795 635\nanswer save " + path + "\nbutton down\nframe\nbutton up\n");
    std::ifstream in(path + ".txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A level copied out of a text file someone shared: a title, a comment, the rows.
const std::string sharedLevel = "Title: Two rooms\n; by a friend\n#######\n#.-@--#\n#-$#$-#\n#.----#\n#######\n";

TEST(Paste, TheNotationAndQuarvexCodesLoadAsTheLoadButtonLoadsThem) {
    for (const std::string& text : {sharedLevel, quarvexCodes(sharedLevel)}) {
        SCOPED_TRACE(text.substr(0, 20));
        TempDir dir;
        const fs::path file = dir.path / "level.txt";
        std::ofstream(file, std::ios::binary) << text;
        Sim loaded, pasted;
        loaded.run(std::string(editorGame) + "answer open " + file.string() + "\nbutton down\nframe\nbutton up\n");
        pasted.run(std::string(editorGame) + clipboardLine(text) + ctrlV);
        EXPECT_EQ(pasted.g().restartPending, 1);
        EXPECT_EQ(pasted.g().dialogState[5], 1) << "the level selection slides in";
        // From the next frame on both play the same; only the path of the open dialog differs.
        EXPECT_EQ(traceOf(pasted, 80), traceOf(loaded, 80));
        std::memcpy(pasted.g().customFilePath, loaded.g().customFilePath, sizeof pasted.g().customFilePath);
        EXPECT_EQ(differingFields(pasted.g(), loaded.g()), "");
        EXPECT_EQ(pasted.g().editorBoard.at(7, 3), Wall) << "the level is centred on the board";
        EXPECT_EQ(pasted.g().editorBoard.at(10, 4), Player);
    }
}

TEST(Paste, TextThatIsNoLevelLeavesTheDesignWithANotice) {
    const std::string notLevels[] = {
        "",
        "Meet me at the station at five.\n",
        "#####\n#@$.#\n#####x\n",                   // a stray character inside the level
        "#####\n#@$@.#\n######\n",                 // two characters
        "3\n5\n1\n",                               // too few codes for a Quarvex file
        std::string(200 * 1024, '#'),              // longer than any level file
    };
    for (const std::string& text : notLevels) {
        SCOPED_TRACE(text.substr(0, 30));
        Sim idle, pasted;
        const std::string setup = std::string(editorGame) + "cell editorBoard 7 7 1\n" + clipboardLine(text);
        idle.run(setup + "frame\n");
        pasted.run(setup + ctrlV);
        const std::vector<std::string>& calls = sim::frameTrace();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "message Vložení se nezdařilo"), calls.end());
        pasted.run("frame 20\n");
        idle.run("frame 20\n");
        EXPECT_EQ(differingFields(pasted.g(), idle.g()), "");
    }
}

TEST(Paste, WorksOnlyInTheEditorSetWithNoDialogUp) {
    for (const std::string setup : {"set levelSet 1\nload\n", "set dialogState[4] 2\nset panelX 321\n"}) {
        Sim sim;
        sim.run(std::string(editorGame) + setup + clipboardLine(sharedLevel) + ctrlV);
        EXPECT_EQ(sim.g().restartPending, 0);
        EXPECT_EQ(sim.g().editorBoard.at(7, 3), Empty);
    }
}

TEST(CopyPaste, CopyWritesWhatExportWritesAndPastesBackToTheSameDesign) {
    Sim sim;
    sim.run(std::string(editorGame) + clipboardLine(sharedLevel) + ctrlV + "set dialogState[5] 0\nframe\n" + ctrlC);
    const std::string copied = clipboardOf(sim);
    EXPECT_EQ(copied, "#######\n#.-@--#\n#-$#$-#\n#.----#\n#######\n");

    TempDir dir;
    const fs::path file = dir.path / "design.txt";
    std::ofstream(file, std::ios::binary) << quarvexCodes(sharedLevel);
    std::ostringstream out, err;
    ASSERT_EQ(levels::runLevelTool({"export", file.string()}, out, err), 0) << err.str();
    EXPECT_EQ(copied, out.str());

    // A design painted anywhere: copied, the board cleared, pasted back; then copied again.
    const Board design = sim.g().editorBoard;
    sim.run("cell editorBoard 1 1 1\ncell editorBoard 19 10 2\n" + ctrlC);
    const std::string corners = clipboardOf(sim);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 19; ++c) sim.run("cell editorBoard " + std::to_string(c) + " " + std::to_string(r) + " 0\n");
    sim.run(ctrlV + "frame\nset dialogState[5] 0\nframe\n" + ctrlC);
    EXPECT_EQ(clipboardOf(sim), corners);
    sim.run("cell editorBoard 1 1 0\ncell editorBoard 19 10 0\n" + ctrlC + ctrlV + "frame\n");
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 19; ++c) EXPECT_EQ(sim.g().editorBoard.at(c, r), design.at(c, r)) << c << ", " << r;
}

// --- Fullscreen ---

TEST(FullscreenKeys, F11AndAltEnterSwitchOncePerPressAndEnterThenMeansNothingElse) {
    Sim sim;
    sim.run("seed 3\nstart\nframe 80\n");
    ASSERT_EQ(sim.g().dialogState[5], 2);
    sim.run(hold({"f11"}, 20));
    EXPECT_EQ(sim.g().fullscreen, 1);
    sim.run("frame\n" + hold({"alt", "enter"}, 5) + "frame\n");
    EXPECT_EQ(sim.g().fullscreen, 0);
    EXPECT_EQ(sim.g().dialogState[5], 2) << "Alt+Enter does not start the chosen level";
    sim.run(hold({"escape"}, 1) + "frame 20\n");
    EXPECT_EQ(sim.g().fullscreen, 0) << "Escape keeps its meaning";
    EXPECT_NE(sim.g().dialogState[5], 2) << "it closes the level selection";
}

}  // namespace
