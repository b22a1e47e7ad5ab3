// key_codes.h -- the game's key codes (the classic keyboard scan codes), shared by the game and
// by the platforms that translate their own key codes into them.
#pragma once

enum KeyCode : int {
    KeyEscape = 1,
    KeyEnter = 28,
    KeyUp = 200,
    KeyLeft = 203,
    KeyRight = 205,
    KeyDown = 208,
};
