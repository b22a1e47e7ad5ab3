// soak.cpp -- plays the game headless for a long time with seeded random input (keys, pointer,
// clicks on every control, dialogs answered, levels changed, the editor and its files used) and
// checks the game's invariants after every frame.
//
//   quarvex-soak [--frames N] [--seed S] [--dir FOLDER]
//
// Prints the frames run and the invariant breaks found; exits 1 when there was any break, 2 on a
// wrong argument or a folder it may not use.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "game/game.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"
#include "tools/soak/soak_dice.h"

namespace soak {
namespace {

struct Point {
    int x, y;
};

// Places worth clicking: the toolbar, the dialog buttons and arrows, the flags, the palette,
// the editor's file buttons. The board is clicked at random cells besides these.
const Point controls[] = {
    {82, 50},   {213, 50},  {342, 50},  {422, 50},  {552, 50},  {682, 50},  {812, 50},  {942, 50},
    {718, 36},  {424, 473}, {622, 473}, {523, 538}, {390, 176}, {661, 176}, {390, 307}, {661, 307},
    {390, 437}, {661, 437}, {404, 309}, {640, 309}, {404, 423}, {640, 423}, {370, 612}, {432, 612},
    {494, 612}, {556, 612}, {618, 612}, {680, 612}, {92, 635},  {171, 635}, {250, 635}, {331, 635},
    {411, 635}, {491, 635}, {591, 635}, {671, 635}, {795, 635}, {913, 635},
};

struct Counts {
    int boxes = 0;
    int goals = 0;
    int characters = 0;
};

// Boxes and goals on the play board, with the box that travels in a step counted too (it has left
// its cell, and when it left a goal that goal is under it).
Counts countBoard(const GameState& g) {
    Counts c;
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 19; ++column) {
            switch (g.playBoard.at(column, row)) {
                case Box: c.boxes += 1; break;
                case BoxOnGoal: c.boxes += 1; c.goals += 1; break;
                case Goal: c.goals += 1; break;
                case Player: c.characters += 1; break;
                case PlayerOnGoal: c.characters += 1; c.goals += 1; break;
                default: break;
            }
        }
    }
    if (g.pushedBox != NoPushedBox) c.boxes += 1;
    if (g.pushedBox == PushedFromGoal) c.goals += 1;
    return c;
}

class Soak {
public:
    Soak(uint64_t seed, std::filesystem::path folder) : dice_(seed), folder_(std::move(folder)) {}

    long breaks() const { return breaks_; }
    long framesInSet(int set) const { return framesInSet_[set]; }
    long runs() const { return runs_; }

    void run(long frames) {
        sim::setTracing(false);
        std::string start = "seed " + std::to_string(dice_.next()) + "\nstart\n";
        if (!session_.runText(start)) std::exit(2);
        for (long frame = 0; frame < frames; ++frame) {
            if (g().ended) restart();
            driveInput();
            sim::beginFrame();
            runFrame(g());
            check(frame);
            if (frame % 10000 == 0) out_.str("");  // "unanswered ..." notices of the dialogs
        }
    }

private:
    GameState& g() { return session_.state(); }

    int roll(int n) { return dice_.roll(n); }

    void restart() {
        ++runs_;
        if (!session_.runText("seed " + std::to_string(dice_.next()) + "\nstart\n")) std::exit(2);
        referenceKey_ = -1;
    }

    // Now and then a scripted visit to the level selection that moves to the next set, so that
    // the random play spends time in all three sets (the editor's file loads tend to keep it there).
    void steer() {
        const GameState& s = g();
        const long step = steerStep_++;
        sim::setKey(KeyEnter, false);
        if (step > 400) {  // something else holds the screen; give up this visit
            steerStep_ = -1;
            return;
        }
        if (s.dialogState[LevelSelect] != Open || s.panelX != 321) {
            sim::setButton(false);
            sim::setKey(KeyEscape, noDialogUp(s) && step % 2 == 0);
            steerPressed_ = 0;
            return;
        }
        sim::setKey(KeyEscape, false);
        sim::setPointer(640, 309);
        if (steerPressed_ < 7) {
            sim::setButton(true);
            ++steerPressed_;
        } else {
            sim::setButton(false);
            sim::setKey(KeyEnter, true);
            steerStep_ = -1;
        }
    }

