// mouse.cpp -- the mouse phase: the hit regions of the toolbar and the dialogs in their fixed
// order, the dialog keys, level navigation, the random level and quitting.
#include "ui/mouse.h"

#include "core/controls.h"
#include "core/dialog_layout.h"
#include "core/history.h"
#include "core/level.h"
#include "core/pointer.h"
#include "core/progress.h"
#include "core/requests.h"
#include "core/run.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "ui/editor.h"
#include "ui/settings.h"

namespace {

constexpr SoundId silent = static_cast<SoundId>(0);
constexpr SoundId quitQuestionSound = PopSound;

constexpr int panelInPlaceX = 400;      // a dialog is answered by mouse only once it is this far in

// How a dialog control is worked. Enter counts only while Escape is not held with it.
// Y and N answer the yes/no questions as their buttons do.
enum class Trigger { Click, EscapeKey, EnterKey, YesKey, NoKey };
// When it is live besides its dialog being Open: AloneInPlace also wants the panel in place
// and the other four dialogs Closed.
enum class Guard { DialogOpen, AloneInPlace };

struct DialogAnswer {
    int8_t dialog;
    Trigger trigger;
    HitRect rect;                    // for clicks
    Guard guard;
    int8_t GameState::*answerField;  // where the answer is recorded; nullptr for none
    int8_t answer;
    SoundId sound;
};

// Dialog answers, each dialog's controls in the order they are tested. Every row dismisses its
// dialog, records its answer and makes its sound.
constexpr DialogAnswer dialogAnswers[] = {
    // dialog      control             rectangle    live when            recorded                    sound
    {Unsolvable, Trigger::Click, closeButton.hit, Guard::AloneInPlace, &GameState::unsolvableAnswer, GiveUpAnswer, silent},
    {Unsolvable, Trigger::EscapeKey, {}, Guard::DialogOpen, &GameState::unsolvableAnswer, GiveUpAnswer, silent},
    {Unsolvable, Trigger::Click, yesButton.hit, Guard::DialogOpen, &GameState::unsolvableAnswer, PlayOnAnswer, PlayOnSound},
    {Unsolvable, Trigger::YesKey, {}, Guard::DialogOpen, &GameState::unsolvableAnswer, PlayOnAnswer, PlayOnSound},
    {Unsolvable, Trigger::Click, noButton.hit, Guard::DialogOpen, &GameState::unsolvableAnswer, GiveUpAnswer, GiveUpSound},
    {Unsolvable, Trigger::NoKey, {}, Guard::DialogOpen, &GameState::unsolvableAnswer, GiveUpAnswer, GiveUpSound},

    {QuitConfirm, Trigger::EscapeKey, {}, Guard::AloneInPlace, nullptr, 0, DialogClosedSound},
    {QuitConfirm, Trigger::Click, closeButton.hit, Guard::AloneInPlace, nullptr, 0, DialogClosedSound},
    {QuitConfirm, Trigger::Click, yesButton.hit, Guard::AloneInPlace, &GameState::quitAnswer, 1, GiveUpSound},
    {QuitConfirm, Trigger::YesKey, {}, Guard::AloneInPlace, &GameState::quitAnswer, 1, GiveUpSound},
    {QuitConfirm, Trigger::Click, noButton.hit, Guard::AloneInPlace, &GameState::quitAnswer, 0, PlayOnSound},
    {QuitConfirm, Trigger::NoKey, {}, Guard::AloneInPlace, &GameState::quitAnswer, 0, PlayOnSound},

    {LevelComplete, Trigger::Click, closeButton.hit, Guard::AloneInPlace, nullptr, 0, DialogClosedSound},
    {LevelComplete, Trigger::Click, wideButton.hit, Guard::AloneInPlace, nullptr, 0, WideButtonSound},
    {LevelComplete, Trigger::EscapeKey, {}, Guard::DialogOpen, nullptr, 0, DialogClosedSound},
    {LevelComplete, Trigger::EnterKey, {}, Guard::DialogOpen, nullptr, 0, WideButtonSound},

    {Settings, Trigger::EscapeKey, {}, Guard::AloneInPlace, nullptr, 0, DialogClosedSound},
    {Settings, Trigger::EnterKey, {}, Guard::AloneInPlace, nullptr, 0, WideButtonSound},
    {Settings, Trigger::Click, closeButton.hit, Guard::AloneInPlace, nullptr, 0, DialogClosedSound},
    {Settings, Trigger::Click, wideButton.hit, Guard::AloneInPlace, nullptr, 0, WideButtonSound},
};

void browseSet(GameState& g, int step);
void browseLevel(GameState& g, int step);

// An arrow of the settings or level-selection dialog: held, it changes its value once every
// threshold frames. The two arrows of a pair share one counter, and nothing resets a counter
// but the change itself, so short clicks add up.
struct ArrowControl {
    HitRect rect;
    int8_t GameState::*pressed;
    int8_t GameState::*repeat;
    int threshold;
    void (*change)(GameState&, int step);
    int step;
    bool builtInSetsOnly;  // not tested while the editor set is chosen
    int key;               // the key held as the button is held on the arrow; 0 for none
};

// Settings arrows: live with the button held, the panel in place, Settings open and the
// Unsolvable, QuitConfirm and LevelSelect dialogs Closed.
constexpr ArrowControl settingsArrows[] = {
    // rectangle            pressed field                       counter                   threshold change
    {speedLeftArrow.hit, &GameState::speedLeftPressed, &GameState::speedRepeat, 5, stepSpeed, -1, false, 0},
    {speedRightArrow.hit, &GameState::speedRightPressed, &GameState::speedRepeat, 5, stepSpeed, +1, false, 0},
    {themeLeftArrow.hit, &GameState::themeLeftPressed, &GameState::themeRepeat, 5, stepColourTheme, -1, false, 0},
    {themeRightArrow.hit, &GameState::themeRightPressed, &GameState::themeRepeat, 5, stepColourTheme, +1, false, 0},
    {characterLeftArrow.hit, &GameState::characterLeftPressed, &GameState::characterRepeat, 5, switchCharacter, -1, false, 0},
    {characterRightArrow.hit, &GameState::characterRightPressed, &GameState::characterRepeat, 5, switchCharacter, +1, false, 0},
};

// Level-selection arrows: live with the button held, the panel in place, LevelSelect open and
// the Unsolvable, QuitConfirm and Settings dialogs Closed. A key beside an arrow works it as the
// button held on it does: Tab the set (both set arrows go the same way round), Page Up the next
// level number and Page Down the one before.
constexpr ArrowControl levelSelectArrows[] = {
    // rectangle            pressed field                  counter                 threshold change          key
    {setLeftArrow.hit, &GameState::setLeftPressed, &GameState::setRepeat, 7, browseSet, -1, false, 0},
    {setRightArrow.hit, &GameState::setRightPressed, &GameState::setRepeat, 7, browseSet, +1, false, KeyTab},
    {levelLeftArrow.hit, &GameState::levelLeftPressed, &GameState::levelRepeat, 5, browseLevel, -1, true, KeyPageDown},
    {levelRightArrow.hit, &GameState::levelRightPressed, &GameState::levelRepeat, 5, browseLevel, +1, true, KeyPageUp},
};

// This frame's button and keys. The button is read after the editor, whose file dialogs release
// the pointer and with it the held button. Enter held with Alt is the window's (fullscreen), not
// the dialogs'.
struct Input {
    bool button;
    bool escape;
    bool enter;
    bool undoKey;     // Z, Backspace, Ctrl+Z: as a click on the undo button
    bool redoKey;     // Y, Ctrl+Y, Ctrl+Shift+Z: as a click on the redo button
    bool memoryKey;   // M: as a click on the position memory
    bool restartKey;  // R, pressed in this frame
    bool yes;         // Y, N: as the yes and no buttons of the questions
    bool no;
};

bool keyDown(int code) { return platform::isKeyDown(code); }

// A key that acts once per press: true in the frame it goes down. held remembers the frame before.
bool pressedNow(int8_t& held, bool down) {
    const bool pressed = down && held == 0;
    held = down ? 1 : 0;
    return pressed;
}

// The undo and redo keys, each a bit of historyKeysHeld.
enum HistoryKeyBit : int8_t { BackspaceBit = 1, ZBit = 2, YBit = 4 };
enum HistoryKeyRequest : int8_t { NoHistoryRequest = 0, UndoByKey = 1, RedoByKey = 2 };

// The undo or redo the keys ask for in this frame: the latest pressed of Backspace, Z and Y asks,
// as long as it is held, for what it meant in the frame it went down; a key held from before asks
// nothing once another has been pressed. Pressed in the same frame, Y wins over Z, Z over Backspace.
void readHistoryKeys(GameState& g) {
    const int held = (keyDown(KeyBackspace) ? BackspaceBit : 0) | (keyDown(KeyZ) ? ZBit : 0) | (keyDown(KeyY) ? YBit : 0);
    const int pressed = held & ~g.historyKeysHeld;
    g.historyKeysHeld = static_cast<int8_t>(held);
    if ((held & g.historyKeyActive) == 0) {
        g.historyKeyActive = 0;
        g.historyKeyRequest = NoHistoryRequest;
    }
    const bool ctrlShift = keyDown(KeyControl) && keyDown(KeyShift);
    for (const int bit : {YBit, ZBit, BackspaceBit}) {
        if ((pressed & bit) == 0) continue;
        g.historyKeyActive = static_cast<int8_t>(bit);
        g.historyKeyRequest = bit == YBit || (bit == ZBit && ctrlShift) ? RedoByKey : UndoByKey;
        break;
    }
}

Input readInput(GameState& g) {
    readHistoryKeys(g);
    Input in{};
    in.button = platform::isMouseButtonDown(1);
    in.escape = keyDown(KeyEscape);
    in.enter = keyDown(KeyEnter) && !keyDown(KeyAlt);
    in.undoKey = g.historyKeyRequest == UndoByKey;
    in.redoKey = g.historyKeyRequest == RedoByKey;
    in.yes = keyDown(KeyY);
    in.no = keyDown(KeyN);
    in.memoryKey = keyDown(KeyM);
    in.restartKey = pressedNow(g.restartKeyHeld, keyDown(KeyR));
    return in;
}

bool panelInPlace(const GameState& g) { return g.panelX < panelInPlaceX; }

bool isOpen(const GameState& g, int dialog) { return g.dialogState[dialog] == Open; }

bool closedExcept(const GameState& g, int dialog) {
    for (int i = 1; i <= 5; ++i)
        if (i != dialog && g.dialogState[i] != Closed) return false;
    return true;
}

void openDialog(GameState& g, int dialog) { g.dialogState[dialog] = SlidingIn; }
void dismissDialog(GameState& g, int dialog) { g.dialogState[dialog] = Leaving; }

void playUnlessSilent(const GameState& g, SoundId sound) {
    if (sound != silent) playSoundIfOn(g, sound);
}

// The key that works a toolbar button as a click does, if it has one.
bool toolbarKey(const Input& in, int item) {
    switch (item) {
        case UndoItem: return in.undoKey;
        case RedoItem: return in.redoKey;
        case MemoryItem: return in.memoryKey;
        default: return false;
    }
}

bool toolbarClicked(const GameState& g, const Input& in, int item) {
    return noDialogUp(g) && ((in.button && pointerIn(g, toolbarButtons[item].click)) || toolbarKey(in, item));
}

bool triggered(const GameState& g, const Input& in, const DialogAnswer& a) {
    switch (a.trigger) {
        case Trigger::Click: return in.button && pointerIn(g, a.rect);
        case Trigger::EscapeKey: return in.escape;
        case Trigger::EnterKey: return in.enter && !in.escape;
        case Trigger::YesKey: return in.yes;
        case Trigger::NoKey: return in.no;
    }
    return false;
}

// Runs the answer rows of one dialog in their order. A press of Y that answered a question is
// spent: held on after the question has gone, it does not redo.
void answerDialog(GameState& g, const Input& in, int dialog) {
    for (const DialogAnswer& a : dialogAnswers) {
        if (a.dialog != dialog || !isOpen(g, dialog)) continue;
        if (a.guard == Guard::AloneInPlace && !(panelInPlace(g) && closedExcept(g, dialog))) continue;
        if (!triggered(g, in, a)) continue;
        dismissDialog(g, dialog);
        if (a.answerField != nullptr) g.*a.answerField = a.answer;
        playUnlessSilent(g, a.sound);
        if (a.trigger == Trigger::YesKey && g.historyKeyActive == YBit) {
            g.historyKeyActive = 0;
            g.historyKeyRequest = NoHistoryRequest;
        }
    }
}

void holdArrow(GameState& g, const ArrowControl& a) {
    g.*a.pressed = 1;
    g.*a.repeat = static_cast<int8_t>(g.*a.repeat + 1);
    if (g.*a.repeat >= a.threshold) {
        g.*a.repeat = 0;
        a.change(g, a.step);
    }
}

// A level chosen with the arrows goes onto the board behind the dialog at once; the start button
// later loads it again from its beginning.
void showBrowsedLevel(GameState& g) {
    g.memoryState = MemoryEmpty;
    g.memoryDelay = 0;
    g.stepFramesLeft = 1;
    g.boardFade = 2;
    g.enteredFromLevelSelect = 0;
    loadLevel(g);
    playSoundIfOn(g, ArrowSound);
}

// Both set arrows go the same way round: classic, Quarvex, editor, classic.
void browseSet(GameState& g, int) {
    g.levelSet = g.levelSet == ClassicSet ? QuarvexSet : g.levelSet == QuarvexSet ? EditorSet : ClassicSet;
    showBrowsedLevel(g);
}

void browseLevel(GameState& g, int step) {
    int level = g.levelNumber + step;
    if (level < 1) level = g.levelCount;
    if (level > g.levelCount) level = 1;
    g.levelNumber = static_cast<uint16_t>(level);
    showBrowsedLevel(g);
}

void startChosenLevel(GameState& g) {
    dismissDialog(g, LevelSelect);
    g.enteredFromLevelSelect = 1;
    playSoundIfOn(g, LevelStartSound);
    loadLevel(g);
}

void closeLevelSelect(GameState& g) {
    dismissDialog(g, LevelSelect);
    g.enteredFromLevelSelect = 1;
    g.levelSelectDismissed = 1;
    playSoundIfOn(g, DialogClosedSound);
}

bool anyUnsolvedLevel(const GameState& g) {
    for (int level = 1; level <= 100; ++level)
        if (!levelSolved(g, ClassicSet, level) || !levelSolved(g, QuarvexSet, level)) return true;
    return false;
}

// Any built-in level not yet solved, the current one included; never the editor.
void pickRandomLevel(GameState& g) {
    if (!anyUnsolvedLevel(g)) return;  // the button is dead then; a request already under way ends here
    do {
        g.levelSet = static_cast<int8_t>(platform::randomRange(2, 1));
        g.levelNumber = static_cast<uint16_t>(platform::randomRange(g.levelCount, 1));
    } while (levelSolved(g, g.levelSet, g.levelNumber));
    g.unsolvedMarkerSlide = MarkSlideRequested;
    loadLevel(g);
    g.boardFade = 2;
    playSoundIfOn(g, RandomLevelSound);
}

// --- The steps of the mouse phase ---

void unsolvableHandOver(GameState& g) {
    if (g.unsolvableAnswer == GiveUpAnswer && g.panelX == static_cast<int>(g.panelHomeX) &&
        g.dialogState[Unsolvable] == Closed) {
        g.unsolvableAnswer = NoUnsolvableAnswer;
        openDialog(g, LevelSelect);
    }
}

void escapeOpensLevelSelect(GameState& g, const Input& in) {
    if (in.escape && noDialogUp(g)) {
        openDialog(g, LevelSelect);
        playSoundIfOn(g, DialogOpensSound);
    }
}

// Toolbar items 1, 2 and 8 open their dialog; once it is up the test fails, so a held button
// opens it once.
void toolbarOpens(GameState& g, const Input& in, int item, int dialog, SoundId sound) {
    if (toolbarClicked(g, in, item)) {
        openDialog(g, dialog);
        playSoundIfOn(g, sound);
    }
}

// Whatever dismissed it, the level selection follows the level-complete dialog as soon as that
// has slid out of sight.
void levelCompleteHandOver(GameState& g) {
    if (g.dialogState[LevelComplete] == SlidingOut && g.panelX < -438) openDialog(g, LevelSelect);
}

void settingsArrowsPhase(GameState& g, const Input& in) {
    const bool live = in.button && panelInPlace(g) && isOpen(g, Settings) &&
                      g.dialogState[Unsolvable] == Closed && g.dialogState[QuitConfirm] == Closed &&
                      g.dialogState[LevelSelect] == Closed;
    if (live)
        for (const ArrowControl& a : settingsArrows)
            if (pointerIn(g, a.rect)) holdArrow(g, a);
    if (!in.button)
        for (const ArrowControl& a : settingsArrows) g.*a.pressed = 0;
}

bool levelSelectLive(const GameState& g, bool held) {
    return held && panelInPlace(g) && isOpen(g, LevelSelect) &&
           g.dialogState[Unsolvable] == Closed && g.dialogState[QuitConfirm] == Closed &&
           g.dialogState[Settings] == Closed;
}

// The key beside a level-selection arrow, held; Tab with Alt belongs to the desktop.
bool arrowKeyHeld(const ArrowControl& a) {
    return a.key != 0 && keyDown(a.key) && !(a.key == KeyTab && keyDown(KeyAlt));
}

void levelSelectControls(GameState& g, const Input& in) {
    if (levelSelectLive(g, in.button) && pointerIn(g, wideButton.hit)) startChosenLevel(g);
    if (levelSelectLive(g, in.button) && pointerIn(g, closeButton.hit)) closeLevelSelect(g);
    for (const ArrowControl& a : levelSelectArrows) {
        const bool clicked = levelSelectLive(g, in.button) && pointerIn(g, a.rect);
        const bool keyed = levelSelectLive(g, arrowKeyHeld(a));
        if (!clicked && !keyed) continue;
        if (a.builtInSetsOnly && g.levelSet == EditorSet) continue;
        holdArrow(g, a);
    }
    for (const ArrowControl& a : levelSelectArrows)
        if (!in.button && !arrowKeyHeld(a)) g.*a.pressed = 0;
}

// Enter wins over Escape when both are held.
void levelSelectKeys(GameState& g, const Input& in) {
    if (!isOpen(g, LevelSelect)) return;
    if (in.enter)
        startChosenLevel(g);
    else if (in.escape)
        closeLevelSelect(g);
}

// R starts the level again from its beginning, as choosing it in the level selection and
// pressing start does, without the dialog.
void restartKey(GameState& g, const Input& in) {
    if (!in.restartKey || !noDialogUp(g)) return;
    g.enteredFromLevelSelect = 1;
    playSoundIfOn(g, LevelStartSound);
    loadLevel(g);
}

void soundButton(GameState& g, const Input& in) {
    if (toolbarClicked(g, in, SoundItem)) g.soundButtonPressed = g.soundOn == 1 ? 1 : 2;
    runSoundSwitch(g);
}

void randomLevelButton(GameState& g, const Input& in) {
    if (toolbarClicked(g, in, RandomLevelItem) && g.levelSet != EditorSet && g.solvedCount < 200) {
        g.randomLevelPressed = 1;
        g.enteredFromLevelSelect = 0;
    }
    if (g.randomLevelPressed != 0 && requestDelayOver(g.randomLevelDelay)) {
        g.randomLevelPressed = 0;
        pickRandomLevel(g);
    }
}

// A click asks to save into an empty memory or to restore a held position; while either is
// waiting, clicks change nothing.
void memoryButton(GameState& g, const Input& in) {
    if (toolbarClicked(g, in, MemoryItem)) {
        if (g.memoryState == MemoryEmpty)
            g.memoryState = MemorySaveRequested;
        else if (g.memoryState == MemoryHolding)
            g.memoryState = MemoryRestoreRequested;
    }
    runMemoryRequest(g);
}

void redoAndUndoButtons(GameState& g, const Input& in) {
    if (toolbarClicked(g, in, RedoItem)) g.redoPressed = 1;
    runRedoRequest(g);
    if (toolbarClicked(g, in, UndoItem)) g.undoPressed = 1;
    runUndoRequest(g);
}

// F11 or Alt+Enter: the window fills its display, or gives it back. Once per press.
void fullscreenKeys(GameState& g) {
    const bool down = keyDown(KeyF11) || (keyDown(KeyAlt) && keyDown(KeyEnter));
    if (!pressedNow(g.fullscreenKeyHeld, down)) return;
    g.fullscreen = g.fullscreen == 0 ? 1 : 0;
    platform::setFullscreen(g.fullscreen != 0);
}

}  // namespace

