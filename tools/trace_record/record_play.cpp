// record_play.cpp -- the input of the trace record's games: a guided tour that waits on the
// game's state between its steps, and seeded random play that wanders through every set.
#include "tools/trace_record/record_play.h"

#include <algorithm>

#include "core/game_state.h"
#include "platform/sim/sim_platform.h"

namespace trace_record {
namespace {

struct Point {
    int x, y;
};

// Screen points of the controls (centres of their hit rectangles).
constexpr Point settingsButton{82, 50}, menuButton{213, 50}, undoButton{342, 50}, redoButton{422, 50},
    randomButton{552, 50}, memoryButton{682, 50}, soundButton{812, 50}, quitButton{942, 50};
constexpr Point closeButton{718, 36}, yesButton{424, 473}, noButton{622, 473}, wideButton{523, 538};
constexpr Point setRight{640, 309}, levelLeft{404, 423}, levelRight{640, 423};
constexpr Point speedLeft{390, 176}, speedRight{661, 176}, themeLeft{390, 307}, themeRight{661, 307},
    characterRight{661, 437};
constexpr Point paletteTool[9] = {{0, 0},     {92, 635},  {171, 635}, {250, 635}, {331, 635},
                                  {411, 635}, {491, 635}, {591, 635}, {671, 635}};
constexpr Point saveButton{795, 635}, loadButton{913, 635};

// Places worth clicking in random play, the controls above and a few more.
constexpr Point randomTargets[] = {
    settingsButton, menuButton,   undoButton,   redoButton,   randomButton, memoryButton, soundButton,
    quitButton,     closeButton,  yesButton,    noButton,     wideButton,   speedLeft,    speedRight,
    themeLeft,      themeRight,   {390, 437},   characterRight, {404, 309}, setRight,   levelLeft,
    levelRight,     {370, 612},   {432, 612},   {494, 612},   {556, 612},   {618, 612},   {680, 612},
    paletteTool[1], paletteTool[2], paletteTool[3], paletteTool[4], paletteTool[5], paletteTool[6],
    paletteTool[7], paletteTool[8], saveButton,   loadButton,
};

// The pointer position over the middle of a board cell.
Point cellPoint(int column, int row) { return {50 * column + 10, 51 * row + 67}; }

// The flag of a language in the level-select dialog's row.
Point flagPoint(int language) { return {62 * language + 308, 612}; }

int keyOf(char move) {
    switch (move) {
        case 'r': case 'R': return KeyRight;
        case 'l': case 'L': return KeyLeft;
        case 'u': case 'U': return KeyUp;
        default: return KeyDown;
    }
}

void releaseAll() {
    for (int key : {KeyRight, KeyLeft, KeyUp, KeyDown, KeyEscape, KeyEnter}) sim::setKey(key, false);
    sim::setButton(false);
}

bool panelAtRest(const GameState& g, int dialog) { return g.dialogState[dialog] == Open && g.panelX < 400; }

}  // namespace

// A tour step is called once per frame with the state and the frames it has run so far; it
// sets the input and says when it is done. A step that waits too long gives up, so that one
// change of behaviour shows as a changed record instead of a hang.
struct Player::Tour {
    using Step = std::function<bool(const GameState&, long)>;
    std::vector<Step> steps;
    size_t current = 0;
    long inStep = 0;

    static constexpr long patience = 3000;

    void add(Step s) { steps.push_back(std::move(s)); }

    bool input(const GameState& g) {
        while (current < steps.size()) {
            if (inStep <= patience && !steps[current](g, inStep)) {
                ++inStep;
                return true;
            }
            ++current;
            inStep = 0;
            releaseAll();
        }
        return false;
    }

    // --- Step makers ---

