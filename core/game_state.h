// game_state.h -- the one record that holds every variable of the game, and its shared types.
#pragma once

#include <cstdint>
#include <type_traits>

#include "levelformat/grid.h"  // CellCode, the codes of the board
#include "platform/key_codes.h"
#include "platform/screen_size.h"

enum LevelSet : int8_t { ClassicSet = 1, QuarvexSet = 2, EditorSet = 3 };

enum Language : int8_t { Czech = 1, English = 2, Spanish = 3, French = 4, Russian = 5, Portuguese = 6 };

// Index into dialogState: the five sliding dialogs.
enum DialogId : int8_t { Unsolvable = 1, QuitConfirm = 2, LevelComplete = 3, Settings = 4, LevelSelect = 5 };

// Phase of one dialog; input acts on a dialog only while it is Open.
enum DialogPhase : int8_t { Closed = 0, SlidingIn = 1, Open = 2, Leaving = 3, SlidingOut = 4 };
// A dialog coming in or up, or one on its way out: the dimming and the dialogs' buttons follow these.
inline bool dialogShowing(int phase) { return phase == SlidingIn || phase == Open; }
inline bool dialogLeaving(int phase) { return phase == Leaving || phase == SlidingOut; }

// Direction codes of facing and moveDirection.
enum Direction : int8_t { DirRight = 1, DirLeft = 2, DirUp = 3, DirDown = 4 };

// The cell change of one step in each Direction (element 0: no step).
struct CellStep {
    int dx, dy;
};
constexpr CellStep directionStep[5] = {{0, 0}, {+1, 0}, {-1, 0}, {0, -1}, {0, +1}};

// The small state machines of the record. Their fields stay int8_t, like levelSet and facing, so
// the record keeps its layout; these are the values they take.
enum MemoryState : int8_t {        // memoryState: the position memory
    MemoryEmpty = 0,
    MemorySaveRequested = 1,       // counting toward the save
    MemoryHolding = 2,
    MemoryRestoreRequested = 3,    // counting toward the restore
};
enum MarkSlide : int8_t {          // unsolvedMarkerSlide: the unsolved mark's slide
    MarkAtRest = 0,
    MarkSlideRequested = 1,        // a random level was picked: the mark comes in from the right
    MarkSlidingLeft = 2,
    MarkSettling = 3,              // overshot; moving back right to its place
};
enum PushedBox : int8_t {          // pushedBox: the box travelling with a step
    NoPushedBox = 0,
    PushedFromFloor = 1,
    PushedFromGoal = 2,            // it shows as a box on a goal until it lands
};
enum UnsolvableAnswer : int8_t {   // unsolvableAnswer: the Unsolvable dialog's answer
    NoUnsolvableAnswer = 0,
    PlayOnAnswer = 1,
    GiveUpAnswer = 2,              // the level selection follows once the dialog has gone
};
enum Character : int8_t { Boy = 1, Girl = 2 };  // character: any value but Boy shows the girl

using platform::screenWidth;  // the window's client area and the drawing surface
using platform::screenHeight;
constexpr int playColumns = levelColumns;  // the play area: columns 1..19, rows 1..10
constexpr int playRows = levelRows;
constexpr int boardWidth = playColumns + 2;  // columns 0..20, with the ring around the play area
constexpr int boardHeight = playRows + 2;    // rows 0..11
constexpr int boardCells = boardWidth * boardHeight;
constexpr int historySlots = 501;  // snapshots 0..500, 0 never used

// A 21 x 12 grid of CellCode bytes; cell (column, row) is element column * 12 + row.
// The ring around the 19 x 10 play area is never written and stays Empty.
struct Board {
    int8_t cell[boardCells];

    int8_t& at(int column, int row) { return cell[column * boardHeight + row]; }
    int8_t at(int column, int row) const { return cell[column * boardHeight + row]; }
};

// Every variable of the game. Zero-filled at start-up, then given its start values;
// never reallocated. Arrays are used from index 1; element 0 exists and stays unused.
struct GameState {
    // --- Boards and per-run tables (the whole run) ---
    Board playBoard;    // the level being played
    Board memoryBoard;  // the parked position of the position memory; emptied by every level load
    Board editorBoard;  // the design of the editor level
    int32_t history[historySlots * boardCells];  // move snapshots; cell (k, x, y) is k * 252 + x * 12 + y
    int8_t dialogState[6];         // DialogPhase of each DialogId 1..5
    uint8_t solvedClassic[101];    // 1 = that classic level has been solved
    uint8_t solvedQuarvex[101];    // 1 = that Quarvex level has been solved
    int32_t timeBonusClassic[101]; // per-level time bonus, drains while the level is played unsolved
    int32_t timeBonusQuarvex[101];
    int8_t editorTool[11];         // 1..7 the selected paint tool (one-hot), 8..10 momentary clear/save/load
    int8_t languageFlags[7];       // one-hot Language selection
    uint8_t flagIntensity[7];      // current opacity of each language flag in the level-select dialog