    void driveInput() {
        if (steerStep_ >= 0) {
            steer();
            return;
        }
        if (roll(3000) == 0 && (g().levelSet == EditorSet || roll(3) == 0)) {
            steerStep_ = 0;
            steer();
            return;
        }
        // Keys: arrows held for a while, Escape and Enter now and then.
        static constexpr int arrows[] = {KeyRight, KeyLeft, KeyUp, KeyDown};
        if (roll(6) == 0)
            for (int key : arrows) sim::setKey(key, false);
        if (roll(4) == 0) sim::setKey(arrows[roll(4)], true);
        sim::setKey(KeyEscape, roll(40) == 0);
        sim::setKey(KeyEnter, roll(30) == 0);
        // The pointer: a control, a random board cell, or anywhere.
        if (roll(5) == 0) {
            const int kind = roll(10);
            SoakPoint to;
            if (kind < 6) {
                const Point p = controls[roll(sizeof controls / sizeof controls[0])];
                to = dice_.pointIn(p.x - 3, p.y - 3, 7, 7);
            } else if (kind < 9) {
                to = dice_.pointIn(36, 94, 957, 506);
            } else {
                to = dice_.pointIn(0, 0, 1037, 677);
            }
            sim::setPointer(to.x, to.y);
        }
        if (roll(4) == 0) sim::setButton(roll(3) != 0);
        // Keep answers queued for the file dialogs and questions the clicks may raise.
        if (roll(50) == 0) {
            const std::string file = (folder_ / ("level" + std::to_string(roll(3)))).string();
            switch (roll(4)) {
                case 0: sim::queueAnswer(sim::AnswerKind::Save, file); break;
                case 1: sim::queueAnswer(sim::AnswerKind::Open, file + ".txt"); break;
                case 2: sim::queueAnswer(sim::AnswerKind::Open, roll(2) ? "" : file + ".dat"); break;
                default: sim::queueAnswer(sim::AnswerKind::Message, roll(2) ? "yes" : "no"); break;
            }
        }
        // Now and then a close request or a quit; the soak then starts a new run.
        if (roll(200000) == 0) sim::requestClose();
    }

    void fail(long frame, const std::string& what) {
        ++breaks_;
        if (breaks_ <= 20) std::cerr << "frame " << frame << ": " << what << "\n";
        if (breaks_ == 1) describe();
    }

    // The state around the first break, to start a bug report from.
    void describe() {
        const GameState& s = g();
        std::cerr << "  set " << int(s.levelSet) << " level " << s.levelNumber << " character "
                  << int(s.playerColumn) << "," << int(s.playerRow) << " at " << s.playerPixelX << ","
                  << s.playerPixelY << " step " << int(s.moveDirection) << " box " << int(s.pushedBox)
                  << " smoke " << int(s.teleportEffectActive) << " dialogs";
        for (int i = 1; i <= 5; ++i) std::cerr << " " << int(s.dialogState[i]);
        std::cerr << " tools";
        for (int i = 1; i <= 10; ++i) std::cerr << " " << int(s.editorTool[i]);
        std::cerr << "\n";
        for (int row = 1; row <= 10; ++row) {
            std::cerr << "  ";
            for (int column = 1; column <= 19; ++column) std::cerr << int(s.playBoard.at(column, row));
            std::cerr << "\n";
        }
    }

