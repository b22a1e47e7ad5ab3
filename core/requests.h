// requests.h -- the toolbar's delayed requests (undo, redo, memory, random level, sound switch,
// the editor's clear): each is carried out in the tenth frame counted from its click.
#pragma once

#include <cstdint>

constexpr int requestDelayFrames = 10;

// Counts one frame of a waiting request. True in its tenth frame, when the count is back at 0
// and the request is due.
inline bool requestDelayOver(int8_t& delay) {
    delay = static_cast<int8_t>(delay + 1);
    if (delay < requestDelayFrames) return false;
    delay = 0;
    return true;
}