    // --- Level (one level) ---
    int8_t levelSet;                // active LevelSet
    uint16_t levelNumber;           // level within sets 1 and 2
    uint16_t levelCount;            // 100 levels per built-in set
    int32_t levelValue;             // stored value of the current built-in level; 0 in the editor
    float difficulty;               // about 0..201; target width of the difficulty bar
    uint8_t difficultyBarWidth;     // drawn width of the difficulty bar, grows toward difficulty
    int8_t enteredFromLevelSelect;  // 1 once the level-select dialog was left; 0 after browsing
    int8_t deadlockReported;        // 1 once the Unsolvable dialog was raised for this level
    uint8_t solvedCount;            // built-in levels solved for the first time (0..200)

    // --- Character (one level; a step lives a few frames) ---
    int8_t playerColumn;      // the character's cell
    int8_t playerRow;
    float playerPixelX;       // where the character is drawn
    float playerPixelY;
    int8_t facing;            // Direction of the last accepted step
    int8_t moveDirection;     // Direction of the running step, 0 when idle
    float stepPixels;         // pixels per frame during a step (speed setting)
    int8_t stepFrames;        // frames per walking picture (speed setting)
    int8_t stepFramesLeft;    // countdown of the current walking picture
    int8_t walkFrameRight;    // walking picture 0..3 of a step in each direction
    int8_t walkFrameLeft;
    int8_t walkFrameUp;
    int8_t walkFrameDown;
    int8_t pushedBox;         // PushedBox travelling with the step
    float pushedBoxPixelX;    // where the travelling box is drawn
    float pushedBoxPixelY;
    int8_t playerCellCode;    // 5 or 6: the character's cell code recorded with each snapshot
    uint16_t stepsSincePenalty;  // accepted steps counted toward the step penalty

    // --- Score (the whole run) ---
    int32_t score;       // the real score
    int32_t shownScore;  // the score as displayed; runs after score

    // --- History and position memory (one level) ---
    uint16_t historyCursor;        // snapshot holding the current position (0 none)
    uint16_t historyTop;           // snapshots recorded since the history was last emptied
    int8_t historyRestartPending;  // set by undo: the next step empties the history first
    int8_t memoryState;            // MemoryState
    int8_t memoryDelay;            // frames counted toward a save or restore
    int8_t memoryColumn;           // the parked character's column, row, facing and cell code
    int8_t memoryRow;
    int8_t memoryFacing;
    int8_t memoryCellCode;
    int8_t undoPressed;            // undo requested, waiting its delay
    int8_t undoDelay;
    int8_t redoPressed;            // redo requested, waiting its delay
    int8_t redoDelay;

    // --- Scene (animations for the eye) ---
    uint8_t boardFade;            // fade-in opacity of the board tiles
    uint16_t unsolvedMarkerX;     // x base of the unsolved mark's slide
    int8_t unsolvedMarkerSlide;   // MarkSlide of the unsolved mark
    float gridOpacity;            // opacity of the editor grid lines
    int8_t gridFading;            // 0 grid opacity rising, 1 falling
    int8_t editorPlaytesting;     // 1 once the character has stepped in the editor (grid hidden)
    uint8_t clearRed;             // the colour every frame is cleared with
    uint8_t clearGreen;
    uint8_t clearBlue;
    int8_t backgroundVariant;     // which of the five frame colours is shown (1..5)

    // --- Dialogs (one dialog's life) ---
    int16_t panelX;               // x of the left edge of the dialog panel
    uint16_t panelHomeX;          // parking x of the panel
    uint8_t panelFastStep;        // pixels per frame of the fast slide
    uint8_t panelSlowStep;        // pixels per frame of the slow slide
    uint8_t dimLevel;             // opacity 0..140 of the dimming overlay
    int8_t unsolvableAnswer;      // UnsolvableAnswer pending
    int8_t quitAnswer;            // 1 once the quit question was answered yes
    int8_t levelSelectDismissed;  // 1 when the level-select dialog was closed without starting
    int8_t setLeftPressed;        // arrows of the level-select dialog held
    int8_t setRightPressed;
    int8_t levelLeftPressed;
    int8_t levelRightPressed;
    int8_t speedLeftPressed;      // arrows of the settings dialog held
    int8_t speedRightPressed;
    int8_t themeLeftPressed;
    int8_t themeRightPressed;
    int8_t characterLeftPressed;
    int8_t characterRightPressed;
    uint8_t flagBright;           // target opacity of the selected or hovered flag
    uint8_t flagDim;              // floor opacity of the other flags

    // --- Settings (the whole run; never saved) ---
    int8_t speed;        // movement speed 1..5
    int8_t colourTheme;  // clear colour 1..5, or 6 for a random one
    int8_t character;    // Character: Boy (1001..1016), otherwise the girl (5001..5016)
    int8_t soundOn;      // 1 while sounds are played