    void check(long frame) {
        const GameState& s = g();
        if (s.ended) return;
        if (s.levelSet >= 1 && s.levelSet <= 3) framesInSet_[s.levelSet] += 1;
        const Counts c = countBoard(s);
        if (s.levelSet != EditorSet && c.characters > 1) fail(frame, "more than one character on the board");
        // Moves never create or lose a box or a goal; only another level changes the counts
        // (undo, redo and restores bring back positions of the same level). In the editor the
        // design changes them too, and the test board starts again from the design: painting (the
        // button held), a clear coming due, a loaded file, the level selection (its start button
        // loads the design again) and a restored position start a new count.
        const bool designChanged = std::memcmp(&s.editorBoard, &editorBefore_, sizeof editorBefore_) != 0 ||
                                   platform::isMouseButtonDown(1) || clearWasPending_ ||
                                   s.presentations != presentationsBefore_ || s.dialogState[LevelSelect] != Closed ||
                                   (memoryBefore_ == MemoryRestoreRequested && s.memoryState != memoryBefore_);
        const int key = s.levelSet * 1000 + (s.levelSet == EditorSet ? 0 : s.levelNumber);
        if (key != referenceKey_ || (s.levelSet == EditorSet && designChanged)) {
            referenceKey_ = key;
            reference_ = c;
        } else if (c.boxes != reference_.boxes || c.goals != reference_.goals) {
            fail(frame, "boxes or goals changed: " + std::to_string(c.boxes) + "/" + std::to_string(c.goals) +
                            " instead of " + std::to_string(reference_.boxes) + "/" +
                            std::to_string(reference_.goals) + (s.levelSet == EditorSet ? " in the editor" : ""));
            reference_ = c;
        }
        editorBefore_ = s.editorBoard;
        clearWasPending_ = s.newLevelPending == 1;
        memoryBefore_ = s.memoryState;
        presentationsBefore_ = s.presentations;
        if (s.levelSet < 1 || s.levelSet > 3) fail(frame, "levelSet out of range");
        if (s.levelNumber < 1 || s.levelNumber > 100) fail(frame, "levelNumber out of range");
        if (s.playerColumn < 1 || s.playerColumn > 19 || s.playerRow < 1 || s.playerRow > 10)
            fail(frame, "character outside the play area");
        if (s.moveDirection == 0 && (s.playerPixelX != cellPixelX(s.playerColumn) ||
                                     s.playerPixelY != cellPixelY(s.playerRow)))
            fail(frame, "character at rest away from its cell");
        if (s.moveDirection < 0 || s.moveDirection > 4 || s.facing < 1 || s.facing > 4)
            fail(frame, "direction out of range");
        if (s.historyCursor > 500 || s.historyTop > 500 || s.historyCursor > s.historyTop)
            fail(frame, "history cursor out of range");
        for (int i = 1; i <= 5; ++i)
            if (s.dialogState[i] < 0 || s.dialogState[i] > 4) fail(frame, "dialog phase out of range");
        if (s.score > 999999) fail(frame, "score above its bound");
        if (s.speed < 1 || s.speed > 5 || s.colourTheme < 1 || s.colourTheme > 6)
            fail(frame, "setting out of range");
        if (s.teleportFrame < 0 || s.teleportFrame > 36) fail(frame, "smoke frame out of range");
        int languages = 0;
        for (int l = 1; l <= 6; ++l) languages += s.languageFlags[l] == 1;
        if (languages != 1) fail(frame, "not exactly one language");
        if (sim::missingSpriteDraws() != missingDraws_) {
            missingDraws_ = sim::missingSpriteDraws();
            fail(frame, "a sprite id that holds no picture was drawn");
        }
        if (sim::badSoundPlays() != badSounds_) {
            badSounds_ = sim::badSoundPlays();
            fail(frame, "a sound id outside the catalogue was played");
        }
    }