    void wait(long frames) {
        add([frames](const GameState&, long n) { return n >= frames; });
    }
    void waitUntil(std::function<bool(const GameState&)> done) {
        add([done](const GameState& g, long) { return done(g); });
    }
    // The button held over a point for some frames, then let go.
    void click(Point p, long frames = 1) {
        add([p, frames](const GameState&, long n) {
            sim::setPointer(p.x, p.y);
            sim::setButton(n < frames);
            return n > frames;
        });
    }
    void hover(Point p, long frames) {
        add([p, frames](const GameState&, long n) {
            sim::setPointer(p.x, p.y);
            return n >= frames;
        });
    }
    void key(int code, long frames = 1) {
        add([code, frames](const GameState&, long n) {
            sim::setKey(code, n < frames);
            return n > frames;
        });
    }
    void queue(sim::AnswerKind kind, const std::string& answer) {
        add([kind, answer](const GameState&, long) {
            sim::queueAnswer(kind, answer);
            return true;
        });
    }
    // Clicks a toolbar button and waits out its ten-frame request.
    void request(Point p) {
        click(p);
        wait(12);
    }
    // In the level selection: the set arrow and the level arrows, held until the set and level
    // show, then Enter.
    void chooseLevel(int set, int level) {
        waitUntil([](const GameState& g) { return panelAtRest(g, LevelSelect); });
        add([set, level](const GameState& g, long) {
            Point p{};
            if (g.levelSet != set) p = setRight;
            else if (set != EditorSet && g.levelNumber != level) p = g.levelNumber > level ? levelLeft : levelRight;
            else return true;
            sim::setPointer(p.x, p.y);
            sim::setButton(true);
            return false;
        });
        key(KeyEnter);
        waitUntil([](const GameState& g) { return noDialogUp(g); });
    }
    // Walks moves of a solution one step at a time.
    void walk(const std::string& moves) {
        for (char m : moves) {
            const int code = keyOf(m);
            add([code](const GameState& g, long n) {
                sim::setKey(code, g.moveDirection == 0 && n < 40);
                return g.moveDirection != 0 || n >= 40;
            });
            waitUntil([](const GameState& g) { return g.moveDirection == 0; });
        }
    }
    void waitForDialog(int dialog) {
        waitUntil([dialog](const GameState& g) { return panelAtRest(g, dialog); });
    }
    void waitForLevelComplete() {
        waitForDialog(LevelComplete);
        wait(90);  // the score runs up
    }
    // A line of cells painted in one drag.
    void paintRow(int tool, int fromColumn, int toColumn, int row) {
        click(paletteTool[tool]);
        add([fromColumn, toColumn, row](const GameState&, long n) {
            const int column = fromColumn + static_cast<int>(n);
            const Point p = cellPoint(std::min(column, toColumn), row);
            sim::setPointer(p.x, p.y);
            sim::setButton(column <= toColumn);
            return column > toColumn;
        });
    }
};

namespace {

void buildTour(Player::Tour& t);

}  // namespace

const std::vector<GamePlan>& recordGames() {
    static const std::vector<GamePlan> games = {
        {"tour", 5, 20000},
        {"random-1", 101, 16000}, {"random-2", 202, 16000}, {"random-3", 303, 16000},
        {"random-4", 404, 16000}, {"random-5", 505, 16000}, {"random-6", 606, 16000},
    };
    return games;
}

Player::Player(const GamePlan& plan)
    : random_(plan.seed), guided_(plan.name == "tour"), tour_(std::make_unique<Tour>()) {
    releaseAll();
    if (guided_) buildTour(*tour_);
}

Player::~Player() = default;

void Player::inputFor(const GameState& g) {
    if (guided_) {
        if (!tour_->input(g)) guided_ = false;  // the tour is over; random play fills the rest
        return;
    }
    randomInput(g);
}

int Player::roll(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

void Player::randomInput(const GameState& g) {
    // Now and then a visit to the level selection that moves on to the next set, so that the
    // play spends time in all three sets.
    if (steerStep_ < 0 && roll(2500) == 0) steerStep_ = 0;
    if (steerStep_ >= 0) {
        const long step = steerStep_++;
        sim::setKey(KeyEnter, false);
        if (step > 400) {
            steerStep_ = -1;
        } else if (!panelAtRest(g, LevelSelect)) {
            sim::setButton(false);
            sim::setKey(KeyEscape, noDialogUp(g) && step % 2 == 0);
        } else {
            // Held seven frames, the set arrow changes the set exactly once.
            sim::setKey(KeyEscape, false);
            sim::setPointer(setRight.x, setRight.y);
            const bool held = steerHeld_ < 7;
            sim::setButton(held);
            ++steerHeld_;
            if (!held) {
                sim::setKey(KeyEnter, true);
                steerStep_ = -1;
                steerHeld_ = 0;
            }
        }
        return;
    }
    // Keys: arrows held for a while, Escape and Enter now and then.
    static constexpr int arrows[] = {KeyRight, KeyLeft, KeyUp, KeyDown};
    if (roll(6) == 0)
        for (int key : arrows) sim::setKey(key, false);
    if (roll(4) == 0) {
        const int key = arrows[roll(4)];
        sim::setKey(key, true);
    }
    const bool escape = roll(40) == 0;
    sim::setKey(KeyEscape, escape);
    const bool enter = roll(30) == 0;
    sim::setKey(KeyEnter, enter);
    // The pointer: a control, a board cell, or anywhere.
    if (roll(5) == 0) {
        const int kind = roll(10);
        int x = 0, y = 0;
        if (kind < 6) {
            const Point p = randomTargets[roll(std::size(randomTargets))];
            x = p.x + roll(7) - 3;
            y = p.y + roll(7) - 3;
        } else if (kind < 9) {
            x = 36 + roll(957);
            y = 94 + roll(506);
        } else {
            x = roll(1037);
            y = roll(677);
        }
        sim::setPointer(x, y);
    }
    if (roll(4) == 0) {
        const bool down = roll(3) != 0;
        sim::setButton(down);
    }
    // Answers for the file dialogs and questions the clicks may raise.
    if (roll(50) == 0) {
        const std::string file = "level" + std::to_string(roll(3));
        switch (roll(4)) {
            case 0: sim::queueAnswer(sim::AnswerKind::Save, file); break;
            case 1: sim::queueAnswer(sim::AnswerKind::Open, file + ".txt"); break;
            case 2: {
                const bool cancel = roll(2) != 0;
                sim::queueAnswer(sim::AnswerKind::Open, cancel ? "" : file + ".dat");
                break;
            }
            default: {
                const bool yes = roll(2) != 0;
                sim::queueAnswer(sim::AnswerKind::Message, yes ? "yes" : "no");
                break;
            }
        }
    }
    if (roll(40000) == 0) sim::requestClose();
}

namespace {

void buildTour(Player::Tour& t) {
    // A classic level solved from the level selection, then the language flags.
    t.chooseLevel(ClassicSet, 4);
    t.walk("rrddLrdLL");
    t.waitForLevelComplete();
    t.click(wideButton);
    t.waitForDialog(LevelSelect);
    for (int language : {3, 5, 4, 6, 1, 2}) {
        t.hover(flagPoint(language), 25);
        t.click(flagPoint(language));
        t.wait(20);
    }

    // A Quarvex level: moves by click, steps, the position memory, undo and redo, then solved.
    t.chooseLevel(QuarvexSet, 3);
    t.hover(cellPoint(1, 1), 40);  // the ghost pulses over a free cell
    t.click(cellPoint(1, 1));
    t.wait(90);  // the smoke plays out
    t.click(cellPoint(8, 2));
    t.wait(90);
    t.walk("DrD");
    t.request(memoryButton);  // saves
    t.walk("rd");
    t.request(undoButton);
    t.request(undoButton);
    t.request(redoButton);
    t.request(memoryButton);  // restores the position after three moves
    t.walk("rddrddlllU");
    t.waitForLevelComplete();
    t.key(KeyEscape);
    t.waitForDialog(LevelSelect);
    t.click(closeButton);
    t.waitUntil([](const GameState& g) { return noDialogUp(g); });

    // The settings: every arrow, the random theme, the other character.
    t.click(settingsButton);
    t.waitForDialog(Settings);
    t.click(speedRight, 12);
    t.click(speedLeft, 6);
    t.click(themeRight, 40);
    t.click(themeLeft, 25);
    t.click(characterRight, 6);
    t.key(KeyEnter);
    t.waitUntil([](const GameState& g) { return noDialogUp(g); });

    // The sound switched off and on again, steps while it is off, a random level.
    t.request(soundButton);
    t.walk("lr");
    t.request(soundButton);
    t.request(randomButton);
    t.wait(60);

    // The editor: painting, saving, clearing, loading the saved design (the presentation starts
    // again), a file that is not there, a file of the wrong kind, and playing the design.
    t.click(menuButton);
    t.chooseLevel(EditorSet, 1);
    t.paintRow(3, 3, 12, 2);
    t.paintRow(3, 3, 12, 8);
    t.paintRow(4, 6, 6, 5);
    t.paintRow(5, 9, 9, 5);
    t.paintRow(6, 10, 11, 6);
    t.paintRow(1, 4, 4, 5);
    t.paintRow(7, 12, 12, 8);
    t.queue(sim::AnswerKind::Save, "tour.txt");
    t.click(saveButton);
    t.wait(10);
    t.queue(sim::AnswerKind::Save, "tour.txt");
    t.queue(sim::AnswerKind::Message, "yes");
    t.click(saveButton);
    t.wait(10);
    t.click(paletteTool[8]);
    t.wait(15);
    t.queue(sim::AnswerKind::Open, "tour.txt");
    t.click(loadButton);
    t.wait(60);
    t.queue(sim::AnswerKind::Open, "missing.txt");
    t.click(loadButton);
    t.wait(30);
    t.queue(sim::AnswerKind::Open, "tour.dat");
    t.click(loadButton);
    t.wait(30);
    t.hover(cellPoint(14, 6), 30);
    t.walk("rrrrd");
    t.wait(60);

    // Quitting: declined, escaped, then confirmed; the game ends there.
    t.waitUntil([](const GameState& g) { return noDialogUp(g); });
    t.click(quitButton);
    t.waitForDialog(QuitConfirm);
    t.click(noButton);
    t.waitUntil([](const GameState& g) { return noDialogUp(g); });
    t.click(quitButton);
    t.waitForDialog(QuitConfirm);
    t.key(KeyEscape);
    t.waitUntil([](const GameState& g) { return noDialogUp(g); });
    t.click(quitButton);
    t.waitForDialog(QuitConfirm);
    t.click(yesButton);
    t.wait(200);
}

}  // namespace
}  // namespace trace_record