void readMouse(GameState& g) {
    platform::snapshotMouse();
    g.mouseX = static_cast<uint16_t>(platform::pointerX());
    g.mouseY = static_cast<uint16_t>(platform::pointerY());
}

void handleMouse(GameState& g) {
    fullscreenKeys(g);
    // Ctrl+C and Ctrl+V count once per press, also while the editor set is not chosen.
    const bool ctrl = keyDown(KeyControl);
    const bool copy = pressedNow(g.copyKeyHeld, ctrl && keyDown(KeyC));
    const bool paste = pressedNow(g.pasteKeyHeld, ctrl && keyDown(KeyV));
    if (g.levelSet == EditorSet) {
        runEditor(g, copy, paste);
        // A custom level was loaded: the presentation starts again and this frame is over.
        if (g.restartPending == 1) return;
    }

    const Input in = readInput(g);

    answerDialog(g, in, Unsolvable);
    unsolvableHandOver(g);
    escapeOpensLevelSelect(g, in);
    toolbarOpens(g, in, QuitItem, QuitConfirm, quitQuestionSound);
    answerDialog(g, in, QuitConfirm);
    if (g.quitAnswer == 1 && g.dialogState[QuitConfirm] == Closed) {
        endProgram(g);  // the question has slid away; nothing more runs
        return;
    }
    answerDialog(g, in, LevelComplete);
    levelCompleteHandOver(g);
    toolbarOpens(g, in, SettingsItem, Settings, DialogOpensSound);
    answerDialog(g, in, Settings);
    settingsArrowsPhase(g, in);
    levelSelectControls(g, in);
    levelSelectKeys(g, in);
    toolbarOpens(g, in, MenuItem, LevelSelect, DialogOpensSound);
    restartKey(g, in);
    soundButton(g, in);
    if (g.levelSet != EditorSet) randomLevelButton(g, in);
    memoryButton(g, in);
    if (g.levelSet != EditorSet) redoAndUndoButtons(g, in);
}