    // --- Mouse (read once per frame) ---
    uint16_t mouseX;
    uint16_t mouseY;
    int32_t hoverPulse;           // opacity of the pulsing hover marks
    int8_t hoverPulseFalling;     // 0 hoverPulse rising, 1 falling
    int8_t randomLevelPressed;    // random level requested, waiting its delay
    int8_t randomLevelDelay;
    int8_t soundButtonPressed;    // sound switch clicked: 1 while sound was on, 2 while off
    int8_t soundButtonDelay;
    int8_t speedRepeat;           // frames a settings arrow pair has been held
    int8_t themeRepeat;
    int8_t characterRepeat;
    int8_t setRepeat;             // frames a level-select arrow pair has been held
    int8_t levelRepeat;
    int8_t teleportEffectActive;  // 1 while the smoke of a move by click plays
    int8_t teleportFrame;         // picture 0..36 of the smoke, 0 not showing
    int8_t teleportFrameTimer;    // frames since the smoke last advanced
    uint8_t teleportAlpha;        // opacity of the smoke

    // --- Keyboard shortcuts (the whole run). Keys that act once per press remember whether they
    //     were held in the frame before. ---
    int8_t restartKeyHeld;     // R: the level starts again from its beginning
    int8_t copyKeyHeld;        // Ctrl+C: the editor's design goes onto the clipboard
    int8_t pasteKeyHeld;       // Ctrl+V: the clipboard's level becomes the editor's design
    int8_t fullscreenKeyHeld;  // F11 or Alt+Enter: the window fills its display, or leaves it
    int8_t fullscreen;         // 1 while the window fills its display
    // Undo and redo by key: each press of Backspace, Z or Y asks for one thing while it is held,
    // decided in the frame it goes down (Ctrl and Shift held then make Z a redo), so that a
    // modifier let go before the letter, or taken a frame late, never asks for the other too.
    int8_t historyKeysHeld;    // Backspace 1, Z 2, Y 4: held in the frame before
    int8_t historyKeyActive;   // the one of them pressed last, while it is held and not spent
    int8_t historyKeyRequest;  // what that press asks for: 1 undo, 2 redo, 0 nothing

    // --- Editor ---
    int8_t newLevelPending;  // clear requested, waiting its delay
    int8_t newLevelDelay;

    // --- Custom level files ---
    char customFilePath[4096];  // path chosen in the last open or save dialog (empty: cancelled)
    int8_t customFileAccepted;  // 1 when the chosen path ends in ".txt" or ".TXT"

    // --- Frame-loop constants, set each time the presentation starts ---
    uint16_t scoreOffsetX;  // 155: x of the first score digit relative to panelX
    uint16_t scoreY;        // 351: y of the score digits in the dialogs
    int8_t buttonRowShift;  // 7: subtracted from the x of each button of the bottom row

    // --- Run control (the whole run) ---
    int8_t ended;           // 1 once the program has ended (close request or quit confirmed)
    int8_t restartPending;  // 1: the presentation starts again before the next frame
    uint32_t frames;        // frames run since start-up
    uint32_t presentations; // how many times the presentation start-up has run

    int32_t& historyCell(int snapshot, int column, int row) {
        return history[snapshot * boardCells + column * boardHeight + row];
    }
    int32_t historyCell(int snapshot, int column, int row) const {
        return history[snapshot * boardCells + column * boardHeight + row];
    }
};

static_assert(std::is_trivially_copyable_v<GameState>);

// True for a cell of the play area (the ring around it is never written).
constexpr bool insidePlayArea(int column, int row) {
    return column >= 1 && column <= playColumns && row >= 1 && row <= playRows;
}

// Calls visit(column, row) for every cell of the play area, row by row from the top.
template <typename Visit>
void forEachPlayCell(Visit visit) {
    for (int row = 1; row <= playRows; ++row)
        for (int column = 1; column <= playColumns; ++column) visit(column, row);
}

// True when test(column, row) holds for some cell of the play area.
template <typename Test>
bool anyPlayCell(Test test) {
    for (int row = 1; row <= playRows; ++row)
        for (int column = 1; column <= playColumns; ++column)
            if (test(column, row)) return true;
    return false;
}

// Copies the play area of one board onto another.
inline void copyPlayArea(Board& to, const Board& from) {
    forEachPlayCell([&](int column, int row) { to.at(column, row) = from.at(column, row); });
}

// True while every dialog is Closed.
inline bool noDialogUp(const GameState& g) {
    for (int i = 1; i <= 5; ++i)
        if (g.dialogState[i] != Closed) return false;
    return true;
}

// Top-left pixel of a board cell.
inline float cellPixelX(int column) { return static_cast<float>(column) * 50.0f - 6.0f; }
inline float cellPixelY(int row) { return static_cast<float>(row) * 50.0f + 49.0f; }