    SoakDice dice_;
    std::filesystem::path folder_;
    std::ostringstream out_, err_;
    SimSession session_{out_, err_};
    long breaks_ = 0;
    long runs_ = 1;
    int referenceKey_ = -1;
    Counts reference_;
    Board editorBefore_{};        // the design after the frame before
    bool clearWasPending_ = false;  // the editor's clear was waiting after the frame before
    int8_t memoryBefore_ = MemoryEmpty;
    uint32_t presentationsBefore_ = 0;
    long missingDraws_ = 0;
    long badSounds_ = 0;
    long framesInSet_[4] = {};
    long steerStep_ = -1;  // step of a scripted visit to the level selection, -1 none
    int steerPressed_ = 0;  // frames the set arrow has been held in that visit
};

constexpr char usage[] =
    "usage: quarvex-soak [--frames N] [--seed S] [--dir FOLDER]\n"
    "  --frames N    frames to play (default 1000000)\n"
    "  --seed S      seed of the random play (default 1); the same seed plays the same game\n"
    "  --dir FOLDER  scratch folder for the editor's level files (default: quarvex-soak in the\n"
    "                temporary folder). The soak makes it and marks it; a later run deletes and\n"
    "                makes again only a folder so marked. A folder with other files is refused.\n";

// Marks a folder the soak made itself; only a folder holding it is ever deleted.
constexpr char markerName[] = ".quarvex-soak-folder";

struct Options {
    long frames = 1000000;
    uint64_t seed = 1;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarvex-soak";
};

template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() && text[0] != '-';
}

// Reads the arguments strictly: every flag takes one value, numbers are whole decimal numbers.
// Empty when all is well, else what is wrong.
std::string parseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag != "--frames" && flag != "--seed" && flag != "--dir") return "unknown argument '" + flag + "'";
        if (i + 1 >= argc) return flag + " needs a value";
        const std::string value = argv[i + 1];
        if (flag == "--frames" && !parseNumber(value, options.frames))
            return "--frames needs a whole number of frames, not '" + value + "'";
        if (flag == "--seed" && !parseNumber(value, options.seed))
            return "--seed needs a whole number, not '" + value + "'";
        if (flag == "--dir") {
            if (value.empty()) return "--dir needs a folder";
            options.folder = value;
        }
    }
    return {};
}

// A fresh, empty folder, so that a run with the same seed plays exactly the same game again.
// Only a folder the soak made (it holds the marker) is deleted; an empty one is taken over; any
// other folder is left as it is. Empty when the folder is ready, else what is wrong.
std::string prepareFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return folder.string() + " is not a folder";
        if (fs::is_regular_file(fs::symlink_status(folder / markerName, error))) {
            fs::remove_all(folder, error);
            if (error) return "cannot delete the soak's old folder " + folder.string() + ": " + error.message();
        } else if (!fs::is_empty(folder, error) || error) {
            return folder.string() + " holds files and was not made by quarvex-soak; it is left as it is (remove it or choose another folder)";
        }
    }
    fs::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
    std::ofstream marker(folder / markerName);
    marker << "made by quarvex-soak, which deletes this folder at its next run with it\n";
    marker.close();
    if (!marker) return "cannot write into the folder " + folder.string();
    return {};
}

}  // namespace
}  // namespace soak

using namespace soak;

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << usage;
            return 0;
        }
    }
    Options options;
    std::string problem = parseArguments(argc, argv, options);
    if (problem.empty()) problem = prepareFolder(options.folder);
    if (!problem.empty()) {
        std::cerr << "quarvex-soak: " << problem << "\n" << usage;
        return 2;
    }
    Soak soak(options.seed, options.folder);
    soak.run(options.frames);
    std::cout << "soak: " << options.frames << " frames (classic " << soak.framesInSet(1) << ", Quarvex "
              << soak.framesInSet(2) << ", editor " << soak.framesInSet(3) << "; " << soak.runs()
              << " runs), " << soak.breaks() << " invariant breaks\n";
    return soak.breaks() == 0 ? 0 : 1;
}
