// gamepad.h -- gamepads through SDL's game controller support, plugged in and out while the game
// runs, as the game's keys (gamepad.cpp).
#pragma once

#include <SDL.h>

namespace sdlplatform {

// Starts SDL's game controllers; the pads plugged in already announce themselves as new ones.
void startGamepads();
// From the event filter: counts a pad's presses and releases and notes pads plugged in or out.
// True for every event of the pads and the joysticks beneath them, which are kept out of the queue.
bool noteGamepadEvent(const SDL_Event& event);
// In the keyboard snapshot: opens the pads plugged in, closes those gone, and sets the game's
// key held for every pad input this snapshot shows down (keys indexed by the game's key codes).
void showGamepadKeys(bool (&keys)[256]);

}  // namespace sdlplatform
