// gamepad.cpp -- gamepads as the game's keys: the d-pad and the left stick walk, A is Enter, B is
// Escape, X undoes, Y redoes (and answers yes), the shoulders choose the level number and Back the
// set in the level selection, Start starts the level again, a trigger works the position memory.
// Pads are opened when plugged in and closed when pulled out, at any time.
#include "platform/sdl/gamepad.h"

#include <iterator>
#include <vector>

#include "platform/key_codes.h"
#include "platform/sdl/input.h"

namespace sdlplatform {
namespace {

// A pad's input the game reads as one of its keys: a button, or a stick or trigger pushed past
// half way in one direction.
struct PadInput {
    bool axis;
    int which;  // SDL_GameControllerButton or SDL_GameControllerAxis
    int sign;   // for an axis: -1 or +1, the direction that counts
    KeyCode game;
};
constexpr PadInput padInputs[] = {
    {false, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, KeyUp},
    {false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, KeyDown},
    {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, KeyLeft},
    {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, KeyRight},
    {true, SDL_CONTROLLER_AXIS_LEFTY, -1, KeyUp},
    {true, SDL_CONTROLLER_AXIS_LEFTY, +1, KeyDown},
    {true, SDL_CONTROLLER_AXIS_LEFTX, -1, KeyLeft},
    {true, SDL_CONTROLLER_AXIS_LEFTX, +1, KeyRight},
    {false, SDL_CONTROLLER_BUTTON_A, 0, KeyEnter},
    {false, SDL_CONTROLLER_BUTTON_B, 0, KeyEscape},
    {false, SDL_CONTROLLER_BUTTON_X, 0, KeyZ},                   // undo
    {false, SDL_CONTROLLER_BUTTON_Y, 0, KeyY},                   // redo; yes to a question
    {false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, KeyPageDown},  // the level before
    {false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, KeyPageUp},   // the next level
    {false, SDL_CONTROLLER_BUTTON_BACK, 0, KeyTab},               // the next set
    {false, SDL_CONTROLLER_BUTTON_START, 0, KeyR},                // the level from its beginning
    {true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1, KeyM},            // the position memory
    {true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1, KeyM},
};

// A stick counts as pushed beyond half way, and as back once under a quarter, so that one held
// near the middle does not flicker.
constexpr int pushedAt = 16384;
constexpr int backAt = 8192;

Latch padLatches[std::size(padInputs)];
std::vector<SDL_GameController*> pads;
std::vector<int> plugged;            // device indexes announced, still to be opened
std::vector<SDL_JoystickID> pulled;  // pads gone, still to be closed
bool started = false;

void noteButton(int button, bool down) {
    for (size_t i = 0; i < std::size(padInputs); ++i)
        if (!padInputs[i].axis && padInputs[i].which == button) padLatches[i].note(down);
}

void noteAxis(int axis, int value) {
    for (size_t i = 0; i < std::size(padInputs); ++i) {
        const PadInput& p = padInputs[i];
        if (!p.axis || p.which != axis) continue;
        const int pushed = value * p.sign;
        if (pushed > pushedAt) padLatches[i].note(true);
        else if (pushed < backAt) padLatches[i].note(false);
    }
}

}  // namespace

void startGamepads() { started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

bool noteGamepadEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        noteButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        noteAxis(e.caxis.axis, e.caxis.value);
        return true;
    case SDL_CONTROLLERDEVICEADDED: plugged.push_back(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: pulled.push_back(e.cdevice.which); return true;
    // The joysticks' own events go on into the queue (which every frame empties): SDL makes a
    // pad's arrival from its joystick's, by watching the queue.
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
    case SDL_CONTROLLERSENSORUPDATE: return true;
    default: return false;
    }
}

void showGamepadKeys(bool (&keys)[256]) {
    if (!started) return;
    // Opened and closed here, outside the event filter, which runs while SDL updates the pads.
    for (const SDL_JoystickID gone : pulled) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(gone);
        if (pad == nullptr) continue;
        std::erase(pads, pad);
        SDL_GameControllerClose(pad);
        // What it held is let go: a key pulled out with the pad is not held on.
        for (Latch& l : padLatches) l.note(false);
    }
    pulled.clear();
    for (const int device : plugged)
        if (SDL_IsGameController(device) == SDL_TRUE)
            if (SDL_GameController* pad = SDL_GameControllerOpen(device)) pads.push_back(pad);
    plugged.clear();
    for (size_t i = 0; i < std::size(padInputs); ++i)
        if (padLatches[i].take(padLatches[i].latest())) keys[padInputs[i].game] = true;
}

}  // namespace sdlplatform
