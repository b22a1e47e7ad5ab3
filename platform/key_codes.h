// key_codes.h -- the game's key codes (the classic keyboard scan codes), shared by the game and
// by the platforms that translate their own key codes into them.
#pragma once

enum KeyCode : int {
    KeyEscape = 1,
    KeyBackspace = 14,
    KeyTab = 15,
    KeyR = 19,
    KeyY = 21,
    KeyEnter = 28,
    KeyControl = 29,  // either Ctrl key
    KeyShift = 42,    // either Shift key
    KeyZ = 44,
    KeyC = 46,
    KeyV = 47,
    KeyN = 49,
    KeyM = 50,
    KeyAlt = 56,      // either Alt key
    KeyF11 = 87,
    KeyUp = 200,
    KeyPageUp = 201,
    KeyLeft = 203,
    KeyRight = 205,
    KeyDown = 208,
    KeyPageDown = 209,
};
