// gamepad_check.cpp -- the real game in the real window with SDL's virtual gamepad: every input of
// the pad shows as its key, a quick press too, nothing is held after the pad is pulled out, a pad
// plugged in again works, and through them the game chooses and starts a level, walks and asks
// for an undo.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "game/game.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

namespace {

GameState game;
int failures = 0;

void frames(int count) {
    for (int i = 0; i < count && !game.ended; ++i) runFrame(game);
}

void check(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::printf("gamepad_check: FAIL, %s\n", what.c_str());
}

struct Mapping {
    const char* name;
    bool axis;
    int which;
    int value;  // for an axis
    int key;
};
constexpr Mapping mappings[] = {
    {"d-pad up", false, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, KeyUp},
    {"d-pad down", false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, KeyDown},
    {"d-pad left", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, KeyLeft},
    {"d-pad right", false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, KeyRight},
    {"stick up", true, SDL_CONTROLLER_AXIS_LEFTY, -32768, KeyUp},
    {"stick down", true, SDL_CONTROLLER_AXIS_LEFTY, 32767, KeyDown},
    {"stick left", true, SDL_CONTROLLER_AXIS_LEFTX, -32768, KeyLeft},
    {"stick right", true, SDL_CONTROLLER_AXIS_LEFTX, 32767, KeyRight},
    {"A", false, SDL_CONTROLLER_BUTTON_A, 0, KeyEnter},
    {"B", false, SDL_CONTROLLER_BUTTON_B, 0, KeyEscape},
    {"X", false, SDL_CONTROLLER_BUTTON_X, 0, KeyZ},
    {"Y", false, SDL_CONTROLLER_BUTTON_Y, 0, KeyY},
    {"left shoulder", false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, KeyPageDown},
    {"right shoulder", false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, KeyPageUp},
    {"Back", false, SDL_CONTROLLER_BUTTON_BACK, 0, KeyTab},
    {"Start", false, SDL_CONTROLLER_BUTTON_START, 0, KeyR},
    {"left trigger", true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, KeyM},
    {"right trigger", true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, KeyM},
};
constexpr int gameKeys[] = {KeyUp, KeyDown, KeyLeft, KeyRight, KeyEnter, KeyEscape, KeyZ, KeyY,
                            KeyPageDown, KeyPageUp, KeyTab, KeyR, KeyM};

// A trigger at rest is at the bottom of the joystick's range, a stick in the middle.
bool trigger(const Mapping& m) {
    return m.axis && (m.which == SDL_CONTROLLER_AXIS_TRIGGERLEFT || m.which == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
}

void set(SDL_Joystick* pad, const Mapping& m, bool on) {
    if (m.axis) SDL_JoystickSetVirtualAxis(pad, m.which, static_cast<Sint16>(on ? m.value : trigger(m) ? -32768 : 0));
    else SDL_JoystickSetVirtualButton(pad, m.which, on ? 1 : 0);
}

// The keys held in the last frame, as their codes.
std::string keysDown() {
    std::string held;
    for (int key : gameKeys)
        if (platform::isKeyDown(key)) held += std::to_string(key) + " ";
    return held;
}

SDL_Joystick* plugIn() {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    for (const Mapping& m : mappings)
        if (pad != nullptr && trigger(m)) set(pad, m, false);
    frames(3);  // the game notices it and opens it as a gamepad
    return pad;
}

void pullOut(SDL_Joystick* pad) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    frames(3);
}

}  // namespace

int main() {
    startUp(game);
    startPresentation(game);
    frames(80);  // the level selection is in place
    check(game.dialogState[5] == 2, "the level selection is not up");
    check(keysDown().empty(), "keys held before any pad: " + keysDown());

    SDL_Joystick* pad = plugIn();
    check(pad != nullptr, std::string("no virtual pad: ") + SDL_GetError());
    if (pad == nullptr) return 1;
    // Every input, held for a frame and let go.
    for (const Mapping& m : mappings) {
        set(pad, m, true);
        frames(1);
        check(keysDown() == std::to_string(m.key) + " ", std::string(m.name) + " shows as the keys " + keysDown());
        set(pad, m, false);
        frames(1);
        check(keysDown().empty(), std::string(m.name) + " let go leaves the keys " + keysDown());
        frames(15);  // whatever it asked for is over
    }
    // Back to the level selection at rest, on a built-in set.
    frames(120);
    if (game.dialogState[5] != 2) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
        frames(1);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 0);
        frames(80);
    }
    check(game.dialogState[5] == 2, "B did not bring the level selection");
    game.levelSet = 1;
    game.levelNumber = 1;
    // The right shoulder held as the button on the arrow: the next level in its fifth frame.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    frames(5);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0);
    frames(2);
    check(game.levelNumber == 2, "the right shoulder chose level " + std::to_string(game.levelNumber));
    // A quick press of A, down and up between two frames: the level starts.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    frames(2);
    check(game.dialogState[5] == 3, "a quick A did not start the level");
    frames(60);
    // Walking: the stick pushed toward a free cell takes a step.
    const int column = game.playerColumn;
    const int8_t right = game.playBoard.at(column + 1, game.playerRow), left = game.playBoard.at(column - 1, game.playerRow);
    const bool goRight = right == Empty || right == Goal;
    check(goRight || left == Empty || left == Goal, "level 2 has no free cell beside the character");
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, goRight ? 32767 : -32768);
    frames(2);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    frames(30);
    check(game.playerColumn == column + (goRight ? 1 : -1), "the stick did not walk");
    // X asks for an undo, as a click on the undo button does.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
    frames(1);
    check(game.undoPressed == 1, "X did not ask for an undo");
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 0);
    frames(12);
    // Pulled out while the d-pad is held: nothing stays held.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    frames(1);
    check(keysDown() == std::to_string(KeyDown) + " ", "the d-pad held shows " + keysDown());
    pullOut(pad);
    check(keysDown().empty(), "keys held after the pad was pulled out: " + keysDown());
    // Plugged in again, it works again.
    pad = plugIn();
    check(pad != nullptr, "the pad could not be plugged in again");
    if (pad != nullptr) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
        frames(1);
        check(keysDown() == std::to_string(KeyEscape) + " ", "B on the pad plugged in again shows " + keysDown());
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 0);
        frames(1);
        pullOut(pad);
    }
    endProgram(game);
    std::printf("gamepad_check: %zu inputs checked, %d failures\n", std::size(mappings), failures);
    return failures == 0 ? 0 : 1;
}
